#include "platform/ui/docking_float.h"

#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TDockFloatForm, TCustomForm)

TDockFloatForm::TDockFloatForm(TComponent* owner) : TCustomForm(owner) {
  // The window is made at run time: a form file stores the control, never the window.
  TComponentStyle style = ComponentStyle();
  SetComponentStyle(style << csTransient);
  SetBorderStyle(bsToolWindow);
  // No caption buttons: a closed float window would hide its control with no way back.
  SetBorderIcons({});
}

TCustomForm* TDockFloatForm::HostForm() const {
  return dynamic_cast<TCustomForm*>(Owner());
}

void TDockFloatForm::Hold(TControl& control, TPoint screen) {
  control.SetParent(this);
  control.SetBounds(0, 0, control.Width(), control.Height());
  SetClientWidth(control.Width());
  SetClientHeight(control.Height());
  HandleNeeded();
  const TPoint client = ClientOrigin();
  SetBounds(screen.X - (client.X - Left()), screen.Y - (client.Y - Top()), Width(), Height());
  Show();
}

void TDockFloatForm::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCLBUTTONDBLCLK && message.WParam == HTCAPTION && OnCaptionDblClick) {
    FireEvent(OnCaptionDblClick, this);
    return;
  }
  TCustomForm::Dispatch(message);
}

void TDockFloatForm::CreateParams(TCreateParams& params) {
  TCustomForm::CreateParams(params);
  // The window belongs to the top-level window its form lies in.
  TCustomForm* host = HostForm();
  if (!host || !host->HandleAllocated()) return;
  if (TWindow* window = TWindowSystem::Current().Find(host->Handle()))
    params.WndParent = window->TopLevel()->Handle();
}

}  // namespace vcl
