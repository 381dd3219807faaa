// The caption panel and group pages and the header panel's strip buttons, driven by clicks on a
// virtual clock: the panel folds step by step and reports each event, refuses when asked to,
// the group scrolls when its panels outgrow it and keeps one open on request, and the strip's
// buttons report their clicks.

#include <gtest/gtest.h>

#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_header_panel_button.h"
#include "controls/zkt_scroll_bar.h"
#include "demos/demo_registry.h"
#include "demos/extended/caption_panel_demos.h"
#include "demos/extended/container_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"

namespace {

using zkt::TZKTCustomCaptionPanel;

// The virtual clock the panels' timers run on, in place before the session starts.
class ClockSetting {
 protected:
  // Built with no arguments and moved only by Settle, so the fold timers fire only when the test
  // advances it.
  vcl::VirtualClock clock_;
  // Declared after clock_, so it is built from a clock that already exists.
  vcl::ScopedClock scoped_clock_{clock_};
};

// Base classes are built in the order listed, so ClockSetting and its clock are in place before
// DemoTest starts the session.
class CaptionPanelDemosTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  void ClickBar(TZKTCustomCaptionPanel& panel) {
    const vcl::TRect bar = panel.CaptionRect();
    // The click lands 30 pixels into the caption bar, at its vertical middle.
    Click(panel, {bar.Left + 30, bar.Top + bar.Height() / 2});
  }
  // Runs the fold's timer to its end.
  void Settle(const TZKTCustomCaptionPanel& panel) {
    // The loop stops after 20 steps at most, so a fold that never ends cannot hang the test. Each
    // step advances the clock by one interval and pumps, so the timer fires once.
    for (int i = 0; i < 20 && panel.Animating(); ++i) {
      clock_.Advance(panel.AnimationInterval());
      Pump();
    }
  }
};

TEST_F(CaptionPanelDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* name : {u"TfrmZKTCaptionPanel", u"TfrmZKTCaptionPanelGroup"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(CaptionPanelDemosTest, ThePanelFoldsReportsAndRefusesOnRequest) {
  auto* form = Show<TfrmZKTCaptionPanel>();
  zkt::TZKTCaptionPanel& demo = *form->demo;
  // The fold checks below compare against this starting height of 200.
  ASSERT_EQ(demo.Height(), 200);
  ClickBar(demo);
  // The caption already reads "folding" before any timer tick, so the event fires at the click.
  EXPECT_EQ(Caption(*form, u"state"), u"Delivery options is folding.");
  Settle(demo);
  EXPECT_EQ(demo.Height(), demo.FoldedHeight());
  EXPECT_EQ(Caption(*form, u"state"), u"Delivery options is folded.");

  ClickButton(*form, u"toggle");
  Settle(demo);
  EXPECT_EQ(demo.Height(), 200);
  EXPECT_EQ(Caption(*form, u"events"), u"OnExpanded: the panel is 200 pixels high again.");

  // While "refuse" is ticked, OnCollapsing turns the fold down: the panel stays open at 200.
  Tick(*form, u"refuse");
  ClickBar(demo);
  Settle(demo);
  EXPECT_FALSE(demo.Collapsed());
  EXPECT_EQ(demo.Height(), 200);
  EXPECT_EQ(Caption(*form, u"events"), u"OnCollapsing refused the fold.");

  // Unticking "refuse" and picking 0 steps turns off animation, so the height changes at once
  // without Settle.
  Tick(*form, u"refuse");
  ClickItem(*form, u"steps", 0);
  EXPECT_EQ(demo.AnimationSteps(), 0);
  ClickBar(demo);
  EXPECT_EQ(demo.Height(), demo.FoldedHeight()) << "at once";
}

TEST_F(CaptionPanelDemosTest, TheGroupScrollsWhenOpenedAndKeepsOnePanelOnRequest) {
  auto* form = Show<TfrmZKTCaptionPanelGroup>();
  zkt::TZKTCaptionPanelGroup& demo = *form->demo;
  const auto panels = demo.Panels();
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_EQ(Caption(*form, u"state"), u"Open: Account, Notifications.");
  EXPECT_FALSE(demo.ScrollBar()->Visible());

  ClickButton(*form, u"openall");
  // The panels share one clock, so settling the first also moves the others along; the later calls
  // may find them already done.
  for (const TZKTCustomCaptionPanel* panel : panels) Settle(*panel);
  EXPECT_TRUE(demo.ScrollBar()->Visible());
  EXPECT_EQ(Caption(*form, u"state"), u"Open: Account, Notifications, Privacy, Storage.");
  EXPECT_NE(Caption(*form, u"scrolling").find(u"the group scrolls"), vcl::String::npos);

  // "single" keeps one panel open, so the others fold and only Account, the first, stays open.
  // With all panels fitting again, the scroll bar hides.
  Tick(*form, u"single");
  for (const TZKTCustomCaptionPanel* panel : panels) Settle(*panel);
  EXPECT_EQ(Caption(*form, u"state"), u"Open: Account.");
  EXPECT_FALSE(demo.ScrollBar()->Visible());
  // Opening Privacy folds Account, so only one panel is open at a time.
  ClickBar(*panels[2]);
  for (const TZKTCustomCaptionPanel* panel : panels) Settle(*panel);
  EXPECT_EQ(Caption(*form, u"state"), u"Open: Privacy.");

  // Ticking "allowall" turns AllowAllCollapsed off, so clicking the only open panel leaves it
  // open.
  Tick(*form, u"allowall");
  EXPECT_FALSE(demo.AllowAllCollapsed());
  ClickBar(*panels[2]);
  Settle(*panels[2]);
  EXPECT_FALSE(panels[2]->Collapsed()) << "the last open panel stays open";
}

TEST_F(CaptionPanelDemosTest, TheHeaderPanelsStripButtonsReportTheirClicks) {
  auto* form = Show<TfrmTZKTHeaderPanel>();
  auto* find = Find<zkt::TZKTHeaderPanelButton>(*form, u"findMail");
  auto* folder = Find<zkt::TZKTHeaderPanelButton>(*form, u"newFolder");
  ASSERT_EQ(find->Parent(), form->panel);
  // Each strip button sits one pixel left of the system button: its right edge plus 1 equals the
  // system button's left.
  EXPECT_EQ(find->Left() + find->Width() + 1, form->panel->SysButton()->Left());
  // The header button starts one pixel past the right edge of the newFolder button.
  EXPECT_EQ(form->panel->HeaderButton()->Left(), folder->Left() + folder->Width() + 1);
  Click(*find, {8, 8});
  EXPECT_EQ(Caption(*form, u"state"), u"Searching the folders.");
  Click(*folder, {8, 8});
  EXPECT_EQ(Caption(*form, u"state"), u"A new folder was asked for.");
}

}  // namespace
