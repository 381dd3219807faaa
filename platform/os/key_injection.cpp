#include "platform/os/key_injection.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vcl {

struct TKeyInjector::Connection {
  Display* display = nullptr;
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
};

unsigned long VirtualKeyToKeySym(uint16_t vk) {
  if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
  if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
  if (vk >= VK_F1 && vk < VK_F1 + 24) return XK_F1 + (vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return XK_KP_0 + (vk - VK_NUMPAD0);
  switch (vk) {
    case VK_BACK:
      return XK_BackSpace;
    case VK_TAB:
      return XK_Tab;
    case VK_RETURN:
      return XK_Return;
    case VK_SHIFT:
    case VK_LSHIFT:
      return XK_Shift_L;
    case VK_RSHIFT:
      return XK_Shift_R;
    case VK_CONTROL:
    case VK_LCONTROL:
      return XK_Control_L;
    case VK_RCONTROL:
      return XK_Control_R;
    case VK_MENU:
    case VK_LMENU:
      return XK_Alt_L;
    case VK_RMENU:
      return XK_Alt_R;
    case VK_PAUSE:
      return XK_Pause;
    case VK_CAPITAL:
      return XK_Caps_Lock;
    case VK_ESCAPE:
      return XK_Escape;
    case VK_SPACE:
      return XK_space;
    case VK_PRIOR:
      return XK_Prior;
    case VK_NEXT:
      return XK_Next;
    case VK_END:
      return XK_End;
    case VK_HOME:
      return XK_Home;
    case VK_LEFT:
      return XK_Left;
    case VK_UP:
      return XK_Up;
    case VK_RIGHT:
      return XK_Right;
    case VK_DOWN:
      return XK_Down;
    case VK_SNAPSHOT:
      return XK_Print;
    case VK_INSERT:
      return XK_Insert;
    case VK_DELETE:
      return XK_Delete;
    case VK_LWIN:
      return XK_Super_L;
    case VK_RWIN:
      return XK_Super_R;
    case VK_APPS:
      return XK_Menu;
    case VK_MULTIPLY:
      return XK_KP_Multiply;
    case VK_ADD:
      return XK_KP_Add;
    case VK_SUBTRACT:
      return XK_KP_Subtract;
    case VK_DECIMAL:
      return XK_KP_Decimal;
    case VK_DIVIDE:
      return XK_KP_Divide;
    case VK_NUMLOCK:
      return XK_Num_Lock;
    case VK_SCROLL:
      return XK_Scroll_Lock;
    case VK_OEM_1:
      return XK_semicolon;
    case VK_OEM_PLUS:
      return XK_equal;
    case VK_OEM_COMMA:
      return XK_comma;
    case VK_OEM_MINUS:
      return XK_minus;
    case VK_OEM_PERIOD:
      return XK_period;
    case VK_OEM_2:
      return XK_slash;
    case VK_OEM_3:
      return XK_grave;
    case VK_OEM_4:
      return XK_bracketleft;
    case VK_OEM_5:
      return XK_backslash;
    case VK_OEM_6:
      return XK_bracketright;
    case VK_OEM_7:
      return XK_apostrophe;
    default:
      return 0;
  }
}

namespace {

// The virtual key sent for a keysym found on a key's first level; 0 for none.
uint16_t InjectedKeyOf(unsigned long keySym) {
  if (keySym >= XK_a && keySym <= XK_z) return static_cast<uint16_t>('A' + (keySym - XK_a));
  if (keySym >= XK_0 && keySym <= XK_9) return static_cast<uint16_t>('0' + (keySym - XK_0));
  for (uint16_t vk = 1; vk < 0xFF; ++vk)
    if (VirtualKeyToKeySym(vk) == keySym) return vk;
  return 0;
}

}  // namespace

TKeyInjector::TKeyInjector(const char* displayName) : connection_(std::make_unique<Connection>()) {
  connection_->display = XOpenDisplay(displayName);
  if (!connection_->display)
    throw EKeyInjectionError(u"keys cannot be sent: no X display is available");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(connection_->display, &event, &error, &major, &minor))
    throw EKeyInjectionError(u"keys cannot be sent: the X server has no XTest extension");
}

TKeyInjector::~TKeyInjector() = default;

unsigned TKeyInjector::KeyCodeOf(uint16_t virtualKey) const {
  const KeySym symbol = VirtualKeyToKeySym(virtualKey);
  return symbol ? XKeysymToKeycode(connection_->display, symbol) : 0;
}

int16_t TKeyInjector::KeyScan(char16_t character) const {
  if (character == u'\n' || character == u'\r') return VK_RETURN;
  if (character == u'\t') return VK_TAB;
  if (character == u'\b') return VK_BACK;
  if (character == 0x1B) return VK_ESCAPE;
  if (character < 0x20) return -1;
  // Latin-1 keysyms equal their code points; the others are the code point plus 0x1000000.
  const KeySym symbol = character < 0x100 ? character : 0x1000000 + character;
  Display* display = connection_->display;
  int first = 0, last = 0;
  XDisplayKeycodes(display, &first, &last);
  // A key without shift is taken before one with; a key whose first level has no virtual
  // key (a media key giving the same character) is passed over.
  for (int level = 0; level < 2; ++level) {
    for (int code = first; code <= last; ++code) {
      const auto keyCode = static_cast<KeyCode>(code);
      if (XkbKeycodeToKeysym(display, keyCode, 0, level) != symbol) continue;
      const uint16_t vk = InjectedKeyOf(XkbKeycodeToKeysym(display, keyCode, 0, 0));
      if (vk != 0 && KeyCodeOf(vk) == static_cast<unsigned>(code))
        return static_cast<int16_t>(vk | (level == 1 ? 0x100 : 0));
    }
  }
  return -1;
}

void TKeyInjector::Send(uint16_t virtualKey, bool down) {
  const unsigned code = KeyCodeOf(virtualKey);
  if (code == 0)
    throw EKeyInjectionError(u"the keyboard has no key for virtual key " + IntToStr(virtualKey));
  XTestFakeKeyEvent(connection_->display, code, down ? True : False, CurrentTime);
}

void TKeyInjector::KeyDown(uint16_t virtualKey) {
  Send(virtualKey, true);
}

void TKeyInjector::KeyUp(uint16_t virtualKey) {
  Send(virtualKey, false);
}

void TKeyInjector::Press(uint16_t virtualKey) {
  KeyDown(virtualKey);
  KeyUp(virtualKey);
}

void TKeyInjector::Flush() {
  XSync(connection_->display, False);
}

}  // namespace vcl
