// The clock: hand angles, the texts of each mode, the stopwatch, countdown and alarm driven by
// the virtual clock, the options rule, the colour schemes and the simple face drawn small.

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_date_time.h"
#include "controls/zkt_led.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/os/format_settings.h"

namespace zkt {
namespace {

using enum TZKTClockStyle;
using vcl::TDateTime;

// One second as a TDateTime, which counts in days: 1/86400 of a day. Dividing a duration by it
// gives seconds, so a stopwatch of 10/86400 days reads as 10.
constexpr TDateTime kSecond = 1.0 / 86400;

// Each test gets a shown form and the fixture's virtual clock, which both the wall clock and the
// timers read. Nothing ticks unless a test advances that clock.
class ClockTest : public testing::ControlsTest {
 protected:
  // Holds the default format settings for the fixture's lifetime. The expected texts below, such
  // as "12/13/2026" and the ":" time separator, are written against them.
  vcl::ScopedFormatSettings settings_{vcl::DefaultFormatSettings()};
  // A form 300 pixels wide. The top-aligned clock in the sizing test is expected to take exactly
  // that width.
  vcl::TForm* form_ = ShowForm(vcl::Rect(0, 0, 300, 200));
  // A date with no time part. Tests add a time of day with EncodeTime.
  TDateTime today_ = vcl::EncodeDate(2026, 12, 13);  // a Sunday

  // Moves the wall clock to a local date-time; the timers keep their own count.
  void SetLocal(TDateTime target) {
    // Zeroes the offset first so that Now() reads the base moment with nothing added. The
    // difference from the target is then converted from days to microseconds (86400 s × 1e6). For
    // example, a target one hour later is 1/24 day, which gives 3.6e9 microseconds.
    clock_.SetNowMicroseconds(0);
    const TDateTime base = vcl::Now();
    clock_.SetNowMicroseconds(std::llround((target - base) * 86400e6));
  }
  // The form owns the clock and frees it with itself. Pumping once lets the new control process
  // its pending messages before the test acts on it.
  TZKTClock* MakeClock() {
    auto* clock = new TZKTClock(form_);
    clock->SetParent(form_);
    clock->SetBounds(10, 10, 120, 120);
    Pump();
    return clock;
  }
  // The timer's ticks over whole seconds, wall clock included.
  void Seconds(int n) {
    // Advances one second and pumps once per second rather than jumping n seconds at once. A
    // one-second timer therefore fires n times, and its handlers see each tick in order.
    for (int i = 0; i < n; ++i) {
      clock_.Advance(1000);
      Pump();
    }
  }
};

// The hour hand turns 30 degrees per hour plus 0.5 per minute, with no wrap at twelve. So 3:30
// gives 90+15 = 105, 12:00 gives 360 and 23:01 gives 690+0.5 = 690.5. The minute and second hands
// turn 6 degrees per unit: 30 minutes gives 180 and 45 seconds gives 270.
TEST(ClockGeometry, HandAnglesAndPointsRoundHalvesToEven) {
  struct Case {
    int hour, minute;
    double angle;
  };
  for (const Case& c :
       {Case{3, 30, 105}, Case{0, 0, 0}, Case{12, 0, 360}, Case{9, 59, 299.5}, Case{23, 1, 690.5}})
    EXPECT_EQ(TZKTClock::HourAngle(c.hour, c.minute), c.angle) << c.hour << ":" << c.minute;
  EXPECT_EQ(TZKTClock::MinuteAngle(30), 180);
  EXPECT_EQ(TZKTClock::SecondAngle(45), 270);
  // Angles run clockwise from twelve with y growing downward: 90 points right, 180 down and 270
  // left. The length rounds half to even, so 2.5 lands 2 pixels out and 3.5 lands 4.
  EXPECT_EQ(TZKTClock::PointAt(20, 20, 90, 2.5), vcl::Point(22, 20));
  EXPECT_EQ(TZKTClock::PointAt(20, 20, 90, 3.5), vcl::Point(24, 20));
  EXPECT_EQ(TZKTClock::PointAt(20, 20, 180, 10), vcl::Point(20, 30));
  EXPECT_EQ(TZKTClock::PointAt(20, 20, 270, 10), vcl::Point(10, 20));
}

// The cases run in order, and each one starts from the clock the previous case left behind.
// Reordering them changes what each case sees.
TEST_F(ClockTest, EachModeShowsItsText) {
  TZKTClock* clock = MakeClock();
  // coFixed makes the clock show this stored time instead of the wall clock, so every text is
  // derived from 15:04:05.
  clock->FixedTime()->SetDateTimeValue(today_ + vcl::EncodeTime(15, 4, 5, 0));
  clock->SetOptions({coShowAnalog, co24Hour, coFixed});
  clock->SetAlarmTime(today_ + vcl::EncodeTime(7, 30, 0, 0));
  struct Case {
    const char* what;
    std::function<void()> set;
    const char16_t* text;
  };
  // The offset case works out as 15:04:05 + 1 h − 5 min + 10 s = 15:59:15. The added day does not
  // appear in a time text.
  const std::vector<Case> cases = {
      {"24 hours", [] {}, u"15:04:05"},
      {"no seconds", [&] { clock->SetDigitalShowSecs(false); }, u"15:04"},
      {"12 hours",
       [&] {
         clock->SetDigitalShowSecs(true);
         clock->SetOptions({coShowAnalog, coFixed});
       },
       u"03:04:05 p"},
      {"custom format",
       [&] {
         clock->SetOptions({coShowAnalog, co24Hour, coFixed});
         clock->SetUseCustomDateTime(true);
         clock->SetCustomDateTimeFormat(u"nn:ss");
       },
       u"04:05"},
      {"offset",
       [&] {
         clock->SetUseCustomDateTime(false);
         clock->TimeOffset()->SetDays(1);
         clock->TimeOffset()->SetHours(1);
         clock->TimeOffset()->SetMinutes(-5);
         clock->TimeOffset()->SetSeconds(10);
         clock->SetOptions({coShowAnalog, co24Hour, coFixed, coOffset});
       },
       u"15:59:15"},
      {"date",
       [&] {
         clock->SetOptions({coShowAnalog, co24Hour, coFixed});
         clock->SetMode(cmDate);
       },
       u"Sun 12/13/2026"},
      {"alarm off", [&] { clock->SetMode(cmAlarm); }, u"NA 07:30:00"},
      {"alarm on",
       [&] {
         clock->SetOptions({coShowAnalog, co24Hour, coFixed, coEnableAlarm});
       },
       u"A 07:30:00"},
      {"stopwatch stopped",
       [&] {
         clock->SetMode(cmStopwatch);
         clock->SetStopwatch(vcl::EncodeTime(1, 2, 3, 0));
       },
       u"S 01:02:03"},
      {"disabled", [&] { clock->SetEnabled(false); }, u"--- NA ---"},
  };
  // Applies each case's settings, then compares the text. SCOPED_TRACE tags any failure with the
  // case's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    EXPECT_EQ(clock->DisplayText(), c.text);
  }
}

// StartCountdown begins with the default one-minute countdown, shown as "C 00:01:00". The 59th
// tick reaches "00:00:01" and the 60th ends it at 12:01:00.
TEST_F(ClockTest, ACountdownEndsOnTimeAndTheAlarmRepeatsUntilItsCounterRunsOut) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  clock->SetOptions({coShowAnalog, coShowDigital, co24Hour, coEnableAlarm});
  // Three repeats. After the run, AlarmCounter reads back this value.
  clock->SetRepeatAlarm(3);
  std::vector<std::string> log;
  clock->OnCountdownStart = [&](vcl::TObject*) { log.push_back("start"); };
  clock->OnCountdownEnd = [&](vcl::TObject*) { log.push_back("end"); };
  clock->OnAlarm = [&](vcl::TObject*) { log.push_back("alarm"); };
  clock->StartCountdown();
  EXPECT_EQ(clock->Mode(), cmCountdown);
  EXPECT_EQ(clock->DisplayText(), u"C 00:01:00");
  Seconds(1);
  EXPECT_EQ(clock->DisplayText(), u"C 00:00:59");
  Seconds(58);
  EXPECT_EQ(clock->DisplayText(), u"C 00:00:01");
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Seconds(1);  // 12:01:00
  EXPECT_EQ(clock->Mode(), cmNormal);
  EXPECT_TRUE(clock->AlarmActive());
  // While the alarm is active, the digits flash. Both stop together two ticks later.
  EXPECT_TRUE(clock->Digital()->Flashing());
  // The alarm that ends the countdown, then one on each tick while the counter lasts.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "alarm", "alarm"}));
  Seconds(2);
  EXPECT_FALSE(clock->AlarmActive());
  EXPECT_FALSE(clock->Digital()->Flashing());
  EXPECT_EQ(clock->AlarmCounter(), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "alarm"), 4);
  // Once the alarm is over, further ticks raise no more alarms: the count stays at four.
  Seconds(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "alarm"), 4);
}

// With no repeats, the alarm set for 12:00:02 fires on the second tick only. It stays active for
// exactly one tick, then the clock returns to normal mode.
TEST_F(ClockTest, WithoutRepeatsTheAlarmFiresOnceAndEnds) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  clock->SetOptions({coShowAnalog, co24Hour, coEnableAlarm});
  clock->SetRepeatAlarm(0);
  clock->SetAlarmTime(today_ + vcl::EncodeTime(12, 0, 2, 0));
  clock->SetMode(cmAlarm);
  int alarms = 0;
  clock->OnAlarm = [&](vcl::TObject*) { ++alarms; };
  Seconds(1);
  EXPECT_EQ(alarms, 0);
  Seconds(1);
  EXPECT_EQ(alarms, 1);
  EXPECT_TRUE(clock->AlarmActive());
  Seconds(1);
  EXPECT_FALSE(clock->AlarmActive());
  EXPECT_EQ(clock->Mode(), cmNormal);
  EXPECT_EQ(clock->AlarmCounter(), 0);
  Seconds(5);
  EXPECT_EQ(alarms, 1);
}

// Hours are not wrapped at 24. SetHour(30) keeps the default minute, giving 30:01:00. An end two
// days and 5 seconds ahead gives 48 h 0 min 5 s.
TEST_F(ClockTest, ACountdownOfMoreThanADayKeepsItsHours) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  clock->StartCountdown();
  clock->Countdown()->SetHour(30);
  EXPECT_EQ(clock->DisplayText(), u"C 30:01:00");
  clock->Countdown()->SetEndTime(today_ + 2 + vcl::EncodeTime(12, 0, 5, 0));
  EXPECT_EQ(clock->Countdown()->Hour(), 48);
  EXPECT_EQ(clock->Countdown()->Second(), 5);
  EXPECT_EQ(clock->DisplayText(), u"C 48:00:05");
  // An end already past becomes one second from now.
  clock->Countdown()->SetEndTime(today_);
  EXPECT_EQ(clock->DisplayText(), u"C 00:00:01");
}

// 5 s running, then 10 s paused, then 5 s running makes 10 s on the stopwatch against 20 s on the
// wall clock. The second PauseStpWatch raises no event, so the log holds only one "pause" there.
TEST_F(ClockTest, APausedStopwatchFallsBehindByThePause) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  std::vector<std::string> log;
  clock->OnStopWatchStart = [&](vcl::TObject*) { log.push_back("start"); };
  clock->OnStopWatchPause = [&](vcl::TObject*) { log.push_back("pause"); };
  clock->OnStopWatchResume = [&](vcl::TObject*) { log.push_back("resume"); };
  clock->OnStopWatchEnd = [&](vcl::TObject*) { log.push_back("end"); };
  clock->StartStpWatch();
  Seconds(5);
  clock->PauseStpWatch();
  clock->PauseStpWatch();  // already paused: nothing
  Seconds(10);
  EXPECT_EQ(clock->DisplayText(), u"S 00:00:05");
  clock->ResumeStpWatch();
  Seconds(5);
  EXPECT_EQ(clock->DisplayText(), u"S 00:00:10");  // 20 seconds on the wall clock
  clock->PauseStpWatch();
  Seconds(7);
  // Ending during a pause leaves the pause out.
  clock->EndStpWatch();
  // The stopwatch is in days, so divide by kSecond to get seconds. The tolerance is a thousandth
  // of a second.
  EXPECT_NEAR(clock->Stopwatch() / kSecond, 10, 1e-3);
  EXPECT_EQ(clock->DisplayText(), u"S 00:00:10");
  EXPECT_EQ(log, (std::vector<std::string>{"start", "pause", "resume", "pause", "end"}));
}

// The stopwatch starts at 12:00, then the wall clock is set back to 11:59. The negative elapsed
// time shows as zero, and ending stores 0 rather than a negative duration.
TEST_F(ClockTest, AStopwatchStartedAfterTheClockTimeShowsZero) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  clock->StartStpWatch();
  SetLocal(today_ + vcl::EncodeTime(11, 59, 0, 0));  // the clock moved backwards
  EXPECT_EQ(clock->DisplayText(), u"S 00:00:00");
  clock->EndStpWatch();
  EXPECT_EQ(clock->Stopwatch(), 0);
}

// Any options set lacking both coShowAnalog and coShowDigital is refused with EInvalidOperation.
// The options in force before the call stay unchanged.
TEST_F(ClockTest, OptionsNeedTheFaceOrTheDigits) {
  TZKTClock* clock = MakeClock();
  clock->SetDigitalPosX(7);
  clock->SetDigitalPosY(9);
  // FAIL() is reached only if SetOptions returns without throwing.
  try {
    clock->SetOptions({co24Hour});
    FAIL() << "no error";
  } catch (const vcl::EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"One clock style must be active!");
  }
  // The refused set leaves MakeClock's options as they were, and the empty set below is refused as
  // well.
  EXPECT_EQ(clock->Options(), (TZKTClockOptions{coShowAnalog, co24Hour}));
  EXPECT_THROW(clock->SetOptions({}), vcl::EInvalidOperation);
  EXPECT_EQ(clock->DigitalPosX(), 7);
  // Switching the face off puts the digits at the top-left.
  clock->SetOptions({coShowDigital});
  EXPECT_EQ(clock->DigitalPosX(), 0);
  EXPECT_EQ(clock->DigitalPosY(), 0);
}

// A scheme writes a whole group of colours, fills and hand settings. Changing any one of those
// values directly afterwards turns the scheme into csUnknown.
TEST_F(ClockTest, SchemesSetTheirColoursAndAnyLaterChangeMakesTheSchemeUnknown) {
  TZKTClock* clock = MakeClock();
  EXPECT_EQ(clock->ColorScheme(), csDefaultScheme);
  EXPECT_EQ(clock->Color(), vcl::clBtnFace);
  EXPECT_EQ(clock->HourHand()->Color(), vcl::clAqua);
  EXPECT_EQ(clock->HourHand()->Thickness(), 5);
  EXPECT_EQ(clock->MinuteHand()->Thickness(), 3);
  EXPECT_EQ(clock->SecondHand()->Thickness(), 1);

  // The expected colour values are taken as given and compared as plain numbers.
  clock->SetColorScheme(csBlue);
  EXPECT_EQ(clock->Color(), vcl::clWhite);
  EXPECT_EQ(clock->ColorSmallTick(), vcl::TColor(14405798));
  EXPECT_EQ(clock->ColorBigTickLight(), vcl::TColor(0x800000));
  EXPECT_EQ(clock->FillMode(), fmClock);
  EXPECT_EQ(clock->FillObject()->Style(), sfGradient);
  EXPECT_EQ(clock->FillObject()->Gradient()->Style(), gstTopRight);
  EXPECT_EQ(clock->FillObject()->Gradient()->Colors(),
            (TZKTColorList{15192764, 16513268, 16510945}));
  EXPECT_EQ(clock->SecondHand()->Color(), vcl::TColor(11759451));
  EXPECT_TRUE(clock->Transparent());
  EXPECT_EQ(clock->ColorScheme(), csBlue);

  // The black scheme keeps the big ticks' light colour.
  clock->SetColorBigTickLight(vcl::clRed);
  EXPECT_EQ(clock->ColorScheme(), csUnknown);
  clock->SetColorScheme(csBlack);
  EXPECT_EQ(clock->ColorBigTickLight(), vcl::clRed);
  EXPECT_EQ(clock->Color(), vcl::clBlack);

  // A style brings its own default scheme.
  clock->SetStyle(csVista);
  EXPECT_EQ(clock->ColorScheme(), csDefaultScheme);
  EXPECT_EQ(clock->FillObject()->Gradient()->Style(), gstElliptic);
  EXPECT_EQ(clock->SecondHand()->Color(), vcl::clRed);
  EXPECT_EQ(clock->MinuteHand()->Color(), vcl::TColor(6252651));

  // Schemes that only name themselves.
  clock->SetColorScheme(csHomestead);
  // csHomestead leaves the hands as csVista set them; the red second hand is still red.
  EXPECT_EQ(clock->SecondHand()->Color(), vcl::clRed);
  EXPECT_EQ(clock->ColorScheme(), csHomestead);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Each change starts again from csMetallic. This way each single edit, to a hand, the fill, the
  // bevel or a face colour, is shown to clear the scheme by itself.
  for (const Change& c : std::vector<Change>{
           {"hand", [&] { clock->MinuteHand()->SetVisible(false); }},
           {"fill", [&] { clock->FillObject()->SetStyle(sfNone); }},
           {"bevel", [&] { clock->Bevel()->SetBorderWidth(3); }},
           {"face colour", [&] { clock->SetColorSmallTick(vcl::clYellow); }},
       }) {
    SCOPED_TRACE(c.what);
    clock->SetColorScheme(csMetallic);
    c.apply();
    EXPECT_EQ(clock->ColorScheme(), csUnknown);
  }
}

// The simple face at 40 x 40 without a bevel: the radius is 16 (a margin of 4), minute ticks
// from 14 to 16, hour ticks from 13 to 16, each line covering both ends. At 3:00:30 the hour
// hand (8 long, 5 thick) points right, the minute hand (10 long, 3 thick) up and the second hand
// (11 long) down, each with a tail of 2 beyond the centre (20, 20).
TEST_F(ClockTest, TheSimpleFaceDrawsItsTicksAndHandsFromTheDesign) {
  // The clock sits at (10, 10) on the form, so the 40 × 40 grid below is matched from that offset.
  TZKTClock* clock = MakeClock();
  clock->SetBounds(10, 10, 40, 40);
  clock->SetStyle(csSimple);
  clock->SetColor(vcl::clWhite);
  clock->SetColorBigTick(vcl::clNavy);
  clock->FixedTime()->SetDateTimeValue(today_ + vcl::EncodeTime(3, 0, 30, 0));
  clock->SetOptions({coShowAnalog, co24Hour, coFixed});
  // From the grid's shapes: 'a' is the five-thick hour hand, 't' the three-thick minute hand and
  // 'k' the one-pixel second hand. 'n' marks the navy ticks on a white face.
  const vcl::testing::Legend legend{{'w', vcl::clWhite},
                                    {'n', vcl::clNavy},
                                    {'a', vcl::clAqua},
                                    {'t', vcl::clTeal},
                                    {'k', vcl::clBlack}};
  const vcl::testing::Grid face = {
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",  // 0
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwnnwnwnnwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwnwnwnwnnwnnwnwnwwwwwwwwwwww",  // 5
      "wwwwwwwwwwwwnwnwnnwnnnwnwnwnnwwwwwwwwwww", "wwwwwwwwwwwnnwnwnwwwnwwwnwnnwnwwwwwwwwww",
      "wwwwwwwwwnwwnnwwwwwwwwwwwwwnwnwnwwwwwwww", "wwwwwwwwnwnwnnwwwwwwwwwwwwnwnwnwnwwwwwww",
      "wwwwwwwwwnwnwwwwwwwwwwwwwwwwwnwnwwwwwwww",  // 10
      "wwwwwwwnwwnwwwwwwwwtttwwwwwwwwnwwnwwwwww", "wwwwwwnnnnwwwwwwwwwtttwwwwwwwwwnnnnwwwww",
      "wwwwwnwwnnwwwwwwwwwtttwwwwwwwwwnnwwnwwww", "wwwwwwnnwwwwwwwwwwwtttwwwwwwwwwwwnnwwwww",
      "wwwwwnwwwwwwwwwwwwwtttwwwwwwwwwwwwwnwwww",  // 15
      "wwwwwwnnwwwwwwwwwwwtttwwwwwwwwwwwnnwwwww", "wwwwnnnwwwwwwwwwwwwtttwwwwwwwwwwwwnnnwww",
      "wwwwnwwwwwwwwwwwwwatktaaaaaawwwwwwwwnwww", "wwwwwnnwwwwwwwwwwwatktaaaaaawwwwwwnnwwww",
      "wwwwnnnnwwwwwwwwwwatktaaaaaawwwwwnnnnwww",  // 20
      "wwwwwwnwwwwwwwwwwwatktaaaaaawwwwwwnwwwww", "wwwwnnwwwwwwwwwwwwatktaaaaaawwwwwwwnnwww",
      "wwwwnnnwwwwwwwwwwwwwkwwwwwwwwwwwwwnnnwww", "wwwwwwwnwwwwwwwwwwwwkwwwwwwwwwwwwnwwwwww",
      "wwwwwnnwwwwwwwwwwwwwkwwwwwwwwwwwwwnnwwww",  // 25
      "wwwwwwwnwwwwwwwwwwwwkwwwwwwwwwwnwnwwwwww", "wwwwwnnwnnwwwwwwwwwwkwwwwwwwwwwwnnnnwwww",
      "wwwwwwnnwnwwwwwwwwwwkwwwwwwwwwwnwwnwwwww", "wwwwwwwnnwnwwwwwwwwwkwwwwwwwwwnwnnwwwwww",
      "wwwwwwwwwnwnwwwwwwwwkwwwwwwwwnwnwwwwwwww",  // 30
      "wwwwwwwwnwnwnnwwwwwwkwwwwwnwnwnwnwwwwwww", "wwwwwwwwwnwwnnwwwwwwwwwwwwwnwnwnwwwwwwww",
      "wwwwwwwwwwwnnwnwnwwwnwwwnwnnwnwwwwwwwwww", "wwwwwwwwwwwwnwnwnnwnnnwnwnwnnwwwwwwwwwww",
      "wwwwwwwwwwwwwnwnwnwnnwnnwnwnwwwwwwwwwwww",  // 35
      "wwwwwwwwwwwwwwwwwnnwnwnnwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*Capture(*form_), 10, 10, face, legend));

  // Disabled, every hand points at 12 and the digits say the time is not available.
  clock->SetEnabled(false);
  // A 7-pixel-wide strip centred on column 20, the centre, starting at the clock's row 8. All
  // three hands are stacked on the vertical line. Their tails end at row 22, which is the centre
  // 20 plus the tail of 2.
  const vcl::testing::Grid noon = {
      "wwwwwww",  // 8
      "wwwkwww",  // 9: the second hand's tip
      "wwwkwww",  //
      "wwtktww",  // 11: the minute hand's tip
      "wwtktww",  //
      "watktaw",  // 13: the hour hand's tip
      "watktaw", "watktaw", "watktaw", "watktaw", "watktaw", "watktaw", "watktaw", "watktaw",
      "watktaw",  // 22: the tails
      "wwwwwww",
  };
  // The offsets add the strip's place inside the clock, 17 across and 8 down, to the clock's own
  // place on the form.
  EXPECT_TRUE(vcl::testing::MatchesGrid(*Capture(*form_), 10 + 17, 10 + 8, noon, legend));
  EXPECT_EQ(clock->DisplayText(), u"--- NA ---");
}

// The second circle covers the part of the minute gone by, and the rest of the circle in the
// next minute.
TEST_F(ClockTest, TheSecondCircleChangesSidesEveryMinute) {
  TZKTClock* clock = MakeClock();
  clock->SetBounds(10, 10, 40, 40);
  clock->SetStyle(csSimple);
  clock->SecondCircle()->SetColor(vcl::clRed);
  clock->FixedTime()->SetDateTimeValue(today_ + vcl::EncodeTime(0, 0, 15, 0));
  clock->SetOptions({coShowAnalog, co24Hour, coFixed, coShowSecCircle});
  // Red pixels in the clock's upper left and upper right quarters.
  const auto reds = [&] {
    const auto picture = Capture(*form_);
    std::pair<int, int> count{0, 0};
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 50; ++x)
        if (vcl::PixelToRGB(picture->ScanLine(y)[x]) == vcl::clRed)
          ++(x < 30 ? count.first : count.second);
    return count;
  };
  const auto [left15, right15] = reds();
  EXPECT_EQ(left15, 0);
  EXPECT_GT(right15, 5);
  clock->FixedTime()->SetDateTimeValue(today_ + vcl::EncodeTime(0, 1, 5, 0));
  const auto [left65, right65] = reds();
  EXPECT_GT(left65, 5);
  EXPECT_GT(right65, 5);
  clock->FixedTime()->SetDateTimeValue(today_ + vcl::EncodeTime(0, 2, 0, 0));
  EXPECT_EQ(reds(), (std::pair<int, int>{0, 0}));
}

// A clock that counts the sizes it asks for.
class TCountingClock : public TZKTClock {
 public:
  using TZKTClock::TZKTClock;
  int Requests = 0;
  // Counts the call, then forwards it unchanged, so the sizing behaves exactly as in TZKTClock.
  void SetBounds(int left, int top, int width, int height) override {
    ++Requests;
    TZKTClock::SetBounds(left, top, width, height);
  }
};

// With digits only, the clock sizes itself to its text. Once alignment overrides that size,
// repaints must not keep requesting it.
TEST_F(ClockTest, DigitsOnlySizeTheClockToTheTextOnceAndARefusedSizeIsNotAskedAgain) {
  auto* clock = new TCountingClock(form_);
  clock->SetParent(form_);
  clock->SetOptions({coShowDigital, co24Hour});
  clock->Bevel()->SetStyleOuter(bvLowered);  // one pixel all round
  clock->SetDigitalOnly(true);
  Pump();
  // Eight cells of 19 x 28 (the LED's default measures) inside the bevel.
  EXPECT_EQ(clock->Width(), 8 * 19 + 2);
  EXPECT_EQ(clock->Height(), 28 + 2);
  // Aligned to the top the width is the form's; the paints that follow do not ask again.
  clock->SetAlign(vcl::alTop);
  Pump();
  // The request count after alignment has settled. The three invalidate-and-pump rounds must leave
  // it unchanged.
  const int asked = clock->Requests;
  for (int i = 0; i < 3; ++i) {
    clock->Invalidate();
    Pump();
  }
  EXPECT_EQ(clock->Requests, asked);
  EXPECT_EQ(clock->Width(), 300);
}

// The countdown is set to 0:00 before starting and then given 2 s. Its end passes while the clock
// is disabled, yet nothing fires. The end event comes on the first tick after re-enabling, from
// the clock's own timer again.
TEST_F(ClockTest, APoolTimerCanBeChosenAndADisabledClockDoesNotTick) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  TZKTClock* clock = MakeClock();
  clock->SetUseGlobalTimer(true);
  EXPECT_TRUE(clock->UseGlobalTimer());
  clock->Countdown()->SetSecond(0);
  clock->Countdown()->SetMinute(0);
  clock->StartCountdown();
  clock->Countdown()->SetSecond(2);
  int ends = 0;
  clock->OnCountdownEnd = [&](vcl::TObject*) { ++ends; };
  clock->SetEnabled(false);
  Seconds(3);
  EXPECT_EQ(ends, 0);
  clock->SetEnabled(true);
  clock->SetUseGlobalTimer(false);
  Seconds(1);
  EXPECT_EQ(ends, 1);
}

// The clock runs once with the handler on the countdown's end and once on the alarm. In both runs
// the handler destroys the clock in the middle of a tick, and the run has to complete with the
// clock gone.
TEST_F(ClockTest, HandlersMayFreeTheClockWhileItTicks) {
  SetLocal(today_ + vcl::EncodeTime(12, 0, 0, 0));
  for (const bool onEnd : {true, false}) {
    SCOPED_TRACE(onEnd ? "countdown end" : "alarm");
    TZKTClock* clock = MakeClock();
    // The watch turns false once the clock is destroyed, which is what the final check reads.
    const vcl::TLiveness::TWatch alive = clock->Watch();
    clock->SetOptions({coShowAnalog, co24Hour, coEnableAlarm});
    // Captures the raw pointer by value, so the lambda does not depend on the loop variable after
    // the clock is deleted.
    const auto free = [clock](vcl::TObject*) { delete clock; };
    (onEnd ? clock->OnCountdownEnd : clock->OnAlarm) = free;
    clock->Countdown()->SetMinute(0);
    clock->Countdown()->SetSecond(1);
    clock->StartCountdown();
    // A one-second countdown plus one more tick covers both the end event and the alarm that
    // follows it.
    Seconds(2);
    EXPECT_FALSE(alive);
  }
}

// The properties are stored in name order, so ColorBigTick is read before ColorScheme and Style.
// Even so, neither the scheme nor the style overwrites the stored colour while loading.
TEST_F(ClockTest, AClockReadFromAFormKeepsItsStoredLooksAndTakesItsAlarmRepeats) {
  const std::string text =
      "object Host: TForm\n"
      "  object C: TZKTClock\n"
      "    ColorBigTick = clRed\n"
      "    ColorScheme = csBlue\n"
      "    DigitalPosX = 5\n"
      "    Options = [coShowDigital, co24Hour]\n"
      "    RepeatAlarm = 0\n"
      "    Style = csVista\n"
      "  end\n"
      "end\n";
  auto form = std::make_unique<vcl::TForm>(nullptr);
  // The form text is handed over as its raw UTF-8 bytes.
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         form.get());
  auto& clock = *dynamic_cast<TZKTClock*>(form->FindComponent(u"C"));
  // Neither the style nor the scheme recolours what the file holds.
  EXPECT_EQ(clock.Style(), csVista);
  EXPECT_EQ(clock.ColorScheme(), csBlue);
  EXPECT_EQ(clock.ColorBigTick(), vcl::clRed);
  EXPECT_EQ(clock.HourHand()->Color(), vcl::clAqua);
  // Switching the face off while loading leaves the stored digit position.
  EXPECT_EQ(clock.DigitalPosX(), 5);
  // RepeatAlarm = 0 from the file gives a counter of 0.
  EXPECT_EQ(clock.AlarmCounter(), 0);
}

}  // namespace
}  // namespace zkt
