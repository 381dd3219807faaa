#include "platform/ui/popup_menu.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TPopupMenu, TComponent)

void TPopupMenu::SetPopupComponent(TComponent* component) {
  popupComponent_ = component;
  if (component) component->FreeNotification(this);
}

void TPopupMenu::Popup(int x, int y) {
  popupPoint_ = {x, y};
  if (OnPopup) OnPopup(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

}  // namespace vcl
