// Focus, activation and mouse capture of the window system.

#include "platform/ui/window_system.h"

namespace vcl {

// Unknown, hidden or disabled windows are ignored, and 0 clears focus. The top level is activated
// first; since activation may itself move focus, the call stops if focus has already arrived or
// the window is gone.
void TWindowSystem::SetFocus(HWND handle) {
  if (handle == focus_) return;
  if (handle) {
    TWindow* window = Find(handle);
    if (!window || !window->Showing() || !window->EnabledInTree()) return;
    TWindow* top = window->TopLevel();
    if (top->Handle() != active_) {
      SetActiveWindow(top->Handle());
      if (handle == focus_ || !Find(handle)) return;
    }
  }
  const HWND old = focus_;
  focus_ = handle;
  if (old) SendMessage(old, WM_KILLFOCUS, handle);
  // WM_SETFOCUS follows only if the WM_KILLFOCUS handler left focus on handle.
  if (handle && focus_ == handle) SendMessage(handle, WM_SETFOCUS, old);
}

// Any window stands for its top level. Each send may re-enter, so active_ is checked again after
// the sends, and focus inside the old top level is dropped.
void TWindowSystem::SetActiveWindow(HWND handle, WPARAM how) {
  TWindow* window = handle ? Find(handle) : nullptr;
  if (window) {
    window = window->TopLevel();
    handle = window->Handle();
    if (!window->Visible() || !window->Enabled()) return;
  }
  if (handle == active_) return;
  const HWND old = active_;
  active_ = handle;
  if (old) {
    SendMessage(old, WM_NCACTIVATE, 0);
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(handle));
    if (focus_ && Find(focus_) && Find(focus_)->TopLevel()->Handle() == old && active_ == handle) {
      const HWND lost = focus_;
      focus_ = 0;
      SendMessage(lost, WM_KILLFOCUS, 0);
    }
  }
  if (!handle || active_ != handle) return;
  RaiseTopLevel(*window);
  SendMessage(handle, WM_NCACTIVATE, 1);
  SendMessage(handle, WM_ACTIVATE, how, static_cast<LPARAM>(old));
  // A window that chose no focus of its own holds it itself.
  TWindow* top = Find(handle);
  if (top && active_ == handle && (!focus_ || !Find(focus_)->IsDescendantOf(top))) SetFocus(handle);
}

// Picks the first visible, enabled, activatable top level in topLevels_ order other than leaving;
// if none qualifies, all are deactivated.
void TWindowSystem::ActivateNextTopLevel(const TWindow* leaving) {
  for (TWindow* top : topLevels_) {
    if (top == leaving || !top->Visible() || !top->Enabled()) continue;
    if (top->ExStyle() & WS_EX_NOACTIVATE) continue;
    SetActiveWindow(top->Handle());
    return;
  }
  SetActiveWindow(0);
}

void TWindowSystem::SetCapture(HWND handle) {
  if (handle == capture_) return;
  // Unknown handles are ignored, and only the previous holder gets WM_CAPTURECHANGED.
  if (handle && !Find(handle)) return;
  const HWND old = capture_;
  capture_ = handle;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(handle));
}

void TWindowSystem::ReleaseCapture() {
  if (!capture_) return;
  const HWND old = capture_;
  capture_ = 0;
  SendMessage(old, WM_CAPTURECHANGED, 0, 0);
}

void TWindowSystem::CancelMode() {
  if (!capture_) return;
  // WM_CANCELMODE goes to the holder before capture is released.
  SendMessage(capture_, WM_CANCELMODE);
  ReleaseCapture();
}

}  // namespace vcl
