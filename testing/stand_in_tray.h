#pragma once
// Another program's system tray on an X display, for tests and pictures: it owns the display's
// tray selection, tells the root window it came, takes each icon docked into a panel of its own
// `size` pixels high and three icons wide at `origin`, giving each a square of that size, and
// hands its icons back to the root when it goes. Include it after the other headers: it brings
// in Xlib, whose macros (None, Bool, Status …) clash with names in them.

#include <string>
#include <vector>

#include "platform/base/geometry.h"

#include <X11/Xlib.h>

namespace vcl {

class TStandInTray {
 public:
  static constexpr unsigned long kPanelColour = 0x336699;

  TStandInTray(const std::string& display, TPoint origin, int size = 32)
      : display_(XOpenDisplay(display.c_str())), size_(size) {
    const Window root = DefaultRootWindow(display_);
    panel_ =
        XCreateSimpleWindow(display_, root, origin.X, origin.Y, 3 * size, size, 0, 0, kPanelColour);
    XMapWindow(display_, panel_);
    const Atom selection = XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False);
    XSetSelectionOwner(display_, selection, panel_, CurrentTime);
    XClientMessageEvent manager{};
    manager.type = ClientMessage;
    manager.window = root;
    manager.message_type = XInternAtom(display_, "MANAGER", False);
    manager.format = 32;
    manager.data.l[0] = CurrentTime;
    manager.data.l[1] = static_cast<long>(selection);
    manager.data.l[2] = static_cast<long>(panel_);
    XSendEvent(display_, root, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
    XSync(display_, False);
  }
  ~TStandInTray() { XCloseDisplay(display_); }
  TStandInTray(const TStandInTray&) = delete;
  TStandInTray& operator=(const TStandInTray&) = delete;

  // Docks the icons asked for, side by side; true once one is docked.
  bool Serve() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != ClientMessage ||
          event.xclient.message_type != XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False) ||
          event.xclient.data.l[1] != 0)
        continue;
      const auto icon = static_cast<Window>(event.xclient.data.l[2]);
      if (!HasXEmbedInfo(icon)) continue;
      XAddToSaveSet(display_, icon);
      XReparentWindow(display_, icon, panel_, static_cast<int>(icons_.size()) * size_, 0);
      XResizeWindow(display_, icon, size_, size_);
      XMapWindow(display_, icon);
      XSync(display_, False);
      icons_.push_back(icon);
    }
    return !icons_.empty();
  }
  const std::vector<Window>& Icons() const { return icons_; }

 private:
  bool HasXEmbedInfo(Window icon) {
    const Atom info = XInternAtom(display_, "_XEMBED_INFO", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, icon, info, 0, 2, False, info, &type, &format, &count, &after,
                       &data);
    if (data != nullptr) XFree(data);
    return count == 2;
  }

  Display* display_;
  int size_;
  Window panel_ = 0;
  std::vector<Window> icons_;
};

}  // namespace vcl
