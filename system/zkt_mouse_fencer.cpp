/*
 * Confines the mouse pointer to a control's client area or to a rectangle of the owner form, by
 * watching the owner window's messages. Fence confines and records the outcome in fenced_, and
 * Release undoes it and fires OnRelease. Refence reapplies the current area only while fenced, so
 * changing the control, the rectangle or the window's place never starts fencing by itself;
 * activation does.
 */
#include "system/zkt_mouse_fencer.h"

#include "platform/base/published.h"
#include "platform/ui/form.h"
#include "platform/ui/pointer_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTMouseFencer, TZKTWndProcComponent)
VCL_PUBLISH(TZKTMouseFencer, p) {
  using P = TZKTMouseFencer;
  p.Reference(u"Control", &P::Control, &P::SetControl);
  p.Event(u"OnRelease", &P::OnRelease);
}

namespace {

vcl::TPointerControl* Pointer() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  // Null when no window system exists or its back end cannot confine the pointer; callers then do
  // nothing.
  return system ? vcl::PointerControlOf(system->Backend()) : nullptr;
}

TRect ToScreen(const vcl::TControl& control, const TRect& r) {
  const vcl::TPoint origin = control.ClientToScreen({0, 0});
  return vcl::OffsetRect(r, origin.X, origin.Y);
}

}  // namespace

TZKTMouseFencer::TZKTMouseFencer(vcl::TComponent* owner) : TZKTWndProcComponent(owner) {
  HookWindow();
}

TZKTMouseFencer::~TZKTMouseFencer() {
  // Freed from its own OnRelease or otherwise: the pointer is let go, nobody is told.
  OnRelease = nullptr;
  Release();
  // Drops the free notification registered on the control.
  SetControl(nullptr);
  TZKTWndProcComponent::UnhookWindow();
}

void TZKTMouseFencer::SetControl(vcl::TControl* value) {
  if (value == control_) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = value;
  if (value) value->FreeNotification(this);
  // A freed control clears control_ through Notification, so the fencer falls back to the form
  // area.
  Refence();
}

void TZKTMouseFencer::SetFenceRect(const TRect& value) {
  fence_rect_ = value;
  Refence();
}

void TZKTMouseFencer::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  if (operation == vcl::opRemove && component == control_) {
    control_ = nullptr;
    Refence();
  }
}

void TZKTMouseFencer::EnabledChanged() {
  if (!Enabled()) Release();
}

std::optional<TRect> TZKTMouseFencer::FenceArea() const {
  if (control_ != nullptr) {
    if (!control_->Visible()) return std::nullopt;
    return ToScreen(*control_, control_->ClientRect());
  }
  const vcl::TCustomForm* form = WndOwner();
  if (form == nullptr || !form->Visible()) return std::nullopt;
  // fence_rect_ is in the form's client coordinates; an empty one means the whole client area.
  return ToScreen(*form, fence_rect_.IsEmpty() ? form->ClientRect() : fence_rect_);
}

bool TZKTMouseFencer::Fence() {
  vcl::TPointerControl* pointer = Pointer();
  const std::optional<TRect> area = FenceArea();
  if (!Enabled() || pointer == nullptr || !area || area->IsEmpty()) return false;
  fenced_ = pointer->ConfinePointer(*area);
  return fenced_;
}

void TZKTMouseFencer::Release() {
  if (!fenced_) return;
  // Cleared before the handler runs, so a Release from within the handler does nothing.
  fenced_ = false;
  if (vcl::TPointerControl* pointer = Pointer()) pointer->ConfinePointer(std::nullopt);
  // A copy runs: the handler may free the fencer, and its handler with it.
  if (const vcl::TNotifyEvent handler = OnRelease) handler(this);
}

void TZKTMouseFencer::Refence() {
  if (fenced_) Fence();
}

void TZKTMouseFencer::WndProc(vcl::TMessage& message) {
  if (!Enabled() || Designing() || OwnerGoing()) return TZKTWndProcComponent::WndProc(message);
  // The base handler may free the fencer; once the watch says it is gone, no member may be
  // touched.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTWndProcComponent::WndProc(message);
  if (!alive) return;
  switch (message.Msg) {
    case vcl::CM_CHILDKEY:
    case vcl::WM_KEYDOWN:
      // Escape lets the pointer go until the window is activated again.
      if (message.WParam == vcl::VK_ESCAPE) Release();
      break;
    case vcl::WM_ACTIVATE:
      if (vcl::LoWord(message.WParam) != vcl::WA_INACTIVE)
        Fence();
      else
        Release();
      break;
    case vcl::CM_VISIBLECHANGED:
      if (message.WParam == 0) Release();
      break;
    case vcl::WM_MOVE:
    case vcl::WM_SIZE:
      // The area is in screen coordinates, so a moved or resized window needs it computed again.
      Refence();
      break;
    default:
      break;
  }
}

}  // namespace zkt
