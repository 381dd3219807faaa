#pragma once
// What an X key event means to the window system: the virtual-key code of its keysym and the
// character it types.

#include <cstdint>

namespace vcl {

// The virtual-key code of an X keysym; 0 when the key has none.
uint16_t KeySymToVirtualKey(unsigned long keySym);
// The character a keysym types (Latin-1 and Unicode keysyms, Return, Tab, BackSpace, Escape
// and the keypad); 0 when it types none.
char16_t KeySymToCharacter(unsigned long keySym);

}  // namespace vcl
