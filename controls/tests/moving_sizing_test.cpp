// Run-time moving and sizing of windowed controls: the hit-test answers, and the press that
// starts the platform's move or size loop.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_draw_edge.h"
#include "platform/ui/window_system.h"

namespace zkt::testing {
namespace {

using vcl::TPoint;

class MovingSizingTest : public ControlsTest {
 protected:
  // The form is shown before its children are added, and every test starts from this layout:
  // panel_ at (10, 10), 100 x 60, and other_ at (200, 10), so the two panels do not overlap.
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 300, 200));
    // A windowed sibling in front, to see which one is raised.
    panel_ = new TZKTSimplePanel(form_);
    panel_->SetParent(form_);
    panel_->SetBoundsRect(vcl::Bounds(10, 10, 100, 60));
    // other_ is created after panel_, so panel_ is not the last entry of the form's Controls at
    // the start, and PanelInFront() begins false.
    other_ = new TZKTSimplePanel(form_);
    other_->SetParent(form_);
    other_->SetBoundsRect(vcl::Bounds(200, 10, 50, 50));
    Pump();
  }
  // The answer for a point of the panel's client area.
  vcl::LRESULT HitAt(TPoint client) {
    // WM_NCHITTEST carries a screen point, so the client point is converted first and packed into
    // the lParam the way the message expects.
    const TPoint screen = panel_->ClientToScreen(client);
    return vcl::TWindowSystem::Current().SendMessage(panel_->Handle(), vcl::WM_NCHITTEST, 0,
                                                     vcl::PointToLParam(screen));
  }
  // Treats the last entry of the form's Controls as the sibling in front, which the raise checks
  // depend on.
  bool PanelInFront() const { return form_->Controls(form_->ControlCount() - 1) == panel_; }
  // Presses at from, moves to to while the loop waits, and lets go.
  void Drag(TPoint from, TPoint to) {
    // Counts the waits of the loop that the press starts: the first wait moves the pointer to to,
    // and every later one releases the button, so the loop sees exactly one move followed by a
    // release.
    int step = 0;
    session_.Backend().OnWait = [&](int) {
      if (step++ == 0)
        Input().MouseMove(to.X, to.Y);
      else
        Input().MouseUp();
    };
    Input().MouseMove(from.X, from.Y);
    Input().MouseDown();
    // The press is handled here, and the move or size loop it starts calls OnWait until the
    // release ends it.
    Pump();
    // The lambda captures step and to by reference, and both die when Drag returns, so the hook
    // must be cleared before any later wait could call it.
    session_.Backend().OnWait = nullptr;
  }

  vcl::TForm* form_ = nullptr;
  TZKTSimplePanel* panel_ = nullptr;
  TZKTSimplePanel* other_ = nullptr;
};

TEST_F(MovingSizingTest, SizingBandsAlongTheEdges) {
  panel_->SetAllowSizing(true);
  struct Case {
    TPoint point;
    vcl::LRESULT expected;
  };
  // The client area is 100 x 60; the bands are 4 pixels wide.
  const Case cases[] = {
      {{98, 30}, vcl::HTRIGHT},       {{96, 30}, vcl::HTRIGHT},   {{95, 30}, vcl::HTCLIENT},
      {{1, 30}, vcl::HTLEFT},         {{50, 0}, vcl::HTTOP},      {{50, 57}, vcl::HTBOTTOM},
      {{1, 1}, vcl::HTTOPLEFT},       {{98, 2}, vcl::HTTOPRIGHT}, {{2, 58}, vcl::HTBOTTOMLEFT},
      {{99, 59}, vcl::HTBOTTOMRIGHT}, {{50, 30}, vcl::HTCLIENT},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitAt(c.point), c.expected) << "at " << c.point.X << "," << c.point.Y;
}

TEST_F(MovingSizingTest, WhatTheHitTestAnswersInOtherSettings) {
  EXPECT_EQ(HitAt({98, 30}), vcl::HTCLIENT) << "sizing is off by default";
  panel_->SetAllowMoving(true);
  EXPECT_EQ(HitAt({50, 30}), vcl::HTCAPTION);
  panel_->SetAllowSizing(true);
  panel_->SetSizeGrip(true);
  // (90, 50) is 10 pixels from both the right and the bottom edge, so it falls in the grip but in
  // neither 4-pixel band.
  EXPECT_EQ(HitAt({90, 50}), vcl::HTBOTTOMRIGHT) << "inside the grip";
  // With the grip on, a point in the right band is answered as a moving point, because moving is
  // still allowed.
  EXPECT_EQ(HitAt({98, 30}), vcl::HTCAPTION) << "a grip replaces the bands";
  panel_->SetControlLocked(true);
  // A locked control answers HTCLIENT even inside the grip, so neither moving nor sizing can
  // start.
  EXPECT_EQ(HitAt({90, 50}), vcl::HTCLIENT);
  panel_->SetControlLocked(false);
  panel_->SetAlign(vcl::alClient);
  EXPECT_EQ(HitAt({50, 30}), vcl::HTCLIENT) << "an aligned control does not move";
}

TEST_F(MovingSizingTest, HoveringNeitherMovesNorRaises) {
  panel_->SetAllowMoving(true);
  bool moved = false;
  panel_->OnMove = [&](vcl::TObject*) { moved = true; };
  const TPoint inside = panel_->ClientToScreen({50, 30});
  // Only moves with no press, so the platform loop never starts, and nothing moves, reports a move
  // or is raised.
  Input().MouseMove(inside.X, inside.Y);
  Input().MouseMove(inside.X + 5, inside.Y + 3);
  Pump();
  EXPECT_FALSE(panel_->Moving());
  EXPECT_FALSE(moved);
  EXPECT_FALSE(PanelInFront());
  EXPECT_EQ(panel_->Left(), 10);
}

TEST_F(MovingSizingTest, APressMovesTheControlAndReportsIt) {
  panel_->SetAllowMoving(true);
  int moves = 0;
  panel_->OnMove = [&](vcl::TObject*) { ++moves; };
  const TPoint from = panel_->ClientToScreen({50, 30});
  Drag(from, {from.X + 40, from.Y + 25});
  // The drag is 40 right and 25 down, so Left goes from 10 to 50 and Top from 10 to 35; OnMove
  // fires once for the whole drag, and the press raises the panel.
  EXPECT_EQ(panel_->Left(), 50);
  EXPECT_EQ(panel_->Top(), 35);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(panel_->Moving());
  EXPECT_TRUE(PanelInFront());
}

TEST_F(MovingSizingTest, ChildrenOfAMovablePanelStayClickable) {
  panel_->SetAllowMoving(true);
  auto* edge = new TZKTDrawEdge(form_);  // a graphic child
  edge->SetParent(panel_);
  edge->SetBoundsRect(vcl::Bounds(5, 5, 20, 20));
  auto* inner = new TZKTSimplePanel(form_);  // a windowed child
  inner->SetParent(panel_);
  inner->SetBoundsRect(vcl::Bounds(60, 5, 20, 20));
  Pump();
  // Over a graphic child the panel answers HTCLIENT, so the press reaches the child rather than
  // starting a move.
  EXPECT_EQ(HitAt({10, 10}), vcl::HTCLIENT) << "over the graphic child";
  // The point lies over the windowed child, which has its own window, so the panel only has to
  // avoid answering HTCAPTION there.
  EXPECT_NE(HitAt({65, 10}), vcl::HTCAPTION) << "over the windowed child";
  EXPECT_EQ(HitAt({50, 45}), vcl::HTCAPTION) << "over the panel itself";
}

TEST_F(MovingSizingTest, APressAndReleaseInPlaceIsNoMove) {
  panel_->SetAllowMoving(true);
  int moves = 0;
  panel_->OnMove = [&](vcl::TObject*) { ++moves; };
  const TPoint at = panel_->ClientToScreen({50, 30});
  // Pressing and releasing at the same point runs the loop with no change, so the panel keeps its
  // place and no OnMove is fired.
  Drag(at, at);
  EXPECT_EQ(panel_->Left(), 10);
  EXPECT_EQ(moves, 0);
  EXPECT_FALSE(panel_->Moving());
}

TEST_F(MovingSizingTest, APressInTheRightBandSizesTheControl) {
  panel_->SetAllowSizing(true);
  const TPoint from = panel_->ClientToScreen({98, 30});
  Drag(from, {from.X + 30, from.Y + 10});
  // A 30-pixel drag in the right band widens the panel from 100 to 130; the 10 pixels of vertical
  // motion and the left edge have no effect.
  EXPECT_EQ(panel_->Width(), 130);
  EXPECT_EQ(panel_->Height(), 60);
  EXPECT_EQ(panel_->Left(), 10);
}

}  // namespace
}  // namespace zkt::testing
