/*
 * Moves the pointer onto the centre of Control or, when Control is nullptr, onto the first usable
 * default button found depth first in the owner form. WndProc lets the base handle each message of
 * the owner's window first, then calls Activated when the form is activated and Closed when it is
 * hidden. Activated honours Mode through positioned_ and, with RestoreOnClose, saves the pointer
 * position before the first move; Closed stops any glide and warps back to that saved point.
 * MovePointer either warps at once or starts a repeating timer whose GlideStep interpolates from
 * the cursor's position to the target by elapsed ticks.
 */
#include "system/zkt_mouse_positioner.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/pointer_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TControl;
using vcl::TPoint;

VCL_IMPLEMENT_CLASS(TZKTMousePositioner, TZKTWndProcComponent)
VCL_PUBLISH(TZKTMousePositioner, p) {
  using P = TZKTMousePositioner;
  p.Bool(u"Animate", &P::Animate, &P::SetAnimate).Default(false);
  p.Int(u"AnimationTime", &P::AnimationTime, &P::SetAnimationTime).Default(200);
  p.Reference(u"Control", &P::Control, &P::SetControl);
  p.Enum(u"Mode", &P::Mode, &P::SetMode).Default(mpFirstShow);
  p.Bool(u"RestoreOnClose", &P::RestoreOnClose, &P::SetRestoreOnClose).Default(false);
}

namespace {

// nullptr when there is no current window system; MovePointer and GlideStep then do nothing.
vcl::TPointerControl* Pointer() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  return system ? vcl::PointerControlOf(system->Backend()) : nullptr;
}

bool Usable(const TControl& control) {
  return control.Visible() && control.Enabled();
}

// The first shown, enabled button marked Default among parent's controls, depth first.
TControl* FindDefaultButton(const vcl::TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    // A hidden or disabled control is skipped together with every control inside it.
    if (!Usable(*control)) continue;
    // A usable default button wins before its container is searched, and a container is searched
    // before its later siblings.
    if (auto* button = dynamic_cast<TZKTCustomButton*>(control); button && button->Default())
      return button;
    if (auto* inner = dynamic_cast<vcl::TWinControl*>(control))
      if (TControl* found = FindDefaultButton(*inner)) return found;
  }
  return nullptr;
}

// Walks the parent chain: a control with a hidden ancestor counts as not shown even when its own
// Visible is true.
bool Showing(const TControl& control) {
  for (const TControl* c = &control; c != nullptr; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

}  // namespace

TZKTMousePositioner::TZKTMousePositioner(vcl::TComponent* owner) : TZKTWndProcComponent(owner) {
  // Hooking here is what routes the owner window's messages to WndProc.
  HookWindow();
}

TZKTMousePositioner::~TZKTMousePositioner() {
  // Drops the free notification registered on the control.
  SetControl(nullptr);
  TZKTWndProcComponent::UnhookWindow();
}

void TZKTMousePositioner::SetControl(TControl* value) {
  if (value == control_) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = value;
  if (value) value->FreeNotification(this);
}

void TZKTMousePositioner::SetAnimationTime(int value) {
  animation_time_ = std::max(0, value);
}

void TZKTMousePositioner::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // Once the control is freed, TargetPoint falls back to the default button.
  if (operation == vcl::opRemove && component == control_) control_ = nullptr;
}

std::optional<TPoint> TZKTMousePositioner::TargetPoint() const {
  const vcl::TCustomForm* form = WndOwner();
  TControl* target = control_;
  if (target == nullptr && form != nullptr) target = FindDefaultButton(*form);
  if (target == nullptr || !Showing(*target)) return std::nullopt;
  const vcl::TRect client = target->ClientRect();
  // Integer midpoint of the client rectangle: a 75 by 25 client area gives (37, 12), then mapped
  // to the screen.
  return target->ClientToScreen(
      {(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2});
}

bool TZKTMousePositioner::MovePointer() {
  vcl::TPointerControl* pointer = Pointer();
  const std::optional<TPoint> target = TargetPoint();
  if (pointer == nullptr || !target) return false;
  // A new move cancels a running glide, so two timers never drive the pointer at once.
  StopGlide();
  // An AnimationTime of 0 warps at once even when Animate is set.
  if (!animate_ || animation_time_ == 0) {
    pointer->WarpPointer(*target);
    return true;
  }
  // The glide starts from wherever the cursor is now, not from a saved point.
  glide_from_ = vcl::TWindowSystem::Current().CursorPos();
  glide_to_ = *target;
  glide_start_ = vcl::Clock().TickCount();
  // timer_ owns the timer: StopGlide resets it to end the glide, and Gliding reports whether it is
  // set.
  timer_ = std::make_unique<TZKTTimer>(
      kGlideStepMs, [this](vcl::TObject*) { GlideStep(); }, true, false);
  return true;
}

bool TZKTMousePositioner::Gliding() const {
  return timer_ != nullptr;
}

void TZKTMousePositioner::GlideStep() {
  vcl::TPointerControl* pointer = Pointer();
  if (pointer == nullptr) return StopGlide();
  const uint32_t elapsed = vcl::Clock().TickCount() - glide_start_;
  // Clamping to AnimationTime makes the last step land exactly on the target.
  const int done = static_cast<int>(std::min<uint32_t>(elapsed, animation_time_));
  const auto along = [&](int from, int to) {
    // Example: from 100 to 300 over 200 ms, 50 ms in gives 100 + 200 * 50 / 200 = 150. The max
    // guards a division by zero when AnimationTime is set to 0 during a glide.
    return from + (to - from) * done / std::max(1, animation_time_);
  };
  pointer->WarpPointer({along(glide_from_.X, glide_to_.X), along(glide_from_.Y, glide_to_.Y)});
  if (done >= animation_time_) StopGlide();
}

void TZKTMousePositioner::StopGlide() {
  timer_.reset();
}

void TZKTMousePositioner::Activated() {
  // In mpFirstShow, once the pointer has been moved, later activations leave it alone until Closed
  // clears positioned_.
  if (positioned_ && mode_ == mpFirstShow) return;
  // Saved only while no move has succeeded since the form was shown, so the position before the
  // first move is the one restored.
  if (!positioned_ && restore_on_close_) saved_ = vcl::TWindowSystem::Current().CursorPos();
  // A failed move keeps positioned_ as it was, so the next activation tries again.
  positioned_ = MovePointer() || positioned_;
}

void TZKTMousePositioner::Closed() {
  StopGlide();
  positioned_ = false;
  // Clearing saved_ here means a second Closed cannot restore it again.
  const std::optional<TPoint> saved = std::exchange(saved_, std::nullopt);
  if (saved && restore_on_close_)
    if (vcl::TPointerControl* pointer = Pointer()) pointer->WarpPointer(*saved);
}

void TZKTMousePositioner::WndProc(vcl::TMessage& message) {
  // While disabled, designing or while the owner is going, only the base handles the message.
  if (!Enabled() || Designing() || OwnerGoing()) return TZKTWndProcComponent::WndProc(message);
  // The watch is taken before the base handling, which may free this component; nothing further
  // runs once it is gone.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTWndProcComponent::WndProc(message);
  if (!alive) return;
  switch (message.Msg) {
    case vcl::WM_ACTIVATE:
      // A low word of WA_INACTIVE means deactivation; any other activation kind counts.
      if (vcl::LoWord(message.WParam) != vcl::WA_INACTIVE) Activated();
      break;
    case vcl::CM_VISIBLECHANGED:
      // A WParam of 0 means the form became invisible.
      if (message.WParam == 0) Closed();
      break;
    default:
      break;
  }
}

}  // namespace zkt
