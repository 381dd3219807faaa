#include "system/zkt_send_keys_x11.h"

#include <chrono>
#include <thread>

#include "platform/backend/x11/x11_top_windows.h"
#include "platform/os/key_injection.h"

#include <X11/Xlib.h>

namespace zkt {

namespace {

// How long an activation may take before the focus arrives, for a window manager that acts
// on its own time: this many looks 10 ms apart.
constexpr int kFocusLooks = 100;

}  // namespace

struct TZKTX11KeyDesk::Windows {
  Display* display = nullptr;
  ~Windows() {
    if (display) XCloseDisplay(display);
  }
};

TZKTX11KeyDesk::TZKTX11KeyDesk(const char* displayName, std::function<void()> dispatch)
    : keys_(std::make_unique<vcl::TKeyInjector>(displayName)),
      windows_(std::make_unique<Windows>()),
      dispatch_(std::move(dispatch)) {
  windows_->display = XOpenDisplay(displayName);
  if (!windows_->display)
    throw vcl::EKeyInjectionError(u"keys cannot be sent: no X display is available");
}

TZKTX11KeyDesk::~TZKTX11KeyDesk() = default;

int16_t TZKTX11KeyDesk::KeyScan(char16_t character) {
  return keys_->KeyScan(character);
}

void TZKTX11KeyDesk::KeyEvent(uint16_t virtualKey, bool down, bool) {
  if (down)
    keys_->KeyDown(virtualKey);
  else
    keys_->KeyUp(virtualKey);
  keys_->Flush();
}

void TZKTX11KeyDesk::DispatchPending() {
  if (dispatch_) dispatch_();
}

void TZKTX11KeyDesk::Idle(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  DispatchPending();
}

std::vector<TZKTDeskWindow> TZKTX11KeyDesk::TopWindows() {
  std::vector<TZKTDeskWindow> result;
  for (vcl::TX11TopWindow& window : vcl::X11TopWindows(windows_->display))
    result.push_back({window.Window, std::move(window.Title), window.Pid});
  return result;
}

bool TZKTX11KeyDesk::Activate(uint64_t window) {
  if (!vcl::X11ActivateWindow(windows_->display, window)) return false;
  for (int look = 0; look < kFocusLooks && !FocusWithin(window); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return true;
}

bool TZKTX11KeyDesk::FocusWithin(uint64_t window) {
  return vcl::X11FocusWithin(windows_->display, window);
}

}  // namespace zkt
