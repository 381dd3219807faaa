#pragma once
// Panoshow twice: the real program on a private X server, and the control center on the
// virtual screen in the test's own process. Both get the same pointer and key input, the
// server's through XTEST, and what the server shows of an area of the screen is compared with
// the virtual screen's pixels there.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/os/clock.h"
#include "platform/ui/messages.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "testing/virtual_x_server.h"

struct _XDisplay;

namespace panoshow {

// A key as the virtual screen and the X server name it; a character for keys that type one.
struct TTwinKey {
  uint16_t VirtualKey;
  unsigned long Sym;  // an X KeySym
  char16_t Character = 0;
};

namespace twin_keys {
extern const TTwinKey Tab, Return, Escape, Right, Down, PageDown, Control, Shift, Alt;
}  // namespace twin_keys

// A lowercase letter or a space.
TTwinKey TwinLetter(char letter);

class TPanoshowTwin {
 public:
  // A screen of that depth; the program starts on it with the control center made here.
  explicit TPanoshowTwin(int depth = 24);
  ~TPanoshowTwin();
  TPanoshowTwin(const TPanoshowTwin&) = delete;
  TPanoshowTwin& operator=(const TPanoshowTwin&) = delete;

  // Whether the server runs and the program's control center shows there, waiting for it.
  bool Started();
  TfrmControlCenter& Center() { return *center_; }
  vcl::THeadlessSession& Headless() { return *session_.Headless(); }
  _XDisplay* Server() const { return server_.Connection(); }
  vcl::TProcess& Program() { return *(*program_).operator->(); }

  // Runs the loop here, letting timers fire, until nothing more is drawn.
  void Settle();
  // The same click on both, with modifiers held around it.
  void Click(vcl::TPoint screen, std::initializer_list<TTwinKey> held = {});
  // The same key on both, with modifiers held around it.
  void Press(const TTwinKey& key, std::initializer_list<TTwinKey> held = {});
  // Lowercase letters and spaces typed on both.
  void Type(std::string_view text);
  // Rests the pointer on the header of both, where nothing reacts to it.
  void RestPointer();
  // Whether the server comes to show the area (screen coordinates) as the virtual screen does,
  // leaving out the skipped rectangles and whatever moves by itself; waits a bounded time for
  // the program to draw. first tells the first difference when it does not.
  bool SameOnScreen(const vcl::TRect& area, std::string& first,
                    const std::vector<vcl::TRect>& skipped = {});

 private:
  void MovePointer(vcl::TPoint screen);

  vcl::TVirtualXServer server_;
  vcl::VirtualClock clock_{1000};
  vcl::ScopedClock scoped_clock_{clock_};
  PlatformSession session_{DisplayKind::Headless};
  TfrmControlCenter* center_ = nullptr;
  std::unique_ptr<vcl::TProcessGuard> program_;
};

// Pixels of the screen area that differ between the server's root window and the picture,
// leaving out those skipped answers true for; -1 when unreadable. Each channel is compared as far
// as the server's visual has bits for it. first tells the first difference.
int DifferingPixels(_XDisplay* display, const vcl::TBitmap& screen, const vcl::TRect& area,
                    std::string& first, const std::function<bool(int x, int y)>& skipped = {});

}  // namespace panoshow
