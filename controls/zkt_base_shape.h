#pragma once
// A window-less shape with a caption: one of the eleven shapes or a teeth outline, drawn fast
// with its brush or filled with a picture, a gradient or an image-list picture that is built
// once and kept until something changes.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_panel_caption.h"
#include "controls/zkt_shape.h"
#include "core/zkt_fill.h"

namespace zkt {

enum TZKTShapeControlMode { scmShapeFast, scmShapeFill, scmTeethFast, scmTeethFill };
VCL_ENUM_IDENTS(TZKTShapeControlMode, scmShapeFast, scmShapeFill, scmTeethFast, scmTeethFill)

// Paints fill into a w x h picture: a picture fill over color with its tile mode, a gradient,
// or the brush (style, colour, backColor under a hatch) for every other style.
void PaintShapeFillPicture(vcl::TBitmap& picture, int width, int height, const TZKTShapeFill& fill,
                           const vcl::TBrush& brush, vcl::TColor color, vcl::TColor backColor);

class TZKTBaseShape : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseShape)
  explicit TZKTBaseShape(vcl::TComponent* owner);
  ~TZKTBaseShape() override;

  TZKTSimpleBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTSimpleBevel* value) { bevel_->Assign(value); }
  vcl::TBrush* Brush() const { return brush_.get(); }
  void SetBrush(const vcl::TBrush* value) { brush_->Assign(value); }
  vcl::TColor BrushBackColor() const { return brush_back_color_; }
  void SetBrushBackColor(vcl::TColor value);
  TZKTCaption* Caption() const { return caption_.get(); }
  void SetCaption(const TZKTCaption* value) { caption_->Assign(value); }
  bool CaptionClip() const { return caption_clip_; }
  void SetCaptionClip(bool value);
  TZKTPercent RoundPercent() const { return round_percent_; }
  void SetRoundPercent(TZKTPercent value);
  TZKTShadow* Shadow() const { return shadow_.get(); }
  void SetShadow(const TZKTShadow* value) { shadow_->Assign(value); }
  TZKTShapeType Shape() const { return shape_; }
  void SetShape(TZKTShapeType value);
  bool Square() const { return square_; }
  void SetSquare(bool value);
  TZKTTeeth* Teeth() const { return teeth_.get(); }
  void SetTeeth(const TZKTTeeth* value) { teeth_->Assign(value); }
  TZKTShapeControlMode Mode() const { return mode_; }
  void SetMode(TZKTShapeControlMode value);
  TZKTShapeFill* ShapeFill() const { return shape_fill_.get(); }
  void SetShapeFill(const TZKTShapeFill* value) { shape_fill_->Assign(value); }

  // The teeth in use: in the teeth modes, else none.
  const TZKTTeeth* TeethInUse() const;
  // The points for the control's present size.
  const TZKTShapePoints& Points();
  // Paints the control into a bitmap of its size and saves it as a BMP file.
  void SaveToFile(const String& fileName);
  // Draws the control onto canvas at its top-left (0, 0) as Paint does.
  void PaintTo(vcl::TCanvas& canvas);

  void GetChange(vcl::TObject* sender) override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  // Draws one shape of points at origin (the repeated shape draws many).
  void DrawOne(vcl::TCanvas& canvas, const TZKTShapePoints& points, vcl::TPoint origin);
  bool FillMode() const { return mode_ == scmShapeFill || mode_ == scmTeethFill; }
  bool TeethMode() const { return mode_ == scmTeethFast || mode_ == scmTeethFill; }
  // The points of a w x h cell.
  TZKTShapePoints CalcPoints(int width, int height) const;
  // The picture of the fill modes for a w x h area (built once until emptied).
  const vcl::TBitmap& FillPicture(int width, int height);
  void DrawCaption(vcl::TCanvas& canvas, const TZKTShapePoints& points, vcl::TPoint origin);

 private:
  void LoadFillListBitmap();

  std::unique_ptr<TZKTSimpleBevel> bevel_;
  std::unique_ptr<vcl::TBrush> brush_;
  vcl::TColor brush_back_color_ = vcl::clBtnFace;
  std::unique_ptr<TZKTCaption> caption_;
  bool caption_clip_ = false;
  TZKTShapePoints points_;
  TZKTPercent round_percent_ = 33;
  std::unique_ptr<TZKTShadow> shadow_;
  TZKTShapeType shape_ = stRectangle;
  bool square_ = false;
  std::unique_ptr<TZKTTeeth> teeth_;
  TZKTShapeControlMode mode_ = scmShapeFast;
  bool changed_ = true;
  std::unique_ptr<TZKTShapeFill> shape_fill_;
  std::unique_ptr<vcl::TBitmap> cache_bitmap_;
};

}  // namespace zkt
