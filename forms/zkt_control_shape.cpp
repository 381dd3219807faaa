/*
 * Clips a windowed control to an outline and paints a border inside it. Setting Control hooks the
 * control's window procedure: each WM_SIZE recomputes the outline through Reshape, and each
 * WM_PAINT carrying a canvas in WParam gets the border drawn after the control's own painting.
 * MakeRegion builds the outline from the picture's non-transparent pixels when a picture is set,
 * and otherwise from the shape scaled to the control. Reshape hands the outline to the control
 * only when it differs from the last one. Changes inside the shape or picture also run Reshape,
 * while border settings only repaint.
 */
#include "forms/zkt_control_shape.h"

#include <algorithm>

#include "core/zkt_region.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/win_control.h"

namespace zkt {

using vcl::TMessage;
using vcl::TRegion;

VCL_IMPLEMENT_CLASS(TZKTControlShape, TZKTCustomComponent)
VCL_IMPLEMENT_CLASS(TZKTPanelShape, TZKTControlShape)
VCL_IMPLEMENT_CLASS(TZKTWndButtonShape, TZKTControlShape)

VCL_PUBLISH(TZKTControlShape, p) {
  using S = TZKTControlShape;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Bool(u"Active", &S::Active, &S::SetActive).Default(true);
  p.Reference(u"Control", &S::Control, &S::SetControl);
  p.Object(u"Shape", &S::Shape);
  p.Object(u"Picture", &S::Picture);
  p.Color(u"TransparentColor", &S::TransparentColor, &S::SetTransparentColor)
      .Default(vcl::clFuchsia);
  p.Color(u"BorderColor", &S::BorderColor, &S::SetBorderColor).Default(vcl::clBlack);
  p.Int(u"BorderWidth", &S::BorderWidth, &S::SetBorderWidth).Default(0);
}

TZKTControlShape::TZKTControlShape(TComponent* owner)
    : TZKTCustomComponent(owner),
      shape_(std::make_unique<TZKTShape>()),
      picture_(std::make_unique<vcl::TBitmap>()) {
  // Edits made inside the shape or picture objects, not only replacing them, rework the outline.
  shape_->SetOnChange([this](TObject*) { Reshape(); });
  picture_->OnChange = [this](TObject*) { Reshape(); };
}

TZKTControlShape::~TZKTControlShape() {
  // Cleared first so that destroying these members cannot call Reshape on a half-destroyed
  // component; SetControl(nullptr) then unhooks and gives the control back its rectangle.
  shape_->SetOnChange(nullptr);
  picture_->OnChange = nullptr;
  SetControl(nullptr);
}

void TZKTControlShape::SetControl(vcl::TWinControl* value) {
  if (value == control_) return;
  if (control_ != nullptr) {
    Unhook();
    // The control keeps no outline of a component that let go of it.
    if (region_) control_->SetWindowRegion(std::nullopt);
    control_->RemoveFreeNotification(this);
  }
  // Reset so that Reshape compares the new control's outline against none.
  region_.reset();
  control_ = value;
  if (control_ == nullptr) return;
  control_->FreeNotification(this);
  Hook();
  Reshape();
}

void TZKTControlShape::SetActive(bool value) {
  if (active_ == value) return;
  active_ = value;
  Reshape();
}

void TZKTControlShape::SetTransparentColor(vcl::TColor value) {
  if (transparent_color_ == value) return;
  transparent_color_ = value;
  Reshape();
}

void TZKTControlShape::SetBorderColor(vcl::TColor value) {
  if (border_color_ == value) return;
  border_color_ = value;
  Invalidate();
}

void TZKTControlShape::SetBorderWidth(int value) {
  // Negative widths are stored as 0, which paints no border.
  value = std::max(0, value);
  if (border_width_ == value) return;
  border_width_ = value;
  Invalidate();
}

void TZKTControlShape::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // The control's hooks go with it.
  if (operation == vcl::opRemove && component != nullptr &&
      component == static_cast<TComponent*>(control_)) {
    // Cleared so that later Reshape, Invalidate and SetControl calls skip the freed control
    // instead of touching it.
    control_ = nullptr;
    hook_id_ = 0;
    region_.reset();
  }
}

void TZKTControlShape::Loaded() {
  TZKTCustomComponent::Loaded();
  Reshape();
}

void TZKTControlShape::Hook() {
  hook_id_ = control_->AddWindowHook(
      [this, alive = Watch()](TMessage& message, const vcl::TWndMethod& next) {
        if (alive)
          ControlMessage(message, next);
        else
          next(message);
      });
}

void TZKTControlShape::Unhook() {
  // While the control is being destroyed, its hook list is not touched; only the id is dropped.
  if (hook_id_ != 0 && !control_->ComponentState().Contains(vcl::csDestroying))
    control_->RemoveWindowHook(hook_id_);
  hook_id_ = 0;
}

void TZKTControlShape::ControlMessage(TMessage& message, const vcl::TWndMethod& next) {
  // A handler may free this component while the message is on its way.
  const vcl::TLiveness::TWatch alive = Watch();
  // The control handles the message first, so the border is painted over its own drawing and the
  // new size is already in Width and Height.
  next(message);
  if (!alive) return;
  if (message.Msg == vcl::WM_SIZE)
    Reshape();
  else if (message.Msg == vcl::WM_PAINT && message.WParam != 0)
    PaintBorder(*reinterpret_cast<vcl::TCanvas*>(message.WParam));
}

std::optional<TRegion> TZKTControlShape::MakeRegion() const {
  const int w = control_->Width(), h = control_->Height();
  // An inactive component or a control with no area stays rectangular.
  if (!active_ || w <= 0 || h <= 0) return std::nullopt;
  const vcl::TRect all{0, 0, w, h};
  TRegion region;
  // Example: a fully opaque 120 by 40 picture on a 100 by 50 control clips to 0,0,100,40, which
  // equals the intersected picture rectangle, so the control stays rectangular.
  if (!picture_->Empty()) {
    region = TRegion::Combine(vcl::RegionFromBitmap(*picture_, transparent_color_), TRegion(all),
                              vcl::RGN_AND);
    // A picture of one colour, or none but the transparent one, gives no outline.
    if (region.IsEmpty() ||
        region == TRegion(vcl::IntersectRect(
                      vcl::TRect{0, 0, picture_->Width(), picture_->Height()}, all)))
      return std::nullopt;
  } else {
    region = ShapeRegion(
        CalcShapePoints(shape_->Shape(), w, h, 0, 0, shape_->Square(), shape_->RoundPercent()));
  }
  // A full-rectangle outline is reported as nullopt, so ControlRegion is nullopt whenever no
  // clipping is needed.
  if (region.IsEmpty() || region == TRegion(all)) return std::nullopt;
  return region;
}

void TZKTControlShape::Reshape() {
  const vcl::TComponentState state = ComponentState();
  // While loading, properties arrive one by one; Loaded calls Reshape once they are all set.
  if (control_ == nullptr || state.Contains(vcl::csLoading) || state.Contains(vcl::csDestroying))
    return;
  std::optional<TRegion> region = MakeRegion();
  // Unchanged outlines are skipped, so repeated WM_SIZE messages at one size neither reset the
  // window region nor repaint.
  if (region == region_) return;
  region_ = std::move(region);
  control_->SetWindowRegion(region_);
  Invalidate();
}

void TZKTControlShape::PaintBorder(vcl::TCanvas& canvas) const {
  if (border_width_ <= 0 || border_color_ == vcl::clNone || control_ == nullptr) return;
  // Without an outline, the border runs around the whole control rectangle.
  const TRegion outline =
      region_ ? *region_ : TRegion(vcl::TRect{0, 0, control_->Width(), control_->Height()});
  PaintRegionBorder(canvas, outline, rbSingle, border_width_, border_color_, border_color_,
                    border_color_);
}

void TZKTControlShape::Invalidate() const {
  if (control_ != nullptr && !control_->ComponentState().Contains(vcl::csDestroying))
    control_->Invalidate();
}

}  // namespace zkt
