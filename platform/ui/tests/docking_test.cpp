// Dock drags by injected input on the virtual clock: cancelled, docked, floated and docked
// back, with the events in order; the outline; and handlers that free what the drag holds.

#include "platform/ui/docking.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/docking_float.h"
#include "platform/ui/docking_outline.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_system.h"

namespace vcl::testing {
namespace {

class TDockGraphic : public TTestGraphic, public TDockClient {
 public:
  TDockGraphic(TComponent* owner, TWinControl* parent, const TRect& bounds)
      : TTestGraphic(owner, parent, bounds), TDockClient(static_cast<TControl&>(*this)) {}
};

class TDockButton : public TTestButton, public TDockClient {
 public:
  TDockButton(TComponent* owner, TWinControl* parent, const TRect& bounds)
      : TTestButton(owner, parent, bounds), TDockClient(static_cast<TControl&>(*this)) {}
};

// A form at (100, 100), 400 x 300, with two dock sites A at (10, 10) and B at (200, 10), both
// 150 x 150, and a control 40 x 20 at (5, 5) on A: its top-left on screen is (115, 115).
class DockingTest : public UiTest {
 protected:
  DockingTest() {
    form_ = ShowForm(Bounds(100, 100, 400, 300));
    a_ = MakeSite(u"A", Bounds(10, 10, 150, 150));
    b_ = MakeSite(u"B", Bounds(200, 10, 150, 150));
    control_ = new TDockGraphic(form_, a_, Bounds(5, 5, 40, 20));
    control_->SetName(u"Tool");
    control_->OnStartDock = [this](TObject*, TDragDockObject*) { log_.push_back("start"); };
    control_->OnFloat = [this](TObject*) { log_.push_back("float"); };
    control_->OnEndDock = [this](TObject*, TObject* target, int x, int y) {
      const std::string name = !target ? "none"
                               : dynamic_cast<TDockFloatForm*>(target)
                                   ? "float"
                                   : StringToUtf8(static_cast<TComponent*>(target)->Name());
      log_.push_back("end:" + name + "@" + std::to_string(x) + "," + std::to_string(y));
    };
    Pump();
  }

  TTestPanel* MakeSite(const String& name, const TRect& bounds) {
    auto* site = new TTestPanel(form_, form_, bounds);
    site->SetName(name);
    site->SetDockSite(true);
    const std::string tag = StringToUtf8(name);
    site->OnDockOver = [this, tag](TObject*, TDragDockObject*, int, int, TDragState state, bool&) {
      static const char* const kStates[] = {"enter", "leave", "move"};
      log_.push_back(tag + ":" + kStates[state]);
    };
    site->OnDockDrop = [this, tag](TObject*, TDragDockObject* source, int, int) {
      log_.push_back(tag + ":drop");
      dropped_ = source->Control;
    };
    return site;
  }

  // Presses on the control at (120, 120), moves past the threshold and then to `to`.
  void DragTo(TPoint to) {
    Input().MouseMove(120, 120);
    Input().MouseDown();
    Input().MouseMove(126, 120);
    Input().MouseMove(to.X, to.Y);
  }

  void DoubleClickFloatCaption() {
    TDockFloatForm* window = control_->FloatWindow();
    ASSERT_NE(window, nullptr);
    const TPoint caption{window->Left() + window->Width() / 2,
                         (window->Top() + window->ClientOrigin().Y) / 2};
    Input().Click(caption.X, caption.Y);
    Input().Click(caption.X, caption.Y);
    Pump();
  }

  // The outline's window while it is shown, else 0.
  HWND Outline() {
    for (TWindow* w : session_.Windows().TopLevels())
      if ((w->ExStyle() & WS_EX_TRANSPARENT) && w->Visible()) return w->Handle();
    return 0;
  }

  TForm* form_ = nullptr;
  TTestPanel* a_ = nullptr;
  TTestPanel* b_ = nullptr;
  TDockGraphic* control_ = nullptr;
  std::vector<std::string> log_;
  TControl* dropped_ = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(DockingTest, ADragIsCancelledDockedFloatedAndDockedBackWithItsEventsInOrder) {
  control_->SetFloatCaption(u"Tools");

  // Escape: the control stays where it was, and nothing is left of the drag.
  DragTo({320, 150});
  Input().Key(VK_ESCAPE);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log_, (Log{"start", "A:enter", "A:leave", "B:enter", "B:leave", "end:none@5,5"}));
  EXPECT_EQ(control_->Parent(), a_);
  EXPECT_EQ(control_->BoundsRect(), Bounds(5, 5, 40, 20));
  EXPECT_EQ(Outline(), 0u);
  EXPECT_EQ(session_.Windows().Capture(), 0u);
  EXPECT_EQ(control_->FloatWindow(), nullptr);

  // Let go over B: the control lies where the outline was, the press 5 pixels into it.
  log_.clear();
  DragTo({320, 150});
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log_,
            (Log{"start", "A:enter", "A:leave", "B:enter", "B:move", "B:drop", "end:B@15,35"}));
  EXPECT_EQ(control_->Parent(), b_);
  EXPECT_EQ(control_->BoundsRect(), Bounds(15, 35, 40, 20));
  EXPECT_EQ(dropped_, control_);
  EXPECT_FALSE(control_->Floating());

  // Let go over no site: it floats in a window of its own that belongs to the form.
  log_.clear();
  Input().MouseMove(320, 150);
  Input().MouseDown();
  Input().MouseMove(320, 157);
  Input().MouseMove(300, 300);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log_, (Log{"start", "B:enter", "B:leave", "float", "end:float@0,0"}));
  ASSERT_TRUE(control_->Floating());
  TDockFloatForm* window = control_->FloatWindow();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Owner(), form_);
  EXPECT_EQ(window->Caption(), u"Tools");
  EXPECT_EQ(window->ClientOrigin(), (TPoint{295, 295}));
  EXPECT_EQ(window->ClientWidth(), 40);
  EXPECT_EQ(window->ClientHeight(), 20);
  EXPECT_EQ(control_->LastDockSite(), b_);
  const TWindow* top = session_.Windows().Find(window->Handle());
  EXPECT_TRUE(top->IsTopLevel());
  EXPECT_EQ(top->Owner(), form_->Handle());

  // A double click on its caption docks it back where it lay on B.
  log_.clear();
  DoubleClickFloatCaption();
  EXPECT_EQ(log_, (Log{"B:drop", "end:B@15,35"}));
  EXPECT_EQ(control_->Parent(), b_);
  EXPECT_EQ(control_->BoundsRect(), Bounds(15, 35, 40, 20));
  EXPECT_FALSE(window->Visible());
}

TEST_F(DockingTest, FloatingControlsMoveTheirWindowAndDockOnASiteAgain) {
  control_->ManualFloat({500, 500});
  TDockFloatForm* window = control_->FloatWindow();
  ASSERT_NE(window, nullptr);
  log_.clear();
  // Dragged inside its float window to no site: the window moves with it, no new float.
  Input().MouseMove(505, 505);
  Input().MouseDown();
  Input().MouseMove(605, 555);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(log_, (Log{"start", "end:float@0,0"}));
  EXPECT_EQ(window->ClientOrigin(), (TPoint{600, 550}));
  EXPECT_EQ(control_->FloatWindow(), window);

  // Dragged onto A: docked there, and the window hides.
  Input().MouseMove(605, 555);
  Input().MouseDown();
  Input().MouseMove(615, 555);
  Input().MouseMove(150, 150);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(control_->Parent(), a_);
  EXPECT_EQ(control_->BoundsRect(), Bounds(35, 35, 40, 20));
  EXPECT_FALSE(window->Visible());
}

TEST_F(DockingTest, ASiteThatRefusesLetsTheControlFloatAndADisabledSiteIsPassedBy) {
  b_->OnDockOver = [](TObject*, TDragDockObject*, int, int, TDragState, bool& accept) {
    accept = false;
  };
  DragTo({320, 150});
  Input().MouseUp();
  Pump();
  EXPECT_TRUE(control_->Floating());

  control_->ManualDock(a_);
  EXPECT_EQ(control_->BoundsRect(), Bounds(5, 5, 40, 20));  // where it lay on A
  b_->OnDockOver = nullptr;
  b_->SetEnabled(false);
  DragTo({320, 150});
  Input().MouseUp();
  Pump();
  EXPECT_TRUE(control_->Floating());
}

TEST_F(DockingTest, TheDragStartsOnlyPastTheThresholdAndOnlyWhenDockable) {
  auto* button = new TDockButton(form_, a_, Bounds(5, 50, 40, 20));
  int graphicClicks = 0;
  control_->OnClick = [&](TObject*) { ++graphicClicks; };
  struct Case {
    const char* Name;
    bool Dockable;
    int Move;
    bool Drags;
  };
  const Case cases[] = {
      {"within the threshold", true, 4, false},
      {"past the threshold", true, 5, true},
      {"not dockable", false, 30, false},
  };
  for (const Case& c : cases) {
    for (TControl* target : std::initializer_list<TControl*>{control_, button}) {
      auto& client = dynamic_cast<TDockClient&>(*target);
      client.SetDockable(c.Dockable);
      log_.clear();
      graphicClicks = 0;
      button->Clicks = 0;
      bool started = false;
      client.OnStartDock = [&](TObject*, TDragDockObject*) { started = true; };
      const TPoint press = target->ClientToScreen({10, 10});
      Input().MouseMove(press.X, press.Y);
      Input().MouseDown();
      Input().MouseMove(press.X, press.Y + c.Move);
      Input().MouseUp();
      Pump();
      EXPECT_EQ(started, c.Drags) << c.Name;
      // A press that became a drag clicks nothing; a short one clicks as ever.
      const int clicks = target == control_ ? graphicClicks : button->Clicks;
      EXPECT_EQ(clicks, c.Move <= 4 ? 1 : 0) << c.Name;
      EXPECT_EQ(target->Parent(), a_) << c.Name;  // let go over A, it stays there
      EXPECT_EQ(session_.Windows().Capture(), 0u) << c.Name;
    }
  }
}

TEST_F(DockingTest, TheOutlineFollowsThePointerThinOverASiteThickElsewhere) {
  std::vector<std::pair<TRect, int>> seen;
  session_.Backend().OnWait = [&](int) {
    const HWND outline = Outline();
    if (outline == 0) return;
    const TWindow* w = session_.Windows().Find(outline);
    const TRect r = w->Bounds();
    // Count the ring's width along its top-left diagonal.
    int width = 0;
    while (width < r.Width() && w->ContainsScreenPoint({r.Left + width, r.Top + width})) ++width;
    seen.push_back({r, width});
    const auto screen = session_.Backend().CaptureScreen();
    EXPECT_EQ(screen->Canvas()->Pixel(r.Left, r.Top + 10), ColorToRGB(clWindowFrame));
    EXPECT_NE(screen->Canvas()->Pixel(r.Left + 5, r.Top + 10), ColorToRGB(clWindowFrame));
    if (seen.size() == 1)
      Input().MouseMove(450, 250);  // over no site
    else
      Input().MouseUp();
  };
  Input().MouseMove(120, 120);
  Input().MouseDown();
  Input().MouseMove(330, 150);  // over B
  Pump();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(Bounds(325, 145, 40, 20), TDockOutline::kDockWidth));
  EXPECT_EQ(seen[1], std::make_pair(Bounds(445, 245, 40, 20), TDockOutline::kFloatWidth));
}

TEST_F(DockingTest, ManualDockAndFloatRefuseWhatCannotBe) {
  EXPECT_THROW(control_->ManualDock(nullptr), EInvalidOperation);
  auto* loose = new TDockGraphic(form_, nullptr, Bounds(0, 0, 10, 10));
  EXPECT_THROW(loose->ManualFloat(), EInvalidOperation);
  auto* holder = new TDockButton(form_, a_, Bounds(5, 50, 40, 20));
  auto* inner = new TTestPanel(form_, holder, Bounds(0, 0, 5, 5));
  EXPECT_THROW(holder->ManualDock(inner), EInvalidOperation);
  EXPECT_EQ(holder->Parent(), a_);
}

// Freeing the control from each of its own events and the sites' events, and from a timer
// while the drag runs: the drag ends cleanly and lets the mouse go.
TEST_F(DockingTest, AHandlerMayFreeTheControlAnywhereInTheDrag) {
  const char* const ways[] = {"start", "over", "drop", "float", "end", "timer"};
  const auto guard = session_.Backend().OnWait;
  for (const char* way : ways) {
    auto* control = new TDockGraphic(form_, a_, Bounds(5, 5, 40, 20));
    const auto free = [&control] {
      delete control;
      control = nullptr;
    };
    const std::string w = way;
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    if (w == "start") control->OnStartDock = [&](TObject*, TDragDockObject*) { free(); };
    if (w == "over")
      b_->OnDockOver = [&](TObject*, TDragDockObject*, int, int, TDragState, bool&) { free(); };
    if (w == "drop") b_->OnDockDrop = [&](TObject*, TDragDockObject*, int, int) { free(); };
    if (w == "float") control->OnFloat = [&](TObject*) { free(); };
    if (w == "end") control->OnEndDock = [&](TObject*, TObject*, int, int) { free(); };
    if (w == "timer") {
      control->OnStartDock = [&](TObject*, TDragDockObject*) { timer.SetEnabled(true); };
      timer.SetInterval(10);
      timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        free();
      };
      session_.Backend().OnWait = [&](int) { clock_.Advance(20); };
    }
    const bool floats = w == "float";
    DragTo(floats ? TPoint{300, 300} : TPoint{320, 150});
    if (w == "timer") Pump();
    Input().MouseUp();
    Pump();
    EXPECT_EQ(control, nullptr) << way;
    delete control;
    EXPECT_EQ(Outline(), 0u) << way;
    EXPECT_EQ(session_.Windows().Capture(), 0u) << way;
    b_->OnDockOver = nullptr;
    b_->OnDockDrop = nullptr;
    session_.Backend().OnWait = guard;
  }
}

TEST_F(DockingTest, ASiteThatFreesItselfWhenTheDragEntersIsNoLongerOffered) {
  b_->OnDockOver = [this](TObject*, TDragDockObject*, int, int, TDragState, bool&) {
    delete b_;
    b_ = nullptr;
  };
  DragTo({320, 150});
  Input().MouseUp();
  Pump();
  EXPECT_EQ(b_, nullptr);
  EXPECT_TRUE(control_->Floating());
  EXPECT_EQ(control_->LastDockSite(), a_);
}

TEST_F(DockingTest, AFreedSiteLeavesTheControlFloatingAndTheFormTakesItsFloatWindowAlong) {
  control_->ManualDock(b_);
  control_->ManualFloat({500, 500});
  ASSERT_EQ(control_->LastDockSite(), b_);
  delete b_;
  EXPECT_EQ(control_->LastDockSite(), nullptr);
  DoubleClickFloatCaption();
  EXPECT_TRUE(control_->Floating());

  const TLiveness::TWatch window = control_->FloatWindow()->Watch();
  const TLiveness::TWatch control = control_->Watch();
  delete form_;
  EXPECT_FALSE(window);
  EXPECT_FALSE(control);
}

// The float window is made at run time; the form file stores the control, in the form while it
// floats, and never the window, also once the control docked again and the window stays hidden.
TEST_F(DockingTest, AFormIsWrittenWithItsFloatingControlButWithoutTheFloatWindow) {
  control_->ManualFloat({500, 500});
  ASSERT_TRUE(control_->Floating());
  String text = ComponentToText(form_);
  EXPECT_EQ(text.find(u"TDockFloatForm"), String::npos) << StringToUtf8(text);
  EXPECT_NE(text.find(u"\n  object Tool: "), String::npos) << StringToUtf8(text);

  control_->ManualDock(b_);
  ASSERT_NE(control_->FloatWindow(), nullptr);
  text = ComponentToText(form_);
  EXPECT_EQ(text.find(u"TDockFloatForm"), String::npos) << StringToUtf8(text);
  EXPECT_NE(text.find(u"\n    object Tool: "), String::npos) << StringToUtf8(text);
}

TEST_F(DockingTest, AControlFreedWhileFloatingTakesItsFloatWindowAlong) {
  control_->ManualFloat({500, 500});
  const TLiveness::TWatch window = control_->FloatWindow()->Watch();
  delete control_;
  Pump();
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace vcl::testing
