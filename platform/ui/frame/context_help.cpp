/*
 * Runs a tracking loop with the help cursor until a click or Escape, then sends WM_HELP to the
 * clicked window only when it lies in the same top-level window as the one that started the mode.
 */
#include "platform/ui/frame/context_help.h"

#include "platform/ui/control_types.h"
#include "platform/ui/frame/tracking_loop.h"
#include "platform/ui/window_system.h"

namespace vcl {

void RunContextHelpMode(HWND handle) {
  TWindowSystem& system = TWindowSystem::Current();
  TWindow* window = system.Find(handle);
  if (!window) return;
  const HWND top = window->TopLevel()->Handle();
  system.Backend().SetCursorShape(crHelp);
  HWND asked = 0;
  TPoint point;
  RunTrackingLoop(system, handle, [&](const TMsg& msg) {
    switch (msg.message) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        point = msg.pt;
        asked = system.WindowFromPoint(msg.pt);
        return TTrackStep::Done;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        return msg.wParam == VK_ESCAPE ? TTrackStep::Done : TTrackStep::Continue;
      default:
        return TTrackStep::Continue;
    }
  });
  system.Backend().SetCursorShape(crDefault);
  TWindow* target = system.Find(asked);
  // Escape leaves asked at 0, so Find fails and no help is sent; a click on another top-level
  // window is ignored as well.
  if (!target || target->TopLevel()->Handle() != top) return;
  THelpInfo info{asked, point};
  system.SendMessage(asked, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace vcl
