#pragma once
// The send-keys desk of an X display: keys typed through XTest after the server's keyboard
// map, windows from the window manager's client list (or the root's children).

#include <functional>
#include <memory>

#include "system/zkt_send_keys_desk.h"

namespace vcl {
class TKeyInjector;
}

namespace zkt {

class TZKTX11KeyDesk final : public TZKTKeyDesk {
 public:
  // Opens the display (nullptr: $DISPLAY); raises vcl::EKeyInjectionError without one.
  // `dispatch` hands this program the messages waiting for it (its message loop's step).
  explicit TZKTX11KeyDesk(const char* displayName, std::function<void()> dispatch);
  ~TZKTX11KeyDesk() override;

  int16_t KeyScan(char16_t character) override;
  void KeyEvent(uint16_t virtualKey, bool down, bool extended) override;
  void DispatchPending() override;
  void Idle(int milliseconds) override;
  std::vector<TZKTDeskWindow> TopWindows() override;
  bool Activate(uint64_t window) override;
  bool FocusWithin(uint64_t window) override;

 private:
  struct Windows;
  std::unique_ptr<vcl::TKeyInjector> keys_;
  std::unique_ptr<Windows> windows_;
  std::function<void()> dispatch_;
};

}  // namespace zkt
