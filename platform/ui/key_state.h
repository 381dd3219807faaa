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
  // Caps lock, num lock and scroll lock.
  void SetToggled(uint16_t virtualKey, bool on) { toggled_[virtualKey & 0xFF] = on; }

 private:
  std::array<bool, 256> down_{};
  std::array<bool, 256> toggled_{};
};

}  // namespace vcl
