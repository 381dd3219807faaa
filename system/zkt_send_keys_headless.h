#pragma once
// The send-keys desk of the virtual screen: keys go into the headless input queue, with the
// character a key types on a US keyboard, and the windows are the screen's visible forms.

#include <memory>

#include "system/zkt_send_keys_desk.h"

namespace vcl {
class THeadlessInput;
class TWindowSystem;
}  // namespace vcl

namespace zkt {

// The key and shift state typing `character` on a US keyboard; -1 for none.
int16_t UsKeyScan(char16_t character);
// The character a key types on a US keyboard with or without shift; 0 for none.
char16_t UsKeyCharacter(uint16_t virtualKey, bool shift);

class TZKTHeadlessKeyDesk final : public TZKTKeyDesk {
 public:
  explicit TZKTHeadlessKeyDesk(vcl::THeadlessInput& input);
  // With an input of its own on the window system.
  explicit TZKTHeadlessKeyDesk(vcl::TWindowSystem& system);
  ~TZKTHeadlessKeyDesk() override;

  int16_t KeyScan(char16_t character) override { return UsKeyScan(character); }
  void KeyEvent(uint16_t virtualKey, bool down, bool extended) override;
  void DispatchPending() override;
  void Idle(int milliseconds) override;
  std::vector<TZKTDeskWindow> TopWindows() override;
  bool Activate(uint64_t window) override;
  bool FocusWithin(uint64_t window) override;

 private:
  std::unique_ptr<vcl::THeadlessInput> own_input_;
  vcl::THeadlessInput& input_;
  bool shift_ = false, control_ = false, alt_ = false;
};

}  // namespace zkt
