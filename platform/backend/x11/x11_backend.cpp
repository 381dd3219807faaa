#include "platform/backend/x11/x11_backend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/x11/x11_keys.h"
#include "platform/backend/x11/x11_window_icon.h"
#include "platform/base/ustring.h"
#include "platform/graphics/bitmap.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/lock_keys.h"
#include "platform/ui/translucent_windows.h"
#include "platform/ui/window_system.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_clipboard.h"
#include "platform/backend/x11/x11_connection.h"
#include "platform/backend/x11/x11_cursors.h"
#include "platform/backend/x11/x11_input_method.h"
#include "platform/backend/x11/x11_pointer_fence.h"
#include "platform/backend/x11/x11_presenter.h"
#include "platform/backend/x11/x11_translucency.h"

#include <X11/XKBlib.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace vcl {

namespace {

// The decoration hints window managers read: flags (2 = decorations given), functions,
// decorations (0 = none), input mode, status.
constexpr long kNoDecorations[5] = {2, 0, 0, 0, 0};

// Stacks window right below inFront, or below the window manager's frame around it: only
// siblings can be stacked against each other.
void StackBelow(Display* display, Window window, Window inFront) {
  Window sibling = inFront;
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, sibling, &root, &parent, &children, &count)) return;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    sibling = parent;
  }
  XWindowChanges changes{};
  changes.sibling = sibling;
  changes.stack_mode = Below;
  XConfigureWindow(display, window, CWSibling | CWStackMode, &changes);
}

bool WantsOverrideRedirect(const TWindow& window) {
  if (window.ExStyle() & WS_EX_NOACTIVATE) return true;
  const bool framed = (window.Style() & WS_CAPTION) != 0;
  return !framed && (window.ExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) != 0;
}

// The start-up notification text quotes a value, with a backslash before quotes and
// backslashes in it.
std::string Quoted(const std::string& value) {
  std::string text = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

// A property of CARDINAL values; empty when it is missing or of another form.
std::vector<long> CardinalProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, bytesAfter = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, XA_CARDINAL, &type, &format,
                         &count, &bytesAfter, &data) == Success &&
      data && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const long* items = reinterpret_cast<const long*>(data);
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  return values;
}

// The application's main window; 0 before it has one.
HWND MainWindow() {
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  return main && main->HandleAllocated() ? main->Handle() : 0;
}

TPointerButton PointerButtonOf(unsigned xButton) {
  switch (xButton) {
    case Button2:
      return TPointerButton::Middle;
    case Button3:
      return TPointerButton::Right;
    default:
      return TPointerButton::Left;
  }
}

}  // namespace

TX11Backend::TX11Backend(const char* displayName)
    : connection_(std::make_unique<TX11Connection>(displayName)),
      clipboard_(std::make_unique<TX11Clipboard>(*connection_)),
      cursors_(std::make_unique<TX11Cursors>(*connection_)),
      presenter_(std::make_unique<TX11Presenter>(*connection_)),
      translucency_(std::make_unique<TX11Translucency>(*connection_)),
      inputMethod_(std::make_unique<TX11InputMethod>(connection_->display)) {
  instanceName_ = program_invocation_short_name;
  className_ = instanceName_;
  if (!className_.empty())
    className_[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className_[0])));
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID"); id && *id) startupId_ = id;
  unsetenv("DESKTOP_STARTUP_ID");
  // The leader is never mapped: it only carries the program's properties.
  leader_ = XCreateWindow(connection_->display, connection_->root, -1, -1, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, 0, nullptr);
  SetProgramProperties(leader_);
  XWMHints leaderHints{};
  leaderHints.flags = WindowGroupHint;
  leaderHints.window_group = leader_;
  XSetWMHints(connection_->display, leader_, &leaderHints);
  // The work area changes with panels and desktops.
  XSelectInput(connection_->display, connection_->root, PropertyChangeMask);
  ReadWorkArea();
  // The lock keys are asked of the server, so a switch made in another program shows too.
  SetLockKeyQuery([this](uint16_t key) { return LockKeyState(key); });
  SetTranslucencyQuery([this](HWND topLevel) { return ShownTranslucent(topLevel); });
}

const std::string& TX11Backend::DisplayName() const {
  return connection_->Name();
}

std::optional<bool> TX11Backend::LockKeyState(uint16_t key) const {
  if (DisplayLost()) return std::nullopt;
  Display* display = connection_->display;
  if (key == VK_SCROLL) {
    // Scroll Lock locks no modifier; its indicator tells.
    const Atom name = XInternAtom(display, "Scroll Lock", True);
    Bool on = False;
    if (name == None || !XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
      return std::nullopt;
    return on != False;
  }
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  const unsigned mask = key == VK_CAPITAL   ? LockMask
                        : key == VK_NUMLOCK ? XkbKeysymToModifiers(display, XK_Num_Lock)
                                            : 0;
  if (mask == 0) return std::nullopt;
  return (state.locked_mods & mask) != 0;
}

TX11Backend::~TX11Backend() {
  SetLockKeyQuery({});
  SetTranslucencyQuery({});
  // Input contexts go before their windows.
  inputMethod_.reset();
  fence_.reset();
  for (const auto& [handle, surface] : surfaces_)
    XDestroyWindow(connection_->display, surface.XWindow);
  XDestroyWindow(connection_->display, leader_);
  presenter_.reset();
  translucency_.reset();
  cursors_.reset();
  clipboard_.reset();
}

std::vector<TMonitorInfo> TX11Backend::Monitors() const {
  const TRect screen = Rect(0, 0, DisplayWidth(connection_->display, connection_->screen),
                            DisplayHeight(connection_->display, connection_->screen));
  return {{screen, workArea_, true}};
}

void TX11Backend::ReadWorkArea() {
  Display* display = connection_->display;
  const TRect screen = Rect(0, 0, DisplayWidth(display, connection_->screen),
                            DisplayHeight(display, connection_->screen));
  workArea_ = screen;
  // A window manager gives one area per desktop; the current desktop's counts.
  const std::vector<long> desktop = CardinalProperty(
      display, connection_->root, XInternAtom(display, "_NET_CURRENT_DESKTOP", False));
  const std::vector<long> areas =
      CardinalProperty(display, connection_->root, connection_->netWorkArea);
  if (areas.size() < 4) return;
  size_t at = desktop.empty() || desktop[0] < 0 ? 0 : static_cast<size_t>(desktop[0]) * 4;
  if (at + 4 > areas.size()) at = 0;
  const TRect area =
      IntersectRect(Bounds(static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]),
                           static_cast<int>(areas[at + 2]), static_cast<int>(areas[at + 3])),
                    screen);
  if (!area.IsEmpty()) workArea_ = area;
}

bool TX11Backend::DisplayLost() const {
  return connection_->Lost();
}

int TX11Backend::Depth() const {
  return connection_->depth;
}

void TX11Backend::ThrowIfLost() const {
  if (!connection_->Lost() || std::uncaught_exceptions() > 0) return;
  throw EDisplayLost(u"The connection to the X display " + Utf8ToString(connection_->Name()) +
                     u" was lost");
}

void TX11Backend::SetWindowClass(std::string instance, std::string windowClass) {
  instanceName_ = std::move(instance);
  className_ = std::move(windowClass);
  XClassHint classHint{instanceName_.data(), className_.data()};
  XSetClassHint(connection_->display, leader_, &classHint);
  XFlush(connection_->display);
}

unsigned long TX11Backend::SurfaceOf(HWND topLevel) const {
  const auto it = surfaces_.find(topLevel);
  return it == surfaces_.end() ? 0 : it->second.XWindow;
}

HWND TX11Backend::WindowOf(unsigned long xWindow) const {
  for (const auto& [handle, surface] : surfaces_)
    if (surface.XWindow == xWindow) return handle;
  return 0;
}

bool TX11Backend::WantsTranslucency(const TWindow& topLevel) const {
  return (topLevel.ExStyle() & WS_EX_LAYERED) && translucency_->Available();
}

bool TX11Backend::ShownTranslucent(HWND topLevel) const {
  if (const auto it = surfaces_.find(topLevel); it != surfaces_.end())
    return it->second.Translucent;
  const TWindowSystem* system = TWindowSystem::CurrentOrNull();
  const TWindow* window = system ? system->Find(topLevel) : nullptr;
  return window && WantsTranslucency(*window);
}

TX11Backend::TSurface& TX11Backend::CreateSurface(TWindow& topLevel) {
  Display* display = connection_->display;
  TSurface surface;
  surface.OverrideRedirect = WantsOverrideRedirect(topLevel);
  surface.Translucent = WantsTranslucency(topLevel);
  Visual* visual = connection_->visual;
  int depth = connection_->depth;
  Colormap colormap = connection_->colormap;
  if (surface.Translucent) {
    visual = translucency_->Target().visual;
    depth = translucency_->Target().depth;
    colormap = translucency_->ColormapOfTarget();
  }
  surface.Bounds = topLevel.Bounds();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = surface.OverrideRedirect;
  attributes.background_pixmap = None;
  attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                          ButtonReleaseMask | PointerMotionMask | LeaveWindowMask |
                          FocusChangeMask | StructureNotifyMask;
  unsigned long mask = CWOverrideRedirect | CWBackPixmap | CWEventMask;
  if (colormap) {
    // A visual other than the root's needs its own colormap and a border pixel.
    attributes.colormap = colormap;
    attributes.border_pixel = 0;
    mask |= CWColormap | CWBorderPixel;
  }
  const TRect& r = surface.Bounds;
  surface.XWindow = XCreateWindow(display, connection_->root, r.Left, r.Top,
                                  static_cast<unsigned>(std::max(1, r.Width())),
                                  static_cast<unsigned>(std::max(1, r.Height())), 0, depth,
                                  InputOutput, visual, mask, &attributes);
  SetDesktopProperties(surface, topLevel);
  if (const long wanted = inputMethod_->WindowCreated(surface.XWindow);
      wanted & ~attributes.event_mask)
    XSelectInput(display, surface.XWindow, attributes.event_mask | wanted);
  if (!surface.OverrideRedirect) {
    Atom protocols[2] = {connection_->wmDeleteWindow, connection_->netWmPing};
    XSetWMProtocols(display, surface.XWindow, protocols, 2);
    XChangeProperty(display, surface.XWindow, connection_->motifHints, connection_->motifHints, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(kNoDecorations), 5);
    XSizeHints sizeHints{};
    sizeHints.flags = USPosition | USSize;
    sizeHints.x = r.Left;
    sizeHints.y = r.Top;
    sizeHints.width = r.Width();
    sizeHints.height = r.Height();
    XSetWMNormalHints(display, surface.XWindow, &sizeHints);
    XWMHints wmHints{};
    wmHints.flags = InputHint | WindowGroupHint;
    wmHints.input = True;
    wmHints.window_group = leader_;
    XSetWMHints(display, surface.XWindow, &wmHints);
  }
  XDefineCursor(display, surface.XWindow, cursors_->Get(cursor_));
  return surfaces_[topLevel.Handle()] = surface;
}

void TX11Backend::SetProgramProperties(unsigned long xWindow) {
  Display* display = connection_->display;
  XClassHint classHint{instanceName_.data(), className_.data()};
  XSetClassHint(display, xWindow, &classHint);
  const long pid = getpid();
  XChangeProperty(display, xWindow, connection_->netWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    char* names[1] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(names, 1, &machine)) {
      XSetWMClientMachine(display, xWindow, &machine);
      XFree(machine.value);
    }
  }
  const Window leader = leader_;
  XChangeProperty(display, xWindow, connection_->wmClientLeader, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&leader), 1);
}

void TX11Backend::SetDesktopProperties(const TSurface& surface, const TWindow& topLevel) {
  Display* display = connection_->display;
  const Window window = surface.XWindow;
  SetProgramProperties(window);
  const char* type = "_NET_WM_WINDOW_TYPE_NORMAL";
  bool dialog = false;
  switch (topLevel.Role()) {
    case TWindowRole::PopupMenu:
      type = "_NET_WM_WINDOW_TYPE_POPUP_MENU";
      break;
    case TWindowRole::Tooltip:
      type = "_NET_WM_WINDOW_TYPE_TOOLTIP";
      break;
    case TWindowRole::Notification:
      type = "_NET_WM_WINDOW_TYPE_NOTIFICATION";
      break;
    case TWindowRole::Normal:
      // The main window stays a normal window whatever its frame.
      if (topLevel.Owner() && (topLevel.ExStyle() & WS_EX_TOOLWINDOW) &&
          !surface.OverrideRedirect) {
        type = "_NET_WM_WINDOW_TYPE_UTILITY";
      } else if ((topLevel.ExStyle() & WS_EX_DLGMODALFRAME) && topLevel.Handle() != MainWindow()) {
        type = "_NET_WM_WINDOW_TYPE_DIALOG";
        dialog = true;
      } else if (surface.OverrideRedirect && !(topLevel.ExStyle() & WS_EX_NOACTIVATE)) {
        type = "_NET_WM_WINDOW_TYPE_SPLASH";
      }
      break;
  }
  const Atom typeAtom = XInternAtom(display, type, False);
  XChangeProperty(display, window, connection_->netWmWindowType, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&typeAtom), 1);
  if (!surface.OverrideRedirect && !startupId_.empty())
    XChangeProperty(display, window, XInternAtom(display, "_NET_STARTUP_ID", False),
                    connection_->utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(startupId_.data()),
                    static_cast<int>(startupId_.size()));
  // A window that belongs to another stays with it.
  if (const auto owner = surfaces_.find(topLevel.Owner());
      topLevel.Owner() && owner != surfaces_.end()) {
    XSetTransientForHint(display, window, owner->second.XWindow);
    return;
  }
  if (!dialog) return;
  // A dialog belongs to the window that was active when it came, else to the main window.
  TWindowSystem& system = TWindowSystem::Current();
  Window owner = 0;
  const auto active = surfaces_.find(system.ActiveWindow());
  if (active != surfaces_.end() && active->first != topLevel.Handle() &&
      !active->second.OverrideRedirect)
    owner = active->second.XWindow;
  if (const auto main = surfaces_.find(MainWindow());
      !owner && main != surfaces_.end() && main->first != topLevel.Handle())
    owner = main->second.XWindow;
  if (owner) XSetTransientForHint(display, window, owner);
}

void TX11Backend::EndStartupNotification(unsigned long xWindow) {
  if (startupEnded_ || startupId_.empty()) return;
  startupEnded_ = true;
  // The message goes to every client listening on the root, 20 bytes per event, the first
  // marked as the beginning; its terminating zero byte ends it.
  std::string message = "remove: ID=" + Quoted(startupId_);
  message.push_back('\0');
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xWindow;
  event.xclient.format = 8;
  event.xclient.message_type = connection_->netStartupInfoBegin;
  for (size_t at = 0; at < message.size(); at += 20) {
    std::memset(event.xclient.data.b, 0, sizeof event.xclient.data.b);
    std::memcpy(event.xclient.data.b, message.data() + at,
                std::min<size_t>(20, message.size() - at));
    XSendEvent(connection_->display, connection_->root, False, PropertyChangeMask, &event);
    event.xclient.message_type = connection_->netStartupInfo;
  }
}

void TX11Backend::DestroySurface(HWND handle) {
  const auto it = surfaces_.find(handle);
  if (it == surfaces_.end()) return;
  inputMethod_->WindowDestroyed(it->second.XWindow);
  XDestroyWindow(connection_->display, it->second.XWindow);
  surfaces_.erase(it);
  XFlush(connection_->display);
}

void TX11Backend::UpdateTitle(TSurface& surface, const TWindow& topLevel) {
  if (surface.Title == topLevel.Text()) return;
  surface.Title = topLevel.Text();
  WriteTitle(surface.XWindow, surface.Title);
}

void TX11Backend::UpdateLeaderTitle() {
  String title = Application ? Application->Title() : String();
  if (title.empty()) title = Utf8ToString(className_);
  if (leaderTitle_ == title) return;
  WriteTitle(leader_, title);
  leaderTitle_ = std::move(title);
}

void TX11Backend::WriteTitle(unsigned long xWindow, const String& title) {
  const std::string utf8 = StringToUtf8(title);
  // WM_NAME for its older readers: Latin-1 where that reaches, else UTF-8 marked as such. Xlib's
  // own conversions follow the locale and drop what the C locale lacks.
  const bool latin1 = std::ranges::all_of(title, [](char16_t c) { return c <= 0xFF; });
  std::string wmName = utf8;
  if (latin1) {
    wmName.clear();
    for (const char16_t c : title) wmName.push_back(static_cast<char>(c));
  }
  XChangeProperty(connection_->display, xWindow, XA_WM_NAME,
                  latin1 ? XA_STRING : connection_->utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(wmName.data()),
                  static_cast<int>(wmName.size()));
  XChangeProperty(connection_->display, xWindow, connection_->netWmName, connection_->utf8String, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                  static_cast<int>(utf8.size()));
}

void TX11Backend::UpdateIcon(TSurface& surface, const TWindow& topLevel) {
  std::shared_ptr<const TBitmap> icon = WindowIcon(topLevel.Handle());
  if (surface.Icon == icon) return;
  surface.Icon = std::move(icon);
  const std::vector<long> data = surface.Icon ? NetWmIcon(*surface.Icon) : std::vector<long>{};
  if (data.empty()) {
    XDeleteProperty(connection_->display, surface.XWindow, connection_->netWmIcon);
    return;
  }
  XChangeProperty(connection_->display, surface.XWindow, connection_->netWmIcon, XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
}

void TX11Backend::IdentityChanged(TWindow& topLevel) {
  UpdateLeaderTitle();
  if (const auto it = surfaces_.find(topLevel.Handle()); it != surfaces_.end()) {
    UpdateTitle(it->second, topLevel);
    UpdateIcon(it->second, topLevel);
  }
  XFlush(connection_->display);
}

void TX11Backend::UpdateShape(const TSurface& surface, const TWindow& topLevel) {
  if (!connection_->hasShape) return;
  Display* display = connection_->display;
  // A click-through window takes no pointer input: presses reach whatever lies below it.
  if (topLevel.ExStyle() & WS_EX_TRANSPARENT)
    XShapeCombineRectangles(display, surface.XWindow, ShapeInput, 0, 0, nullptr, 0, ShapeSet,
                            YXBanded);
  if (!topLevel.Shape()) {
    XShapeCombineMask(display, surface.XWindow, ShapeBounding, 0, 0, None, ShapeSet);
    return;
  }
  // X keeps shapes in rectangles of 16-bit corners and sizes: a region reaching further is cut
  // there rather than wrapped around.
  const TRect reach{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};
  std::vector<XRectangle> rects;
  for (const TRect& shape : topLevel.Shape()->Rects())
    if (const TRect r = IntersectRect(shape, reach); !r.IsEmpty())
      rects.push_back({static_cast<short>(r.Left), static_cast<short>(r.Top),
                       static_cast<unsigned short>(r.Width()),
                       static_cast<unsigned short>(r.Height())});
  XShapeCombineRectangles(display, surface.XWindow, ShapeBounding, 0, 0, rects.data(),
                          static_cast<int>(rects.size()), ShapeSet, YXBanded);
}

void TX11Backend::SurfaceChanged(TWindow& topLevel) {
  if (!topLevel.Visible()) {
    const auto it = surfaces_.find(topLevel.Handle());
    // A minimised form hides its window; with a window manager its X window is iconified
    // instead, so that the manager can offer it back, and stays so until it shows again.
    if (it != surfaces_.end() && it->second.Mapped && !it->second.OverrideRedirect &&
        (it->second.Iconic || ((topLevel.Style() & WS_MINIMIZE) && WindowManagerRunning()))) {
      if (!it->second.Iconic) {
        XIconifyWindow(connection_->display, it->second.XWindow, connection_->screen);
        it->second.Iconic = true;
        XFlush(connection_->display);
      }
      return;
    }
    if (it != surfaces_.end() && it->second.Mapped) {
      XUnmapWindow(connection_->display, it->second.XWindow);
      it->second.Mapped = false;
      ++it->second.OwnUnmaps;
      XFlush(connection_->display);
    }
    return;
  }
  Display* display = connection_->display;
  auto it = surfaces_.find(topLevel.Handle());
  // A window showing again is made anew when a compositing manager came or went meanwhile,
  // and painted again for it.
  const bool translucencyChanged = it != surfaces_.end() && !it->second.Mapped &&
                                   (topLevel.ExStyle() & WS_EX_LAYERED) &&
                                   it->second.Translucent != WantsTranslucency(topLevel);
  if (it != surfaces_.end() &&
      (it->second.OverrideRedirect != WantsOverrideRedirect(topLevel) || translucencyChanged)) {
    DestroySurface(topLevel.Handle());
    it = surfaces_.end();
  }
  if (translucencyChanged) TWindowSystem::Current().Painter().Invalidate(topLevel, nullptr, true);
  TSurface& surface = it != surfaces_.end() ? it->second : CreateSurface(topLevel);
  const TRect& r = topLevel.Bounds();
  if (r != surface.Bounds) {
    XMoveResizeWindow(display, surface.XWindow, r.Left, r.Top,
                      static_cast<unsigned>(std::max(1, r.Width())),
                      static_cast<unsigned>(std::max(1, r.Height())));
    surface.Bounds = r;
  }
  UpdateTitle(surface, topLevel);
  UpdateLeaderTitle();
  UpdateIcon(surface, topLevel);
  UpdateShape(surface, topLevel);
  const bool minimized = (topLevel.Style() & WS_MINIMIZE) && !surface.OverrideRedirect;
  if (!surface.Mapped || (surface.Iconic && !minimized)) {
    XMapWindow(display, surface.XWindow);
    surface.Mapped = true;
    surface.Iconic = false;
    EndStartupNotification(surface.XWindow);
  }
  if (minimized && !surface.Iconic) {
    XIconifyWindow(display, surface.XWindow, connection_->screen);
    surface.Iconic = true;
  }
  const auto& tops = TWindowSystem::Current().TopLevels();
  const bool echo = topLevel.Handle() == focusedByServer_;
  if (!echo) Restack(surface, topLevel);
  // A click-through companion (a form's shadow) keeps its place right behind the window in
  // front of it.
  if (const auto at = std::ranges::find(tops, &topLevel);
      (topLevel.ExStyle() & WS_EX_TRANSPARENT) && at != tops.end() && at != tops.begin()) {
    if (const auto front = surfaces_.find((*std::prev(at))->Handle());
        front != surfaces_.end() && front->second.Mapped)
      StackBelow(display, surface.XWindow, front->second.XWindow);
  }
  // The focus goes only to a window on the server: asked for before a window manager has
  // mapped it, the request would fail.
  if (!surface.OverrideRedirect && !echo &&
      TWindowSystem::Current().ActiveWindow() == topLevel.Handle()) {
    if (surface.Viewable)
      XSetInputFocus(display, surface.XWindow, RevertToParent, CurrentTime);
    else
      surface.FocusWhenViewable = true;
  }
  if (topLevel.Backing()) PresentArea(topLevel, surface, Rect(0, 0, r.Width(), r.Height()));
  XFlush(display);
}

void TX11Backend::Restack(const TSurface& surface, const TWindow& topLevel) {
  const auto& tops = TWindowSystem::Current().TopLevels();
  const auto at = std::ranges::find(tops, &topLevel);
  // Stay-on-top windows alone stand in front of the program's front window.
  if (at == tops.end() || !std::all_of(tops.begin(), at, [](const TWindow* window) {
        return (window->ExStyle() & WS_EX_TOPMOST) != 0;
      }))
    return;
  // The nearest of those the server shows; hidden ones (the hint window between two hints) count
  // for nothing.
  const TSurface* shownInFront = nullptr;
  for (auto it = at; it != tops.begin() && !shownInFront;) {
    const auto front = surfaces_.find((*--it)->Handle());
    if (front != surfaces_.end() && front->second.Mapped && !front->second.Iconic)
      shownInFront = &front->second;
  }
  Display* display = connection_->display;
  if (!shownInFront)
    XRaiseWindow(display, surface.XWindow);
  else if (!WindowManagerRunning())
    StackBelow(display, surface.XWindow, shownInFront->XWindow);
}

void TX11Backend::SurfaceDestroyed(TWindow& topLevel) {
  DestroySurface(topLevel.Handle());
}

void TX11Backend::Present(TWindow& topLevel, const TRect& area) {
  const auto it = surfaces_.find(topLevel.Handle());
  if (it == surfaces_.end() || !it->second.Mapped || !topLevel.Backing()) return;
  PresentArea(topLevel, it->second, area);
  XFlush(connection_->display);
}

void TX11Backend::PresentArea(const TWindow& topLevel, const TSurface& surface, const TRect& area) {
  TX11Presenter& presenter = surface.Translucent ? translucency_->Presenter() : *presenter_;
  presenter.Put(surface.XWindow, *topLevel.Backing(), area);
}

bool TX11Backend::DispatchPendingEvents() {
  bool any = false;
  while (!connection_->Lost() && XPending(connection_->display) > 0) {
    XEvent event;
    XNextEvent(connection_->display, &event);
    any = true;
    // The input method sees every event first and keeps those that belong to it.
    if (inputMethod_->Filter(event)) continue;
    DispatchEvent(event);
  }
  return any;
}

void TX11Backend::DispatchEvent(const XEvent& event) {
  if (clipboard_->HandleEvent(event)) return;
  if (event.type == ClientMessage && event.xclient.message_type == connection_->wmProtocols &&
      static_cast<Atom>(event.xclient.data.l[0]) == connection_->netWmPing) {
    // The window manager checks that we still answer: the ping goes back to the root.
    XEvent reply = event;
    reply.xclient.window = connection_->root;
    XSendEvent(connection_->display, connection_->root, False,
               SubstructureNotifyMask | SubstructureRedirectMask, &reply);
    XFlush(connection_->display);
    return;
  }
  if (event.type == PropertyNotify && event.xproperty.window == connection_->root) {
    // The manager changes many properties of the root; only two of them move the work area.
    const Atom changed = event.xproperty.atom;
    if (changed == connection_->netWorkArea ||
        changed == XInternAtom(connection_->display, "_NET_CURRENT_DESKTOP", False))
      ReadWorkArea();
    return;
  }
  if (event.type == MappingNotify) {
    // A new keyboard layout: keys are read with it from now on, not with the one at start.
    XMappingEvent mapping = event.xmapping;
    XRefreshKeyboardMapping(&mapping);
    return;
  }
  const HWND handle = WindowOf(event.xany.window);
  if (!handle) return;
  TWindowSystem& system = TWindowSystem::Current();
  switch (event.type) {
    case ConfigureNotify:
      SurfaceMoved(handle, surfaces_.at(handle));
      break;
    case UnmapNotify:
    case MapNotify:
      SurfaceMapped(handle, surfaces_.at(handle), event.type == MapNotify);
      break;
    case MotionNotify:
      system.PostInput({.Kind = TInputKind::MouseMove,
                        .ScreenPos = {event.xmotion.x_root, event.xmotion.y_root},
                        .Time = static_cast<uint32_t>(event.xmotion.time)});
      break;
    case LeaveNotify:
      // The pointer went straight off the window (to the desktop or another program): the
      // last motion still lay inside, so the place it left for is where the cursor is now,
      // and every hover inside ends.
      if (event.xcrossing.mode == NotifyNormal && event.xcrossing.detail != NotifyInferior)
        system.PostInput({.Kind = TInputKind::MouseMove,
                          .ScreenPos = {event.xcrossing.x_root, event.xcrossing.y_root},
                          .Time = static_cast<uint32_t>(event.xcrossing.time)});
      break;
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& b = event.xbutton;
      TInputEvent input{.ScreenPos = {b.x_root, b.y_root}, .Time = static_cast<uint32_t>(b.time)};
      if (b.button >= Button4 && b.button <= 7) {
        if (event.type == ButtonRelease) break;  // a wheel notch is one press and release
        const bool vertical = b.button <= Button5;
        const bool forward = b.button == Button4 || b.button == 7;
        input.Kind = vertical ? TInputKind::Wheel : TInputKind::HorizontalWheel;
        input.WheelDelta = forward ? WHEEL_DELTA : -WHEEL_DELTA;
      } else {
        input.Kind = event.type == ButtonPress ? TInputKind::MouseDown : TInputKind::MouseUp;
        input.Button = PointerButtonOf(b.button);
      }
      system.PostInput(input);
      break;
    }
    case KeyPress:
    case KeyRelease: {
      XKeyEvent key = event.xkey;
      TX11InputMethod::TTyped typed;
      if (event.type == KeyPress)
        typed = inputMethod_->LookupPress(key);
      else
        XLookupString(&key, nullptr, 0, &typed.keySym, nullptr);
      TInputEvent input{.ScreenPos = {key.x_root, key.y_root},
                        .Time = static_cast<uint32_t>(key.time)};
      // Text the input method composed comes without a key of its own.
      input.VirtualKey = key.keycode != 0 ? KeySymToVirtualKey(typed.keySym) : 0;
      if (input.VirtualKey) {
        input.Kind = event.type == KeyPress ? TInputKind::KeyDown : TInputKind::KeyUp;
        system.PostInput(input);
      }
      if (event.type == KeyRelease) break;
      // The typed text, one character message per UTF-16 unit; a key that typed none may
      // still name a character by its keysym.
      String text = Utf8ToString(typed.text);
      if (text.empty())
        if (const char16_t c = KeySymToCharacter(typed.keySym)) text = String(1, c);
      input.Kind = TInputKind::Char;
      for (const char16_t unit : text) {
        input.Character = unit;
        system.PostInput(input);
      }
      break;
    }
    case FocusOut:
      if (event.xfocus.detail != NotifyPointer)
        inputMethod_->FocusChanged(event.xany.window, false);
      break;
    case FocusIn:
      if (event.xfocus.detail != NotifyPointer) inputMethod_->FocusChanged(event.xany.window, true);
      if (event.xfocus.mode == NotifyNormal && event.xfocus.detail != NotifyInferior &&
          system.ActiveWindow() != handle) {
        // The server (or its window manager) already focused and stacked the window: asking
        // for the same again would start a round of focus changes with the manager.
        focusedByServer_ = handle;
        system.SetActiveWindow(handle);
        focusedByServer_ = 0;
      }
      break;
    case ClientMessage:
      if (event.xclient.message_type == connection_->wmProtocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == connection_->wmDeleteWindow)
        system.PostMessage(handle, WM_CLOSE);
      break;
    case Expose: {
      const XExposeEvent& e = event.xexpose;
      TWindow* window = system.Find(handle);
      const auto it = surfaces_.find(handle);
      if (window && window->Backing() && it != surfaces_.end())
        PresentArea(*window, it->second, Bounds(e.x, e.y, e.width, e.height));
      break;
    }
    default:
      break;
  }
}

void TX11Backend::SurfaceMoved(HWND handle, TSurface& surface) {
  // The event's own coordinates are relative to the window manager's frame: ask the server.
  int x = 0, y = 0;
  Window child = 0;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(connection_->display, surface.XWindow, &attributes) ||
      !XTranslateCoordinates(connection_->display, surface.XWindow, connection_->root, 0, 0, &x, &y,
                             &child))
    return;
  const TRect now = Bounds(x, y, attributes.width, attributes.height);
  TWindowSystem& system = TWindowSystem::Current();
  const TWindow* window = system.Find(handle);
  if (!window || now == surface.Bounds || (window->Style() & WS_MINIMIZE)) return;
  // Recorded first, so that the new position is not sent back to the server.
  surface.Bounds = now;
  if (now != window->Bounds()) system.SetWindowPos(handle, 0, now, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TX11Backend::SurfaceMapped(HWND handle, TSurface& surface, bool mapped) {
  surface.Viewable = mapped;
  if (mapped && std::exchange(surface.FocusWhenViewable, false) &&
      TWindowSystem::Current().ActiveWindow() == handle)
    XSetInputFocus(connection_->display, surface.XWindow, RevertToParent, CurrentTime);
  // Our own hiding and showing are known; any other change is the window manager's.
  if (!mapped && surface.OwnUnmaps > 0) {
    --surface.OwnUnmaps;
    return;
  }
  if (surface.OverrideRedirect || !surface.Mapped) return;
  TWindowSystem& system = TWindowSystem::Current();
  if (!mapped && !surface.Iconic) {
    surface.Iconic = true;
    system.PostMessage(handle, WM_SYSCOMMAND, SC_MINIMIZE);
  } else if (mapped && surface.Iconic) {
    // Still iconic for us until the form shows again.
    system.PostMessage(handle, WM_SYSCOMMAND, SC_RESTORE);
  }
}

bool TX11Backend::WindowManagerRunning() const {
  // A window manager is the client that redirects the root's children.
  XWindowAttributes root{};
  return XGetWindowAttributes(connection_->display, connection_->root, &root) &&
         (root.all_event_masks & SubstructureRedirectMask);
}

void TX11Backend::SetCursorShape(int cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  const ::Cursor shape = cursors_->Get(cursor);
  for (const auto& [handle, surface] : surfaces_)
    XDefineCursor(connection_->display, surface.XWindow, shape);
  XFlush(connection_->display);
}

void TX11Backend::SetPointerGrab(HWND topLevel) {
  Display* display = connection_->display;
  const unsigned long surface = SurfaceOf(topLevel);
  if (surface)
    XGrabPointer(display, surface, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                 GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime);
  else if (!fence_ || !fence_->Regrab())
    XUngrabPointer(display, CurrentTime);
  XFlush(display);
}

void TX11Backend::WarpPointer(TPoint screen) {
  XWarpPointer(connection_->display, 0, connection_->root, 0, 0, 0, 0, screen.X, screen.Y);
  XFlush(connection_->display);
}

bool TX11Backend::ConfinePointer(std::optional<TRect> area) {
  if (!fence_) fence_ = std::make_unique<TX11PointerFence>(*connection_);
  return fence_->Set(area);
}

std::optional<TRect> TX11Backend::PointerConfinement() const {
  return fence_ ? fence_->Area() : std::nullopt;
}

bool TX11Backend::SetClipboardText(const String& text) {
  return clipboard_->SetText(text);
}

std::optional<String> TX11Backend::ClipboardText() {
  return clipboard_->Text();
}

bool TX11Backend::SetPrimaryText(const String& text) {
  return clipboard_->SetText(text, TX11Selection::Primary);
}

std::optional<String> TX11Backend::PrimaryText() {
  return clipboard_->Text(TX11Selection::Primary);
}

std::optional<bool> TX11Backend::OwnsPrimary() {
  return clipboard_->Owned(TX11Selection::Primary);
}

TPoint TX11Backend::InputSpot(HWND topLevel) const {
  const auto it = surfaces_.find(topLevel);
  return it == surfaces_.end() ? TPoint{-1, -1} : inputMethod_->Spot(it->second.XWindow);
}

void TX11Backend::UpdateInputSpot() {
  const HWND owner = CaretWindow();
  TWindow* window = owner ? TWindowSystem::Current().Find(owner) : nullptr;
  TWindow* topLevel = window ? window->TopLevel() : nullptr;
  const auto it = topLevel ? surfaces_.find(topLevel->Handle()) : surfaces_.end();
  if (it == surfaces_.end()) return;
  // The spot is where pre-edit text would stand on the line: at the foot of the caret, so that
  // what the method shows there comes below the line being typed.
  const TPoint origin = window->ClientOriginInTopLevel();
  const TPoint caret = GetCaretPos();
  const int height = GetCaretSize().cy;
  inputMethod_->SetSpot(it->second.XWindow, {origin.X + caret.X, origin.Y + caret.Y + height});
}

void TX11Backend::WaitForEvents(int timeoutMs) {
  // Nothing arrives from a lost display: the wait ends at once, raising unless the stack is
  // already unwinding (forms closing after the loss).
  ThrowIfLost();
  if (connection_->Lost()) return;
  MainThreadQueue& mainThread = MainThreadQueue::Instance();
  UpdateInputSpot();
  if (DispatchPendingEvents() | (mainThread.RunPending() > 0)) {
    ThrowIfLost();
    return;
  }
  pollfd sources[2] = {{ConnectionNumber(connection_->display), POLLIN, 0},
                       {mainThread.WakeDescriptor(), POLLIN, 0}};
  XFlush(connection_->display);
  if (!connection_->Lost()) {
    if (poll(sources, 2, timeoutMs) < 0 && errno != EINTR)
      throw EOSError(u"Waiting for the X display failed");
    // A hang-up may come before Xlib reads the end of the stream.
    if (sources[0].revents & (POLLHUP | POLLERR | POLLNVAL)) connection_->MarkLost();
  }
  DispatchPendingEvents();
  mainThread.RunPending();
  ThrowIfLost();
}

}  // namespace vcl
