#pragma once
// The pop-up menu slot of controls. The menu itself (items, drawing, its modal loop) builds
// on this class; here a pop-up menu knows the control it was opened for and announces that
// it opens.

#include "platform/base/component.h"
#include "platform/base/geometry.h"

namespace vcl {

class TPopupMenu : public TComponent {
  VCL_DECLARE_CLASS(TPopupMenu)

  explicit TPopupMenu(TComponent* owner) : TComponent(owner) {}

  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component);
  // The screen point of the last Popup.
  TPoint PopupPoint() const { return popupPoint_; }

  // Opens the menu at a screen point; fires OnPopup first.
  virtual void Popup(int x, int y);

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* popupComponent_ = nullptr;
  TPoint popupPoint_;
};

}  // namespace vcl
