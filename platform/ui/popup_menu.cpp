/*
 * Opens the menu through a menu tracker at a screen point and clicks the chosen item. A
 * free-notification link to the popup component lets its pointer be cleared when that component is
 * removed.
 */
#include "platform/ui/popup_menu.h"

#include "platform/base/published.h"
#include "platform/ui/menus/menu_tracker.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TPopupMenu, TMenu)
VCL_PUBLISH(TPopupMenu, p) {
  p.Bool(u"AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  p.Event(u"OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::SetPopupComponent(TComponent* component) {
  if (popupComponent_ && popupComponent_ != component)
    popupComponent_->RemoveFreeNotification(this);
  popupComponent_ = component;
  if (component) component->FreeNotification(this);
}

void TPopupMenu::Popup(int x, int y) {
  popupPoint_ = {x, y};
  if (OnPopup) OnPopup(this);
  // OnPopup fires and the point is stored even when the menu then does not open.
  if (TMenuTracker::Active() || !Items()->HasVisibleItems()) return;
  TMenuItem* chosen = TMenuTracker(*Items(), Images(), OwnerDraw()).TrackPopup(popupPoint_);
  if (chosen) chosen->Click();
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

}  // namespace vcl
