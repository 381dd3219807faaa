// The X11 display in this process, on a private virtual X server: real pointer and key events
// reach the form, a click raises it without a window manager, the close request closes it, a
// window region shapes the X window, and the screen's bits per pixel are the visual's depth.

#include "platform/backend/x11/x11_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ui/hint_window.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace vcl {
namespace {

class X11Backend : public TX11FormTest<> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    // Nothing is shown when the fixture is not ready; otherwise each test starts only once the
    // form's X window is viewable, so queries and fake events below find it mapped.
    if (!Ready()) return;
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Viewable(); }));
  }
};

TEST_F(X11Backend, TheXWindowLiesAtTheFormsBounds) {
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(server_.Connection(), Surface(), &a));
  // The form's bounds (100, 80, 400, 300) reach the X window unchanged, and an ordinary form is
  // left to the window manager, unlike the borderless stay-on-top one below.
  EXPECT_EQ(Bounds(a.x, a.y, a.width, a.height), Bounds(100, 80, 400, 300));
  EXPECT_FALSE(a.override_redirect);
}

TEST_F(X11Backend, BorderlessStayOnTopWindowsBypassTheWindowManager) {
  TForm splash(&session_->ApplicationObject());
  splash.SetBorderStyle(bsNone);
  splash.SetFormStyle(fsStayOnTop);
  splash.SetBounds(500, 400, 200, 100);
  splash.Show();
  XWindowAttributes a{};
  ASSERT_TRUE(Pump([&] {
    // The surface may still be 0 before the backend creates it, so it is checked before asking the
    // server.
    const Window surface = session_->Backend().SurfaceOf(splash.Handle());
    return surface && XGetWindowAttributes(server_.Connection(), surface, &a) &&
           a.map_state == IsViewable;
  }));
  // Borderless and stay-on-top together give override_redirect, so a window manager would neither
  // place nor decorate the splash.
  EXPECT_TRUE(a.override_redirect);
}

TEST_F(X11Backend, PointerEventsReachTheFormAtClientCoordinates) {
  std::vector<TPoint> downs;
  int wheel = 0;
  form_->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button == mbRight) downs.push_back({x, y});
  };
  form_->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    wheel += delta;
    handled = true;
  };
  // The target is client point (30, 40) turned to screen coordinates, so the form must turn the
  // event back to exactly (30, 40).
  const TPoint target = form_->ClientToScreen({30, 40});
  MovePointerTo(target);
  Display* display = server_.Connection();
  // Button 3 is the right button, the only one the handler records; a press and release of button
  // 5 is one wheel notch.
  XTestFakeButtonEvent(display, 3, True, CurrentTime);
  XTestFakeButtonEvent(display, 3, False, CurrentTime);
  XTestFakeButtonEvent(display, 5, True, CurrentTime);  // one notch towards the user
  XTestFakeButtonEvent(display, 5, False, CurrentTime);
  // Waits for both kinds, as the faked events reach the form only through the message loop.
  ASSERT_TRUE(Pump([&] { return !downs.empty() && wheel != 0; }));
  EXPECT_EQ(downs.front(), (TPoint{30, 40}));
  EXPECT_EQ(wheel, -WHEEL_DELTA);
}

TEST_F(X11Backend, LeavingTheWindowStraightForTheDesktopEndsTheHover) {
  TApplication& application = session_->ApplicationObject();
  MovePointerTo(form_->ClientToScreen({30, 40}));
  // The hover is established first, so that the wait below sees the hovered control change to
  // none.
  ASSERT_TRUE(Pump([&] { return application.MouseControl() == form_; }));
  // One jump to the bare desktop: no motion inside the window tells of it, only the leave.
  MovePointerTo({20, 20});
  EXPECT_TRUE(Pump([&] { return application.MouseControl() == nullptr; }));
}

TEST_F(X11Backend, AClickOnAnyPartRaisesTheWindowWithoutAWindowManager) {
  Display* display = server_.Connection();
  // Whether `upper` stands above `lower` among the root's children, which come bottom first.
  const auto above = [&](Window upper, Window lower) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    const std::vector<Window> order(children, children + count);
    if (children) XFree(children);
    const auto upperAt = std::ranges::find(order, upper);
    // True when upper is a child of the root and lower is not found after it; this also holds when
    // lower is not a child at all.
    return upperAt != order.end() && std::find(upperAt, order.end(), lower) == order.end();
  };
  const auto click = [&](TPoint screen) {
    // A screen of -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Flushes so the faked events leave Xlib's buffer before the loop waits for their effect.
    XFlush(display);
  };
  TForm other(&session_->ApplicationObject());
  other.SetBounds(300, 200, 400, 300);
  other.Show();
  TX11Backend& backend = session_->Backend();
  ASSERT_TRUE(Pump([&] { return Viewable(backend.SurfaceOf(other.Handle())); }));
  // A hint shown once stays in front of the program's windows while hidden.
  THintWindow hint(&session_->ApplicationObject());
  hint.ActivateHint(Bounds(800, 50, 80, 20), u"tip");
  ASSERT_TRUE(Pump([&] { return Viewable(backend.SurfaceOf(hint.Handle())); }));
  // After ReleaseHandle the hint's X window must be unmapped before any click, so the raises below
  // happen with a hidden window still in the stack.
  hint.ReleaseHandle();
  ASSERT_TRUE(Pump([&] { return !Viewable(backend.SurfaceOf(hint.Handle())); }));
  // A stay-on-top window the server shows stays in front of the window clicked.
  TForm splash(&session_->ApplicationObject());
  splash.SetBorderStyle(bsNone);
  splash.SetFormStyle(fsStayOnTop);
  splash.SetBounds(120, 340, 100, 30);
  splash.Show();
  ASSERT_TRUE(Pump([&] { return Viewable(backend.SurfaceOf(splash.Handle())); }));

  const Window formSurface = Surface();
  const Window otherSurface = backend.SurfaceOf(other.Handle());
  const Window splashSurface = backend.SurfaceOf(splash.Handle());
  struct TPart {
    const char* What;
    TPoint At;
  };
  // The form must be raised both by a click in its client area and by one on its caption, each
  // time from below `other`.
  for (const TPart& part : {TPart{"client area", form_->ClientToScreen({20, 100})},
                            TPart{"caption", {form_->Left() + 60, form_->Top() + 10}}}) {
    SCOPED_TRACE(part.What);
    // (600, 450) lies inside `other` (300..700, 200..500) but right of the form, whose right edge
    // is 100 + 400 = 500, so this click raises `other` over the form.
    click({600, 450});
    ASSERT_TRUE(Pump([&] { return above(otherSurface, formSurface); }));
    click(part.At);
    // With no window manager running, the program itself must restack the clicked form and make it
    // the active window.
    ASSERT_TRUE(Pump([&] { return above(formSurface, otherSurface); }));
    EXPECT_EQ(session_->Windows().ActiveWindow(), form_->Handle());
    // Raising the form must not lift it above the stay-on-top splash.
    EXPECT_TRUE(above(splashSurface, formSurface));
  }
}

TEST_F(X11Backend, KeysArriveAsKeyCodesAndCharacters) {
  std::vector<uint16_t> keys;
  std::u16string typed;
  form_->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { keys.push_back(key); };
  form_->OnKeyPress = [&](TObject*, char16_t& key) { typed += key; };
  MovePointerTo(form_->ClientToScreen({10, 10}));
  Display* display = server_.Connection();
  for (const KeySym keySym : {XK_q, XK_Return}) {
    const KeyCode code = XKeysymToKeycode(display, keySym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  ASSERT_TRUE(Pump([&] { return typed.size() == 2; }));
  EXPECT_EQ(typed, u"q\r");
  // Key-down reports the virtual key, upper-case 'Q', while the character message carries the
  // typed lower-case 'q'; Return gives VK_RETURN and a carriage return.
  EXPECT_EQ(keys, (std::vector<uint16_t>{'Q', VK_RETURN}));
}

TEST_F(X11Backend, TheCloseRequestClosesTheForm) {
  bool closed = false;
  form_->OnClose = [&](TObject*, TCloseAction& action) {
    closed = true;
    // caHide ends the close by hiding, which the wait below observes as the X window no longer
    // being viewable.
    action = caHide;
  };
  // Builds the WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, as a window manager sends it
  // when the user closes a window.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = Surface();
  event.xclient.message_type = XInternAtom(server_.Connection(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(server_.Connection(), "WM_DELETE_WINDOW", False));
  XSendEvent(server_.Connection(), Surface(), False, NoEventMask, &event);
  ASSERT_TRUE(Pump([&] { return closed && !Viewable(); }));
}

TEST_F(X11Backend, AMinimizedFormAsksTheWindowManagerToIconifyIt) {
  Display* display = server_.Connection();
  // The test's connection plays the window manager, which hears iconify requests on the root.
  XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
  XSync(display, False);
  TWindowSystem& windows = session_->Windows();
  const TWindow& window = *windows.Find(form_->Handle());
  // Minimizing through the style bits must make the backend send the iconify request to the root.
  windows.SetStyle(form_->Handle(), window.Style() | WS_MINIMIZE, window.ExStyle());
  const Atom changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
  long requested = 0;
  ASSERT_TRUE(Pump([&] {
    XEvent event;
    // Drains the client messages queued for the test's connection, keeping the state from the last
    // WM_CHANGE_STATE aimed at the form's window.
    while (XCheckTypedEvent(display, ClientMessage, &event))
      if (event.xclient.message_type == changeState && event.xclient.window == Surface())
        requested = event.xclient.data.l[0];
    return requested != 0;
  }));
  // The request carries IconicState as its first datum.
  EXPECT_EQ(requested, IconicState);
}

TEST_F(X11Backend, TheWindowRegionShapesTheXWindow) {
  // A band 400 wide across the top joined with a column 150 wide below it, giving an L shape.
  form_->SetWindowRegion(
      TRegion::Combine(TRegion(Rect(0, 0, 400, 20)), TRegion(Rect(0, 20, 150, 300)), RGN_OR));
  std::vector<TRect> shape;
  ASSERT_TRUE(Pump([&] {
    int count = 0;
    int ordering = 0;
    XRectangle* rects =
        XShapeGetRectangles(server_.Connection(), Surface(), ShapeBounding, &count, &ordering);
    shape.clear();
    for (int i = 0; i < count; ++i)
      shape.push_back(Bounds(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    if (rects) XFree(rects);
    // The server reports the union as two rectangles once the shape has arrived; earlier polls may
    // still see the old shape.
    return shape.size() == 2;
  }));
  EXPECT_EQ(shape, (std::vector<TRect>{Rect(0, 0, 400, 20), Rect(0, 20, 150, 300)}));
  // No region removes the shape, leaving one rectangle the size of the whole 400 by 300 window.
  form_->SetWindowRegion(std::nullopt);
  ASSERT_TRUE(Pump([&] {
    int count = 0;
    int ordering = 0;
    XRectangle* rects =
        XShapeGetRectangles(server_.Connection(), Surface(), ShapeBounding, &count, &ordering);
    const bool whole = count == 1 && rects[0].width == 400 && rects[0].height == 300;
    if (rects) XFree(rects);
    return whole;
  }));
}

TEST_F(X11Backend, MovesAndIconifyingByOthersComeBackToTheForm) {
  Display* display = server_.Connection();
  // The test's connection plays the window manager.
  XMoveResizeWindow(display, Surface(), 150, 120, 420, 310);
  ASSERT_TRUE(Pump([&] { return form_->BoundsRect() == Bounds(150, 120, 420, 310); }));

  // From now on it redirects the root's children, as a window manager does.
  XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
  XUnmapWindow(display, Surface());
  // An unmap by another client counts as iconifying the form.
  ASSERT_TRUE(Pump([&] { return form_->WindowState() == wsMinimized; }));
  XMapWindow(display, Surface());
  // Mapping it again restores the normal state, and the bounds from the earlier move survive the
  // round trip.
  ASSERT_TRUE(Pump([&] { return form_->WindowState() == wsNormal; }));
  ASSERT_TRUE(Pump([&] { return Viewable(); }));
  EXPECT_EQ(form_->BoundsRect(), Bounds(150, 120, 420, 310));
}

TEST_F(X11Backend, TheClipboardIsTheClipboardSelection) {
  Display* display = server_.Connection();
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  EXPECT_TRUE(session_->Backend().SetClipboardText(u"caf\u00e9"));
  // Setting the text makes this program the CLIPBOARD owner, and the owner reads its own text
  // back.
  EXPECT_NE(XGetSelectionOwner(display, clipboard), Window{0});
  EXPECT_EQ(session_->Backend().ClipboardText(), u"caf\u00e9");
  // Another client takes the selection: ours is gone, and its silence ends the wait.
  const Window other =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, clipboard, other, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(Pump([&] { return session_->Backend().ClipboardText() == u""; }));
  // Removes the window created to take the selection.
  XDestroyWindow(display, other);
}

TEST(X11Screen, BitsPerPixelFollowTheVisualsDepth) {
  ZKT_REQUIRE_XVFB();
  // A separate server and session for each depth, so the screen reports the depth of the visual
  // that server was started with.
  for (const int depth : {16, 24}) {
    SCOPED_TRACE(depth);
    TVirtualXServer server(640, 480, depth);
    ASSERT_NE(server.Connection(), nullptr) << "Xvfb did not accept connections";
    TX11Session session(server.Name().c_str());
    EXPECT_EQ(Screen->BitsPerPixel(), depth);
  }
}

TEST_F(X11Backend, TheFenceHoldsThePointerUntilReleasedAndAWarpMovesIt) {
  Display* display = server_.Connection();
  const auto pointer = [&] {
    Window root, child;
    int x = 0, y = 0, wx, wy;
    unsigned mask;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &mask);
    return TPoint{x, y};
  };
  TX11Backend& backend = session_->Backend();
  // The warp is checked by asking the server where the pointer is, not by trusting the backend.
  backend.WarpPointer({150, 120});
  ASSERT_TRUE(Pump([&] { return pointer() == TPoint{150, 120}; }));

  const TRect fence = Rect(120, 100, 220, 160);
  ASSERT_TRUE(backend.ConfinePointer(fence));
  EXPECT_EQ(backend.PointerConfinement(), fence);
  // The user's moves stop at the fence; the form still receives them.
  int moves = 0;
  // Counting moves shows the fenced motion still reaches the form, and gives the wait something to
  // end on.
  form_->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
  XTestFakeMotionEvent(display, -1, 600, 500, CurrentTime);
  XFlush(display);
  ASSERT_TRUE(Pump([&] { return moves > 0; }));
  // A move to (600, 500) stops at (219, 159): the right and bottom edges, 220 and 160, lie just
  // outside the fence.
  EXPECT_EQ(pointer(), (TPoint{219, 159}));
  XTestFakeMotionEvent(display, -1, 5, 5, CurrentTime);
  // A move to (5, 5) stops at the fence's top-left corner, which lies inside it.
  ASSERT_TRUE(Pump([&] { return pointer() == TPoint{120, 100}; }));

  ASSERT_TRUE(backend.ConfinePointer(std::nullopt));
  EXPECT_EQ(backend.PointerConfinement(), std::nullopt);
  XTestFakeMotionEvent(display, -1, 600, 500, CurrentTime);
  // Once the fence is released, the same move reaches (600, 500) unhindered.
  ASSERT_TRUE(Pump([&] { return pointer() == TPoint{600, 500}; }));
}

}  // namespace
}  // namespace vcl
