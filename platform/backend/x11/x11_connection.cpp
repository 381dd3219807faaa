#include "platform/backend/x11/x11_connection.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <mutex>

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

// The connections of this process whose loss they handle themselves; Xlib's handler of lost
// connections is one for the whole process.
std::mutex connectionsLock;
std::vector<TX11Connection*> connections;
XIOErrorHandler previousIOErrorHandler = nullptr;

TX11Connection* ConnectionOf(Display* display) {
  const std::lock_guard lock(connectionsLock);
  for (TX11Connection* c : connections)
    if (c->display == display) return c;
  return nullptr;
}

// Xlib found the connection broken. Ours are marked lost and the program carries on: the
// loop notices and ends it in order. Other connections keep the handler they had.
int NoteLostConnection(Display* display) {
  if (TX11Connection* connection = ConnectionOf(display)) {
    connection->MarkLost();
    return 0;
  }
  return previousIOErrorHandler ? previousIOErrorHandler(display) : 0;
}

// Called by Xlib after the handler above; returning keeps the process alive, and Xlib leaves
// the connection alone from then on.
void KeepRunning(Display*, void*) {}

int BitsPerPixelOfDepth(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = depth > 16 ? 32 : depth > 8 ? 16 : 8;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

}  // namespace

const XVisualInfo* ChooseTrueColourVisual(const std::vector<XVisualInfo>& visuals,
                                          VisualID defaultVisual) {
  const XVisualInfo* best = nullptr;
  // Deeper is better, but a depth with alpha bits only when there is nothing else.
  const auto rank = [](const XVisualInfo& v) { return v.depth > 30 ? 0 : v.depth; };
  for (const XVisualInfo& v : visuals) {
    if (v.c_class != TrueColor) continue;
    if (v.visualid == defaultVisual) return &v;
    if (!best || rank(v) > rank(*best) ||
        (rank(v) == 0 && rank(*best) == 0 && v.depth > best->depth))
      best = &v;
  }
  return best;
}

TX11Connection::TX11Connection(const char* displayName) : display(XOpenDisplay(displayName)) {
  if (!display) throw EX11Error(u"Cannot open the X display");
  name_ = DisplayString(display);
  screen = DefaultScreen(display);
  root = RootWindow(display, screen);
  XVisualInfo pattern{};
  pattern.screen = screen;
  int count = 0;
  XVisualInfo* list = XGetVisualInfo(display, VisualScreenMask, &pattern, &count);
  const std::vector<XVisualInfo> visuals(list, list + std::max(0, count));
  if (list) XFree(list);
  const XVisualInfo* chosen =
      ChooseTrueColourVisual(visuals, XVisualIDFromVisual(DefaultVisual(display, screen)));
  if (!chosen) {
    XCloseDisplay(display);
    throw EX11Error(u"The X display has no true-colour visual");
  }
  visual = chosen->visual;
  depth = chosen->depth;
  format.Depth = depth;
  format.BitsPerPixel = BitsPerPixelOfDepth(display, depth);
  format.RedMask = static_cast<uint32_t>(chosen->red_mask);
  format.GreenMask = static_cast<uint32_t>(chosen->green_mask);
  format.BlueMask = static_cast<uint32_t>(chosen->blue_mask);
  format.MostSignificantByteFirst = ImageByteOrder(display) == MSBFirst;
  if (visual == DefaultVisual(display, screen)) {
    gc = DefaultGC(display, screen);
  } else {
    colormap = XCreateColormap(display, root, visual, AllocNone);
    // A GC serves drawables of one depth: made on a pixmap of the visual's.
    const Pixmap probe = XCreatePixmap(display, root, 1, 1, static_cast<unsigned>(depth));
    gc = XCreateGC(display, probe, 0, nullptr);
    XFreePixmap(display, probe);
  }
  previousErrorHandler = XSetErrorHandler(ReportXError);
  {
    const std::lock_guard lock(connectionsLock);
    if (connections.empty()) previousIOErrorHandler = XSetIOErrorHandler(NoteLostConnection);
    connections.push_back(this);
  }
  XSetIOErrorExitHandler(display, KeepRunning, nullptr);
  // Writing to a server that went away must fail, not end the process.
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    std::signal(SIGPIPE, SIG_IGN);
  int eventBase = 0;
  int errorBase = 0;
  hasShape = XShapeQueryExtension(display, &eventBase, &errorBase);
  wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
  wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  wmClientLeader = XInternAtom(display, "WM_CLIENT_LEADER", False);
  netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
  utf8String = XInternAtom(display, "UTF8_STRING", False);
  wmState = XInternAtom(display, "WM_STATE", False);
  netWmPing = XInternAtom(display, "_NET_WM_PING", False);
  netWmPid = XInternAtom(display, "_NET_WM_PID", False);
  netWmWindowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  netWorkArea = XInternAtom(display, "_NET_WORKAREA", False);
  netStartupInfoBegin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  netStartupInfo = XInternAtom(display, "_NET_STARTUP_INFO", False);
}

TX11Connection::~TX11Connection() {
  if (colormap) {
    XFreeGC(display, gc);
    XFreeColormap(display, colormap);
  }
  XCloseDisplay(display);
  XSetErrorHandler(previousErrorHandler);
  const std::lock_guard lock(connectionsLock);
  std::erase(connections, this);
  if (connections.empty()) XSetIOErrorHandler(previousIOErrorHandler);
}

}  // namespace vcl
