/*
 * Implements nesting update brackets. Change fires OnChange only at count zero, and EndUpdate with
 * notify set sends one change when the outermost bracket closes.
 */
#include "core/zkt_custom_component.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomComponent, TComponent)

void TZKTCustomComponent::GetChange(TObject*) {
  Change();
}

void TZKTCustomComponent::BeginUpdate() {
  if (update_count_ < UINT16_MAX) ++update_count_;
}

void TZKTCustomComponent::EndUpdate(bool notify) {
  if (update_count_ > 0) --update_count_;
  if (update_count_ == 0 && notify) Change();
}

void TZKTCustomComponent::Change() {
  if (!IsUpdating() && on_change_) on_change_(this);
}

}  // namespace zkt
