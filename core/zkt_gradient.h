#pragma once
// A colour ramp and the geometry it is painted in.

#include <cstdint>
#include <optional>

#include "core/zkt_graph_fills.h"
#include "core/zkt_object.h"

namespace zkt {

using vcl::TColor;

class TZKTGradient : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTGradient)

  explicit TZKTGradient(TPersistent* owner);

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;
  // The colours of a multi-colour gradient are stored as "ColorList".
  void DefineProperties(vcl::TFiler& filer) override;

  void PaintGradient(vcl::TCanvas& canvas, const vcl::TRect& rect) const;
  // True colour canvases need no palette; kept for callers that select one.
  void SetRealPalette(vcl::TCanvas& canvas) const;
  // Rebuilds the ramp (and the palette when PaletteRealize).
  void InitPalette();

  uint16_t ColorCount() const { return color_count_; }
  void SetColorCount(uint16_t value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TColor EndColor() const { return end_color_; }
  void SetEndColor(TColor value);
  bool PaletteRealize() const { return palette_realize_; }
  void SetPaletteRealize(bool value);
  TZKTGradientStyle Style() const { return style_; }
  void SetStyle(TZKTGradientStyle value);
  bool TwoColors() const { return two_colors_; }
  void SetTwoColors(bool value);
  // The colours of a multi-colour gradient; clNone between two colours is a hard step.
  const TZKTColorList& Colors() const { return colors_; }
  void SetColors(const TZKTColorList& colors);

  const TZKTColorList& ColorList() const { return ramp_; }
  const TZKTRampPalette* Palette() const { return palette_ ? &*palette_ : nullptr; }

 protected:
  void Change() override;

 private:
  void BuildMultiColorRamp();

  uint16_t color_count_ = 16;
  TColor color_ = vcl::clBlue;
  TZKTColorList ramp_;
  TColor end_color_ = vcl::clBlack;
  bool palette_realize_ = false;
  std::optional<TZKTRampPalette> palette_;
  TZKTGradientStyle style_ = gstVertical;
  TZKTColorList colors_;
  bool two_colors_ = true;
};

}  // namespace zkt
