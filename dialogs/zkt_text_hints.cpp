/*
 * Implements two hint components that each keep a reference to a text container and create the
 * styled hint windows for their kind. Custom windows are made without an owner, and tooltip
 * windows are owned by the caller's owner. Follow keeps the free-notification link on whichever
 * container is current, and Notification clears the reference when that container is removed, so
 * the windows then lay out text with no container.
 */
#include "dialogs/zkt_text_hints.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextHint, TZKTHint)
VCL_IMPLEMENT_CLASS(TZKTTextShapeHint, TZKTShapeHint)

VCL_PUBLISH(TZKTTextHint, p) {
  // The property is published through the setter, so a container named by a form file is followed
  // the same way.
  p.Reference(u"Container", &TZKTTextHint::Container, &TZKTTextHint::SetContainer);
}

VCL_PUBLISH(TZKTTextShapeHint, p) {
  p.Reference(u"Container", &TZKTTextShapeHint::Container, &TZKTTextShapeHint::SetContainer);
}

namespace {

void Follow(vcl::TComponent& hint, TZKTTextContainer*& held, TZKTTextContainer* value) {
  // An unchanged value returns at once, so a container is not registered twice. The old
  // container's link is dropped before the new one is added, and nullptr simply ends the
  // following.
  if (value == held) return;
  if (held != nullptr) held->RemoveFreeNotification(&hint);
  held = value;
  if (value != nullptr) value->FreeNotification(&hint);
}

}  // namespace

// ---- TZKTTextHint

TZKTTextHint::~TZKTTextHint() {
  ReleaseAll();
}

void TZKTTextHint::SetContainer(TZKTTextContainer* value) {
  Follow(*this, container_, value);
}

TZKTBaseHintWindow* TZKTTextHint::CreateCustomWindow() {
  return new TZKTTextHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTTextHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTTextHintWindow(owner, this, false);
}

void TZKTTextHint::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTHint::Notification(component, operation);
  // The base class is told first; only a removal of the held container clears the pointer.
  if (operation == vcl::opRemove && component == container_) container_ = nullptr;
}

// ---- TZKTTextShapeHint

TZKTTextShapeHint::~TZKTTextShapeHint() {
  ReleaseAll();
}

void TZKTTextShapeHint::SetContainer(TZKTTextContainer* value) {
  Follow(*this, container_, value);
}

TZKTBaseHintWindow* TZKTTextShapeHint::CreateCustomWindow() {
  return new TZKTTextShapeHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTTextShapeHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTTextShapeHintWindow(owner, this, false);
}

void TZKTTextShapeHint::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTShapeHint::Notification(component, operation);
  if (operation == vcl::opRemove && component == container_) container_ = nullptr;
}

}  // namespace zkt
