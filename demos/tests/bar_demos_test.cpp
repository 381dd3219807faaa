// The scroll bar and track bar pages, driven by clicks.
#include "controls/zkt_list_box.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_spin_button.h"
#include "controls/zkt_track_bar.h"
#include "demos/extended/track_bar_demo.h"
#include "demos/standard/scroll_bar_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/messages.h"

namespace panoshow::testing {
namespace {

using BarDemosTest = DemoTest;

// The steps share one bar and one codes list, so each check reads the state left by the clicks and
// picks before it.
TEST_F(BarDemosTest, ScrollBarPageListsTheCodesAndChangesTheBar) {
  auto* form = Show<TfrmTZKTScrollBar>();
  ASSERT_NE(form->demo, nullptr);
  EXPECT_EQ(form->ClientWidth(), 740);
  // Clicking Button2 at its corner moves the position to 1 and appends a second code line,
  // scLineDown with the new position.
  Click(*form->demo->Button2(), {4, 4});
  EXPECT_EQ(form->demo->Position(), 1);
  // ASSERT rather than EXPECT, so that Get(1) below is never read from a shorter list.
  ASSERT_EQ(form->codes->Items()->Count(), 2);
  EXPECT_EQ(form->codes->Items()->Get(1), u"scLineDown  1");
  EXPECT_EQ(Caption(*form, u"position"), u"Position: 1 of 0..100");
  // With the thumb near the left, x 270 lands on the track past it, and the position jumps from 1
  // to 11, a page of 10.
  Click(*form->demo, {300 - 30, 8});  // the track right of the thumb
  EXPECT_EQ(form->demo->Position(), 11);
  ClickItem(*form, u"range", 2);
  EXPECT_EQ(form->demo->Min(), -50);
  EXPECT_EQ(form->demo->Max(), 50);
  ClickItem(*form, u"kind", 1);
  EXPECT_EQ(form->demo->Kind(), zkt::skVertical);
  // The vertical kind is expected to change the bar's shape as well as record the kind: it ends
  // taller than wide.
  EXPECT_GT(form->demo->Height(), form->demo->Width());
  ClickItem(*form, u"thumb", 1);
  EXPECT_EQ(form->demo->ThumbMode(), zkt::tmAuto);
  Tick(*form, u"gradient");
  EXPECT_EQ(form->demo->BackStyle(), zkt::bsUser);
}

TEST_F(BarDemosTest, TrackBarPageListsTheCodesAndChangesTheBar) {
  auto* form = Show<TfrmTZKTTrackBar>();
  ASSERT_NE(form->demo, nullptr);
  // One click on the track beside the thumb takes the position to 2 and logs it as scPageUp with
  // that position.
  Click(*form->demo, {300, 20});  // beside the thumb: one page up
  EXPECT_EQ(form->demo->Position(), 2);
  EXPECT_EQ(Caption(*form, u"position"), u"Position: 2");
  // Guards the read of Get(0) on the next line.
  ASSERT_GE(form->codes->Items()->Count(), 1);
  EXPECT_EQ(form->codes->Items()->Get(0), u"scPageUp  2");
  ClickItem(*form, u"ticks", 2);
  EXPECT_EQ(form->demo->TickMarks(), zkt::tmBoth);
  ClickItem(*form, u"thumb", 2);
  EXPECT_EQ(form->demo->ThumbStyle(), zkt::tsCustom);
  ClickItem(*form, u"range", 1);
  EXPECT_EQ(form->demo->MaxValue(), 100);
  ClickItem(*form, u"orientation", 1);
  EXPECT_EQ(form->demo->Orientation(), zkt::toVertical);
}

}  // namespace
}  // namespace panoshow::testing
