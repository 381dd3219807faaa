#pragma once
// A shortcut taken from the whole X display: grabbed on the root window, it reaches this
// program whatever client has the focus. To the server Caps, Num and Scroll Lock change the
// key, so the shortcut is grabbed alone and with every combination of the locks. The grab is
// made on a connection of its own; presses reach the main thread through its queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/menus/shortcut.h"

namespace vcl {

struct TX11KeyGrab {
  unsigned long KeySym = 0;
  unsigned Modifiers = 0;
  bool operator==(const TX11KeyGrab&) const = default;
};

// The grabs a shortcut needs: its keysym with the modifiers of Shift, Ctrl and Alt, alone and
// with each combination of the lock modifiers (Lock, and the masks given for Num and Scroll
// Lock; 0 when the server locks no modifier with that key). Empty when the key has no keysym.
std::vector<TX11KeyGrab> X11KeyGrabsOf(TShortCut shortCut, unsigned numLockMask,
                                       unsigned scrollLockMask);

class TX11GlobalKey {
 public:
  // Grabs `shortCut` on the display (nullptr: $DISPLAY); raises EX11Error without one.
  // `pressed` runs on the main thread at each press (not at the repeats of a held key).
  TX11GlobalKey(const char* displayName, TShortCut shortCut, std::function<void()> pressed);
  ~TX11GlobalKey();
  TX11GlobalKey(const TX11GlobalKey&) = delete;
  TX11GlobalKey& operator=(const TX11GlobalKey&) = delete;

  // False when another client holds the combination: none of its grabs is kept then.
  bool Grabbed() const { return grabbed_; }

 private:
  struct TState;
  std::unique_ptr<TState> state_;
  bool grabbed_ = false;
};

}  // namespace vcl
