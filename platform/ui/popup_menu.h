#pragma once
// A pop-up menu: opened at a screen point (for a control's context menu, or by a button), it
// runs modally until an item is chosen or the menu is closed, then clicks the chosen item.

#include "platform/base/geometry.h"
#include "platform/ui/menus/menu.h"

namespace vcl {

class TMenuOwnerDraw;

class TPopupMenu : public TMenu {
  VCL_DECLARE_CLASS(TPopupMenu)

  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}

  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component);
  // The screen point of the last Popup.
  TPoint PopupPoint() const { return popupPoint_; }
  // Whether a control opens the menu on its own for a context-menu request.
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }

  // Fires OnPopup, opens the menu at a screen point and returns when it closed, after the
  // chosen item (if any) was clicked. A menu without visible items does not open, nor does
  // one asked for while another menu is open.
  virtual void Popup(int x, int y);

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  // What paints the menu's windows in a look of its own; nullptr for the classic look.
  virtual const TMenuOwnerDraw* OwnerDraw() const { return nullptr; }

 private:
  TComponent* popupComponent_ = nullptr;
  TPoint popupPoint_;
  bool autoPopup_ = true;
};

}  // namespace vcl
