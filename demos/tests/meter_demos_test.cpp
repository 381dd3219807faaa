// The meter demos, driven by clicks on a virtual clock: the progress and fill meters follow
// their style, direction, text and step controls, run on the page's timer and stop with it,
// and the LED label keeps its clock, counts, shows a temperature and takes its looks.

#include <gtest/gtest.h>

#include "controls/zkt_button.h"
#include "controls/zkt_led.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_registry.h"
#include "demos/extended/meter_demos.h"
#include "demos/standard/progress_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/graphics/brush.h"
#include "platform/os/clock.h"

namespace {

// The virtual clock the pages' timers run on, in place before the session starts.
class ClockSetting {
 protected:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

class MeterDemosTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  // Lets time pass in steps of half the run timer's period.
  void Run(int ms) {
    for (int done = 0; done < ms; done += 50) {
      clock_.Advance(50);
      Pump();
    }
  }
  static bool Upright(const vcl::TControl& c) { return c.Height() > c.Width(); }
};

TEST_F(MeterDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* name : {u"TfrmTZKTProgress", u"TfrmTZKTProgressFill", u"TfrmTZKTLEDLabel"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(MeterDemosTest, ProgressFollowsItsControls) {
  auto* form = Show<TfrmTZKTProgress>();
  zkt::TZKTProgress& demo = *form->demo;
  EXPECT_EQ(demo.Position(), 40);
  EXPECT_EQ(demo.Caption(), u"Copying 192 of 480 files");
  EXPECT_EQ(Caption(*form, u"report"), u"Position 40 %, value 192 of 0 to 480");

  static constexpr zkt::TZKTProgressStyle kStyles[] = {
      zkt::pgBar, zkt::pgSmallBar, zkt::pgSmallBarColor, zkt::pgOwnerDraw, zkt::pgXPBar};
  for (int i : {4, 1, 3, 2, 0}) {
    ClickItem(*form, u"style", i);
    EXPECT_EQ(demo.Style(), kStyles[i]) << i;
  }
  // Upright and back, in either sense.
  ClickItem(*form, u"direction", 3);
  EXPECT_EQ(demo.Direction(), zkt::mdVerticalReverse);
  EXPECT_TRUE(Upright(demo));
  ClickItem(*form, u"direction", 1);
  EXPECT_EQ(demo.Direction(), zkt::mdHorizontalReverse);
  EXPECT_FALSE(Upright(demo));
  ClickItem(*form, u"text", 2);
  EXPECT_EQ(demo.OptionsText(), zkt::toPercent);
  Tick(*form, u"raised");
  EXPECT_EQ(demo.Bar3D(), zkt::lsRaised);
  Tick(*form, u"fontcolour");
  EXPECT_TRUE(demo.UseFontColor());

  // Steps of the chosen size, clamped at the ends; the slider and the captions follow.
  ClickItem(*form, u"step", 3);
  ClickButton(*form, u"stepadd");
  EXPECT_EQ(demo.Position(), 65);
  EXPECT_EQ(demo.Caption(), u"Copying 312 of 480 files");
  EXPECT_EQ(Find<zkt::TZKTTrackBar>(*form, u"positionbar")->Position(), 65);
  ClickButton(*form, u"stepadd");
  ClickButton(*form, u"stepadd");
  EXPECT_EQ(demo.Position(), 100);
  ClickItem(*form, u"step", 0);
  ClickButton(*form, u"stepsub");
  EXPECT_EQ(demo.Position(), 99);
  // The slider sets the meter.
  Find<zkt::TZKTTrackBar>(*form, u"positionbar")->SetPosition(20);
  Pump();
  EXPECT_EQ(demo.Position(), 20);
  EXPECT_EQ(Caption(*form, u"report"), u"Position 20 %, value 96 of 0 to 480");
}

TEST_F(MeterDemosTest, RunningMetersMoveOnTheTimerAndStartAgainWhenFull) {
  auto* form = Show<TfrmTZKTProgress>();
  zkt::TZKTProgress& demo = *form->demo;
  Run(1000);
  EXPECT_EQ(demo.Position(), 40) << "nothing moves before Run";
  ClickButton(*form, u"run");
  EXPECT_EQ(Find<vcl::TControl>(*form, u"run")->Caption(), u"Stop");
  Run(1000);
  EXPECT_EQ(demo.Position(), 40 + 10 * panoshow::kMeterRunStep);
  EXPECT_EQ(Find<zkt::TZKTTrackBar>(*form, u"positionbar")->Position(), demo.Position());
  Run(2900);  // 29 more ticks: full at the 20th, 0 at the 21st, then 8 more steps
  EXPECT_EQ(demo.Position(), 16);
  ClickButton(*form, u"run");
  EXPECT_EQ(Find<vcl::TControl>(*form, u"run")->Caption(), u"Run");
  Run(1000);
  EXPECT_EQ(demo.Position(), 16);
  // A page freed while its meter runs leaves no timer behind.
  ClickButton(*form, u"run");
  Free();
  Run(1000);
}

TEST_F(MeterDemosTest, FillMeterFollowsItsControlsAndRuns) {
  auto* form = Show<TfrmTZKTProgressFill>();
  zkt::TZKTProgressFill& demo = *form->demo;
  EXPECT_EQ(demo.Caption(), u"Uploading 18 of 40 photos");
  EXPECT_EQ(demo.Bar3D(), zkt::lsLowered);
  ClickItem(*form, u"fill", 1);
  EXPECT_EQ(demo.FillObject()->Style(), zkt::sfBrush);
  EXPECT_EQ(demo.FillObject()->Brush()->Style(), vcl::bsBDiagonal);
  ClickItem(*form, u"fill", 2);
  EXPECT_EQ(demo.FillObject()->Brush()->Style(), vcl::bsSolid);
  ClickItem(*form, u"fill", 0);
  EXPECT_EQ(demo.FillObject()->Style(), zkt::sfGradient);
  const vcl::TColor sea = demo.FillObject()->Gradient()->Color();
  ClickItem(*form, u"colours", 2);
  EXPECT_NE(demo.FillObject()->Gradient()->Color(), sea);
  EXPECT_EQ(demo.FillObject()->Brush()->Color(), demo.FillObject()->Gradient()->Color());
  // The gradient turns with the meter.
  ClickItem(*form, u"direction", 2);
  EXPECT_TRUE(Upright(demo));
  EXPECT_EQ(demo.FillObject()->Gradient()->Style(), zkt::gstVertical);
  ClickItem(*form, u"direction", 0);
  EXPECT_FALSE(Upright(demo));
  EXPECT_EQ(demo.FillObject()->Gradient()->Style(), zkt::gstHorizontal);
  ClickItem(*form, u"text", 0);
  EXPECT_EQ(demo.OptionsText(), zkt::toNoText);
  Tick(*form, u"sunken");
  EXPECT_EQ(demo.Bar3D(), zkt::lsNone);

  ClickButton(*form, u"stepsub");
  EXPECT_EQ(demo.Position(), 35);
  EXPECT_EQ(demo.Caption(), u"Uploading 14 of 40 photos");
  ClickButton(*form, u"run");
  Run(500);
  EXPECT_EQ(demo.Position(), 35 + 5 * panoshow::kMeterRunStep);
  Free();
  Run(500);
}

TEST_F(MeterDemosTest, TheLEDClockKeepsTheTime) {
  auto* form = Show<TfrmTZKTLEDLabel>();
  zkt::TZKTLEDLabel& demo = *form->demo;
  const vcl::String first = TfrmTZKTLEDLabel::ClockText();
  EXPECT_EQ(demo.DisplayText(), first);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[2], u':');
  Run(3000);
  EXPECT_NE(demo.DisplayText(), first);
  EXPECT_EQ(demo.DisplayText(), TfrmTZKTLEDLabel::ClockText());
  // The clock stands still while something else is shown and picks up the time when back.
  ClickItem(*form, u"show", 3);
  EXPECT_EQ(demo.DisplayText(), u"HELLO");
  Run(2000);
  EXPECT_EQ(demo.DisplayText(), u"HELLO");
  ClickItem(*form, u"show", 0);
  EXPECT_EQ(demo.DisplayText(), TfrmTZKTLEDLabel::ClockText());
  Free();
  Run(1000);
}

TEST_F(MeterDemosTest, TheLEDCountsAndShowsTheTemperature) {
  auto* form = Show<TfrmTZKTLEDLabel>();
  zkt::TZKTLEDLabel& demo = *form->demo;
  auto* show = Find<zkt::TZKTRadioGroup>(*form, u"show");
  // The count buttons switch to the counter, and the group follows.
  ClickButton(*form, u"countup");
  EXPECT_EQ(show->ItemIndex(), 1);
  EXPECT_EQ(demo.Style(), zkt::lsInteger);
  EXPECT_EQ(demo.DisplayText(), u"000001");
  ClickButton(*form, u"countdown");
  ClickButton(*form, u"countdown");
  EXPECT_EQ(demo.DisplayText(), u"-00001");
  ClickButton(*form, u"run");
  Run(1000);
  EXPECT_EQ(demo.Value(), 9);
  ClickButton(*form, u"run");
  Run(1000);
  EXPECT_EQ(demo.Value(), 9);
  // The slider shows the temperature.
  Find<zkt::TZKTTrackBar>(*form, u"temperature")->SetPosition(-7);
  Pump();
  EXPECT_EQ(show->ItemIndex(), 2);
  EXPECT_EQ(demo.DisplayText(), u"-7 C");
  // Running the counter from the temperature shows the counter again, where it stood.
  ClickButton(*form, u"run");
  EXPECT_EQ(show->ItemIndex(), 1);
  Run(200);
  EXPECT_EQ(demo.Value(), 11);
  Free();
  Run(500);
}

TEST_F(MeterDemosTest, TheLEDTakesItsLooks) {
  auto* form = Show<TfrmTZKTLEDLabel>();
  zkt::TZKTLEDLabel& demo = *form->demo;
  const int large = demo.Width();
  ClickItem(*form, u"size", 0);
  EXPECT_EQ(demo.LED()->Horzsize(), 6);
  EXPECT_LT(demo.Width(), large) << "the label sizes itself to its cells";
  ClickItem(*form, u"colour", 1);
  const vcl::TColor red = demo.LED()->ActiveColor();
  ClickItem(*form, u"colour", 3);
  EXPECT_NE(demo.LED()->ActiveColor(), red);
  EXPECT_EQ(demo.LED()->BackColor(), demo.Color());
  Tick(*form, u"unlit");
  EXPECT_FALSE(demo.LED()->DisabledDigits());
  Tick(*form, u"enabled");
  EXPECT_FALSE(demo.Enabled());
}

}  // namespace
