/*
 * Keeps per-key down and toggle flags, indexed by the low byte of the virtual key. Left and right
 * Shift, Ctrl and Alt also set or clear their generic key, and the lock keys flip their toggle on
 * each fresh press.
 */
#include "platform/ui/key_state.h"

#include "platform/ui/messages.h"

namespace vcl {
namespace {

// The generic key that a left or right variant also holds down.
uint16_t GenericKey(uint16_t vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

bool IsLockKey(uint16_t vk) {
  return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL;
}

}  // namespace

void TKeyboardState::Press(uint16_t virtualKey) {
  virtualKey &= 0xFF;
  // Only a press of a key not already down toggles, so auto-repeat leaves the lock state alone.
  if (IsLockKey(virtualKey) && !down_[virtualKey]) toggled_[virtualKey] = !toggled_[virtualKey];
  down_[virtualKey] = true;
  down_[GenericKey(virtualKey)] = true;
  lastPressed_ = GenericKey(virtualKey);
}

void TKeyboardState::Release(uint16_t virtualKey) {
  virtualKey &= 0xFF;
  down_[virtualKey] = false;
  down_[GenericKey(virtualKey)] = false;
}

int16_t TKeyboardState::KeyState(uint16_t virtualKey) const {
  const uint16_t state = (IsDown(virtualKey) ? 0x8000 : 0) | (IsToggled(virtualKey) ? 1 : 0);
  return static_cast<int16_t>(state);
}

}  // namespace vcl
