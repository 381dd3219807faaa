// The text display pages through clicks on a virtual clock: the ticker moves, stops and counts
// its rounds; the information label shows the kind clicked and fades into the page; the graphic
// label's text and spacing change its size; the fill label takes its outline and shadow.

#include <gtest/gtest.h>

#include "controls/zkt_graphic_label.h"
#include "controls/zkt_information_label.h"
#include "controls/zkt_label_fill.h"
#include "controls/zkt_scroll_text.h"
#include "demos/demo_registry.h"
#include "demos/forms/text_display_demos.h"
#include "demos/standard/information_label_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"

namespace {

// The clock the pages' timers run on, in place before the session starts.
class VirtualTime {
 protected:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

class TextDisplayDemosTest : protected VirtualTime, public panoshow::testing::DemoTest {
 protected:
  void Run(int ms, int step) {
    for (int done = 0; done < ms; done += step) {
      clock_.Advance(step);
      Pump();
    }
  }
};

TEST_F(TextDisplayDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* page : {u"TfrmTZKTScrollText", u"TfrmTZKTLabelFill", u"TfrmTZKTGraphicLabel",
                               u"TfrmTZKTInformationLabel"})
    EXPECT_TRUE(panoshow::IsRealDemo(page)) << vcl::StringToUtf8(page);
}

TEST_F(TextDisplayDemosTest, TheTickerMovesCountsItsRoundsAndStops) {
  auto* form = Show<TfrmTZKTScrollText>();
  ASSERT_NE(form->demo, nullptr);
  ASSERT_TRUE(form->demo->Running());
  Run(400, 40);
  EXPECT_EQ(form->demo->Position(), 10);
  ClickItem(*form, u"mode", 2);  // a page a tick
  Run(400, 40);
  EXPECT_GE(form->Rounds(), 1);
  EXPECT_NE(Caption(*form, u"rounds").find(vcl::IntToStr(form->Rounds())), vcl::String::npos);
  Tick(*form, u"active");
  EXPECT_FALSE(form->demo->Active());
  EXPECT_FALSE(form->demo->Running());
  ClickItem(*form, u"direction", 2);
  EXPECT_EQ(form->demo->Direction(), zkt::tsdLeft);
}

TEST_F(TextDisplayDemosTest, TheInformationLabelShowsTheKindClickedAndFadesAway) {
  auto* form = Show<TfrmTZKTInformationLabel>();
  ASSERT_NE(form->demo, nullptr);
  ClickButton(*form, u"btnError");
  EXPECT_EQ(form->demo->Kind(), zkt::ikError);
  Tick(*form, u"fade");
  ClickButton(*form, u"btnSuccess");
  EXPECT_EQ(form->demo->Kind(), zkt::ikSuccess);
  Run(3000 + 10 * zkt::TZKTInformationLabel::kFadeInterval, 50);
  EXPECT_FALSE(form->demo->Visible());
  EXPECT_EQ(form->Closes(), 1);
  EXPECT_EQ(Caption(*form, u"closed"), u"The message was closed 1 times.");
}

TEST_F(TextDisplayDemosTest, TheGraphicLabelTakesTheTextAndSpacingChosen) {
  auto* form = Show<TfrmTZKTGraphicLabel>();
  ASSERT_NE(form->demo, nullptr);
  EXPECT_EQ(form->demo->Width(), 5 * 28);
  ClickItem(*form, u"text", 1);
  EXPECT_EQ(form->demo->Caption(), u"07:45:30");
  ClickItem(*form, u"spacing", 2);
  EXPECT_EQ(form->demo->Width(), 8 * 28 + 7 * 6);
  EXPECT_EQ(Caption(*form, u"size"), u"The label takes 266 x 48 pixels");
}

TEST_F(TextDisplayDemosTest, TheFillLabelTakesItsOutlineShadowAndFill) {
  auto* form = Show<TfrmTZKTLabelFill>();
  ASSERT_NE(form->demo, nullptr);
  EXPECT_EQ(form->demo->FillObject()->Style(), zkt::sfGradient);
  Tick(*form, u"outline");
  Tick(*form, u"shadow");
  EXPECT_NE(form->demo->Outline(), vcl::clNone);
  EXPECT_NE(form->demo->Shadow(), vcl::clNone);
  ClickItem(*form, u"fill", 1);
  EXPECT_EQ(form->demo->FillObject()->Style(), zkt::sfBitmap);
}

}  // namespace
