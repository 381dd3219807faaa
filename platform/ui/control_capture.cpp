#include "platform/ui/control_capture.h"

#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

TControl* g_captureControl = nullptr;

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
  g_captureControl = nullptr;
  if (!control) {
    system->ReleaseCapture();
    return;
  }
  const HWND window = CaptureWindowOf(control);
  if (!window) return;
  system->SetCapture(window);
  if (system->Capture() == window) g_captureControl = control;
  // A graphic control that held the mouse learns it has lost it.
  if (previous && previous != control && !dynamic_cast<TWinControl*>(previous))
    previous->Perform(CM_CANCELMODE);
}

}  // namespace vcl
