/*
 * Implements the drop-down pop-up, which is created hidden and out of the tab order. It becomes a
 * top-most, non-activating tool window with a shadow. Open places it with the menu placement
 * routine inside the work area of the monitor under the anchor's bottom-left corner, and takes the
 * pointer grab. Open and Close pair up through open_, so the grab is released once and a second
 * Close does nothing.
 */
#include "controls/zkt_drop_down_window.h"

#include "platform/graphics/canvas.h"
#include "platform/ui/menus/menu_window.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

// Answers the work area of the first monitor whose bounds contain the point, or the whole screen
// when none does, for example an anchor off every monitor.
vcl::TRect WorkAreaAt(vcl::TPoint p) {
  const vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  for (const vcl::TMonitorInfo& monitor : system.Backend().Monitors())
    if (monitor.Bounds.Contains(p)) return monitor.WorkArea;
  return system.ScreenRect();
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTDropDownWindow, vcl::TCustomControl)

TZKTDropDownWindow::TZKTDropDownWindow(vcl::TComponent* owner) : vcl::TCustomControl(owner) {
  SetVisible(false);
  SetTabStop(false);
}

TZKTDropDownWindow::~TZKTDropDownWindow() {
  Close();
}

void TZKTDropDownWindow::CreateParams(vcl::TCreateParams& params) {
  vcl::TCustomControl::CreateParams(params);
  params.Style = vcl::WS_POPUP | vcl::WS_CLIPCHILDREN;
  params.ExStyle = vcl::WS_EX_TOOLWINDOW | vcl::WS_EX_TOPMOST | vcl::WS_EX_NOACTIVATE;
  params.ClassStyle |= vcl::CS_DROPSHADOW;
  params.Role = vcl::TWindowRole::PopupMenu;
}

void TZKTDropDownWindow::Open(const vcl::TRect& anchor, vcl::TSize size) {
  const vcl::TPoint at =
      vcl::PlaceMenu(size, anchor, false, WorkAreaAt({anchor.Left, anchor.Bottom}));
  // The placement moved the window above the anchor when its top landed higher than the anchor's
  // top.
  above_ = at.Y < anchor.Top;
  SetBounds(at.X, at.Y, size.cx, size.cy);
  if (!Visible()) Show();
  BringToFront();
  open_ = true;
  vcl::TWindowSystem::Current().Backend().SetPointerGrab(Handle());
}

void TZKTDropDownWindow::Close() {
  if (!open_) return;
  open_ = false;
  // Close also runs from the destructor, when the window system may already be gone, so the grab
  // is released only when one exists.
  if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull())
    system->Backend().SetPointerGrab(0);
  if (Visible()) Hide();
}

void TZKTDropDownWindow::Paint() {
  vcl::TRect r = ClientRect();
  Canvas()->Brush()->SetColor(vcl::clWindowFrame);
  Canvas()->FrameRect(r);
}

void TZKTDropDownWindow::Dispatch(vcl::TMessage& message) {
  // A press on the pop-up must not activate it and take the focus from the owner control.
  if (message.Msg == vcl::WM_MOUSEACTIVATE) {
    message.Result = vcl::MA_NOACTIVATE;
    return;
  }
  vcl::TCustomControl::Dispatch(message);
}

}  // namespace zkt
