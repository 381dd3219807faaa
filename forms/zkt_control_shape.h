#pragma once
// Gives a windowed control (Control) an outline: a shape of the shape object scaled to the
// control, or the pixels of Picture other than its TransparentColor, with a border of
// BorderWidth pixels in BorderColor painted inside it. The outline follows the control's size
// and stays through window re-creation; a click outside it reaches whatever lies behind. An
// empty or one-colour picture leaves the control rectangular. TZKTPanelShape and
// TZKTWndButtonShape are the names for a panel and for a button.

#include <memory>
#include <optional>

#include "controls/zkt_shape.h"
#include "core/zkt_custom_component.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/region.h"
#include "platform/ui/window_hooks.h"

namespace vcl {
class TWinControl;
}

namespace zkt {

class TZKTControlShape : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTControlShape)

  explicit TZKTControlShape(TComponent* owner);
  ~TZKTControlShape() override;

  vcl::TWinControl* Control() const { return control_; }
  void SetControl(vcl::TWinControl* value);
  bool Active() const { return active_; }
  void SetActive(bool value);
  // Its Shape, RoundPercent and Square make the outline while Picture is empty.
  TZKTShape* Shape() const { return shape_.get(); }
  void SetShape(const TZKTShape* value) { shape_->Assign(value); }
  // Drawn at the control's top left corner; outside its pixels the control is cut away.
  vcl::TBitmap* Picture() const { return picture_.get(); }
  void SetPicture(const vcl::TBitmap* value) { picture_->Assign(value); }
  vcl::TColor TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(vcl::TColor value);
  vcl::TColor BorderColor() const { return border_color_; }
  void SetBorderColor(vcl::TColor value);
  // 0 paints no border.
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int value);

  // The outline given to the control last (its window coordinates); nullopt while rectangular.
  const std::optional<vcl::TRegion>& ControlRegion() const { return region_; }
  // Works the outline out again for the control's present size.
  void Reshape();

  void Loaded() override;

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  std::optional<vcl::TRegion> MakeRegion() const;
  void Hook();
  void Unhook();
  void ControlMessage(vcl::TMessage& message, const vcl::TWndMethod& next);
  void PaintBorder(vcl::TCanvas& canvas) const;
  void Invalidate() const;

  vcl::TWinControl* control_ = nullptr;
  vcl::TWindowHookId hook_id_ = 0;
  bool active_ = true;
  std::unique_ptr<TZKTShape> shape_;
  std::unique_ptr<vcl::TBitmap> picture_;
  vcl::TColor transparent_color_ = vcl::clFuchsia;
  vcl::TColor border_color_ = vcl::clBlack;
  int border_width_ = 0;
  std::optional<vcl::TRegion> region_;
};

class TZKTPanelShape : public TZKTControlShape {
  VCL_DECLARE_CLASS(TZKTPanelShape)
  using TZKTControlShape::TZKTControlShape;
};

class TZKTWndButtonShape : public TZKTControlShape {
  VCL_DECLARE_CLASS(TZKTWndButtonShape)
  using TZKTControlShape::TZKTControlShape;
};

}  // namespace zkt
