#pragma once
// The window a docking control floats in: a small tool window of its own on the desktop, owned
// by the form the control came from (it goes with that form) and belonging to that form's
// top-level window on the desktop, with the control as its whole client area.

#include "platform/ui/form.h"

namespace vcl {

class TDockFloatForm : public TCustomForm {
  VCL_DECLARE_CLASS(TDockFloatForm)

  // owner is the form the window belongs to.
  explicit TDockFloatForm(TComponent* owner);

  TCustomForm* HostForm() const;
  // Takes control as its only client, sized to it, with the client area's top-left at a
  // screen point, and shows itself.
  void Hold(TControl& control, TPoint screen);

  // A double click on the caption.
  TNotifyEvent OnCaptionDblClick;

  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
};

}  // namespace vcl
