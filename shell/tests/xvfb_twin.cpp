/*
 * Runs panoshow twice at once and feeds both the same input: once in this process on a headless
 * virtual screen whose waits advance a test clock, and once as a real process on a private X
 * server of the chosen depth. Click and Press send each input first to the headless session and
 * settle it, then send the same input to the server through XTest. SameOnScreen then compares a
 * screen rectangle of the two with DifferingPixels, leaving out pixels that change by themselves.
 * TPanoshowTwin's constructor starts both, and Started must hold before any input is sent.
 */
#include "shell/tests/xvfb_twin.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <functional>
#include <thread>

#include "controls/zkt_header.h"
#include "shell/start_sequence.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace panoshow {

using namespace std::chrono_literals;
using vcl::TPoint;

namespace twin_keys {
const TTwinKey Tab{vcl::VK_TAB, XK_Tab}, Return{vcl::VK_RETURN, XK_Return},
    Escape{vcl::VK_ESCAPE, XK_Escape}, Right{vcl::VK_RIGHT, XK_Right}, Down{vcl::VK_DOWN, XK_Down},
    PageDown{vcl::VK_NEXT, XK_Next}, Control{vcl::VK_CONTROL, XK_Control_L},
    Shift{vcl::VK_SHIFT, XK_Shift_L}, Alt{vcl::VK_MENU, XK_Alt_L};
}  // namespace twin_keys

// Letters map by their offset from 'a': 'f' gives virtual key 'F' and keysym XK_a + 5, which is
// XK_f, because the lowercase keysyms are consecutive.
TTwinKey TwinLetter(char letter) {
  if (letter == ' ') return {vcl::VK_SPACE, XK_space, u' '};
  return {static_cast<uint16_t>(letter - 'a' + 'A'), static_cast<KeySym>(XK_a + (letter - 'a')),
          static_cast<char16_t>(letter)};
}

namespace {

// The program's viewable top-level window of this size, or 0.
Window WindowOfSize(Display* display, int width, int height) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  // Only direct children of the root are searched, and the last viewable match wins.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
        a.width == width && a.height == height)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Whether a pixel of the visual shows ours in every channel, as far as the channel's bits go.
bool Shows(const Visual& visual, unsigned long shown, vcl::TPixel expected) {
  const unsigned long masks[3] = {visual.red_mask, visual.green_mask, visual.blue_mask};
  for (int c = 0; c < 3; ++c) {
    // Each channel compares only its top min(bits, 8) bits. At 16 bits red has mask 0xF800, so 5
    // bits are kept, and an expected red of 200 (>> 3 = 25) must show as 25. At 30 bits, 10 bits
    // are shifted down by 2 and compared with the whole byte.
    const int bits = std::popcount(masks[c]);
    const int kept = std::min(bits, 8);
    const unsigned long value = (shown & masks[c]) >> std::countr_zero(masks[c]);
    // The expected pixel holds red in bits 16–23, green in 8–15 and blue in 0–7, hence the shift
    // of 16 - 8c.
    if ((value >> (bits - kept)) != (((expected >> (16 - 8 * c)) & 0xFF) >> (8 - kept)))
      return false;
  }
  return true;
}

}  // namespace

// Returns -1 when the area is empty or cannot be read, and otherwise the count of pixels that
// differ and are not skipped. `first` is written only for the first difference.
int DifferingPixels(Display* display, const vcl::TBitmap& screen, const vcl::TRect& area,
                    std::string& first, const std::function<bool(int x, int y)>& skipped) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes a;
  if (area.IsEmpty() || !XGetWindowAttributes(display, root, &a)) return -1;
  XImage* image = XGetImage(display, root, area.Left, area.Top, static_cast<unsigned>(area.Width()),
                            static_cast<unsigned>(area.Height()), AllPlanes, ZPixmap);
  if (!image) return -1;
  int differing = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    // The bitmap covers the whole screen and is indexed in screen coordinates, while the X image
    // starts at the area's top-left corner.
    const vcl::TPixel* expected = screen.ScanLine(y);
    for (int x = area.Left; x < area.Right; ++x) {
      const unsigned long shown = XGetPixel(image, x - area.Left, y - area.Top);
      if ((skipped && skipped(x, y)) || Shows(*a.visual, shown, expected[x])) continue;
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": shown " +
                std::to_string(shown) + ", expected " + std::to_string(expected[x] & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return differing;
}

TPanoshowTwin::TPanoshowTwin(int depth) : server_(1280, 1024, depth) {
  // Headless waits do not sleep. They move the shared test clock forward by their timeout, so
  // timers in the in-process program fire in simulated time.
  session_.Headless()->Backend().OnWait = [this](int timeoutMs) {
    if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
  };
  center_ = dynamic_cast<TfrmControlCenter*>(&StartPanoshow(session_.Application()));
  Settle();
  // The real program is launched only once the in-process one has settled, and only when the
  // server is reachable.
  if (server_.Connection() != nullptr)
    program_ = std::make_unique<vcl::TProcessGuard>(server_.Command({PANOSHOW_PATH}));
}

TPanoshowTwin::~TPanoshowTwin() {
  // The hook captures this, so it is cleared before the twin goes away.
  session_.Headless()->Backend().OnWait = nullptr;
}

bool TPanoshowTwin::Started() {
  // The real program counts as started once a viewable top-level window matches the in-process
  // control center's size, waiting up to 120 s.
  return center_ != nullptr && program_ != nullptr &&
         vcl::WaitUntil(
             [&] {
               return WindowOfSize(server_.Connection(), center_->Width(), center_->Height()) != 0;
             },
             120s);
}

void TPanoshowTwin::Settle() {
  // Each call advances the in-process clock by 50 × 60 ms = 3 s, handling messages after every
  // step.
  for (int i = 0; i < 50; ++i) {
    clock_.Advance(60);
    session_.Application().ProcessMessages();
  }
}

void TPanoshowTwin::MovePointer(TPoint screen) {
  session_.Headless()->Input().MouseMove(screen.X, screen.Y);
  XTestFakeMotionEvent(server_.Connection(), -1, screen.X, screen.Y, CurrentTime);
}

void TPanoshowTwin::Click(TPoint screen, std::initializer_list<TTwinKey> held) {
  vcl::THeadlessInput& input = session_.Headless()->Input();
  for (const TTwinKey& modifier : held) input.KeyDown(modifier.VirtualKey);
  input.Click(screen.X, screen.Y);
  for (const TTwinKey& modifier : held) input.KeyUp(modifier.VirtualKey);
  // The in-process side settles before the server sees any input, so later comparisons measure the
  // server against a finished headless screen.
  Settle();
  Display* display = server_.Connection();
  for (const TTwinKey& modifier : held)
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier.Sym), True, CurrentTime);
  XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  for (const TTwinKey& modifier : held)
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier.Sym), False, CurrentTime);
  XSync(display, False);
  // Clicks that follow at once in other places would make a double click there.
  std::this_thread::sleep_for(200ms);
}

void TPanoshowTwin::Press(const TTwinKey& key, std::initializer_list<TTwinKey> held) {
  Display* display = server_.Connection();
  vcl::THeadlessInput& input = session_.Headless()->Input();
  bool control = false;
  // Modifiers go down on both sides before the key. The key then types a character or acts as a
  // command.
  for (const TTwinKey& modifier : held) {
    control = control || modifier.VirtualKey == vcl::VK_CONTROL;
    input.KeyDown(modifier.VirtualKey);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier.Sym), True, CurrentTime);
  }
  // A character key types its character, as the server's does, unless Ctrl makes it a command.
  if (key.Character != 0 && !control)
    input.Type(key.VirtualKey, key.Character);
  else
    input.Key(key.VirtualKey);
  const KeyCode code = XKeysymToKeycode(display, key.Sym);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  // Modifiers are released in the reverse order of pressing, so Ctrl+Shift ends with Shift up
  // first, then Ctrl.
  for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier) {
    input.KeyUp(modifier->VirtualKey);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier->Sym), False, CurrentTime);
  }
  XSync(display, False);
  Settle();
}

void TPanoshowTwin::Type(std::string_view text) {
  for (const char c : text) Press(TwinLetter(c));
}

void TPanoshowTwin::RestPointer() {
  // Both pointers are parked at the same spot, the header's centre 20 px down.
  MovePointer(center_->ZKTHeader->ClientToScreen({center_->ZKTHeader->Width() / 2, 20}));
  XSync(server_.Connection(), False);
  Settle();
}

bool TPanoshowTwin::SameOnScreen(const vcl::TRect& area, std::string& first,
                                 const std::vector<vcl::TRect>& skipped) {
  // What moves by itself here (a caret, a ticker) moves in real time on the server: it is left
  // out, found by looking a few times as time goes on.
  const int width = area.Width();
  // Each entry marks a pixel of the area, row by row relative to its top-left corner, that changed
  // between headless captures.
  std::vector<bool> moving(static_cast<size_t>(std::max(width * area.Height(), 0)));
  std::unique_ptr<vcl::TBitmap> expected = session_.Headless()->Backend().CaptureScreen();
  // Three looks, each 3 s of simulated time apart, mark moving pixels. The last capture becomes
  // the expected image.
  for (int look = 0; look < 3; ++look) {
    Settle();
    std::unique_ptr<vcl::TBitmap> later = session_.Headless()->Backend().CaptureScreen();
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x)
        if (later->ScanLine(y)[x] != expected->ScanLine(y)[x])
          moving[static_cast<size_t>((y - area.Top) * width + x - area.Left)] = true;
    expected = std::move(later);
  }
  const auto left_out = [&](int x, int y) {
    return moving[static_cast<size_t>((y - area.Top) * width + x - area.Left)] ||
           std::any_of(skipped.begin(), skipped.end(), [&](const vcl::TRect& r) {
             return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
           });
  };
  // The server gets up to 15 s to match. An unreadable area gives -1, so it fails like a
  // difference.
  return vcl::WaitUntil(
      [&] { return DifferingPixels(server_.Connection(), *expected, area, first, left_out) == 0; },
      15s);
}

}  // namespace panoshow
