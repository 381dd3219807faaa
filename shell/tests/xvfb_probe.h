#pragma once
// What the X11 tests of the real program read from the server: the program's windows (also
// inside a window manager's frames), their types and positions on the screen, and pointer and
// key input through the server.

#include <algorithm>
#include <string>
#include <vector>

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace panoshow::xprobe {

struct ProgramWindow {
  Window Id = 0;
  std::string Type;  // _NET_WM_WINDOW_TYPE_…, empty without one
  int X = 0, Y = 0;  // on the root
  int Width = 0, Height = 0;
  bool OverrideRedirect = false;
};

inline std::string AtomProperty(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_ATOM,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1) {
    if (char* atomName = XGetAtomName(display, *reinterpret_cast<Atom*>(data))) {
      value = atomName;
      XFree(atomName);
    }
  }
  if (data) XFree(data);
  return value;
}

inline std::vector<long> CardinalsProperty(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
  if (data) XFree(data);
  return values;
}

inline bool IsOurs(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool ours = std::string(hint.res_name) == "panoshow";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return ours;
}

// The program's viewable windows, top-level or one level inside a window manager's frame.
inline std::vector<ProgramWindow> ProgramWindows(Display* display) {
  std::vector<ProgramWindow> found;
  const auto visit = [&](Window parent, int depth, const auto& self) -> void {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      if (IsOurs(display, children[i])) {
        ProgramWindow w{children[i], AtomProperty(display, children[i], "_NET_WM_WINDOW_TYPE")};
        Window child = 0;
        XTranslateCoordinates(display, children[i], root, 0, 0, &w.X, &w.Y, &child);
        w.Width = a.width;
        w.Height = a.height;
        w.OverrideRedirect = a.override_redirect;
        found.push_back(w);
      } else if (depth < 2) {
        self(children[i], depth + 1, self);
      }
    }
    if (children) XFree(children);
  };
  visit(DefaultRootWindow(display), 0, visit);
  return found;
}

// The program's viewable window of this type when it has exactly one.
inline ProgramWindow OnlyWindowOfType(Display* display, const std::string& type) {
  ProgramWindow only;
  int count = 0;
  for (const ProgramWindow& w : ProgramWindows(display))
    if (w.Type == type) {
      only = w;
      ++count;
    }
  return count == 1 ? only : ProgramWindow{};
}

inline std::string Describe(Display* display) {
  std::string text = "program windows:";
  for (const ProgramWindow& w : ProgramWindows(display))
    text += " " + w.Type + " " + std::to_string(w.Width) + "x" + std::to_string(w.Height) + "+" +
            std::to_string(w.X) + "+" + std::to_string(w.Y);
  return text;
}

// A press, moves in steps and a release of the left button, from `from` by (dx, dy).
inline void Drag(Display* display, int x, int y, int dx, int dy) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  for (int step = 1; step <= 5; ++step)
    XTestFakeMotionEvent(display, -1, x + dx * step / 5, y + dy * step / 5, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

}  // namespace panoshow::xprobe
