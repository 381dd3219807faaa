/*
 * Maps X keysyms to the window system's virtual-key codes and to the characters they type.
 * Letters, digits, function keys and keypad digits are mapped by range arithmetic, and other keys
 * through a table searched in order. Characters come from the Latin-1 and Unicode keysym ranges
 * and a short list of control and keypad keys.
 */
#include "platform/backend/x11/x11_keys.h"

#include <X11/keysym.h>

#include "platform/ui/messages.h"

namespace vcl {
namespace {

struct TKeyPair {
  unsigned long KeySym;
  uint16_t VirtualKey;
};

// Many to one: keypad and main navigation keys, and left and right Shift, Control and Alt, share a
// code, while left and right Super stay apart.
constexpr TKeyPair kNamedKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Print, VK_SNAPSHOT},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Help, VK_HELP},
    {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},
    {XK_KP_End, VK_END},
    {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},
};

}  // namespace

uint16_t KeySymToVirtualKey(unsigned long keySym) {
  // Lower-case letters give the upper-case code, e.g. XK_b is XK_a + 1 and gives 'B'. Upper-case
  // letters and digits keep their keysym, which is their ASCII code.
  if (keySym >= XK_a && keySym <= XK_z) return static_cast<uint16_t>('A' + (keySym - XK_a));
  if (keySym >= XK_A && keySym <= XK_Z) return static_cast<uint16_t>(keySym);
  if (keySym >= XK_0 && keySym <= XK_9) return static_cast<uint16_t>(keySym);
  // The offset from F1 carries over, e.g. XK_F5 gives VK_F1 + 4.
  if (keySym >= XK_F1 && keySym <= XK_F24) return static_cast<uint16_t>(VK_F1 + (keySym - XK_F1));
  if (keySym >= XK_KP_0 && keySym <= XK_KP_9)
    return static_cast<uint16_t>(VK_NUMPAD0 + (keySym - XK_KP_0));
  for (const TKeyPair& pair : kNamedKeys)
    if (pair.KeySym == keySym) return pair.VirtualKey;
  return 0;
}

char16_t KeySymToCharacter(unsigned long keySym) {
  // Printable ASCII and 0xA0 to 0xFF keysyms equal their code points.
  if ((keySym >= 0x20 && keySym <= 0x7E) || (keySym >= 0xA0 && keySym <= 0xFF))
    return static_cast<char16_t>(keySym);
  // Unicode keysyms carry the code point under a marker; only the basic plane fits a char16_t.
  constexpr unsigned long kUnicodeKeySym = 0x01000000;
  // E.g. 0x010003B1 gives U+03B1; a code point above 0xFFFF gives 0.
  if ((keySym & 0xFF000000) == kUnicodeKeySym && (keySym & 0xFFFFFF) <= 0xFFFF)
    return static_cast<char16_t>(keySym & 0xFFFF);
  // Keypad navigation keysyms fall through to the switch and type nothing.
  if (keySym >= XK_KP_0 && keySym <= XK_KP_9)
    return static_cast<char16_t>(u'0' + (keySym - XK_KP_0));
  // Return and keypad Enter type a carriage return, not a line feed.
  switch (keySym) {
    case XK_Return:
    case XK_KP_Enter:
      return u'\r';
    case XK_Tab:
    case XK_ISO_Left_Tab:
      return u'\t';
    case XK_BackSpace:
      return u'\b';
    case XK_Escape:
      return u'\x1B';
    case XK_KP_Space:
      return u' ';
    case XK_KP_Multiply:
      return u'*';
    case XK_KP_Add:
      return u'+';
    case XK_KP_Subtract:
      return u'-';
    case XK_KP_Decimal:
      return u'.';
    case XK_KP_Divide:
      return u'/';
    default:
      return 0;
  }
}

}  // namespace vcl
