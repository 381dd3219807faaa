// A shortcut as the X key grabs that take it from the whole display: its keysym with its
// modifiers, alone and with every combination of the lock modifiers.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backend/x11/x11_global_keys.h"
#include "platform/ui/messages.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace vcl {
namespace {

std::vector<unsigned> Modifiers(const std::vector<TX11KeyGrab>& grabs) {
  std::vector<unsigned> modifiers;
  for (const TX11KeyGrab& grab : grabs) modifiers.push_back(grab.Modifiers);
  std::sort(modifiers.begin(), modifiers.end());
  return modifiers;
}

TEST(X11GlobalKeys, ShortcutsBecomeGrabsOverEveryLockCombination) {
  constexpr unsigned kNum = Mod2Mask, kScroll = Mod3Mask, kCtrlAlt = ControlMask | Mod1Mask;
  const struct {
    TShortCut ShortCut;
    unsigned NumLock, ScrollLock;
    unsigned long KeySym;
    std::vector<unsigned> Modifiers;
  } cases[] = {
      // Caps and Num Lock, Scroll Lock locking no modifier: four grabs.
      {ShortCut('K', {ssCtrl, ssAlt}),
       kNum,
       0,
       XK_k,
       {kCtrlAlt, kCtrlAlt | LockMask, kCtrlAlt | kNum, kCtrlAlt | LockMask | kNum}},
      // All three locks: eight.
      {ShortCut(VK_F1 + 4, {ssShift}),
       kNum,
       kScroll,
       XK_F5,
       {ShiftMask, ShiftMask | LockMask, ShiftMask | kNum, ShiftMask | LockMask | kNum,
        ShiftMask | kScroll, ShiftMask | LockMask | kScroll, ShiftMask | kNum | kScroll,
        ShiftMask | LockMask | kNum | kScroll}},
      // Num and Scroll Lock on the same modifier count once.
      {ShortCut(VK_HOME, {}), kNum, kNum, XK_Home, {0, LockMask, kNum, LockMask | kNum}},
      // Neither Num nor Scroll Lock locks a modifier.
      {ShortCut('7', {ssCtrl}), 0, 0, XK_7, {ControlMask, ControlMask | LockMask}},
  };
  for (const auto& c : cases) {
    const std::vector<TX11KeyGrab> grabs = X11KeyGrabsOf(c.ShortCut, c.NumLock, c.ScrollLock);
    ASSERT_FALSE(grabs.empty()) << ShortCutToText(c.ShortCut).size();
    for (const TX11KeyGrab& grab : grabs) EXPECT_EQ(grab.KeySym, c.KeySym);
    EXPECT_EQ(Modifiers(grabs), c.Modifiers) << c.KeySym;
  }
}

TEST(X11GlobalKeys, KeysWithoutAKeySymGiveNoGrabs) {
  EXPECT_TRUE(X11KeyGrabsOf(scNone, Mod2Mask, 0).empty());
  EXPECT_TRUE(X11KeyGrabsOf(ShortCut(0xFF, {ssCtrl}), Mod2Mask, 0).empty());
}

}  // namespace
}  // namespace vcl
