#pragma once
// Which keys and mouse buttons are held and which lock keys are on, as of the input being
// processed.

#include <array>
#include <cstdint>

namespace vcl {

class TKeyboardState {
 public:
  void Press(uint16_t virtualKey);
  void Release(uint16_t virtualKey);
  bool IsDown(uint16_t virtualKey) const { return down_[virtualKey & 0xFF]; }
  bool IsToggled(uint16_t virtualKey) const { return toggled_[virtualKey & 0xFF]; }
  // Bit 15 set while held, bit 0 set while a lock key is on.
  int16_t KeyState(uint16_t virtualKey) const;
  // The key or mouse button pressed most recently (a left or right variant as its generic
  // key): Alt released with Alt still the last one was pressed alone.
  uint16_t LastPressed() const { return lastPressed_; }
  // Caps lock, num lock and scroll lock.
  void SetToggled(uint16_t virtualKey, bool on) { toggled_[virtualKey & 0xFF] = on; }

 private:
  std::array<bool, 256> down_{};
  std::array<bool, 256> toggled_{};
  uint16_t lastPressed_ = 0;
};

}  // namespace vcl
