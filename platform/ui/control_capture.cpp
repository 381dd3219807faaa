#include "platform/ui/control_capture.h"

#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

TControl* g_captureControl = nullptr;
HWND g_captureWindow = 0;  // the window it holds the mouse through

HWND CaptureWindowOf(TControl* control) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) return windowed->Handle();
  TWinControl* parent = control->Parent();
  return parent ? parent->Handle() : 0;
}

}  // namespace

TControl* GetCaptureControl() {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!g_captureControl || !system || !system->Capture()) return nullptr;
  return g_captureControl;
}

void SetCaptureControl(TControl* control) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!system) return;
  TControl* previous = GetCaptureControl();
  const HWND previousWindow = g_captureWindow;
  g_captureControl = nullptr;
  g_captureWindow = 0;
  if (!control) {
    // A control letting go while it hears that another window took the mouse leaves that
    // window its capture.
    if (!previous || system->Capture() == previousWindow) system->ReleaseCapture();
    return;
  }
  const HWND window = CaptureWindowOf(control);
  if (!window) return;
  system->SetCapture(window);
  if (system->Capture() == window) {
    g_captureControl = control;
    g_captureWindow = window;
  }
  // A graphic control that held the mouse learns it has lost it.
  if (previous && previous != control && !dynamic_cast<TWinControl*>(previous))
    previous->Perform(CM_CANCELMODE);
}

}  // namespace vcl
