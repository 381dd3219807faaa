#pragma once
// The fill of a control's face: nothing, a brush, a pattern, a placed picture, a gradient or
// a PNG image, optionally blended over what lies beneath.

#include <cstdint>
#include <memory>

#include "core/zkt_gradient.h"
#include "core/zkt_object.h"

namespace vcl {
class TBitmap;
class TBrush;
class TPngImage;
}  // namespace vcl

namespace zkt {

class TZKTShapeFill : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTShapeFill)

  explicit TZKTShapeFill(TPersistent* owner = nullptr);
  ~TZKTShapeFill() override;

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  vcl::TBitmap* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const vcl::TBitmap* value);
  vcl::TPngImage* Png() const { return png_.get(); }
  void SetPng(const vcl::TPngImage* value);
  TZKTGradient* Gradient() const { return gradient_.get(); }
  void SetGradient(const TZKTGradient* value);
  TZKTFillStyle Style() const { return style_; }
  void SetStyle(TZKTFillStyle value);
  TZKTTileMode TileMode() const { return tile_mode_; }
  void SetTileMode(TZKTTileMode value);
  // Filled by the owning control from its image list.
  vcl::TBitmap* ListBitmap() const { return list_bitmap_.get(); }

  bool Empty() const;
  // Whether a resize needs a full repaint.
  bool SizeDependent() const;
  const vcl::TBitmap* CurrentBitmap() const;
  const TZKTRampPalette* Palette() const;

 protected:
  // Copies the fill settings without notifying.
  void AssignFill(const TZKTShapeFill& other);

 private:
  std::unique_ptr<vcl::TBitmap> bitmap_;
  std::unique_ptr<vcl::TPngImage> png_;
  std::unique_ptr<TZKTGradient> gradient_;
  TZKTFillStyle style_ = sfBrush;
  TZKTTileMode tile_mode_ = tmTile;
  std::unique_ptr<vcl::TBitmap> list_bitmap_;
};

class TZKTFillObject : public TZKTShapeFill {
  VCL_DECLARE_CLASS(TZKTFillObject)

  explicit TZKTFillObject(TPersistent* owner = nullptr);
  ~TZKTFillObject() override;

  void Assign(const TPersistent* source) override;

  // Paints the fill into rect over a control whose background colour is backColor; true
  // when the style painted something.
  bool FillCanvas(vcl::TCanvas& canvas, const vcl::TRect& rect, TColor backColor) const;
  // As FillCanvas, clipped to rect moved by the packed offset (x low, y high 16 bits); the
  // caller's clip is restored afterwards.
  bool ClipFill(vcl::TCanvas& canvas, const vcl::TRect& rect, TColor backColor,
                int32_t offset) const;

  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value);
  int OffsetX() const { return offset_x_; }
  void SetOffsetX(int value);
  int OffsetY() const { return offset_y_; }
  void SetOffsetY(int value);
  vcl::TBrush* Brush() const { return brush_.get(); }
  void SetBrush(const vcl::TBrush* value);
  TZKTFillOptions Options() const { return options_; }
  void SetOptions(TZKTFillOptions value);
  uint8_t AlphaLevel() const { return alpha_level_; }
  void SetAlphaLevel(uint8_t value);
  // True when the fill leaves pixels unpainted.
  bool Transparent() const;

 private:
  // Placement matters only for an unscaled picture.
  void ChangePlacement();
  bool PaintInto(vcl::TCanvas& canvas, const vcl::TRect& target, TColor backColor) const;
  bool PaintPicture(vcl::TCanvas& canvas, const vcl::TRect& target, TColor backColor) const;
  void FillInner(vcl::TCanvas& canvas, const vcl::TRect& target, TColor backColor) const;

  TZKTAlignment alignment_ = agTopLeft;
  int offset_x_ = 0;
  int offset_y_ = 0;
  std::unique_ptr<vcl::TBrush> brush_;
  TZKTFillOptions options_{foFillInner, foGrUseBitmap};
  uint8_t alpha_level_ = 255;
};

}  // namespace zkt
