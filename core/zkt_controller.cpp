/*
 * Implements a one-to-many change broadcast. The controller keeps a vector of links, and each link
 * points back to the controller it is registered with. Registering and unregistering keep that
 * back pointer and the vector in step, so either side may be destroyed first.
 */
#include "core/zkt_controller.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTChangeLink, TObject)
VCL_IMPLEMENT_CLASS(TZKTBaseController, TZKTCustomComponent)
VCL_PUBLISH(TZKTBaseController, p) {
  p.Str(u"About", &TZKTBaseController::About, &TZKTBaseController::SetAbout);
  p.Event(u"OnChange", &TZKTBaseController::OnChange, &TZKTBaseController::SetOnChange);
}

TZKTChangeLink::~TZKTChangeLink() {
  // A link freed before its controller removes itself, so the vector is not left holding its
  // pointer.
  if (sender_ != nullptr) sender_->UnRegisterChanges(this);
}

void TZKTChangeLink::Change() {
  if (on_change_) on_change_(sender_);
}

TZKTBaseController::TZKTBaseController(TComponent* owner) : TZKTCustomComponent(owner) {
  SetComponentStyle(ComponentStyle() - vcl::TComponentStyle{vcl::csInheritable});
}

// Each unregistration clears the link's sender, so the link's destructor later skips the
// controller.
TZKTBaseController::~TZKTBaseController() {
  while (!clients_.empty()) UnRegisterChanges(clients_.back());
}

void TZKTBaseController::RegisterChanges(TZKTChangeLink* link) {
  // A second registration of the same link stores it twice; one UnRegisterChanges removes only the
  // first copy.
  if (link == nullptr) return;
  link->sender_ = this;
  clients_.push_back(link);
}

void TZKTBaseController::UnRegisterChanges(TZKTChangeLink* link) {
  const auto it = std::find(clients_.begin(), clients_.end(), link);
  if (it == clients_.end()) return;
  link->sender_ = nullptr;
  clients_.erase(it);
}

void TZKTBaseController::Change() {
  if (IsUpdating() || ComponentState().Contains(vcl::csLoading)) return;
  TZKTCustomComponent::Change();
  // The loop runs over a copy so that a listener erasing from clients_ cannot break the iteration.
  const std::vector<TZKTChangeLink*> snapshot = clients_;
  for (TZKTChangeLink* link : snapshot) {
    if (std::find(clients_.begin(), clients_.end(), link) != clients_.end()) link->Change();
  }
}

}  // namespace zkt
