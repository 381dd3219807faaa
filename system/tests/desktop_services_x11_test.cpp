// The hot key, the file drop and the mouse fencer on a private Xvfb: a hot key pressed through
// XTest while another client has the focus, also with Num Lock on, and one another client
// holds; files dragged onto a form by a stand-in drag source speaking XDND; the pointer moved
// through XTest held in the fence until Escape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/menus/shortcut.h"
#include "system/zkt_fm_drop.h"
#include "system/zkt_global_hot_key.h"
#include "system/zkt_mouse_fencer.h"
#include "testing/x11_form_test.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::String;
using vcl::TPoint;

// Another program dragging a uri list: it sends the XDND messages a drag sends to the target
// (or the proxy the target names) and answers the target's request for the dragged list.
class TStandInDragSource {
 public:
  // The source opens its own display connection, so it is a separate client from the program under
  // test.
  TStandInDragSource(const std::string& display, std::string uris)
      : display_(XOpenDisplay(display.c_str())), uris_(std::move(uris)) {
    // A 1x1 window that is never mapped; it only serves as the drag's source window and as the
    // selection owner.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    selection_ = Intern("XdndSelection");
    // Owning XdndSelection is what sends the target's request for the dragged data to this client,
    // where Serve answers it.
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    XSync(display_, False);
  }
  // Closing the connection also makes the server destroy the window this client created.
  ~TStandInDragSource() { XCloseDisplay(display_); }

  // The XDND version the window says it takes; 0 when it takes no drops.
  long AwareVersion(Window target) { return Property(target, "XdndAware", XA_ATOM); }

  // If the target names an XdndProxy, the messages go to that proxy window, while message.window
  // still names the target, as XDND requires.
  void Enter(Window target) {
    target_ = target;
    const long proxy = Property(target, "XdndProxy", XA_WINDOW);
    to_ = proxy != 0 ? static_cast<Window>(proxy) : target;
    // XDND version 5 goes in the top byte of data.l[1], and the only type offered is
    // text/uri-list.
    Send("XdndEnter", 5L << 24, 0, static_cast<long>(Intern("text/uri-list")));
  }
  void Position(TPoint screen) {
    // status_ is cleared so that Serve reports an answer to this position only, not to one before
    // it.
    status_ = false;
    // XDND packs the screen point into data.l[2], x in the high 16 bits and y in the low 16; for
    // (130,150) that gives 130*65536+150 = 8519830.
    Send("XdndPosition", 0, (long{screen.X} << 16) | screen.Y, CurrentTime);
  }
  void Drop() { Send("XdndDrop", 0, CurrentTime, 0); }

  // Answers what arrived; true once the target answered the last position or drop.
  bool Serve() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == SelectionRequest) Answer(event.xselectionrequest);
      if (event.type != ClientMessage) continue;
      if (event.xclient.message_type == Intern("XdndStatus")) {
        status_ = true;
        // Bit 0 of data.l[1] in XdndStatus says whether the target would accept a drop at the last
        // position.
        accepted_ = (event.xclient.data.l[1] & 1) != 0;
      } else if (event.xclient.message_type == Intern("XdndFinished")) {
        finished_ = true;
        // In XdndFinished the same bit says whether the drop was actually taken.
        accepted_ = (event.xclient.data.l[1] & 1) != 0;
      }
    }
    // finished_ is never reset, so once a drop has finished, every later call returns true.
    return status_ || finished_;
  }
  bool Finished() const { return finished_; }
  bool Accepted() const { return accepted_; }

 private:
  Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

  long Property(Window window, const char* name, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = 0;
    // Asks for a single 32-bit item of the given type; a missing property, another type or any
    // other count leaves the result at 0.
    if (XGetWindowProperty(display_, window, Intern(name), 0, 1, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1)
      value = *reinterpret_cast<long*>(data);
    if (data != nullptr) XFree(data);
    return value;
  }

  void Send(const char* type, long flags, long third, long fourth) {
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.window = target_;
    message.message_type = Intern(type);
    message.format = 32;
    message.data.l[0] = static_cast<long>(window_);
    message.data.l[1] = flags;
    message.data.l[2] = third;
    message.data.l[3] = fourth;
    // With NoEventMask the event goes to the client that created the window `to_`, whether that is
    // the target or its proxy.
    XSendEvent(display_, to_, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
    XFlush(display_);
  }

  void Answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // The reply starts out with property None, which refuses any requested target except
    // text/uri-list.
    reply.property = None;
    if (request.target == Intern("text/uri-list")) {
      // The uri list is written as 8-bit data into the property the requestor named, and only then
      // is SelectionNotify sent, so the requestor finds the data when it is told.
      XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(uris_.data()),
                      static_cast<int>(uris_.size()));
      reply.property = request.property;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
  }

  Display* display_;
  std::string uris_;
  Window window_ = 0;
  Window target_ = 0;
  Window to_ = 0;
  Atom selection_ = 0;
  bool status_ = false;
  bool finished_ = false;
  bool accepted_ = false;
};

// The tests use the fixture's server_, form_, Pump, Key and Ready; each test returns early without
// checks when Ready() is false.
class DesktopServicesX11 : public vcl::TX11FormTest<> {
 protected:
  // A window of another client with the keyboard focus, recording the keys it gets.
  Window FocusAnotherClient() {
    Display* display = server_.Connection();
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 600, 500, 100, 100, 0, 0, 0);
    // Selecting KeyPressMask lets the test read from this window the key presses it receives as
    // the focused client.
    XSelectInput(display, window, KeyPressMask);
    XMapWindow(display, window);
    // The window must be viewable before XSetInputFocus, which otherwise fails with BadMatch.
    EXPECT_TRUE(Pump([&] { return Viewable(window); }));
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    return window;
  }
};

TEST_F(DesktopServicesX11, HotKeyReachesTheProgramWhileAnotherClientHasTheFocus) {
  if (!Ready()) return;
  const Window other = FocusAnotherClient();
  TZKTGlobalHotKey hotKey(form_);
  int presses = 0;
  hotKey.OnHotKey = [&](vcl::TObject*) { ++presses; };
  hotKey.SetHotKey(vcl::ShortCut('K', {vcl::ssCtrl, vcl::ssAlt}));
  hotKey.SetActive(true);
  ASSERT_TRUE(hotKey.Active());

  // The hot key must fire even though the other client's window holds the focus, so the
  // combination is taken through a grab rather than through focus.
  Key(XK_k, {XK_Control_L, XK_Alt_L});
  EXPECT_TRUE(Pump([&] { return presses == 1; }, 10));
  // With Num Lock on the server sees another modifier state; the grab covers it.
  Key(XK_Num_Lock);
  Key(XK_k, {XK_Control_L, XK_Alt_L});
  EXPECT_TRUE(Pump([&] { return presses == 2; }, 10));
  // Pressed a second time, Num Lock is switched off again, so the presses after this one are made
  // without it.
  Key(XK_Num_Lock);
  // Without Alt the combination is not the hot key: the focused client types it, and only it.
  Key(XK_k, {XK_Control_L});
  Display* display = server_.Connection();
  const KeyCode k = XKeysymToKeycode(display, XK_k);
  int typedK = 0, typedHotKey = 0;
  // Sorts each K press at the other window by whether its state carries Mod1Mask, and returns true
  // once a press without it has arrived.
  const auto readTyped = [&] {
    XEvent typed;
    while (XCheckWindowEvent(display, other, KeyPressMask, &typed))
      if (typed.xkey.keycode == k) ++((typed.xkey.state & Mod1Mask) != 0 ? typedHotKey : typedK);
    return typedK > 0;
  };
  // Only the Ctrl+K press reaches the other window; the two grabbed Ctrl+Alt+K presses before it
  // must not show up there.
  EXPECT_TRUE(Pump(readTyped, 10));
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(typedHotKey, 0) << "the grabbed presses reached the focused client";

  hotKey.SetActive(false);
  Key(XK_k, {XK_Control_L, XK_Alt_L});
  // After deactivation the grab is released, so the same combination now reaches the focused
  // client and is counted as typedHotKey.
  EXPECT_TRUE(Pump([&] { return readTyped() && typedHotKey == 1; }, 10));
  EXPECT_EQ(presses, 2);
}

TEST_F(DesktopServicesX11, HotKeyAnotherClientHoldsIsReportedAndInactive) {
  if (!Ready()) return;
  Display* display = server_.Connection();
  // The test's own connection grabs Ctrl+Mod1+J on the root window first, so the hot key's grab of
  // the same combination must fail.
  XGrabKey(display, XKeysymToKeycode(display, XK_j), ControlMask | Mod1Mask,
           DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
  XSync(display, False);

  TZKTGlobalHotKey hotKey(form_);
  std::vector<String> errors;
  hotKey.OnError = [&](vcl::TObject*, const String& message) { errors.push_back(message); };
  hotKey.SetHotKey(vcl::ShortCut('J', {vcl::ssCtrl, vcl::ssAlt}));
  hotKey.SetActive(true);
  EXPECT_FALSE(hotKey.Active());
  EXPECT_EQ(errors, std::vector<String>{kHotKeyTakenText});

  // Another combination is free.
  hotKey.SetHotKey(vcl::ShortCut('J', {vcl::ssCtrl, vcl::ssShift}));
  hotKey.SetActive(true);
  EXPECT_TRUE(hotKey.Active());
}

TEST_F(DesktopServicesX11, DraggedLocalFileUrisDropDecodedOnTheTarget) {
  if (!Ready()) return;
  form_->Show();
  ASSERT_TRUE(Pump([&] { return Viewable(); }));
  TZKTFMDrop drop(form_);
  std::vector<std::vector<String>> dropped;
  std::vector<TPoint> points;
  drop.OnDropFiles = [&](vcl::TObject*, const std::vector<String>& files, TPoint point) {
    dropped.push_back(files);
    points.push_back(point);
  };
  drop.SetTarget(form_);
  drop.SetActive(true);

  TStandInDragSource source(server_.Name(),
                            "file:///tmp/drop%20here/a%20b.txt\r\nhttp://example.org/c.txt\r\n");
  // The target window advertises XdndAware only after activation, so the test waits until version
  // 5 appears before starting the drag.
  ASSERT_TRUE(Pump([&] { return source.AwareVersion(Surface()) == 5; }, 10));
  source.Enter(Surface());
  // The drag position is the screen point of client (50,40); the handler should get (50,40) back.
  source.Position(form_->ClientToScreen({50, 40}));
  // Serve turns true once XdndStatus answers the position, and accepted shows the target would
  // take the drop.
  ASSERT_TRUE(Pump([&] { return source.Serve(); }, 10));
  EXPECT_TRUE(source.Accepted());
  source.Drop();
  // Waits for XdndFinished; in between, Serve also answers the target's request for the uri list.
  ASSERT_TRUE(Pump([&] { return source.Serve() && source.Finished(); }, 10));
  EXPECT_TRUE(source.Accepted());
  ASSERT_EQ(dropped.size(), 1u);
  // Only the file URI survives, with its %20 escapes decoded; the other URI is not a local file
  // and is left out.
  EXPECT_EQ(dropped[0], std::vector<String>{u"/tmp/drop here/a b.txt"});
  EXPECT_EQ(points[0], TPoint(50, 40));

  // A drag of nothing local is refused and drops nothing.
  TStandInDragSource remote(server_.Name(), "http://example.org/c.txt\r\n");
  remote.Enter(Surface());
  remote.Position(form_->ClientToScreen({50, 40}));
  ASSERT_TRUE(Pump([&] { return remote.Serve(); }, 10));
  // The target already refuses at the position stage, and the drop that follows finishes not
  // accepted without calling OnDropFiles.
  EXPECT_FALSE(remote.Accepted());
  remote.Drop();
  ASSERT_TRUE(Pump([&] { return remote.Serve() && remote.Finished(); }, 10));
  EXPECT_FALSE(remote.Accepted());
  EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(DesktopServicesX11, TheFencerHoldsThePointerUntilEscape) {
  if (!Ready()) return;
  Display* display = server_.Connection();
  // Reads the pointer in root window coordinates, which is the same space that ClientToScreen
  // returns.
  const auto pointer = [&] {
    Window root, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned mask;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                  &mask);
    return TPoint{x, y};
  };
  TZKTMouseFencer fencer(form_);
  // The fence rect is in client coordinates, from (20,20) to (120,100).
  fencer.SetFenceRect(vcl::Rect(20, 20, 120, 100));
  int releases = 0;
  fencer.OnRelease = [&](vcl::TObject*) { ++releases; };
  form_->Show();
  // The fence takes hold once the form is shown, so the test waits until both are true.
  ASSERT_TRUE(Pump([&] { return Viewable() && fencer.Fenced(); }, 10));
  // The test expects the pointer to be held at client (119,99), one less than the rect's right
  // edge 120 and bottom edge 100.
  const TPoint corner = form_->ClientToScreen({119, 99});

  // The move aims 300 right and 200 below that corner, well outside the fence, and the pointer
  // must stop at the corner instead.
  MovePointerTo({corner.X + 300, corner.Y + 200});
  EXPECT_TRUE(Pump([&] { return pointer() == corner; }, 10)) << pointer().X << "," << pointer().Y;
  Key(XK_Escape);
  // Escape releases the fence, and OnRelease fires exactly once.
  EXPECT_TRUE(Pump([&] { return !fencer.Fenced(); }, 10));
  EXPECT_EQ(releases, 1);
  MovePointerTo({corner.X + 300, corner.Y + 200});
  // After the release the same move reaches its target unchanged.
  EXPECT_TRUE(Pump([&] { return pointer() == TPoint{corner.X + 300, corner.Y + 200}; }, 10));
}

}  // namespace
}  // namespace zkt
