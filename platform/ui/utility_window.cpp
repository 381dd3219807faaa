/*
 * Wraps a popup tool window that never takes activation and sends its messages to the given
 * procedure; the window is destroyed only while a window system still exists.
 */
#include "platform/ui/utility_window.h"

#include "platform/ui/window_system.h"

namespace vcl {

TUtilityWindow::TUtilityWindow(TWindowProcedure procedure) {
  TCreateParams params;
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  handle_ = TWindowSystem::Current().CreateWindow(params, std::move(procedure));
}

TUtilityWindow::~TUtilityWindow() {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull()) system->DestroyWindow(handle_);
}

}  // namespace vcl
