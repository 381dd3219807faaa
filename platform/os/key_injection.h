#pragma once
// Keyboard input injected into the X server through the XTest extension, as if typed. Lives
// in its own library (zkt_platform_os_x11) so that programs without a display need no X.
// Keys are named by the classic virtual-key codes (VK_RETURN, 'A' … 'Z', '0' … '9' …).

#include <cstdint>
#include <memory>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(EKeyInjectionError, Exception);

constexpr uint16_t VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
                   VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
                   VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
                   VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
                   VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
                   VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_APPS = 0x5D, VK_NUMPAD0 = 0x60,
                   VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
                   VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
                   VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3,
                   VK_LMENU = 0xA4, VK_RMENU = 0xA5, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB,
                   VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF,
                   VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD,
                   VK_OEM_7 = 0xDE;

// The X keysym for a virtual-key code (F1 … F24, numpad 0 … 9 and letters and digits by
// range); 0 for codes without one.
unsigned long VirtualKeyToKeySym(uint16_t virtualKey);

class TKeyInjector {
 public:
  // Opens the display (nullptr: $DISPLAY). Raises EKeyInjectionError when no display can be
  // opened or the server lacks XTest.
  explicit TKeyInjector(const char* displayName = nullptr);
  ~TKeyInjector();
  TKeyInjector(const TKeyInjector&) = delete;
  TKeyInjector& operator=(const TKeyInjector&) = delete;

  // Raise EKeyInjectionError for a key the keyboard map does not have.
  void KeyDown(uint16_t virtualKey);
  void KeyUp(uint16_t virtualKey);
  void Press(uint16_t virtualKey);
  // Sends everything injected so far to the server and waits until it was processed.
  void Flush();
  // The keycode the server uses for a virtual key (0 when none), for checks.
  unsigned KeyCodeOf(uint16_t virtualKey) const;
  // The key typing `character` on the server's keyboard map, with the shift state in the high
  // byte (1 shift; the map's third and fourth levels are not used); -1 when no key's first two
  // levels give it.
  int16_t KeyScan(char16_t character) const;

 private:
  void Send(uint16_t virtualKey, bool down);

  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace vcl
