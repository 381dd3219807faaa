/*
 * Folds a panel to its caption bar and opens it again, animated step by step on a timer. Fold asks
 * the group and the OnCollapsing or OnExpanding handler, flips collapsed_ at once and starts the
 * animation. Each tick then sets a height between the start height and TargetHeight, and
 * FinishFold stops the timer and reports. Heights the panel sets itself go through SetOwnHeight,
 * so BoundsChanged copies only outside resizes of a resting open panel into expanded_height_.
 * Steps that may run outside handlers are wrapped in Survives or a liveness watch, and the method
 * stops once the panel has been freed.
 */
#include "controls/zkt_caption_panel.h"

#include <algorithm>

#include "controls/zkt_caption_panel_group.h"
#include "core/zkt_bevel.h"
#include "core/zkt_timer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomCaptionPanel, TZKTCustomPanelFill)

namespace {

// No control is higher, so no bar need be.
constexpr int kTallestBar = 1 << 24;

}  // namespace

TZKTCustomCaptionPanel::TZKTCustomCaptionPanel(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
  SetTabStop(true);
  Bevel()->SetMode(bmStandard);
  Bevel()->SetStandardStyle(lsSingle);
  SetBounds(Left(), Top(), 185, 120);
  // The open height starts as the constructor's height; Loaded takes the loaded height instead
  // when no positive ExpandedHeight was read.
  expanded_height_ = Height();
}

TZKTCustomCaptionPanel::~TZKTCustomCaptionPanel() = default;

TZKTCustomCaptionPanelGroup* TZKTCustomCaptionPanel::Group() const {
  return dynamic_cast<TZKTCustomCaptionPanelGroup*>(Parent());
}

bool TZKTCustomCaptionPanel::Loading() const {
  return ComponentState().Contains(vcl::csLoading);
}

// ---- Properties ----

void TZKTCustomCaptionPanel::SetCollapsed(bool value) {
  // While loading, only the flag is stored; Loaded applies it through ApplyFold without asking or
  // reporting.
  if (Loading()) {
    collapsed_ = value;
    return;
  }
  if (value != collapsed_) Fold(value);
}

void TZKTCustomCaptionPanel::SetExpandedHeight(int value) {
  value = std::max(value, 0);
  if (expanded_height_ == value) return;
  expanded_height_ = value;
  // A folded or animating panel does not jump: the next fold, or the running animation on its next
  // tick, reads TargetHeight and picks up the new value.
  if (!Loading() && !collapsed_ && !Animating()) SetOwnHeight(TargetHeight());
}

void TZKTCustomCaptionPanel::SetAnimationSteps(int value) {
  animation_steps_ = std::max(value, 0);
}

void TZKTCustomCaptionPanel::SetAnimationInterval(int value) {
  // The clamp to 1..1000 keeps the uint16_t cast for the timer from wrapping.
  animation_interval_ = std::clamp(value, 1, 1000);
  if (timer_) timer_->SetInterval(static_cast<uint16_t>(animation_interval_));
}

void TZKTCustomCaptionPanel::SetCaptionHeight(int value) {
  value = std::clamp(value, 0, kTallestBar);
  if (caption_height_ == value) return;
  caption_height_ = value;
  BarHeightChanged();
}

int TZKTCustomCaptionPanel::RealCaptionHeight() const {
  if (caption_height_ > 0) return caption_height_;
  // Measured once on a 1 by 1 bitmap with the panel's font, as the height of "Wg" plus 8;
  // CM_FONTCHANGED resets the cache to -1.
  if (measured_caption_height_ < 0) {
    vcl::TBitmap measure(1, 1);
    measure.Canvas()->Font()->Assign(Font());
    measured_caption_height_ = measure.Canvas()->TextHeight(u"Wg") + 8;
  }
  return measured_caption_height_;
}

int TZKTCustomCaptionPanel::FoldedHeight() const {
  // Example: a bar of 21 inside a bevel extent of 2 gives 21 + 2 * 2 = 25.
  return RealCaptionHeight() + 2 * Bevel()->BevelExtend();
}

TRect TZKTCustomCaptionPanel::CaptionRect() const {
  const int e = Bevel()->BevelExtend();
  return {e, e, Width() - e, e + RealCaptionHeight()};
}

bool TZKTCustomCaptionPanel::Animating() const {
  return timer_ != nullptr && timer_->Enabled();
}

int TZKTCustomCaptionPanel::TargetHeight() const {
  // An open panel is never lower than a folded one, so an ExpandedHeight of 0 opens to just the
  // bar.
  return collapsed_ ? FoldedHeight() : std::max(expanded_height_, FoldedHeight());
}

bool TZKTCustomCaptionPanel::SetOwnHeight(int value) {
  own_height_ = true;
  if (!Survives([&] { SetHeight(value); })) return false;
  own_height_ = false;
  return true;
}

void TZKTCustomCaptionPanel::BarHeightChanged() {
  Realign();
  // Only a resting folded panel snaps to the new bar height here; a running animation reaches it
  // through TargetHeight.
  if (!Loading() && collapsed_ && !Animating()) SetOwnHeight(FoldedHeight());
  Invalidate();
}

// ---- Folding ----

bool TZKTCustomCaptionPanel::Toggle() {
  return Fold(!collapsed_);
}

bool TZKTCustomCaptionPanel::Fold(bool collapse) {
  const vcl::TLiveness::TWatch alive = Watch();
  // The group is asked first and only on collapsing; opening is put to the group later through
  // PanelOpening.
  if (collapse && Group() != nullptr && !Group()->MayCollapse(*this)) return false;
  bool allow = true;
  if (!FireEvent(collapse ? OnCollapsing : OnExpanding, this, allow)) return false;
  if (!allow) return false;
  // collapsed_ flips before the animation, so TargetHeight aims at the new height and Collapsed
  // reports a fold still under way.
  collapsed_ = collapse;
  Invalidate();
  // The focus leaves the children the fold hides for the bar.
  if (vcl::TCustomForm* form = vcl::GetParentForm(this);
      collapse && form != nullptr && form->ActiveControl() != nullptr &&
      form->ActiveControl() != this && ContainsControl(form->ActiveControl()) && CanFocus() &&
      !Survives([this] { SetFocus(); }))
    return false;
  // Here the group may close the other panels, and their handlers may free this panel, hence the
  // liveness check that follows.
  if (!collapse && Group() != nullptr && !Group()->PanelOpening(*this)) return false;
  if (!alive) return false;
  StartAnimation();
  // StartAnimation can report at once through FinishFold, whose handler may free the panel, so
  // liveness is read again.
  return static_cast<bool>(alive);
}

void TZKTCustomCaptionPanel::ApplyFold(bool collapse) {
  if (timer_) timer_->SetEnabled(false);
  collapsed_ = collapse;
  SetOwnHeight(TargetHeight());
  Invalidate();
}

void TZKTCustomCaptionPanel::StartAnimation() {
  // The start is the current height, so reversing a fold mid-way continues from where the panel
  // stands.
  from_height_ = Height();
  step_ = 0;
  steps_ = animation_steps_;
  // With no steps or nothing to move, the target height is set at once and the fold reported, but
  // only when the resize left the panel alive.
  if (steps_ == 0 || from_height_ == TargetHeight()) {
    if (timer_) timer_->SetEnabled(false);
    if (SetOwnHeight(TargetHeight())) FinishFold();
    return;
  }
  const auto interval = static_cast<uint16_t>(animation_interval_);
  if (timer_ == nullptr) {
    // The timer is made on the first animation and reused by every later one.
    timer_ = std::make_unique<TZKTTimer>(
        interval, [this](vcl::TObject*) { AnimationTick(); }, true, false);
  } else {
    timer_->SetInterval(interval);
    timer_->SetEnabled(true);
  }
}

void TZKTCustomCaptionPanel::AnimationTick() {
  ++step_;
  const int target = TargetHeight();
  // Computed in 64 bits so distance times step cannot overflow int. Example: 120 to 25 in 6 steps
  // gives distance -95; step 1 sets 120 + (-95 * 1) / 6 = 105 (truncated toward zero), step 6 sets
  // exactly 25.
  const int64_t distance = int64_t{target} - from_height_;
  if (!SetOwnHeight(static_cast<int>(from_height_ + distance * step_ / steps_))) return;
  if (step_ >= steps_) FinishFold();
}

bool TZKTCustomCaptionPanel::FinishFold() {
  if (timer_) timer_->SetEnabled(false);
  return FireEvent(collapsed_ ? OnCollapsed : OnExpanded, this);
}

// ---- Life cycle and layout ----

void TZKTCustomCaptionPanel::Loaded() {
  TZKTCustomPanelFill::Loaded();
  if (expanded_height_ <= 0) expanded_height_ = Height();
  ApplyFold(collapsed_);
}

void TZKTCustomCaptionPanel::AdjustClientRect(TRect& rect) {
  TZKTCustomPanelFill::AdjustClientRect(rect);
  // Children start below the bar even when the base client rect would reach higher.
  rect.Top = std::max(rect.Top, CaptionRect().Bottom);
}

void TZKTCustomCaptionPanel::BoundsChanged(bool sized) {
  TZKTCustomPanelFill::BoundsChanged(sized);
  // Only outside resizes of an open, resting, loaded panel become the new open height.
  if (sized && !own_height_ && !collapsed_ && !Animating() && !Loading())
    expanded_height_ = Height();
}

void TZKTCustomCaptionPanel::Paint() {
  TZKTCustomPanelFill::Paint();
  if (Loading()) return;
  TZKTCaptionBarLook look;
  look.Caption = Caption();
  look.Font = GetFaceFont();
  look.Collapsed = collapsed_;
  look.Themed = IsThemed();
  look.Focused = Focused();
  look.Enabled = Enabled();
  look.State = bar_state_;
  DrawCaptionBar(*Canvas(), CaptionRect(), look);
}

void TZKTCustomCaptionPanel::Dispatch(vcl::TMessage& message) {
  TZKTCustomPanelFill::Dispatch(message);
  switch (message.Msg) {
    case vcl::CM_FONTCHANGED:
      // The cached bar height is dropped in every case, but the bar only changes when its height
      // is automatic.
      measured_caption_height_ = -1;
      if (caption_height_ == 0) BarHeightChanged();
      break;
    case vcl::CM_TEXTCHANGED:
    case vcl::CM_ENABLEDCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
}

void TZKTCustomCaptionPanel::GetChange(vcl::TObject* sender) {
  if (!Survives([&] { TZKTCustomPanelFill::GetChange(sender); })) return;
  // A changed bevel changes FoldedHeight, so a resting folded panel is resized to keep fitting its
  // bar.
  if (!Loading() && collapsed_ && !Animating() && Height() != FoldedHeight())
    SetOwnHeight(FoldedHeight());
}

// ---- Input ----

void TZKTCustomCaptionPanel::SetBarState(TZKTCaptionBarState state) {
  if (bar_state_ == state) return;
  bar_state_ = state;
  Invalidate();
}

void TZKTCustomCaptionPanel::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                       int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseDown(button, shift, x, y); })) return;
  // Only a left press inside the bar arms the toggle; the base handler still sees every press
  // first.
  if (button != vcl::mbLeft || !CaptionRect().Contains({x, y})) return;
  pressed_ = true;
  SetBarState(TZKTCaptionBarState::Pressed);
  if (CanFocus() && !Focused()) SetFocus();
}

void TZKTCustomCaptionPanel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseMove(shift, x, y); })) return;
  // While pressed the bar stays Pressed, even when the pointer leaves it.
  if (pressed_) return;
  SetBarState(CaptionRect().Contains({x, y}) ? TZKTCaptionBarState::Hot
                                             : TZKTCaptionBarState::Normal);
}

void TZKTCustomCaptionPanel::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                     int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseUp(button, shift, x, y); })) return;
  if (button != vcl::mbLeft || !pressed_) return;
  pressed_ = false;
  const bool inBar = CaptionRect().Contains({x, y});
  SetBarState(inBar ? TZKTCaptionBarState::Hot : TZKTCaptionBarState::Normal);
  // Releasing outside the bar cancels the press without toggling.
  if (inBar) Toggle();
}

void TZKTCustomCaptionPanel::MouseExit() {
  if (!Survives([&] { TZKTCustomPanelFill::MouseExit(); })) return;
  if (!pressed_) SetBarState(TZKTCaptionBarState::Normal);
}

void TZKTCustomCaptionPanel::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if ((key == vcl::VK_SPACE || key == vcl::VK_RETURN) && shift.Empty()) {
    // Clearing the key keeps the base handler from also acting on it.
    key = 0;
    Toggle();
    return;
  }
  TZKTCustomPanelFill::KeyDown(key, shift);
}

void TZKTCustomCaptionPanel::DoEnter() {
  if (!Survives([&] { TZKTCustomPanelFill::DoEnter(); })) return;
  // Paint passes Focused to the bar, which draws or drops its focus rectangle.
  Invalidate();
}

void TZKTCustomCaptionPanel::DoExit() {
  if (!Survives([&] { TZKTCustomPanelFill::DoExit(); })) return;
  Invalidate();
}

}  // namespace zkt
