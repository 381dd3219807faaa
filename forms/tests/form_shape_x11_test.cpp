// A shaped form on a private virtual X server: the X window's bounding shape is the form
// shape's outline, a click outside the outline reaches the window below, and the form moves
// with a left drag on its empty client area but not with a right one. A form's shadow stays
// right below the form while its frame is dragged and lets clicks through; while a compositing
// manager runs it is a window with alpha, else an opaque one.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/zkt_application.h"
#include "forms/zkt_form_shadow.h"
#include "forms/zkt_form_shape.h"
#include "platform/graphics/system_colors.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace vcl {
namespace {

class X11FormShape : public TX11FormTest<zkt::TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    form_->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++formDowns_; };
    shape_ = new zkt::TZKTFormShape(form_);
    shape_->Region()->SetShape(zkt::rsElliptic);
    form_->Show();
    shape_->HookWindow();
    shape_->ReRegion();
    ASSERT_TRUE(shape_->WindowRegion().has_value());
    ASSERT_TRUE(Pump([&] { return Viewable(Surface()); }));
  }

  // The X window's bounding shape as the server keeps it.
  TRegion XShape() {
    int count = 0;
    int ordering = 0;
    XRectangle* rects =
        XShapeGetRectangles(server_.Connection(), Surface(), ShapeBounding, &count, &ordering);
    TRegion shape;
    for (int i = 0; i < count; ++i)
      shape = TRegion::Combine(
          shape, TRegion(Bounds(rects[i].x, rects[i].y, rects[i].width, rects[i].height)), RGN_OR);
    if (rects) XFree(rects);
    return shape;
  }

  void Button(unsigned button, TPoint from, TPoint to) {
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, from.X, from.Y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    // A few steps, as a hand moves.
    for (int i = 1; i <= 4; ++i)
      XTestFakeMotionEvent(display, -1, from.X + (to.X - from.X) * i / 4,
                           from.Y + (to.Y - from.Y) * i / 4, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
  }

  zkt::TZKTFormShape* shape_ = nullptr;
  int formDowns_ = 0;
};

TEST_F(X11FormShape, TheXWindowIsShapedLikeTheOutline) {
  const TRegion window(Rect(0, 0, form_->Width(), form_->Height()));
  const auto within = [&](const TRegion& r) { return TRegion::Combine(r, window, RGN_AND); };
  const TRegion expected = within(*shape_->WindowRegion());
  ASSERT_TRUE(Pump([&] { return within(XShape()) == expected; }));
  // The client area's corner is cut off, its centre and the title bar are kept.
  const TPoint corner = form_->ClientToScreen({2, form_->ClientHeight() - 2});
  EXPECT_FALSE(expected.PtInRegion(corner.X - form_->Left(), corner.Y - form_->Top()));
  EXPECT_TRUE(expected.PtInRegion(form_->Width() / 2, form_->Height() / 2));
  EXPECT_TRUE(expected.PtInRegion(form_->Width() / 2, 3));

  // A new outline reaches the server too.
  shape_->Region()->SetShape(zkt::rsDiamond);
  const TRegion diamond = within(*shape_->WindowRegion());
  ASSERT_NE(diamond, expected);
  EXPECT_TRUE(Pump([&] { return within(XShape()) == diamond; }));
}

TEST_F(X11FormShape, AClickOutsideTheOutlineReachesTheWindowBelow) {
  Display* display = server_.Connection();
  const Window below = XCreateSimpleWindow(display, DefaultRootWindow(display), form_->Left(),
                                           form_->Top(), 400, 300, 0, 0, 0xFFFFFF);
  XSelectInput(display, below, ButtonPressMask);
  XMapWindow(display, below);
  XLowerWindow(display, below);
  ASSERT_TRUE(Pump([&] { return Viewable(below) && XShape() != TRegion(); }));
  int belowDowns = 0;
  const auto countBelow = [&] {
    XEvent event;
    while (XCheckWindowEvent(display, below, ButtonPressMask, &event)) ++belowDowns;
  };
  const auto click = [&](TPoint client) {
    const TPoint p = form_->ClientToScreen(client);
    Button(1, p, p);
  };
  // Presses inside stay the form's own here, not the title bar's.
  shape_->SetFormDragable(false);
  click({2, form_->ClientHeight() - 2});  // the cut-off corner
  ASSERT_TRUE(Pump([&] {
    countBelow();
    return belowDowns == 1;
  }));
  EXPECT_EQ(formDowns_, 0);
  click({form_->ClientWidth() / 2, form_->ClientHeight() / 2});
  ASSERT_TRUE(Pump([&] { return formDowns_ == 1; }));
  countBelow();
  EXPECT_EQ(belowDowns, 1);
  XDestroyWindow(display, below);
  XSync(display, False);
}

TEST_F(X11FormShape, ALeftDragOnEmptyClientAreaMovesTheFormARightDragNot) {
  const TPoint centre =
      form_->ClientToScreen({form_->ClientWidth() / 2, form_->ClientHeight() / 2});
  Button(1, centre, {centre.X + 40, centre.Y + 30});
  ASSERT_TRUE(Pump([&] { return form_->Left() == 140 && form_->Top() == 110; }));
  XWindowAttributes a;
  ASSERT_TRUE(Pump([&] {
    return XGetWindowAttributes(server_.Connection(), Surface(), &a) && a.x == 140 && a.y == 110;
  }));

  const TPoint moved = form_->ClientToScreen({form_->ClientWidth() / 2, form_->ClientHeight() / 2});
  Button(3, moved, {moved.X + 50, moved.Y + 40});
  // A right press on the title bar's stand-in may open the window menu: Escape closes it.
  Key(XK_Escape);
  // Let the loop see every event, then some more time for a move that should not come.
  int rounds = 0;
  Pump([&] { return ++rounds == 25; });
  EXPECT_EQ(form_->Left(), 140);
  EXPECT_EQ(form_->Top(), 110);
  EXPECT_EQ(formDowns_, 0);  // the empty client area stood for the title bar throughout
}

class X11FormShadow : public TX11FormTest<zkt::TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    shadow_ = new zkt::TZKTFormShadow(form_);
    form_->Show();
    shadow_->HookWindow();
    ASSERT_NE(shadow_->ShadowWindow(), 0u);
    ASSERT_TRUE(Pump([&] { return Viewable(Surface()) && Viewable(ShadowSurface()); }));
  }

  Window ShadowSurface() { return session_->Backend().SurfaceOf(shadow_->ShadowWindow()); }

  // A left drag from one screen point to another in a few steps.
  void Button(TPoint from, TPoint to) {
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, from.X, from.Y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    for (int i = 1; i <= 4; ++i)
      XTestFakeMotionEvent(display, -1, from.X + (to.X - from.X) * i / 4,
                           from.Y + (to.Y - from.Y) * i / 4, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  }

  // Where the X server has the shadow's window.
  TRect ShadowOnServer() {
    XWindowAttributes a;
    if (!XGetWindowAttributes(server_.Connection(), ShadowSurface(), &a)) return {};
    return Bounds(a.x, a.y, a.width, a.height);
  }

  // The shadow's window comes right below the form's in the server's stack.
  bool ShadowRightBelowTheForm() {
    const std::vector<unsigned long> stack = server_.StackingOrder();  // bottom first
    for (size_t i = 0; i + 1 < stack.size(); ++i)
      if (stack[i] == ShadowSurface()) return stack[i + 1] == Surface();
    return false;
  }

  zkt::TZKTFormShadow* shadow_ = nullptr;
};

TEST_F(X11FormShadow, TheShadowStaysBelowItsFormDuringAFrameDrag) {
  EXPECT_TRUE(Pump([&] { return ShadowRightBelowTheForm(); }));
  EXPECT_TRUE(Pump([&] { return ShadowOnServer() == shadow_->ShadowBounds(); }));
  // The drag runs in the frame's own loop: each move of the form notes, once the shadow has
  // had it too, where the server has the shadow then.
  struct Sample {
    TRect form;
    TRect shadow;
    bool below;
  };
  std::vector<Sample> samples;
  form_->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    next(m);
    if (m.Msg != WM_MOVE) return;
    XSync(server_.Connection(), False);
    samples.push_back({form_->BoundsRect(), ShadowOnServer(), ShadowRightBelowTheForm()});
  });
  const TPoint grip{form_->Left() + 150, form_->Top() + 10};  // the title bar
  Button(grip, {grip.X + 60, grip.Y + 40});
  ASSERT_TRUE(Pump([&] { return form_->Left() == 160 && form_->Top() == 120; }));
  ASSERT_GE(samples.size(), 2u);
  for (const Sample& sample : samples) {
    const TRect& f = sample.form;
    EXPECT_EQ(sample.shadow, Rect(f.Left - 4, f.Top - 4, f.Right + 12, f.Bottom + 12));
    EXPECT_TRUE(sample.below);
  }
}

TEST_F(X11FormShadow, AClickOnTheShadowReachesTheWindowBehind) {
  Display* display = server_.Connection();
  const Window below =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 700, 600, 0, 0, 0xFFFFFF);
  XSelectInput(display, below, ButtonPressMask);
  XMapWindow(display, below);
  XLowerWindow(display, below);
  ASSERT_TRUE(Pump([&] { return Viewable(below) && ShadowRightBelowTheForm(); }));
  const TRect band = shadow_->ShadowBounds();
  const TPoint onBand{band.Right - 3, (band.Top + band.Bottom) / 2};
  XTestFakeMotionEvent(display, -1, onBand.X, onBand.Y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  int belowDowns = 0;
  EXPECT_TRUE(Pump([&] {
    XEvent event;
    while (XCheckWindowEvent(display, below, ButtonPressMask, &event)) ++belowDowns;
    return belowDowns == 1;
  }));
  XDestroyWindow(display, below);
  XSync(display, False);
}

// A stand-in compositing manager: it only holds the screen's manager selection.
class TCompositorStandIn {
 public:
  explicit TCompositorStandIn(Display* display)
      : display_(display),
        window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
        selection_(XInternAtom(display, "_NET_WM_CM_S0", False)) {
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    XSync(display_, False);
  }
  ~TCompositorStandIn() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
  }
  TCompositorStandIn(const TCompositorStandIn&) = delete;
  TCompositorStandIn& operator=(const TCompositorStandIn&) = delete;

 private:
  Display* display_;
  Window window_;
  Atom selection_;
};

TEST_F(X11FormShadow, SeeThroughWhileACompositorRunsElseOpaque) {
  Display* display = server_.Connection();
  shadow_->SetOffset(0);
  shadow_->SetShadowSize(3);
  shadow_->SetSoftness(2);
  shadow_->SetOpacity(60);
  shadow_->SetColor(RGB(200, 100, 0));
  const auto depth = [&] {
    XWindowAttributes a;
    return XGetWindowAttributes(display, ShadowSurface(), &a) ? a.depth : 0;
  };
  // The three pixels of the band left of the form, half-way down, from the outer edge in.
  const auto leftBand = [&] {
    std::vector<unsigned long> pixels;
    const int y = shadow_->ShadowBounds().Height() / 2;
    XImage* image = XGetImage(display, ShadowSurface(), 0, y, 3, 1, AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int x = 0; x < 3; ++x) pixels.push_back(XGetPixel(image, x, 0));
    XDestroyImage(image);
    return pixels;
  };
  const auto showAgain = [&] {
    form_->Hide();
    ASSERT_TRUE(Pump([&] { return !Viewable(ShadowSurface()); }));
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Viewable(ShadowSurface()); }));
  };
  // Colour over the desktop at 20, 40 and 60 percent, without alpha.
  const TColor desktop = ColorToRGB(clBackground);
  const auto shade = [&](int percent) {
    const auto mix = [&](int over, int under) {
      return static_cast<unsigned long>((over * percent + under * (100 - percent)) / 100);
    };
    return mix(200, GetRValue(desktop)) << 16 | mix(100, GetGValue(desktop)) << 8 |
           mix(0, GetBValue(desktop));
  };
  const std::vector<unsigned long> opaque = {shade(20), shade(40), shade(60)};
  ASSERT_TRUE(Pump([&] { return depth() == 24 && leftBand() == opaque; }));
  {
    const TCompositorStandIn compositor(display);
    showAgain();
    // Alpha 51, 102 and 153 in the top byte; red and green times alpha / 255.
    const std::vector<unsigned long> seeThrough = {0x33281400, 0x66502800, 0x99783C00};
    EXPECT_TRUE(Pump([&] { return depth() == 32 && leftBand() == seeThrough; }));
    EXPECT_TRUE(Pump([&] { return ShadowRightBelowTheForm(); }));
  }
  showAgain();
  EXPECT_TRUE(Pump([&] { return depth() == 24 && leftBand() == opaque; }));
}

}  // namespace
}  // namespace vcl
