/*
 * Routes change reports: nested changes and Store end in Change, which fires OnChange unless an
 * update is open.
 */
#include "core/zkt_object.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTObject, TPersistent)

void TZKTObject::GetChange(TObject*) {
  Change();
}

void TZKTObject::EndUpdate(bool notify) {
  updating_ = false;
  if (notify) Change();
}

void TZKTObject::Change() {
  if (!updating_ && on_change_) on_change_(this);
}

}  // namespace zkt
