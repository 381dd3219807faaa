#pragma once
// Input for the headless display, at screen coordinates, queued as a real display would queue
// it: nothing happens until the loop takes it (ProcessMessages, a modal loop, Run).

#include "platform/base/ustring.h"
#include "platform/ui/message_queue.h"

namespace vcl {

class TWindowSystem;

class THeadlessInput {
 public:
  explicit THeadlessInput(TWindowSystem& system) : system_(system) {}

  void MouseMove(int x, int y);
  void MouseDown(TPointerButton button = TPointerButton::Left);
  void MouseUp(TPointerButton button = TPointerButton::Left);
  // Moves there, presses and releases.
  void Click(int x, int y, TPointerButton button = TPointerButton::Left);
  // Moves the wheel by notches (positive = away from the user).
  void Wheel(int notches);
  void KeyDown(uint16_t virtualKey);
  void KeyUp(uint16_t virtualKey);
  // Press and release.
  void Key(uint16_t virtualKey);
  void Char(char16_t character);
  // A key that types a character: key down, the character, key up.
  void Type(uint16_t virtualKey, char16_t character);
  // Text an input method committed: one character message per UTF-16 unit (a character beyond
  // the BMP arrives as its two surrogates), with no key messages, as the X input method
  // delivers it.
  void CommitText(StringView text);

  // Where the pointer is (on the headless display: its pointer, which warps move too).
  TPoint Position() const;

 private:
  void Post(TInputEvent event);

  TWindowSystem& system_;
  TPoint position_;
};

}  // namespace vcl
