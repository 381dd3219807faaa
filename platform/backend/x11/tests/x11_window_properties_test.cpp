// What desktops read from our X windows: class, process, machine, window type and the window a
// dialog belongs to, the icon, the program's leader with the application's title; answers to the
// window manager's pings; the end of a launcher's start-up notification; and the work area the
// window manager leaves for windows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/base/ustring.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/surface_identity.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vcl {
namespace {

std::string AtomProperty(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_ATOM,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1) {
    char* atomName = XGetAtomName(display, *reinterpret_cast<Atom*>(data));
    value = atomName ? atomName : "";
    if (atomName) XFree(atomName);
  }
  if (data) XFree(data);
  return value;
}

long CardinalProperty(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long value = -1;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && count == 1)
    value = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return value;
}

// A property naming one window; 0 when it is missing.
Window WindowProperty(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window value = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1)
    value = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return value;
}

std::string Utf8Property(Display* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    value.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return value;
}

std::string WmName(Display* display, Window window) {
  XTextProperty property{};
  std::string name;
  if (!XGetWMName(display, window, &property)) return name;
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0)
    name = list[0];
  if (list) XFreeStringList(list);
  XFree(property.value);
  return name;
}

// _NET_WM_ICON as stored on the server; none when the window has no such property.
std::optional<std::vector<long>> IconProperty(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<std::vector<long>> value;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20,
                         False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32) {
    // Xlib hands 32-bit items over as longs, which it may sign-extend.
    const long* items = reinterpret_cast<const long*>(data);
    value.emplace();
    for (unsigned long i = 0; i < count; ++i) value->push_back(items[i] & 0xFFFFFFFFL);
  }
  if (data) XFree(data);
  return value;
}

// The width and height of each picture in an icon property.
std::vector<std::pair<long, long>> IconSizes(const std::vector<long>& icon) {
  std::vector<std::pair<long, long>> sizes;
  for (size_t at = 0; at + 2 <= icon.size(); at += 2 + static_cast<size_t>(icon[at] * icon[at + 1]))
    sizes.emplace_back(icon[at], icon[at + 1]);
  return sizes;
}

std::shared_ptr<TBitmap> Picture(int width, int height, TPixel pixel) {
  auto picture = std::make_shared<TBitmap>(width, height);
  picture->Fill(pixel);
  return picture;
}

class X11WindowProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
  }
  void TearDown() override { session_.reset(); }

  void Open() { session_ = std::make_unique<TX11Session>(server_.Name().c_str()); }

  // Runs the loop until `done`, for at most thirty seconds.
  bool Pump(const std::function<bool()>& done) {
    return WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(30));
  }

  // _NET_WM_ICON of `window` once `settled` holds for it, or as it stands after a while: the
  // backend writes on a connection of its own, which the server may serve after the test's.
  using TIcon = std::optional<std::vector<long>>;
  TIcon SettledIcon(Window window, const std::function<bool(const TIcon&)>& settled) {
    TIcon icon;
    Pump([&] { return settled(icon = IconProperty(server_.Connection(), window)); });
    return icon;
  }
  TIcon SettledIcon(Window window, const TIcon& expected) {
    return SettledIcon(window, [&](const TIcon& icon) { return icon == expected; });
  }
  // _NET_WM_NAME and WM_NAME (decoded from its encoding) of `window` once both are `expected`.
  std::pair<std::string, std::string> SettledTitles(Window window, const std::string& expected) {
    std::pair<std::string, std::string> titles;
    Pump([&] {
      titles = {Utf8Property(server_.Connection(), window, "_NET_WM_NAME"),
                WmName(server_.Connection(), window)};
      return titles.first == expected && titles.second == expected;
    });
    return titles;
  }

  // The X window of a shown top-level window, once the server has it.
  Window ShownSurface(HWND handle) {
    Window surface = 0;
    EXPECT_TRUE(Pump([&] { return (surface = session_->Backend().SurfaceOf(handle)) != 0; }));
    return surface;
  }

  TVirtualXServer server_;
  std::unique_ptr<TX11Session> session_;
};

TEST_F(X11WindowProperties, EveryKindOfWindowTellsItsTypeClassProcessAndMachine) {
  Open();
  Display* display = server_.Connection();
  TForm* main = nullptr;
  session_->ApplicationObject().CreateForm(main);
  // The main window stays a normal window with a dialog's frame.
  main->SetBorderStyle(bsDialog);
  main->SetBounds(50, 50, 300, 200);
  main->Show();
  const Window mainSurface = ShownSurface(main->Handle());

  TForm dialog(&session_->ApplicationObject());
  dialog.SetBorderStyle(bsDialog);
  dialog.SetBounds(100, 100, 200, 100);
  dialog.Show();
  TForm splash(&session_->ApplicationObject());
  splash.SetBorderStyle(bsNone);
  splash.SetFormStyle(fsStayOnTop);
  splash.SetBounds(400, 300, 200, 100);
  splash.Show();
  THintWindow hint(&session_->ApplicationObject());
  hint.ActivateHint(Bounds(600, 50, 80, 20), u"tip");
  TWindowSystem& windows = session_->Windows();
  HWND menu = 0, notification = 0;
  for (const auto& [role, handle] : {std::pair{TWindowRole::PopupMenu, &menu},
                                     std::pair{TWindowRole::Notification, &notification}}) {
    TCreateParams params;
    params.Style = WS_POPUP | WS_VISIBLE;
    params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    params.X = 700;
    params.Y = 300;
    params.Width = 60;
    params.Height = 40;
    params.Role = role;
    *handle = windows.CreateWindow(params, [](TMessage&) {});
  }

  struct TExpected {
    const char* What;
    HWND Handle;
    const char* Type;
    bool Managed;
  };
  const std::vector<TExpected> expected = {
      {"main window", main->Handle(), "_NET_WM_WINDOW_TYPE_NORMAL", true},
      {"dialog", dialog.Handle(), "_NET_WM_WINDOW_TYPE_DIALOG", true},
      {"splash", splash.Handle(), "_NET_WM_WINDOW_TYPE_SPLASH", false},
      {"hint", hint.Handle(), "_NET_WM_WINDOW_TYPE_TOOLTIP", false},
      {"menu", menu, "_NET_WM_WINDOW_TYPE_POPUP_MENU", false},
      {"notification", notification, "_NET_WM_WINDOW_TYPE_NOTIFICATION", false},
  };
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const std::string program = program_invocation_short_name;
  for (const TExpected& e : expected) {
    SCOPED_TRACE(e.What);
    const Window surface = ShownSurface(e.Handle);
    ASSERT_NE(surface, 0u);
    EXPECT_EQ(AtomProperty(display, surface, "_NET_WM_WINDOW_TYPE"), e.Type);
    XClassHint classHint{};
    ASSERT_TRUE(XGetClassHint(display, surface, &classHint));
    EXPECT_EQ(classHint.res_name, program);
    EXPECT_EQ(classHint.res_class, "T" + program.substr(1));  // test_… becomes Test_…
    XFree(classHint.res_name);
    XFree(classHint.res_class);
    EXPECT_EQ(CardinalProperty(display, surface, "_NET_WM_PID"), getpid());
    XTextProperty machine{};
    ASSERT_TRUE(XGetWMClientMachine(display, surface, &machine));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(machine.value)), host);
    XFree(machine.value);
    // Managed windows take part in the window manager's protocols; pings among them.
    Atom* protocols = nullptr;
    int count = 0;
    std::vector<std::string> names;
    if (XGetWMProtocols(display, surface, &protocols, &count)) {
      for (int i = 0; i < count; ++i) {
        char* name = XGetAtomName(display, protocols[i]);
        names.emplace_back(name);
        XFree(name);
      }
      XFree(protocols);
    }
    const std::vector<std::string> managedProtocols = {"WM_DELETE_WINDOW", "_NET_WM_PING"};
    EXPECT_EQ(names, e.Managed ? managedProtocols : std::vector<std::string>{});
  }
  // The dialog belongs to the window that was active when it came.
  Window owner = 0;
  EXPECT_TRUE(
      XGetTransientForHint(display, session_->Backend().SurfaceOf(dialog.Handle()), &owner));
  EXPECT_EQ(owner, mainSurface);
  Window none = 0;
  EXPECT_FALSE(XGetTransientForHint(display, mainSurface, &none));
  windows.DestroyWindow(menu);
  windows.DestroyWindow(notification);
}

TEST_F(X11WindowProperties, TheFramesIconIsPublishedChangedAndRemoved) {
  Open();
  Display* display = server_.Connection();
  TForm form(&session_->ApplicationObject());
  form.SetBounds(50, 50, 300, 200);
  form.Show();
  const Window surface = ShownSurface(form.Handle());
  EXPECT_EQ(IconProperty(display, surface), std::nullopt);

  // Straight alpha: a clear pixel and a half-covered one among opaque ones.
  auto small = std::make_shared<TBitmap>(3, 2);
  small->SetAlphaFormat(afDefined);
  const TPixel pixels[2][3] = {{0xFFFF0000, 0x00000000, 0x8000FF00},
                               {0xFF0000FF, 0xFFFFFFFF, 0xFF000000}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) small->ScanLine(y)[x] = pixels[y][x];
  SetWindowIcon(form.Handle(), small);
  const std::vector<long> smallIcon{3,          2,          0xFFFF0000, 0,
                                    0x8000FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000};
  EXPECT_EQ(SettledIcon(surface, smallIcon), smallIcon);

  // A larger picture comes at its own size and scaled to the smaller usual ones; its
  // transparent colour (the lower half) is clear, also where the halves meet when scaled.
  auto keyed = Picture(40, 40, MakePixel(0, 0, 255));
  for (int y = 20; y < 40; ++y)
    for (int x = 0; x < 40; ++x) keyed->ScanLine(y)[x] = MakePixel(255, 0, 255);
  keyed->SetTransparentColor(static_cast<TColor>(0xFF00FF));
  keyed->SetTransparent(true);
  SetWindowIcon(form.Handle(), keyed);
  const std::vector<std::pair<long, long>> keyedSizes{{40, 40}, {32, 32}, {16, 16}};
  TIcon icon =
      SettledIcon(surface, [&](const TIcon& i) { return i && IconSizes(*i) == keyedSizes; });
  ASSERT_TRUE(icon);
  EXPECT_EQ(IconSizes(*icon), keyedSizes);
  const size_t scaled16 = 2 + 40 * 40 + 2 + 32 * 32 + 2;
  EXPECT_EQ((*icon)[2], 0xFF0000FF);
  EXPECT_EQ((*icon)[2 + 39 * 40], 0);
  EXPECT_EQ((*icon)[scaled16 + 7 * 16 + 3], 0xFF0000FF);
  EXPECT_EQ((*icon)[scaled16 + 8 * 16 + 3], 0);

  // A very large, wide picture comes only scaled, in proportion.
  SetWindowIcon(form.Handle(), Picture(1000, 500, MakePixel(0, 128, 0)));
  const std::vector<std::pair<long, long>> wideSizes{{48, 24}, {32, 16}, {16, 8}};
  icon = SettledIcon(surface, [&](const TIcon& i) { return i && IconSizes(*i) == wideSizes; });
  ASSERT_TRUE(icon);
  EXPECT_EQ(IconSizes(*icon), wideSizes);
  EXPECT_EQ((*icon)[2], 0xFF008000);

  SetWindowIcon(form.Handle(), nullptr);
  EXPECT_EQ(SettledIcon(surface, std::nullopt), std::nullopt);

  // The application's icon stands in for a window's own.
  SetApplicationIcon(Picture(1, 1, MakePixel(0, 255, 0)));
  const std::vector<long> green{1, 1, 0xFF00FF00};
  EXPECT_EQ(SettledIcon(surface, green), green);
  SetApplicationIcon(nullptr);
  EXPECT_EQ(SettledIcon(surface, std::nullopt), std::nullopt);
}

TEST_F(X11WindowProperties, ACaptionChangedWhileShownRetitlesTheWindowInBothNames) {
  Open();
  TForm form(&session_->ApplicationObject());
  form.SetCaption(u"Album");
  form.SetBounds(50, 50, 300, 200);
  form.Show();
  const Window surface = ShownSurface(form.Handle());
  using TTitles = std::pair<std::string, std::string>;
  EXPECT_EQ(SettledTitles(surface, "Album"), TTitles("Album", "Album"));
  // Beyond Latin-1 too: WM_NAME is not UTF-8 passed off as Latin-1.
  form.SetCaption(u"Album – Wintersee");
  EXPECT_EQ(SettledTitles(surface, "Album – Wintersee"),
            TTitles("Album – Wintersee", "Album – Wintersee"));
}

TEST_F(X11WindowProperties, TheLeaderNamesTheProgramByTheApplicationsTitle) {
  Open();
  Display* display = server_.Connection();
  TApplication& application = session_->ApplicationObject();
  application.SetTitle(u"Harbour Log");
  TForm* main = nullptr;
  application.CreateForm(main);
  main->SetCaption(u"Album");
  main->SetBounds(50, 50, 300, 200);
  main->Show();
  TForm dialog(&application);
  dialog.SetBorderStyle(bsDialog);
  dialog.SetCaption(u"Options");
  dialog.SetBounds(100, 100, 200, 100);
  dialog.Show();
  const Window leader = session_->Backend().Leader();
  ASSERT_NE(leader, 0u);
  using TTitles = std::pair<std::string, std::string>;
  EXPECT_EQ(SettledTitles(leader, "Harbour Log"), TTitles("Harbour Log", "Harbour Log"));
  // The leader is no window to see; it names itself, as each window names it.
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(display, leader, &attributes));
  EXPECT_EQ(attributes.map_state, IsUnmapped);
  EXPECT_EQ(WindowProperty(display, leader, "WM_CLIENT_LEADER"), leader);
  EXPECT_EQ(CardinalProperty(display, leader, "_NET_WM_PID"), getpid());
  for (TForm* form : {main, &dialog}) {
    SCOPED_TRACE(StringToUtf8(form->Caption()));
    const Window surface = ShownSurface(form->Handle());
    EXPECT_EQ(WindowProperty(display, surface, "WM_CLIENT_LEADER"), leader);
    XWMHints* hints = XGetWMHints(display, surface);
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->flags & WindowGroupHint);
    EXPECT_EQ(hints->window_group, leader);
    XFree(hints);
  }

  // A new title reaches the leader alone: each window keeps its caption as its name.
  application.SetTitle(u"Harbour Log – Winter");
  TellIdentityChanged(*session_->Windows().Find(main->Handle()));
  EXPECT_EQ(SettledTitles(leader, "Harbour Log – Winter"),
            TTitles("Harbour Log – Winter", "Harbour Log – Winter"));
  EXPECT_EQ(SettledTitles(ShownSurface(main->Handle()), "Album"), TTitles("Album", "Album"));
  // Without a title the program goes by its window class.
  application.SetTitle(String());
  TellIdentityChanged(*session_->Windows().Find(dialog.Handle()));
  const std::string program = program_invocation_short_name;
  const std::string windowClass = "T" + program.substr(1);
  EXPECT_EQ(SettledTitles(leader, windowClass), TTitles(windowClass, windowClass));
}

TEST_F(X11WindowProperties, TheIconComesAgainWithARemadeWindowAndChangesWhileHidden) {
  Open();
  TWindowSystem& windows = session_->Windows();
  TCreateParams params;
  params.Style = WS_CAPTION | WS_VISIBLE;
  params.X = 60;
  params.Y = 60;
  params.Width = 200;
  params.Height = 120;
  const HWND handle = windows.CreateWindow(params, [](TMessage&) {});
  const Window framed = ShownSurface(handle);
  SetWindowIcon(handle, Picture(2, 1, MakePixel(255, 0, 0)));
  const std::vector<long> red{2, 1, 0xFFFF0000, 0xFFFF0000};
  EXPECT_EQ(SettledIcon(framed, red), red);

  // Borderless and on top it is shown by an X window of another kind: the icon comes along.
  windows.SetStyle(handle, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  const Window remade = ShownSurface(handle);
  ASSERT_NE(remade, framed);
  EXPECT_EQ(SettledIcon(remade, red), red);

  // A hidden window keeps its X window (a minimised one stays in the task bar), which takes a
  // change of icon.
  windows.ShowWindow(handle, false);
  SetWindowIcon(handle, Picture(1, 1, MakePixel(0, 0, 255)));
  const std::vector<long> blue{1, 1, 0xFF0000FF};
  EXPECT_EQ(SettledIcon(remade, blue), blue);
  windows.DestroyWindow(handle);
}

TEST_F(X11WindowProperties, APingIsAnsweredToTheRoot) {
  Open();
  Display* display = server_.Connection();
  TForm form(&session_->ApplicationObject());
  form.SetBounds(50, 50, 300, 200);
  form.Show();
  const Window surface = ShownSurface(form.Handle());
  // The test plays the window manager: it listens on the root and pings the window.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = surface;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = 4242;  // the timestamp that identifies the ping
  event.xclient.data.l[2] = static_cast<long>(surface);
  XSendEvent(display, surface, False, NoEventMask, &event);
  XSync(display, False);
  bool answered = false;
  ASSERT_TRUE(Pump([&] {
    XEvent reply;
    while (XCheckTypedWindowEvent(display, DefaultRootWindow(display), ClientMessage, &reply))
      answered = answered || (reply.xclient.message_type == protocols &&
                              static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                              reply.xclient.data.l[1] == 4242 &&
                              static_cast<Window>(reply.xclient.data.l[2]) == surface);
    return answered;
  }));
  EXPECT_TRUE(form.Visible());
}

TEST_F(X11WindowProperties, TheFirstWindowShownEndsTheStartupNotification) {
  Display* display = server_.Connection();
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  // An id long enough to take several messages, with a quote and a space to escape.
  const std::string id = "launcher-42 \"panoshow\"_TIME1234567";
  setenv("DESKTOP_STARTUP_ID", id.c_str(), 1);
  Open();
  // Programs started from here do not take the launcher's id.
  EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);
  TForm form(&session_->ApplicationObject());
  form.SetBounds(50, 50, 300, 200);
  form.Show();
  ShownSurface(form.Handle());
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  std::string message;
  bool complete = false;
  ASSERT_TRUE(Pump([&] {
    XEvent event;
    while (!complete && XCheckTypedEvent(display, ClientMessage, &event)) {
      if (event.xclient.message_type == begin) message.clear();
      if (event.xclient.message_type != begin && event.xclient.message_type != more) continue;
      for (const char c : event.xclient.data.b) {
        if (c == '\0') {
          complete = true;
          break;
        }
        message += c;
      }
    }
    return complete;
  }));
  EXPECT_EQ(message, "remove: ID=\"launcher-42 \\\"panoshow\\\"_TIME1234567\"");
  // A second window sends nothing more.
  TForm second(&session_->ApplicationObject());
  second.SetBounds(400, 50, 100, 100);
  second.Show();
  ShownSurface(second.Handle());
  XSync(display, False);
  XEvent event;
  EXPECT_FALSE(XCheckTypedEvent(display, ClientMessage, &event));
}

TEST_F(X11WindowProperties, CentredFormsStayInsideTheWorkArea) {
  Display* display = server_.Connection();
  // A window manager's panels leave two desktops' areas; the second desktop is current.
  const long areas[8] = {0, 0, 1280, 1024, 40, 30, 1240, 964};
  XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(areas),
                  8);
  const long current = 1;
  XChangeProperty(display, DefaultRootWindow(display),
                  XInternAtom(display, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&current), 1);
  XSync(display, False);
  Open();
  EXPECT_EQ(session_->ScreenObject().WorkAreaRect(), Rect(40, 30, 1280, 994));

  struct TCase {
    int Width, Height;
    TRect Expected;
  };
  for (const TCase& c :
       {TCase{400, 300, Bounds(40 + (1240 - 400) / 2, 30 + (964 - 300) / 2, 400, 300)},
        // Larger than the area: the caption stays at its top-left.
        TCase{1300, 1000, Bounds(40, 30, 1300, 1000)},
        TCase{600, 1000, Bounds(40 + (1240 - 600) / 2, 30, 600, 1000)}}) {
    TForm form(&session_->ApplicationObject());
    form.SetPosition(poScreenCenter);
    form.SetBounds(0, 0, c.Width, c.Height);
    form.Show();
    EXPECT_EQ(form.BoundsRect(), c.Expected) << c.Width << "x" << c.Height;
  }

  // The manager's panels move: the new area counts from then on.
  const long moved[8] = {0, 0, 1280, 1024, 0, 0, 1280, 1000};
  XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(moved),
                  8);
  XSync(display, False);
  EXPECT_TRUE(
      Pump([&] { return session_->ScreenObject().WorkAreaRect() == Rect(0, 0, 1280, 1000); }));
}

}  // namespace
}  // namespace vcl
