// Docking on a private X server: the float window is a top-level X window of its own,
// transient for its form's window, and the dock drag's outline follows real pointer motion.

#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/docking.h"
#include "platform/ui/docking_float.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_system.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/Xatom.h>

namespace vcl {
namespace {

class TDockTool : public TGraphicControl, public TDockClient {
 public:
  explicit TDockTool(TComponent* owner)
      : TGraphicControl(owner), TDockClient(static_cast<TControl&>(*this)) {}

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(clNavy);
    Canvas()->FillRect(ClientRect());
  }
};

class TDockPanel : public TCustomControl {
 public:
  explicit TDockPanel(TComponent* owner) : TCustomControl(owner) {}
};

class DockingOnX11 : public TX11FormTest<> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    site_ = new TDockPanel(form_);
    site_->SetParent(form_);
    site_->SetBounds(200, 20, 150, 150);
    site_->SetDockSite(true);
    tool_ = new TDockTool(form_);
    tool_->SetParent(form_);
    tool_->SetBounds(20, 20, 40, 20);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Viewable(); }));
  }

  // Where the X server has the window's top-left on the screen.
  TPoint OnScreen(Window window) {
    int x = 0;
    int y = 0;
    Window child = 0;
    Display* display = server_.Connection();
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
  }

  // The outline's X window while a drag shows it, else 0.
  Window OutlineSurface() {
    for (TWindow* w : TWindowSystem::Current().TopLevels())
      if ((w->ExStyle() & WS_EX_TRANSPARENT) && w->Visible())
        return session_->Backend().SurfaceOf(w->Handle());
    return 0;
  }

  TDockPanel* site_ = nullptr;
  TDockTool* tool_ = nullptr;
};

TEST_F(DockingOnX11, TheFloatWindowIsATopLevelOfItsOwnTransientForItsForm) {
  tool_->SetFloatCaption(u"Tools");
  tool_->ManualFloat({600, 400});
  Window floating = 0;
  ASSERT_TRUE(Pump([&] {
    floating = session_->Backend().SurfaceOf(tool_->FloatWindow()->Handle());
    return Viewable(floating);
  }));
  Display* display = server_.Connection();
  EXPECT_NE(floating, Surface());
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  ASSERT_TRUE(XQueryTree(display, floating, &root, &parent, &children, &count));
  if (children) XFree(children);
  EXPECT_EQ(parent, root);
  Window owner = 0;
  ASSERT_TRUE(XGetTransientForHint(display, floating, &owner));
  EXPECT_EQ(owner, Surface());

  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, floating, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0, 1,
                     False, XA_ATOM, &type, &format, &items, &after, &data);
  ASSERT_EQ(items, 1u);
  EXPECT_EQ(*reinterpret_cast<Atom*>(data),
            XInternAtom(display, "_NET_WM_WINDOW_TYPE_UTILITY", False));
  XFree(data);
}

// A timer steps through the drag, since the drag's own loop runs while the pointer moves: each
// step waits until the outline's X window stands where the pointer put it.
TEST_F(DockingOnX11, TheOutlineFollowsRealPointerMotion) {
  const TPoint press = tool_->ClientToScreen({10, 10});
  const std::vector<TPoint> stops = {{press.X + 150, press.Y + 200},
                                     {press.X + 260, press.Y + 240},
                                     site_->ClientToScreen({60, 60})};
  std::vector<TPoint> outlineAt;
  size_t step = 0;
  bool released = false;
  TTimer timer(nullptr);
  timer.SetInterval(30);
  timer.OnTimer = [&](TObject*) {
    if (released) return;
    if (step == 0) {
      MovePointerTo(press);
      ButtonDown();
      MovePointerTo({press.X + 12, press.Y});
    } else {
      const Window outline = OutlineSurface();
      if (!outline) return;
      if (step > 1) {
        const TPoint expected{stops[step - 2].X - 10, stops[step - 2].Y - 10};
        if (OnScreen(outline) != expected) return;
        outlineAt.push_back(OnScreen(outline));
      }
      if (step - 1 == stops.size()) {
        ButtonUp();
        released = true;
        return;
      }
      MovePointerTo(stops[step - 1]);
    }
    ++step;
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(Pump([&] { return released && tool_->Parent() == site_; }));
  ASSERT_EQ(outlineAt.size(), stops.size());
  EXPECT_EQ(tool_->BoundsRect(), Bounds(50, 50, 40, 20));
  EXPECT_EQ(OutlineSurface(), 0u);
}

}  // namespace
}  // namespace vcl
