#include "platform/backend/x11/x11_connection.h"

#include <cstdio>

#include <X11/extensions/shape.h>

namespace vcl {
namespace {

// Requests that race with the window manager (focus on a window it has not mapped yet) fail
// harmlessly; the default handler would end the program.
int ReportXError(Display* display, XErrorEvent* error) {
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X request %d failed: %s\n", error->request_code, text);
  return 0;
}

}  // namespace

TX11Connection::TX11Connection(const char* displayName) : display(XOpenDisplay(displayName)) {
  if (!display) throw EX11Error(u"Cannot open the X display");
  screen = DefaultScreen(display);
  root = RootWindow(display, screen);
  visual = DefaultVisual(display, screen);
  if (DefaultDepth(display, screen) != 24 || visual->c_class != TrueColor ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
    XCloseDisplay(display);
    throw EX11Error(u"The X display's default visual is not 24-bit true colour");
  }
  previousErrorHandler = XSetErrorHandler(ReportXError);
  int eventBase = 0;
  int errorBase = 0;
  hasShape = XShapeQueryExtension(display, &eventBase, &errorBase);
  wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
  wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  utf8String = XInternAtom(display, "UTF8_STRING", False);
  wmState = XInternAtom(display, "WM_STATE", False);
}

TX11Connection::~TX11Connection() {
  XCloseDisplay(display);
  XSetErrorHandler(previousErrorHandler);
}

}  // namespace vcl
