// The styled text pages through clicks and keys on a virtual clock: one container restyles the
// page's text controls with one change a choice; the label reports the link clicked; the panel
// opens the link reached by Tab and Enter; the scroller moves, counts its rounds and stops.

#include <gtest/gtest.h>

#include "controls/zkt_html_data.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_label.h"
#include "controls/zkt_text_panel.h"
#include "controls/zkt_text_scroll.h"
#include "demos/demo_registry.h"
#include "demos/tests/demo_test_support.h"
#include "demos/text/text_object_demos.h"
#include "platform/os/clock.h"

namespace {

// As a base listed before DemoTest, the virtual clock and its scoped installation are built before
// the session exists and destroyed after it.
class VirtualTime {
 protected:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

class TextObjectDemosTest : protected VirtualTime, public panoshow::testing::DemoTest {
 protected:
  // Advances the clock by step milliseconds and pumps after each advance, so timers fire in
  // between. For example, Run(400, 40) makes ten steps. If ms is not a multiple of step, the last
  // step overshoots: Run(100, 40) moves 120.
  void Run(int ms, int step) {
    for (int done = 0; done < ms; done += step) {
      clock_.Advance(step);
      Pump();
    }
  }
};

// Whether a run of the text has the colour.
bool HasRunColoured(const zkt::TZKTTextObject& text, vcl::TColor colour) {
  const zkt::TZKTHTMLData& data = text.Data();
  // Returns at the first character item in the colour; empty data gives false.
  for (int i = 0; i < data.ItemCount(); ++i) {
    if (data.Item(i)->FItemType == zkt::hitChar && data.Item(i)->FontColor == colour) return true;
  }
  return false;
}

TEST_F(TextObjectDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* page :
       {u"TfrmZKTTextContainer", u"TfrmTZKTTextLabel", u"TfrmTZKTTextPanel", u"TfrmTZKTTextScroll"})
    EXPECT_TRUE(panoshow::IsRealDemo(page)) << vcl::StringToUtf8(page);
}

TEST_F(TextObjectDemosTest, OneContainerRestylesThePageOnceAChoice) {
  auto* form = Show<TfrmZKTTextContainer>();
  ASSERT_NE(form->demo, nullptr);
  auto* label = Find<zkt::TZKTTextLabel>(*form, u"label");
  auto* panel = Find<zkt::TZKTTextPanel>(*form, u"panel");
  ASSERT_TRUE(label != nullptr && panel != nullptr);
  // The container must serve three text controls.
  EXPECT_EQ(form->demo->ClientCount(), 3);
  EXPECT_TRUE(HasRunColoured(label->TextObject(), vcl::clNavy));
  // Changes are counted from here, so the test does not depend on how many the page made while
  // opening.
  const int before = form->Changes();
  ClickItem(*form, u"colour", 1);
  EXPECT_EQ(form->Changes(), before + 1);
  EXPECT_TRUE(HasRunColoured(label->TextObject(), vcl::clMaroon));
  EXPECT_TRUE(HasRunColoured(panel->TextObject(), vcl::clMaroon));
  ClickItem(*form, u"size", 2);
  // The size choice alters both the text and the title yet adds only one change.
  EXPECT_EQ(form->Changes(), before + 2) << "the text and the title grow in one change";
  EXPECT_NE(Caption(*form, u"changes").find(vcl::IntToStr(form->Changes())), vcl::String::npos);
}

TEST_F(TextObjectDemosTest, TheLabelReportsTheLinkClicked) {
  auto* form = Show<TfrmTZKTTextLabel>();
  ASSERT_NE(form->demo, nullptr);
  const vcl::TRect r = form->demo->TextRect();
  vcl::TPoint link{-1, -1};
  vcl::String href;
  // Scans the text rectangle row by row on a 2-pixel grid. Both loops stop at the first point
  // where LinkAt finds a link, with href set to that link's target. If no link is found, link
  // stays at -1 and the assertion below fails.
  for (int y = r.Top; y < r.Bottom && link.X < 0; y += 2)
    for (int x = r.Left; x < r.Right && link.X < 0; x += 2)
      if (form->demo->TextObject().LinkAt({x, y}, r, {0, 0}, href)) link = {x, y};
  ASSERT_GE(link.X, 0);
  Click(*form->demo, link);
  EXPECT_EQ(Caption(*form, u"lastlink"), u"Link clicked: " + href);
}

TEST_F(TextObjectDemosTest, ThePanelOpensTheLinkReachedByTab) {
  auto* form = Show<TfrmTZKTTextPanel>();
  ASSERT_NE(form->demo, nullptr);
  // The panel must hold the focus so the Tabs move among its links; Enter then opens the link
  // reached after two Tabs.
  form->demo->SetFocus();
  Pump();
  Key(vcl::VK_TAB);
  Key(vcl::VK_TAB);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*form, u"lastlink"), u"Link opened: lost");
}

TEST_F(TextObjectDemosTest, TheScrollerMovesCountsItsRoundsAndStops) {
  auto* form = Show<TfrmTZKTTextScroll>();
  ASSERT_NE(form->demo, nullptr);
  ASSERT_TRUE(form->demo->Running());
  Run(400, 40);
  // Ten 40 ms steps bring the position to 10.
  EXPECT_EQ(form->demo->Position(), 10);
  ClickItem(*form, u"mode", 2);  // a page a tick
  // A longer run than the first, so that at least one round completes while a page moves each
  // tick.
  Run(800, 40);
  EXPECT_GE(form->Rounds(), 1);
  EXPECT_NE(Caption(*form, u"rounds").find(vcl::IntToStr(form->Rounds())), vcl::String::npos);
  // Unticking "active" must stop the scroller's running.
  Tick(*form, u"active");
  EXPECT_FALSE(form->demo->Running());
  ClickItem(*form, u"direction", 2);
  EXPECT_EQ(form->demo->Direction(), zkt::tsdLeft);
}

}  // namespace
