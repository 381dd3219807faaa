#pragma once
// A window-less button whose face is a shape: its colour follows the state, it sinks onto its
// shadow or shows a two-coloured outline when pressed, may be filled with a picture, and
// reacts only inside its outline.

#include <memory>

#include "controls/zkt_base_graphic_button.h"
#include "controls/zkt_shape.h"
#include "controls/zkt_shape_button_color.h"
#include "core/zkt_fill.h"

namespace zkt {

enum TZKTShapeButtonStyle { sbsShadow, sbs3D };
VCL_ENUM_IDENTS(TZKTShapeButtonStyle, sbsShadow, sbs3D)
enum TZKTShapeButtonMode { sbmShapeFast, sbmShapeFill };
VCL_ENUM_IDENTS(TZKTShapeButtonMode, sbmShapeFast, sbmShapeFill)

class TZKTCustomShapeButton : public TZKTBaseGraphicButton {
  VCL_DECLARE_CLASS(TZKTCustomShapeButton)
  explicit TZKTCustomShapeButton(vcl::TComponent* owner);
  ~TZKTCustomShapeButton() override;

  TZKTShape* Shape() const { return shape_.get(); }
  void SetShape(const TZKTShape* value) { shape_->Assign(value); }
  TZKTShapeButtonColor* Colors() const { return colors_.get(); }
  void SetColors(const TZKTShapeButtonColor* value) { colors_->Assign(value); }
  TZKTShapeFill* ShapeFill() const { return shape_fill_.get(); }
  void SetShapeFill(const TZKTShapeFill* value) { shape_fill_->Assign(value); }
  vcl::TCustomImageList* ShapeFillImageList() const { return fill_list_; }
  void SetShapeFillImageList(vcl::TCustomImageList* value);
  int ShapeFillImageIndex() const { return fill_image_index_; }
  void SetShapeFillImageIndex(int value);
  int ShapeFillListIndex() const { return fill_list_index_; }
  void SetShapeFillListIndex(int value);
  TZKTShapeButtonStyle Style() const { return style_; }
  void SetStyle(TZKTShapeButtonStyle value);
  TZKTShapeButtonMode Mode() const { return mode_; }
  void SetMode(TZKTShapeButtonMode value);

  // The points for the present size and style.
  const TZKTShapePoints& Points();
  // The fill list is stored by reference unless it is one of the global container's lists.
  bool IsFillListStored() const;

  void DefineProperties(vcl::TFiler& filer) override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint() override;
  bool HitTest(int x, int y) const override;
  // A hover colour of its own is a look of its own.
  bool HasHoverFrame() const override { return AllowMouseOver(); }
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void ShapeChanged(vcl::TObject* sender);
  void LoadFillListBitmap();
  // Hover shows only when the up and hover colours differ; the shadow counts while pressed.
  void UpdateEngine();
  bool DownState() const;

  std::unique_ptr<TZKTShape> shape_;
  std::unique_ptr<TZKTShapeButtonColor> colors_;
  std::unique_ptr<vcl::TBitmap> bitmap_;
  std::unique_ptr<TZKTShapeFill> shape_fill_;
  vcl::TCustomImageList* fill_list_ = nullptr;
  int fill_image_index_ = 0;
  int fill_list_index_ = 0;
  TZKTShapeButtonStyle style_ = sbsShadow;
  TZKTShapeButtonMode mode_ = sbmShapeFast;
  TZKTShapePoints points_;
  bool changed_ = true;
  vcl::TRegion region_;
};

}  // namespace zkt
