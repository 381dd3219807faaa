/*
 * Gives the pack's windowed controls a nesting update counter that holds back repaints. A change
 * handler invalidates when no bracket is open and the component is not loading, reading or being
 * destroyed. The platform's mouse enter and leave messages are routed to overridable methods that
 * fire the enter and exit events.
 */
#include "controls/zkt_base_custom_control.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseCustomControl, TCustomControl)

TZKTBaseCustomControl::TZKTBaseCustomControl(vcl::TComponent* owner) : TCustomControl(owner) {}

void TZKTBaseCustomControl::EndUpdate(bool repaint) {
  // An unmatched EndUpdate leaves the unsigned counter at zero instead of wrapping it.
  if (update_count_ > 0) --update_count_;
  if (update_count_ == 0 && repaint) GetChange(this);
}

bool TZKTBaseCustomControl::IsInTransition() const {
  const vcl::TComponentState state = ComponentState();
  return state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
         state.Contains(vcl::csDestroying);
}

void TZKTBaseCustomControl::GetChange(vcl::TObject*) {
  if (IsUpdating() || IsInTransition()) return;
  // Clearing need_invalidate_ lets a descendant take the change without a repaint.
  if (need_invalidate_) Invalidate();
}

void TZKTBaseCustomControl::MouseEnter() {
  FireEvent(OnMouseEnter, this);
}

void TZKTBaseCustomControl::MouseExit() {
  FireEvent(OnMouseExit, this);
}

void TZKTBaseCustomControl::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    // Both mouse messages are handled here and do not reach TCustomControl::Dispatch.
    case vcl::CM_MOUSEENTER:
      MouseEnter();
      return;
    case vcl::CM_MOUSELEAVE:
      MouseExit();
      return;
    default:
      TCustomControl::Dispatch(message);
  }
}

}  // namespace zkt
