// Caption panels and their group through injected input on the virtual clock: the fold's steps
// and refusals, stored states, the group's rules and scrolling, the folded bar drawn with the
// box test font (each character a solid w x h block at height h), and handlers that free the
// panel.

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_spin_button.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TPoint;
using vcl::TRect;

// Each test gets a shown 400 x 400 form at 100,100. Panels and groups are created with that form
// as owner, so ones a test does not delete go with it.
class CaptionPanelTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 400, 400)); }

  // The box test font at height 16 gives a bar of 16 + 8 = 24 pixels. Pump lets the parent lay the
  // panel out before it is returned.
  TZKTCaptionPanel* Panel(vcl::TWinControl* parent, const TRect& bounds,
                          const String& caption = u"Shipping") {
    auto* panel = new TZKTCaptionPanel(form_);
    panel->Font()->SetName(u"ZKT Box Test");
    panel->Font()->SetHeight(16);
    panel->SetParent(parent);
    panel->SetBoundsRect(bounds);
    panel->SetCaption(caption);
    Pump();
    return panel;
  }
  TZKTCaptionPanel* Panel() { return Panel(form_, vcl::Bounds(10, 10, 200, 150)); }
  // A group placed directly on the form. Panels become its members by being parented to it in
  // Stack.
  TZKTCaptionPanelGroup* Group(const TRect& bounds) {
    auto* group = new TZKTCaptionPanelGroup(form_);
    group->SetParent(form_);
    group->SetBoundsRect(bounds);
    Pump();
    return group;
  }
  // Panels of height 120 folding at once.
  std::vector<TZKTCaptionPanel*> Stack(TZKTCaptionPanelGroup* group, int count) {
    std::vector<TZKTCaptionPanel*> panels;
    for (int i = 0; i < count; ++i) {
      panels.push_back(Panel(group, vcl::Bounds(0, 0, 100, 120), u"Part"));
      panels.back()->SetAnimationSteps(0);
    }
    Pump();
    return panels;
  }
  // The point is given in the panel's client coordinates and converted to screen coordinates
  // because the injected input works on screen points. It lands 20 pixels in from the bar's left,
  // at the bar's vertical middle.
  void ClickBar(TZKTCustomCaptionPanel& panel) {
    const TRect bar = panel.CaptionRect();
    const TPoint at = panel.ClientToScreen({bar.Left + 20, bar.Top + bar.Height() / 2});
    Input().Click(at.X, at.Y);
    Pump();
  }
  // Advancing the virtual clock by one interval lets the panel's timer fire once, and Pump
  // delivers that timer message, so each call is exactly one animation step.
  void Tick(const TZKTCustomCaptionPanel& panel) {
    clock_.Advance(panel.AnimationInterval());
    Pump();
  }
  // Records the panel's events in events_.
  void Events(TZKTCustomCaptionPanel& panel) {
    panel.OnCollapsing = [this](vcl::TObject*, bool&) { events_.push_back("collapsing"); };
    panel.OnCollapsed = [this](vcl::TObject*) { events_.push_back("collapsed"); };
    panel.OnExpanding = [this](vcl::TObject*, bool&) { events_.push_back("expanding"); };
    panel.OnExpanded = [this](vcl::TObject*) { events_.push_back("expanded"); };
  }

  vcl::TForm* form_ = nullptr;
  std::vector<std::string> events_;
};

// With e the bevel width, the folded height is the 24-pixel bar plus the bevel on top and bottom.
// The caption rect spans the width inside the bevel. A top-aligned child is placed directly under
// the bar and moves down when the caption height becomes 30.
TEST_F(CaptionPanelTest, TheBarIsTheFontPlusEightAndChildrenStartBelowIt) {
  TZKTCaptionPanel* panel = Panel();
  const int e = panel->Bevel()->BevelExtend();
  EXPECT_EQ(panel->RealCaptionHeight(), 16 + 8);
  EXPECT_EQ(panel->FoldedHeight(), 24 + 2 * e);
  EXPECT_EQ(panel->CaptionRect(), TRect(e, e, 200 - e, e + 24));
  auto* child = new vcl::testing::TTestPanel(form_, panel, vcl::Bounds(0, 0, 10, 10));
  child->SetAlign(vcl::alTop);
  EXPECT_EQ(child->Top(), e + 24);
  panel->SetCaptionHeight(30);
  EXPECT_EQ(child->Top(), e + 30);
}

// After tick i the height is the integer interpolation 150 + (folded - 150) * i / steps. For
// example, with 3 steps and a folded height of 24 it goes 108, 66, 24. Collapsed turns true at the
// click while the animation is still running, and "collapsed" is reported only after the last
// step.
TEST_F(CaptionPanelTest, AFoldStepsToExactlyTheFoldedAndTheExpandedHeight) {
  for (const int steps : {1, 3, 7}) {
    SCOPED_TRACE(steps);
    TZKTCaptionPanel* panel = Panel();
    panel->SetAnimationSteps(steps);
    Events(*panel);
    events_.clear();
    const int folded = panel->FoldedHeight();

    ClickBar(*panel);
    EXPECT_TRUE(panel->Collapsed());
    EXPECT_TRUE(panel->Animating());
    EXPECT_EQ(events_, std::vector<std::string>{"collapsing"});
    for (int i = 1; i <= steps; ++i) {
      Tick(*panel);
      EXPECT_EQ(panel->Height(), 150 + (folded - 150) * i / steps);
    }
    EXPECT_EQ(panel->Height(), folded);
    EXPECT_FALSE(panel->Animating());
    EXPECT_EQ(events_, (std::vector<std::string>{"collapsing", "collapsed"}));
    EXPECT_EQ(panel->ExpandedHeight(), 150);

    // The click focused the panel: Space opens it again.
    Input().Key(vcl::VK_SPACE);
    Pump();
    for (int i = 1; i <= steps; ++i) Tick(*panel);
    EXPECT_EQ(panel->Height(), 150);
    EXPECT_FALSE(panel->Collapsed());
    EXPECT_EQ(events_,
              (std::vector<std::string>{"collapsing", "collapsed", "expanding", "expanded"}));
    // A tick after the last step must leave the height at 150.
    Tick(*panel);
    EXPECT_EQ(panel->Height(), 150) << "the timer stopped";
    // Deleting each pass's panel leaves the form empty for the next pass, which creates a fresh
    // panel at the same bounds.
    delete panel;
  }
}

// With 4 steps, two ticks leave the panel halfway. With a folded height of 24 that is 150 - 126 *
// 2 / 4 = 87. The reversal starts a new 4-step run from that height, so the first tick adds (150 -
// 87) / 4 = 15, giving 102. No "collapsed" is reported because the fold never finished.
TEST_F(CaptionPanelTest, AFoldTurnedAroundMidwayOpensFromWhereItWasAndReportsOnlyTheOpening) {
  TZKTCaptionPanel* panel = Panel();
  panel->SetAnimationSteps(4);
  Events(*panel);
  const int folded = panel->FoldedHeight();
  ClickBar(*panel);
  Tick(*panel);
  Tick(*panel);
  const int midway = 150 + (folded - 150) * 2 / 4;
  ASSERT_EQ(panel->Height(), midway);
  clock_.Advance(1000);  // the next click is no double click
  // Toggle is expected to return true when the change goes ahead.
  EXPECT_TRUE(panel->Toggle());
  Tick(*panel);
  EXPECT_EQ(panel->Height(), midway + (150 - midway) / 4);
  for (int i = 0; i < 3; ++i) Tick(*panel);
  EXPECT_EQ(panel->Height(), 150);
  EXPECT_FALSE(panel->Animating());
  EXPECT_EQ(events_, (std::vector<std::string>{"collapsing", "expanding", "expanded"}));
}

// With no animation steps, Enter folds and opens the focused panel at once. A click at y = 100
// lies in the body, below the 24-pixel bar, and leaves the panel open.
TEST_F(CaptionPanelTest, EnterTogglesTheFocusedPanelAndAClickBelowTheBarDoesNot) {
  TZKTCaptionPanel* panel = Panel();
  panel->SetAnimationSteps(0);
  panel->SetFocus();
  Pump();
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_TRUE(panel->Collapsed());
  EXPECT_EQ(panel->Height(), panel->FoldedHeight());
  Input().Key(vcl::VK_RETURN);
  Pump();
  EXPECT_FALSE(panel->Collapsed());

  const TPoint below = panel->ClientToScreen({20, 100});
  Input().Click(below.X, below.Y);
  Pump();
  EXPECT_FALSE(panel->Collapsed());
}

// A button with the accelerator &Field sits in a panel nested in the caption panel, and another
// button follows on the form. While the panel is folded, Tab goes between the panel and the
// following button, and Alt+F does not click the hidden button. Once the panel opens, Tab from the
// panel reaches the inner button first.
TEST_F(CaptionPanelTest, AFoldedPanelsChildrenAreOutOfReachOfTabAndAccelerators) {
  TZKTCaptionPanel* panel = Panel();
  panel->SetAnimationSteps(0);
  auto* inner = new vcl::testing::TTestPanel(form_, panel, vcl::Bounds(10, 40, 150, 60));
  auto* field = new vcl::testing::TTestButton(form_, inner, vcl::Bounds(5, 5, 60, 20));
  field->SetCaption(u"&Field");
  auto* after = new vcl::testing::TTestButton(form_, form_, vcl::Bounds(250, 10, 60, 20));
  // Maps the window holding the session's keyboard focus back to its control.
  const auto focused = [this] { return vcl::FindControl(session_.Windows().Focus()); };
  const auto tab = [&] {
    Input().Key(vcl::VK_TAB);
    Pump();
    return focused();
  };
  field->SetFocus();
  Pump();

  // The focus leaves the children for the bar as the panel folds.
  panel->SetCollapsed(true);
  Pump();
  EXPECT_EQ(focused(), panel);
  EXPECT_EQ(tab(), after);
  EXPECT_EQ(tab(), panel);
  Input().KeyDown(vcl::VK_MENU);
  Input().Type('F', u'f');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  EXPECT_EQ(field->Clicks, 0);
  // What a form file stores of the children stays as it was.
  EXPECT_TRUE(field->Visible() && field->Enabled() && inner->Visible() && inner->Enabled());

  panel->SetCollapsed(false);
  Pump();
  EXPECT_EQ(tab(), field);
  EXPECT_EQ(tab(), after);
}

// The handler refuses by setting allow to false. The click and a tick then leave the panel open at
// 150, not animating, and "collapsed" is never reported. The second half refuses the opening of a
// folded panel: Toggle returns false and the folded height stays.
TEST_F(CaptionPanelTest, ARefusedFoldChangesNothing) {
  TZKTCaptionPanel* panel = Panel();
  Events(*panel);
  panel->OnCollapsing = [this](vcl::TObject*, bool& allow) {
    events_.push_back("collapsing");
    allow = false;
  };
  ClickBar(*panel);
  Tick(*panel);
  EXPECT_FALSE(panel->Collapsed());
  EXPECT_FALSE(panel->Animating());
  EXPECT_EQ(panel->Height(), 150);
  EXPECT_EQ(events_, std::vector<std::string>{"collapsing"});

  panel->OnCollapsing = nullptr;
  panel->SetAnimationSteps(0);
  panel->SetCollapsed(true);
  panel->OnExpanding = [](vcl::TObject*, bool& allow) { allow = false; };
  EXPECT_FALSE(panel->Toggle());
  EXPECT_TRUE(panel->Collapsed());
  EXPECT_EQ(panel->Height(), panel->FoldedHeight());
}

// ExpandedHeight follows the height while the panel is open (180). Set while folded, it is kept
// and applied on opening (90). Set while open, it resizes the panel at once (110). The folded
// height is recomputed from the font: 20 + 8 = 28. A raised bevel of extend 2 gives 28 + 2 * 2 =
// 32.
TEST_F(CaptionPanelTest, TheExpandedHeightFollowsAnOpenPanelAndWaitsForAFoldedOne) {
  TZKTCaptionPanel* panel = Panel();
  panel->SetAnimationSteps(0);
  panel->SetHeight(180);
  EXPECT_EQ(panel->ExpandedHeight(), 180);
  panel->SetCollapsed(true);
  panel->SetExpandedHeight(90);
  EXPECT_EQ(panel->Height(), panel->FoldedHeight());
  panel->SetCollapsed(false);
  EXPECT_EQ(panel->Height(), 90);
  panel->SetExpandedHeight(110);
  EXPECT_EQ(panel->Height(), 110);
  // A larger font makes a folded panel taller.
  panel->SetCollapsed(true);
  panel->Font()->SetHeight(20);
  EXPECT_EQ(panel->Height(), panel->FoldedHeight());
  EXPECT_EQ(panel->RealCaptionHeight(), 28);
  // So does a wider bevel.
  panel->Bevel()->SetStandardStyle(lsRaised);
  EXPECT_EQ(panel->Bevel()->BevelExtend(), 2);
  EXPECT_EQ(panel->Height(), 28 + 4);
}

// A is stored open, B folded, and C open. With SingleExpand, only A is expected to stay open after
// loading, so C comes up folded while keeping its stored ExpandedHeight of 60. Writing the group
// back must leave out its scroll bar and keep B's expanded height of 140.
TEST_F(CaptionPanelTest, StoredStatesApplyOnceLoadedWithoutEvents) {
  const std::string text =
      "object G: TZKTCaptionPanelGroup\n"
      "  Width = 200\n"
      "  Height = 400\n"
      "  SingleExpand = True\n"
      "  object A: TZKTCaptionPanel\n"
      "    Height = 90\n"
      "    ExpandedHeight = 90\n"
      "    Caption = 'Address'\n"
      "  end\n"
      "  object B: TZKTCaptionPanel\n"
      "    Height = 20\n"
      "    ExpandedHeight = 140\n"
      "    Collapsed = True\n"
      "    Caption = 'Payment'\n"
      "  end\n"
      "  object C: TZKTCaptionPanel\n"
      "    Height = 60\n"
      "    ExpandedHeight = 60\n"
      "    Caption = 'Review'\n"
      "  end\n"
      "end\n";
  // The form text is handed to the reader as a byte span. The unique_ptr frees the read component
  // when the test ends.
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, nullptr));
  auto* group = dynamic_cast<TZKTCaptionPanelGroup*>(read.get());
  ASSERT_NE(group, nullptr);
  const auto panels = group->Panels();
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_FALSE(panels[0]->Collapsed());
  EXPECT_EQ(panels[0]->Height(), 90);
  EXPECT_TRUE(panels[1]->Collapsed());
  EXPECT_EQ(panels[1]->Height(), panels[1]->FoldedHeight());
  EXPECT_EQ(panels[1]->ExpandedHeight(), 140);
  EXPECT_TRUE(panels[2]->Collapsed()) << "one open panel in a single-expand group";
  EXPECT_EQ(panels[2]->Height(), panels[2]->FoldedHeight());
  EXPECT_EQ(panels[2]->ExpandedHeight(), 60);

  const String written = vcl::ComponentToText(group);
  EXPECT_EQ(written.find(u"TZKTScrollBar"), String::npos);
  EXPECT_NE(written.find(u"ExpandedHeight = 140"), String::npos);
}

// ---- The group ----

TEST_F(CaptionPanelTest, TheGroupStacksItsPanelsAndFollowsAFold) {
  // Panels are laid out inside the bevel with Spacing s around each one: left e + s, width 220 -
  // 2e - 2s, and top e + s + i * (120 + s). For example, with e = 1 and s = 4 the third panel's
  // top is 5 + 2 * 124 = 253. The stack then ends at 377, within the 378 pixels inside the bevel,
  // so no scroll bar shows. After the first panel folds, the second moves up to follow its folded
  // height plus spacing.
  TZKTCaptionPanelGroup* group = Group(vcl::Bounds(10, 10, 220, 380));
  const auto panels = Stack(group, 3);
  const int e = group->Bevel()->BevelExtend();
  const int s = group->Spacing();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panels[i]->Left(), e + s);
    EXPECT_EQ(panels[i]->Width(), 220 - 2 * e - 2 * s);
    EXPECT_EQ(panels[i]->Top(), e + s + i * (120 + s));
  }
  EXPECT_FALSE(group->ScrollBar()->Visible());
  ClickBar(*panels[0]);
  EXPECT_EQ(panels[1]->Top(), e + s + panels[0]->FoldedHeight() + s);
}

// Turning SingleExpand on while all panels are open keeps the first one open and folds the rest.
// Opening the third panel folds the first, whose handlers see "collapsing" then "collapsed".
TEST_F(CaptionPanelTest, SingleExpandClosesTheOthers) {
  TZKTCaptionPanelGroup* group = Group(vcl::Bounds(10, 10, 220, 380));
  const auto panels = Stack(group, 3);
  group->SetSingleExpand(true);
  EXPECT_FALSE(panels[0]->Collapsed());
  EXPECT_TRUE(panels[1]->Collapsed());
  EXPECT_TRUE(panels[2]->Collapsed());

  Events(*panels[0]);
  ClickBar(*panels[2]);
  EXPECT_FALSE(panels[2]->Collapsed());
  EXPECT_TRUE(panels[0]->Collapsed());
  EXPECT_EQ(events_, (std::vector<std::string>{"collapsing", "collapsed"}));

  // An open panel that refuses stays open beside the new one.
  panels[2]->OnCollapsing = [](vcl::TObject*, bool& allow) { allow = false; };
  ClickBar(*panels[1]);
  EXPECT_FALSE(panels[1]->Collapsed());
  EXPECT_FALSE(panels[2]->Collapsed());
}

// With AllowAllCollapsed off, the group reopens the first of its all-folded panels. A click on the
// only open panel's bar is refused before OnCollapsing is called, and Toggle returns false. Once
// the second panel is open, the first may fold.
TEST_F(CaptionPanelTest, WithoutAllowAllCollapsedTheLastOpenPanelStaysOpen) {
  TZKTCaptionPanelGroup* group = Group(vcl::Bounds(10, 10, 220, 380));
  const auto panels = Stack(group, 2);
  for (TZKTCaptionPanel* panel : panels) panel->SetCollapsed(true);
  group->SetAllowAllCollapsed(false);
  EXPECT_FALSE(panels[0]->Collapsed()) << "the first panel opens";
  EXPECT_TRUE(panels[1]->Collapsed());

  Events(*panels[0]);
  ClickBar(*panels[0]);
  EXPECT_FALSE(panels[0]->Collapsed());
  EXPECT_TRUE(events_.empty()) << "the group refuses before the handler is asked";
  EXPECT_FALSE(panels[0]->Toggle());

  ClickBar(*panels[1]);
  ClickBar(*panels[0]);
  EXPECT_TRUE(panels[0]->Collapsed()) << "another panel is open";
}

// The group is 200 high, so the view is 200 - 2e tall, while the content is s + 3 * (120 + s).
// With s = 4 the content is 376 and outgrows the view. A 16-wide bar then appears at the right
// inside the bevel, with Max = content - view, and the panels narrow by 16.
TEST_F(CaptionPanelTest, TheGroupScrollsWhenItsPanelsOutgrowIt) {
  TZKTCaptionPanelGroup* group = Group(vcl::Bounds(10, 10, 220, 200));
  const auto panels = Stack(group, 3);
  const int e = group->Bevel()->BevelExtend();
  const int s = group->Spacing();
  const int view = 200 - 2 * e;
  const int content = s + 3 * (120 + s);
  EXPECT_EQ(group->ContentHeight(), content);
  TZKTScrollBar& bar = *group->ScrollBar();
  ASSERT_TRUE(bar.Visible());
  EXPECT_EQ(bar.BoundsRect(), vcl::Bounds(220 - e - 16, e, 16, view));
  EXPECT_EQ(bar.Max(), content - view);
  EXPECT_EQ(panels[0]->Width(), 220 - 2 * e - 16 - 2 * s);

  // The bar's lower arrow scrolls by a line, the wheel by three.
  const TRect arrow = bar.Button2()->BoundsRect();
  const TPoint at = bar.ClientToScreen({arrow.Left + 4, arrow.Top + 4});
  Input().Click(at.X, at.Y);
  Pump();
  // A line is 16 pixels here, and every panel moves up by the offset.
  EXPECT_EQ(group->ScrollOffset(), 16);
  EXPECT_EQ(panels[0]->Top(), e + s - 16);
  const TPoint inside = group->ClientToScreen({20, 100});
  Input().MouseMove(inside.X, inside.Y);
  // A wheel delta of -10 scrolls down further than is left, so the offset stops at Max. The last
  // panel's bottom plus spacing then meets the bottom of the view.
  Input().Wheel(-10);
  Pump();
  EXPECT_EQ(group->ScrollOffset(), content - view) << "no further than the last panel";
  EXPECT_EQ(panels[2]->Top() + 120 + s, 200 - e);

  // Folded, the panels fit again.
  panels[1]->SetCollapsed(true);
  panels[2]->SetCollapsed(true);
  Pump();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(group->ScrollOffset(), 0);
  EXPECT_EQ(panels[0]->Top(), e + s);
  EXPECT_EQ(panels[0]->Width(), 220 - 2 * e - 2 * s);
}

// ---- The folded bar ----

TEST_F(CaptionPanelTest, AFoldedBarShowsItsCaptionAndADownwardGlyph) {
  // A bare panel: a 4-pixel box font, no bevel width, no theme, and folding at once. The folded
  // height is 4 + 8 = 12, the height of the drawing below.
  auto* panel = new TZKTCaptionPanel(form_);
  panel->Font()->SetName(u"ZKT Box Test");
  panel->Font()->SetHeight(4);
  panel->Font()->SetColor(vcl::clBlack);
  panel->Bevel()->SetMode(bmStandard);
  panel->Bevel()->SetStandardStyle(lsNone);
  panel->SetThemeMode(ttmNone);
  panel->SetTabStop(false);
  panel->SetAnimationSteps(0);
  panel->SetParent(form_);
  panel->SetBounds(10, 10, 40, 60);
  panel->SetCaption(u"ab");
  panel->SetCollapsed(true);
  ASSERT_EQ(panel->Height(), 12);
  const auto shot = Capture(*panel);
  const vcl::testing::Legend legend{{'w', vcl::ColorToRGB(vcl::clBtnHighlight)},
                                    {'g', vcl::ColorToRGB(vcl::clBtnShadow)},
                                    {'f', vcl::ColorToRGB(vcl::clBtnFace)},
                                    {'k', vcl::clBlack}};
  // 6 pixels in: the caption; 6 pixels from the right: the 7 x 4 glyph.
  const vcl::testing::Grid folded = {
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwg", "wffffffffffffffffffffffffffffffffffffffg",
      "wffffffffffffffffffffffffffffffffffffffg", "wffffffffffffffffffffffffffffffffffffffg",
      "wfffffkkkkfffffffffffffffffkkkkkkkfffffg", "wfffffkkkkffffffffffffffffffkkkkkffffffg",
      "wfffffkkkkfffffffffffffffffffkkkfffffffg", "wfffffkkkkffffffffffffffffffffkffffffffg",
      "wffffffffffffffffffffffffffffffffffffffg", "wffffffffffffffffffffffffffffffffffffffg",
      "wffffffffffffffffffffffffffffffffffffffg", "gggggggggggggggggggggggggggggggggggggggg"};
  // The grid is matched from the panel's top-left pixel. The caption block starts 6 pixels in, and
  // the glyph's rows narrow 7, 5, 3, 1 downward.
  EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 0, 0, folded, legend));
}

// ---- Handlers that free the panel ----

TEST_F(CaptionPanelTest, AHandlerMayFreeThePanelAtEveryEvent) {
  // Each case frees the panel from inside one handler. "collapsing" and "collapsed" with 3 steps
  // run from the click and from the timer. "collapsed" and "expanding" with 0 steps run within the
  // click itself. The panel must not touch itself after such a handler returns. Nulling the
  // pointer, captured by reference, stops the ticks, and the final delete does nothing.
  struct Case {
    const char* event;
    int steps;
  };
  for (const Case c :
       {Case{"collapsing", 3}, Case{"collapsed", 3}, Case{"collapsed", 0}, Case{"expanding", 0}}) {
    SCOPED_TRACE(c.event);
    TZKTCaptionPanel* panel = Panel();
    panel->SetAnimationSteps(c.steps);
    const std::string event = c.event;
    const auto free = [&panel](auto&&...) {
      delete panel;
      panel = nullptr;
    };
    if (event == "collapsing") panel->OnCollapsing = free;
    if (event == "collapsed") panel->OnCollapsed = free;
    if (event == "expanding") {
      panel->SetCollapsed(true);
      panel->OnExpanding = free;
    }
    ClickBar(*panel);
    for (int i = 0; i < 4 && panel != nullptr; ++i) Tick(*panel);
    EXPECT_EQ(panel, nullptr);
    delete panel;
  }
  // A folding panel frees its group, and so itself and the panel that was opening.
  TZKTCaptionPanelGroup* group = Group(vcl::Bounds(10, 10, 220, 380));
  const auto panels = Stack(group, 2);
  group->SetSingleExpand(true);
  panels[0]->OnCollapsing = [&group](vcl::TObject*, bool&) {
    delete group;
    group = nullptr;
  };
  ClickBar(*panels[1]);
  EXPECT_EQ(group, nullptr);
}

}  // namespace
}  // namespace zkt::testing
