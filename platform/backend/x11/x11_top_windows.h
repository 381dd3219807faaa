#pragma once
// The display's top-level windows as a desktop lists them, and bringing one to the front: the
// window manager's _NET_CLIENT_LIST when it keeps one, else the root's mapped children. Works
// on any connection, not only on the display this process draws on.

#include <string>
#include <vector>

struct _XDisplay;

namespace vcl {

struct TX11TopWindow {
  unsigned long Window = 0;
  std::string Title;  // _NET_WM_NAME, else WM_NAME
  long Pid = 0;       // _NET_WM_PID; 0 when the window does not say
};

std::vector<TX11TopWindow> X11TopWindows(_XDisplay* display);
// Asks the window manager (_NET_ACTIVE_WINDOW) when it supports that; else maps, raises and
// focuses the window itself. False for a window that no longer exists.
bool X11ActivateWindow(_XDisplay* display, unsigned long window);
// Whether the keyboard focus is in `window` or one of its descendants.
bool X11FocusWithin(_XDisplay* display, unsigned long window);

}  // namespace vcl
