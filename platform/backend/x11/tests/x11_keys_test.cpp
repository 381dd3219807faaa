/*
 * Checks, from one table, what each keysym gives as a virtual key and as a typed character:
 * letters of either case share the upper-case virtual key but keep their own case as characters,
 * keypad Enter and digits follow the main keys, and a keysym beyond the basic plane gives neither.
 */
#include "platform/backend/x11/x11_keys.h"

#include <gtest/gtest.h>

#include "platform/ui/messages.h"

// Xlib defines macros that clash with names in other headers: last.
#include <X11/keysym.h>

namespace vcl {
namespace {

TEST(X11Keys, KeySymsMapToVirtualKeysAndCharacters) {
  struct Case {
    unsigned long KeySym;
    uint16_t VirtualKey;
    char16_t Character;
  };
  // A zero in either column means no virtual key or no character, as for F1 or the exclamation
  // mark.
  const Case cases[] = {
      {XK_a, 'A', u'a'},
      {XK_Z, 'Z', u'Z'},
      {XK_7, '7', u'7'},
      {XK_space, VK_SPACE, u' '},
      {XK_Return, VK_RETURN, u'\r'},
      {XK_KP_Enter, VK_RETURN, u'\r'},
      {XK_BackSpace, VK_BACK, u'\b'},
      {XK_ISO_Left_Tab, VK_TAB, u'\t'},
      {XK_Escape, VK_ESCAPE, u'\x1B'},
      {XK_F1, VK_F1, 0},
      {XK_F12, VK_F12, 0},
      {XK_KP_3, VK_NUMPAD0 + 3, u'3'},
      {XK_KP_Left, VK_LEFT, 0},
      {XK_Delete, VK_DELETE, 0},
      {XK_Shift_R, VK_SHIFT, 0},
      {XK_Control_L, VK_CONTROL, 0},
      {XK_Alt_L, VK_MENU, 0},
      {XK_exclam, 0, u'!'},
      {XK_adiaeresis, 0, u'\u00E4'},
      {0x010020AC, 0, u'\u20AC'},  // a Unicode keysym: the euro sign
      {0x0101F600, 0, 0},          // beyond the basic plane
      {XK_VoidSymbol, 0, 0},
  };
  for (const Case& c : cases) {
    // Names the keysym in every failure of the loop.
    SCOPED_TRACE(c.KeySym);
    EXPECT_EQ(KeySymToVirtualKey(c.KeySym), c.VirtualKey);
    EXPECT_EQ(KeySymToCharacter(c.KeySym), c.Character);
  }
}

}  // namespace
}  // namespace vcl
