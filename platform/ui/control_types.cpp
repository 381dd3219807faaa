/*
 * Turns three sources of modifier and button state into a TShiftState: the key bits of a mouse
 * message, the data word of a key message, and the live keyboard state of the current window
 * system. KeyDataToShiftState builds on KeyboardStateToShiftState.
 */
#include "platform/ui/control_types.h"

#include "platform/ui/messages.h"
#include "platform/ui/window_system.h"

namespace vcl {

TShiftState MouseKeysToShiftState(uintptr_t keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift << ssShift;
  if (keys & MK_CONTROL) shift << ssCtrl;
  if (keys & MK_LBUTTON) shift << ssLeft;
  if (keys & MK_RBUTTON) shift << ssRight;
  if (keys & MK_MBUTTON) shift << ssMiddle;
  return shift;
}

TShiftState KeyDataToShiftState(intptr_t keyData) {
  TShiftState shift = KeyboardStateToShiftState();
  // From the live state only Shift and Ctrl are kept. Alt comes from the message's KF_ALTDOWN bit
  // instead, and the button members and ssDouble are dropped.
  shift -= TShiftState{ssAlt, ssLeft, ssRight, ssMiddle, ssDouble};
  if (keyData & KF_ALTDOWN) shift << ssAlt;
  return shift;
}

TShiftState KeyboardStateToShiftState() {
  TShiftState shift;
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!system) return shift;
  const TKeyboardState& keys = system->Keys();
  if (keys.IsDown(VK_SHIFT)) shift << ssShift;
  if (keys.IsDown(VK_CONTROL)) shift << ssCtrl;
  if (keys.IsDown(VK_MENU)) shift << ssAlt;
  if (keys.IsDown(VK_LBUTTON)) shift << ssLeft;
  if (keys.IsDown(VK_RBUTTON)) shift << ssRight;
  if (keys.IsDown(VK_MBUTTON)) shift << ssMiddle;
  return shift;
}

}  // namespace vcl
