/*
 * Lists and activates top-level windows through EWMH properties and plain Xlib calls, on any
 * Display handed in. Queries that touch windows another client may destroy run inside a
 * TQuietErrors scope. That scope installs a handler ignoring every error and syncs before
 * restoring the previous one, so a vanished window gives an empty or false result instead of
 * reaching the previous handler.
 */
#include "platform/backend/x11/x11_top_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace vcl {

namespace {

// A property's items of `format` 32 (as longs), at most `limit` of them.
std::vector<unsigned long> LongProperty(Display* display, Window window, Atom property, Atom type,
                                        long limit = 4096) {
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // The limit counts 32-bit units; Xlib returns format-32 data as an array of long, so items are
  // read as unsigned long. A missing property, another type or format, or a failed request gives
  // an empty list.
  if (XGetWindowProperty(display, window, property, 0, limit, False, type, &actualType,
                         &actualFormat, &count, &remaining, &data) == Success &&
      data != nullptr && actualFormat == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

std::string Title(Display* display, Window window) {
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string title;
  // 255 characters of four bytes at most, as 32-bit units.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 255,
                         False, XInternAtom(display, "UTF8_STRING", False), &actualType,
                         &actualFormat, &count, &remaining, &data) == Success &&
      data != nullptr && actualFormat == 8)
    title.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  // An empty or missing _NET_WM_NAME falls back to the older WM_NAME through XFetchName.
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

bool Exists(Display* display, Window window, XWindowAttributes& attributes) {
  return XGetWindowAttributes(display, window, &attributes) != 0;
}

bool Supports(Display* display, Atom feature) {
  // Searches at most 4096 atoms of the root's _NET_SUPPORTED list.
  const std::vector<unsigned long> supported = LongProperty(
      display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
  return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// Xlib reports a BadWindow for a window gone between listing and asking; such a window is
// simply left out.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

class TQuietErrors {
 public:
  explicit TQuietErrors(Display* display)
      : display_(display), previous_(XSetErrorHandler(IgnoreErrors)) {}
  // Syncs before restoring, so errors from every request made in the scope still reach
  // IgnoreErrors.
  ~TQuietErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  TQuietErrors(const TQuietErrors&) = delete;
  TQuietErrors& operator=(const TQuietErrors&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace

std::vector<TX11TopWindow> X11TopWindows(Display* display) {
  const TQuietErrors quiet(display);
  const Window root = DefaultRootWindow(display);
  std::vector<unsigned long> windows =
      LongProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), XA_WINDOW);
  // Without a window manager list, the root's children that are viewable and not override-redirect
  // are taken, in the bottom-to-top order XQueryTree reports.
  if (windows.empty()) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) && children) {
      for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (Exists(display, children[i], attributes) && attributes.map_state == IsViewable &&
            !attributes.override_redirect)
          windows.push_back(children[i]);
      }
      XFree(children);
    }
  }
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  std::vector<TX11TopWindow> result;
  for (const unsigned long window : windows) {
    TX11TopWindow top;
    top.Window = window;
    top.Title = Title(display, window);
    // Reads only the first item; a window without _NET_WM_PID gets Pid 0.
    const auto pid = LongProperty(display, window, pidAtom, XA_CARDINAL, 1);
    top.Pid = pid.empty() ? 0 : static_cast<long>(pid.front());
    result.push_back(std::move(top));
  }
  return result;
}

bool X11ActivateWindow(Display* display, unsigned long window) {
  XWindowAttributes attributes;
  {
    // The existence check and its sync end before anything is sent.
    const TQuietErrors quiet(display);
    if (!Exists(display, window, attributes)) return false;
  }
  const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  const Window root = DefaultRootWindow(display);
  // With EWMH support the window manager does the work: the client message naming the window goes
  // to the root with both substructure masks, as EWMH requires.
  if (Supports(display, active)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = active;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the request is the user's own
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    // Otherwise the window is mapped if needed, raised and focused directly; errors, such as
    // focusing a window not yet viewable, are ignored.
    const TQuietErrors quiet(display);
    if (attributes.map_state != IsViewable) XMapWindow(display, window);
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
  }
  XSync(display, False);
  return true;
}

bool X11FocusWithin(Display* display, unsigned long window) {
  const TQuietErrors quiet(display);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  const Window root = DefaultRootWindow(display);
  // Climbs from the focus window through its parents; None, PointerRoot or the root end the walk
  // with false, as does a window that vanished during it.
  while (focus != 0 && focus != PointerRoot && focus != root) {
    if (focus == window) return true;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, focus, &rootReturn, &parent, &children, &count)) return false;
    if (children) XFree(children);
    focus = parent;
  }
  return false;
}

}  // namespace vcl
