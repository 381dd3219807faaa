/*
 * Grabs one shortcut on the root window of a side connection and turns presses of its key into
 * calls of the pressed handler. X11KeyGrabsOf derives every modifier combination to grab. The
 * constructor makes all the grabs between two syncs under a temporary error handler, and drops
 * them all if any grab was refused. TState holds the key code shared by the grabs and whether that
 * key is down.
 */
#include "platform/backend/x11/x11_global_keys.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "platform/backend/x11/x11_side_connection.h"

namespace vcl {

// Key injection's own (platform/os/key_injection.h, whose key names the window system's
// messages name too).
unsigned long VirtualKeyToKeySym(uint16_t virtualKey);

namespace {

// The BadAccess of a grab another client holds, caught while the grabs are synced.
bool grabRefused = false;

// Any other error reported while this handler is installed is dropped as well.
int NoteRefusedGrab(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) grabRefused = true;
  return 0;
}

}  // namespace

std::vector<TX11KeyGrab> X11KeyGrabsOf(TShortCut shortCut, unsigned numLockMask,
                                       unsigned scrollLockMask) {
  uint16_t key = 0;
  TShiftState shift;
  ShortCutToKey(shortCut, key, shift);
  const unsigned long keySym = VirtualKeyToKeySym(key);
  if (keySym == 0) return {};
  unsigned modifiers = 0;
  if (shift.Contains(ssShift)) modifiers |= ShiftMask;
  if (shift.Contains(ssCtrl)) modifiers |= ControlMask;
  if (shift.Contains(ssAlt)) modifiers |= Mod1Mask;

  // Each new lock adds itself to every entry made so far, so three distinct lock masks grow the
  // list 1, 2, 4, 8.
  std::vector<unsigned> locks{0};
  unsigned seen = modifiers;
  for (const unsigned lock : {unsigned{LockMask}, numLockMask, scrollLockMask}) {
    // Two lock keys on one modifier add its combinations once.
    if (lock == 0 || (seen & lock) == lock) continue;
    seen |= lock;
    const size_t count = locks.size();
    // Only the entries made before this lock are extended, which is why the count is taken before
    // pushing.
    for (size_t i = 0; i < count; ++i)
      if ((locks[i] & lock) == 0) locks.push_back(locks[i] | lock);
  }
  std::vector<TX11KeyGrab> grabs;
  for (const unsigned lock : locks) grabs.push_back({keySym, modifiers | lock});
  return grabs;
}

struct TX11GlobalKey::TState {
  TX11SideConnection connection;
  std::function<void()> pressed;
  KeyCode keyCode = 0;
  std::vector<TX11KeyGrab> grabs;
  bool down = false;

  TState(const char* displayName, std::function<void()> onPressed)
      : connection(displayName, [this](XEvent& event) { Handle(event); }),
        pressed(std::move(onPressed)) {}

  // A release clears down, and only a press while the key is not down calls the handler, so a held
  // key fires once. Events with any other key code are ignored.
  void Handle(const XEvent& event) {
    if (event.xkey.keycode != keyCode) return;
    if (event.type == KeyRelease) down = false;
    if (event.type != KeyPress || down) return;
    down = true;
    if (pressed) pressed();
  }

  void Ungrab() {
    for (const TX11KeyGrab& grab : grabs)
      XUngrabKey(connection.display(), keyCode, grab.Modifiers, connection.root());
    grabs.clear();
  }
};

TX11GlobalKey::TX11GlobalKey(const char* displayName, TShortCut shortCut,
                             std::function<void()> pressed)
    : state_(std::make_unique<TState>(displayName, std::move(pressed))) {
  Display* display = state_->connection.display();
  // Repeats of a held key come as presses alone, so that only the first one counts.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
  const unsigned scrollLock = XkbKeysymToModifiers(display, XK_Scroll_Lock);
  const std::vector<TX11KeyGrab> grabs = X11KeyGrabsOf(shortCut, numLock, scrollLock);
  if (grabs.empty()) return;
  // Every grab uses the same keysym, so one key code serves them all. A code of 0 means no key on
  // the keyboard makes that keysym, and the shortcut stays ungrabbed.
  state_->keyCode = XKeysymToKeycode(display, grabs.front().KeySym);
  if (state_->keyCode == 0) return;

  // The first sync keeps errors of earlier requests away from NoteRefusedGrab. The second waits
  // for the server's answer to every grab before the handler is restored.
  XSync(display, False);
  grabRefused = false;
  const XErrorHandler previous = XSetErrorHandler(NoteRefusedGrab);
  for (const TX11KeyGrab& grab : grabs)
    XGrabKey(display, state_->keyCode, grab.Modifiers, state_->connection.root(), False,
             GrabModeAsync, GrabModeAsync);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Stored before the check so that Ungrab releases the grabs that did succeed.
  state_->grabs = grabs;
  if (grabRefused) {
    state_->Ungrab();
    XSync(display, False);
    return;
  }
  grabbed_ = true;
}

// With no grabs the loop does nothing; the sync sends any ungrabs to the server at once.
TX11GlobalKey::~TX11GlobalKey() {
  state_->Ungrab();
  XSync(state_->connection.display(), False);
}

}  // namespace vcl
