#pragma once
// TZKTColorComboBox: a list combo of colours, each line with its swatch, the value's swatch
// left of its name. ColorStyles choose the lines, OnGetColors edits them, and the "Custom…"
// line asks the program for a colour through OnCustomColor.

#include <optional>
#include <vector>

#include "controls/zkt_color_sources.h"
#include "controls/zkt_custom_combo_box.h"

namespace zkt {

class TZKTColorComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTColorComboBox)

  explicit TZKTColorComboBox(vcl::TComponent* owner);

  TZKTColorStyles ColorStyles() const { return color_styles_; }
  // Builds the lines again, keeping the colour chosen where a line still shows it.
  void SetColorStyles(TZKTColorStyles value);
  // The colour of the chosen line; clNone when none is chosen.
  vcl::TColor Selected() const;
  // Chooses the first line of that colour; failing one, the "Custom…" line takes it when
  // there is one, else nothing is chosen.
  void SetSelected(vcl::TColor value);
  int ColorCount() const { return static_cast<int>(lines_.size()); }
  const TZKTColorLine& ColorLine(int index) const { return lines_.at(index); }
  // Builds the lines again through OnGetColors.
  void RefreshColors();

  TZKTGetColorsEvent OnGetColors;
  // Without a handler the "Custom…" line opens the registered colour dialog
  // (zkt_color_picker.h), if any.
  TZKTCustomColorEvent OnCustomColor;

 protected:
  void Loaded() override;
  bool AcceptDropContent() override;
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;
  int ValuePictureWidth() const override;
  void DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) override;

 private:
  // The swatch of a line in a band of the given height, from left.
  vcl::TRect SwatchRect(int left, const vcl::TRect& band) const;
  int CustomLine() const;
  // Fires OnChange for a colour changed on the same line (the custom one).
  bool FireColorChange();

  TZKTColorStyles color_styles_ = kDefaultColorStyles;
  std::vector<TZKTColorLine> lines_;
  // The colour a form file stores waits for the lines of the loaded styles and handlers.
  std::optional<vcl::TColor> stored_selected_;
};

}  // namespace zkt
