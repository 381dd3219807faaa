#pragma once
// An icon in the X display's system tray: the tray's manager owns the selection
// _NET_SYSTEM_TRAY_S<screen>; a dock request hands it a small window of ours, which it takes
// into its panel (XEmbed) and sizes, and which we paint. The icon follows the manager: when it
// goes the icon waits, and when a new one announces itself (MANAGER on the root window) the
// icon docks again. The dock works on a connection of its own; everything it reports reaches
// the main thread through its queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace vcl {

struct TX11TrayHandlers {
  // A manager came (true) or went (false).
  std::function<void(bool present)> ManagerChanged;
  // A button pressed on the icon (1 left, 2 middle, 3 right, 4 to 7 the wheel) at a screen
  // point, with the server's time of the press in milliseconds.
  std::function<void(unsigned button, TPoint screen, unsigned long time)> Pressed;
};

class TX11TrayDock {
 public:
  // Watches the display (nullptr: $DISPLAY) for a tray and docks in the one there is; raises
  // EX11Error without a display.
  TX11TrayDock(const char* displayName, TX11TrayHandlers handlers);
  ~TX11TrayDock();
  TX11TrayDock(const TX11TrayDock&) = delete;
  TX11TrayDock& operator=(const TX11TrayDock&) = delete;

  bool ManagerPresent() const;
  // The picture as straight-alpha pixels 0xAARRGGBB, rows top-down, drawn centred and scaled to
  // the size the tray gives, over the tray's own background.
  void SetPicture(int width, int height, std::vector<uint32_t> argb);
  // The icon window's name, which trays show on hovering.
  void SetTitle(const std::string& utf8);
  // The icon window (for tests and for placing a balloon) and its place on the screen.
  unsigned long IconWindow() const;
  TRect ScreenBounds() const;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace vcl
