// The combos that drop a control, under the user's keys and pointer on the virtual clock: the
// calculator, the calendar and the track bar opened with the keys, worked by forwarded clicks
// and keys, accepted and escaped; typed text read or refused; handlers that free the combo as
// it closes; the values through a form file.

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_combo_box.h"
#include "controls/zkt_calendar.h"
#include "controls/zkt_calendar_combo.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_custom_track_bar.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_track_bar_combo_box.h"
#include "platform/base/form_streaming.h"
#include "platform/os/date_format.h"
#include "platform/os/format_settings.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Builds a TDateTime from year, month and day through EncodeDate. Every date the tests set or
// compare goes through it, so calendar comparisons are between whole-day values.
vcl::TDateTime Day(int y, int m, int d) {
  return vcl::EncodeDate(y, m, d);
}

// Each test gets a shown form and a second focusable button, other_. Tests use it to see the focus
// leave a combo, and to check that a click outside lands, which shows that no combo still holds
// the pointer.
class DropControlComboTest : public ComboInputTest {
 protected:
  DropControlComboTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 600, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
    // With a tab stop, Tab from a combo moves the focus here. The typed-number test relies on this
    // to make the combo read its text on leaving.
    other_->SetTabStop(true);
  }

  // Creates a combo of type T on form_, logs its events through LogEvents and focuses it. The log
  // is cleared at the end, so events from creating and focusing never appear in a test's expected
  // list.
  template <typename T>
  T* Make() {
    auto* combo = new T(form_);
    combo->SetParent(form_);
    combo->SetBounds(10, 10, 160, 23);
    LogEvents(*combo);
    // Only combos that have an OnError member get this handler, checked at compile time. Refused
    // input then shows up in log_ as "error:" followed by the message, as in "error:Invalid
    // number: abc".
    if constexpr (requires { combo->OnError; })
      combo->OnError = [this](vcl::TObject*, const String& message) {
        log_.push_back("error:" + vcl::StringToUtf8(message));
      };
    combo->SetFocus();
    // The pump lets the focus change go through before the log is cleared, so its events cannot
    // leak into the test's first expectation.
    Pump();
    log_.clear();
    return combo;
  }

  // Returns a control's middle in screen coordinates, which is the form Click takes.
  static vcl::TPoint Centre(const vcl::TControl& control) {
    return control.ClientToScreen({control.Width() / 2, control.Height() / 2});
  }
  // Gives the screen point of the calculator key with the given code, so a test clicks the
  // drop-down's key the way a user would.
  vcl::TPoint CalculatorKey(TZKTCalculatorComboBox& combo, int code) {
    return Centre(*combo.Calculator()->KeyButton(code));
  }
  // Finds the grid cell that shows day in the calendar's current month and returns the cell's
  // centre in screen coordinates. Here day is a day of the month, not a date.
  vcl::TPoint CalendarDay(TZKTCalendarCombo& combo, int day) {
    const TZKTCalendarGrid grid = combo.Calendar()->Grid();
    int column = 0, row = 0;
    grid.CellOfDay(day, column, row);
    const vcl::TRect r = grid.CellRect(column, row);
    return combo.Calendar()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // The centre of the track bar's thumb when it stands at value.
  vcl::TPoint Thumb(TZKTTrackBarComboBox& combo, int value) {
    TZKTCustomTrackBar& bar = *combo.TrackBar();
    // The geometry is computed before the thumb rectangle for value is read, so the returned point
    // fits the bar as it is laid out now.
    bar.ComputeGeometry();
    const vcl::TRect r = bar.ThumbRectFor(value);
    return bar.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Enters text into the combo's edit part as typed.
  void Enter(TZKTCustomComboBox& combo, const String& text) {
    // Selecting all first makes the typed text replace the edit part's whole text instead of going
    // in at the caret.
    combo.EditPart()->SelectAll();
    Type(text);
  }

  // Holds the default format settings for the fixture's lifetime. This fixes the texts the tests
  // expect, such as "12.5" for numbers and month/day/year as in "3/24/2026" for dates.
  const vcl::ScopedFormatSettings settings_{vcl::DefaultFormatSettings()};
};

using Log = std::vector<std::string>;

// ---- Calculator ----

TEST_F(DropControlComboTest, TheCalculatorOpensOnTheValueAndItsEqualsKeyTakesTheResult) {
  auto* combo = Make<TZKTCalculatorComboBox>();
  combo->SetValue(12.5);
  log_.clear();
  // F4 opens the drop-down, and the calculator starts from the combo's value, 12.5.
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(combo->Calculator()->Value(), 12.5);
  Type(u"+2");  // typed while open: the calculator's, not the text's
  EXPECT_EQ(combo->Text(), u"12.5");
  // The calculator shows the operand being typed, 2, while "12.5 +" waits. The combo's text stays
  // as it was until a result is taken.
  EXPECT_EQ(combo->Calculator()->Value(), 2);
  // Equals finishes 12.5 + 2 = 14.5, closes the drop-down and takes the result. The log shows
  // change, select, then an accepted close-up.
  Click(CalculatorKey(*combo, ccEquals));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Value(), 14.5);
  EXPECT_EQ(combo->Text(), u"14.5");
  EXPECT_EQ(log_, (Log{"change", "select", "closeup:accepted"}));
  Click(Centre(*other_));
  EXPECT_EQ(other_->Clicks, 1);  // the pointer is free again
}

TEST_F(DropControlComboTest, TheCalculatorsKeysAcceptWithEnterAndEscapeKeepsTheValue) {
  struct Case {
    const char* name;
    bool altDown;  // opened with Alt+Down, else F4
    String typed;
    uint16_t close;
    long double value;
    Log log;
  };
  // Each case opens from 12.5, types an operation plus a 9 that Backspace removes, then closes.
  // Enter gives 12.5 * 3 = 37.5. Escape drops the typed 7, keeps 12.5 and logs only a cancelled
  // close-up. Alt+Up gives 12.5 - 2 = 10.5.
  const Case cases[] = {
      {"Enter finishes the pending sum",
       true,
       u"*3",
       vcl::VK_RETURN,
       37.5L,
       {"change", "select", "closeup:accepted"}},
      {"Escape", false, u"7", vcl::VK_ESCAPE, 12.5L, {"closeup:cancelled"}},
      {"Alt+Up", false, u"-2", vcl::VK_UP, 10.5L, {"change", "select", "closeup:accepted"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* combo = Make<TZKTCalculatorComboBox>();
    combo->SetValue(12.5);
    log_.clear();
    // The second argument holds Alt, so the first case opens with Alt+Down and the others with
    // plain F4.
    Key(c.altDown ? vcl::VK_DOWN : kF4, c.altDown);
    ASSERT_TRUE(combo->DroppedDown());
    Type(c.typed + u"9");
    Key(vcl::VK_BACK);  // takes back the 9 on the calculator
    // Alt is held only when closing with Up, making it Alt+Up. Enter and Escape go without
    // modifiers.
    Key(c.close, c.close == vcl::VK_UP);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Value(), c.value);
    // Whatever the way of closing, the text shows the value as ValueText formats it.
    EXPECT_EQ(combo->Text(), combo->ValueText());
    EXPECT_EQ(log_, c.log);
    // Each case frees its combo, so the next Make starts with a single combo taking the focus.
    delete combo;
  }
}

TEST_F(DropControlComboTest, ACalculationThatFailsLeavesTheValue) {
  auto* combo = Make<TZKTCalculatorComboBox>();
  combo->SetValue(12.5);
  log_.clear();
  Key(kF4);
  // Dividing by zero puts the calculator into its failed state. The drop-down stays open because
  // there is no result to take.
  Type(u"/0=");
  EXPECT_TRUE(combo->DroppedDown());  // "error" shows: nothing to take
  EXPECT_TRUE(combo->CalculationFailed());
  // Enter then closes as accepted, yet the value stays 12.5 and neither change nor select is
  // logged.
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Value(), 12.5);
  EXPECT_EQ(log_, (Log{"closeup:accepted"}));
}

TEST_F(DropControlComboTest, TypedNumbersAreReadAndOtherTextIsRefused) {
  auto* combo = Make<TZKTCalculatorComboBox>();
  combo->SetValue(3);
  // Typed "abc" is not a number. Enter keeps the value 3, puts the text back to "3" and reports
  // the error after the change that the typing caused.
  Enter(*combo, u"abc");
  log_.clear();
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Value(), 3);
  EXPECT_EQ(combo->Text(), u"3");
  EXPECT_EQ(log_, (Log{"change", "error:Invalid number: abc"}));
  Enter(*combo, u"-4.25");
  Key(vcl::VK_TAB);  // leaving reads it too
  EXPECT_TRUE(other_->Focused());
  EXPECT_EQ(combo->Value(), -4.25L);
  // A whole-number combo keeps the whole part; NaN is refused.
  combo->SetEditType(ntInteger);
  EXPECT_EQ(combo->Text(), u"-4");
  combo->SetValue(std::numeric_limits<long double>::quiet_NaN());
  EXPECT_EQ(combo->Value(), -4);
}

// ---- Calendar ----

TEST_F(DropControlComboTest, AClickOnACalendarDayTakesItAndCloses) {
  auto* combo = Make<TZKTCalendarCombo>();
  combo->SetDate(Day(2026, 3, 10));
  log_.clear();
  // F4 opens the calendar on the combo's date, March 10.
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(combo->Calendar()->Date(), Day(2026, 3, 10));
  // A click on day 24 of the shown month takes March 24 and closes at once. It logs the same three
  // events as the calculator's equals key.
  Click(CalendarDay(*combo, 24));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Date(), Day(2026, 3, 24));
  // The text follows the fixture's default settings: month/day/year without leading zeros.
  EXPECT_EQ(combo->Text(), u"3/24/2026");
  EXPECT_EQ(log_, (Log{"change", "select", "closeup:accepted"}));
}

TEST_F(DropControlComboTest, TheArrowsMoveTheCalendarsDayEnterTakesItEscapeRestores) {
  struct Case {
    const char* name;
    std::vector<uint16_t> keys;
    uint16_t close;
    vcl::TDateTime date;
  };
  // Traced from March 10. Right then Down give the 11th and then the 18th. Page Up goes a month
  // back to February 10. Two Page Downs reach May 10, three Downs reach May 31, and Right rolls
  // over to June 1. Escape throws away two Lefts and restores March 10.
  const Case cases[] = {
      {"a day on, a week on", {vcl::VK_RIGHT, vcl::VK_DOWN}, vcl::VK_RETURN, Day(2026, 3, 18)},
      {"a month back", {vcl::VK_PRIOR}, vcl::VK_RETURN, Day(2026, 2, 10)},
      {"into the next month",
       {vcl::VK_NEXT, vcl::VK_NEXT, vcl::VK_DOWN, vcl::VK_DOWN, vcl::VK_DOWN, vcl::VK_RIGHT},
       vcl::VK_RETURN,
       Day(2026, 6, 1)},
      {"escaped", {vcl::VK_LEFT, vcl::VK_LEFT}, vcl::VK_ESCAPE, Day(2026, 3, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* combo = Make<TZKTCalendarCombo>();
    combo->SetDate(Day(2026, 3, 10));
    // Alt+Down opens the drop-down, since the second argument holds Alt.
    Key(vcl::VK_DOWN, true);
    ASSERT_TRUE(combo->DroppedDown());
    for (const uint16_t key : c.keys) Key(key);
    EXPECT_EQ(combo->Date(), Day(2026, 3, 10));  // only the calendar moves while open
    Key(c.close);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Date(), c.date);
    // The text is the date as DateToStr formats it.
    EXPECT_EQ(combo->Text(), vcl::DateToStr(c.date));
    delete combo;
  }
}

TEST_F(DropControlComboTest, TheCalendarsBoundsClampRefuseAndKeepTheDropDownOpen) {
  auto* combo = Make<TZKTCalendarCombo>();
  combo->SetDate(Day(2026, 3, 10));
  // Raising MinDate past the date moves the date up to it: March 10 becomes March 12.
  combo->SetMinDate(Day(2026, 3, 12));
  EXPECT_EQ(combo->Date(), Day(2026, 3, 12));  // moved inside
  combo->SetMaxDate(Day(2026, 3, 20));
  combo->SetMaxDate(Day(2026, 3, 1));  // would cross MinDate
  // The crossing bound is refused rather than clamped, so MaxDate stays March 20.
  EXPECT_EQ(combo->MaxDate(), Day(2026, 3, 20));
  // A date past MaxDate is refused as well. The date stays March 12; it is not clamped to March
  // 20.
  combo->SetDate(Day(2026, 3, 25));
  EXPECT_EQ(combo->Date(), Day(2026, 3, 12));

  Key(kF4);
  Click(CalendarDay(*combo, 25));  // outside: no choice
  EXPECT_TRUE(combo->DroppedDown());
  // Day 20 lies inside the bounds, so it is taken and the drop-down closes.
  Click(CalendarDay(*combo, 20));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Date(), Day(2026, 3, 20));

  // Each typed text is refused on Enter with its own message. March 30 is a real date past
  // MaxDate, while "31 Feb" and February 30 are not dates at all.
  const std::pair<String, std::string> refused[] = {
      {u"3/30/2026", "error:Date out of range: 3/30/2026"},
      {u"31 Feb", "error:Invalid date: 31 Feb"},
      {u"2/30/2026", "error:Invalid date: 2/30/2026"},
  };
  for (const auto& [typed, error] : refused) {
    SCOPED_TRACE(vcl::StringToUtf8(typed));
    Enter(*combo, typed);
    // The log is cleared after typing, so it holds exactly the change from the typing and then the
    // error.
    log_.clear();
    Key(vcl::VK_RETURN);
    EXPECT_EQ(combo->Date(), Day(2026, 3, 20));
    // The text goes back to the kept date.
    EXPECT_EQ(combo->Text(), u"3/20/2026");
    EXPECT_EQ(log_, (Log{"change", error}));
  }
  Enter(*combo, u"3/15/2026");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Date(), Day(2026, 3, 15));
  // Closed, Up and Down step a day, not past the bounds.
  const std::pair<uint16_t, vcl::TDateTime> steps[] = {{vcl::VK_UP, Day(2026, 3, 16)},
                                                       {vcl::VK_DOWN, Day(2026, 3, 15)}};
  // Up adds a day to March 15, giving the 16th, and Down takes it back.
  for (const auto& [key, date] : steps) {
    Key(key);
    EXPECT_EQ(combo->Date(), date);
  }
  combo->SetDate(Day(2026, 3, 20));
  // At MaxDate, March 20, Up leaves the date alone, and the plain arrow does not open the
  // drop-down.
  Key(vcl::VK_UP);
  EXPECT_EQ(combo->Date(), Day(2026, 3, 20));
  EXPECT_FALSE(combo->DroppedDown());
}

// ---- Track bar ----

TEST_F(DropControlComboTest, DraggingTheThumbShowsTheTextAndTheReleaseTakesIt) {
  auto* combo = Make<TZKTTrackBarComboBox>();
  // In "%d %%", the %d becomes the number and %% becomes a literal percent sign, so 20 shows as
  // "20 %".
  combo->SetDisplayFormat(u"%d %%");
  combo->SetPosition(20);
  log_.clear();
  EXPECT_EQ(combo->Text(), u"20 %");
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  // Pumped so the drop-down is shown before the thumb's screen point is computed.
  Pump();
  // The pointer goes to the thumb standing at 20 and presses, then moves to where the thumb would
  // stand at 60.
  Input().MouseMove(Thumb(*combo, 20).X, Thumb(*combo, 20).Y);
  Input().MouseDown();
  Pump();
  const vcl::TPoint to = Thumb(*combo, 60);
  Input().MouseMove(to.X, to.Y);
  Pump();
  const int dragged = combo->TrackBar()->Position();
  // Only "past 50" is checked, because the position reached from a screen point need not be
  // exactly 60.
  EXPECT_GT(dragged, 50);
  EXPECT_EQ(combo->DisplayText(), vcl::IntToStr(dragged) + u" %");  // follows the drag
  EXPECT_EQ(combo->Position(), 20);                                 // not yet taken
  // Releasing the pointer takes the dragged position and closes, logging the same three events as
  // the other accepted closes.
  Input().MouseUp();
  Pump();
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Position(), dragged);
  EXPECT_EQ(combo->Text(), vcl::IntToStr(dragged) + u" %");
  EXPECT_EQ(log_, (Log{"change", "select", "closeup:accepted"}));
}

TEST_F(DropControlComboTest, TheTrackBarsKeysStepItWhileOpenAndTheClosedCombo) {
  auto* combo = Make<TZKTTrackBarComboBox>();
  combo->SetPosition(50);
  Key(kF4);
  // Two Rights while open step the bar, and the display shows 52. Escape then brings back 50 for
  // both the position and the display.
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_RIGHT);
  EXPECT_EQ(combo->DisplayText(), u"52");
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo->Position(), 50);
  EXPECT_EQ(combo->DisplayText(), u"50");
  Key(kF4);
  // End moves to the maximum, 100, and Enter takes it.
  Key(vcl::VK_END);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo->Position(), 100);
  // Closed, the keys step the position; Alt+Down still opens.
  const std::pair<uint16_t, int> steps[] = {{vcl::VK_DOWN, 99},
                                            {vcl::VK_NEXT, 97},
                                            {vcl::VK_HOME, 0},
                                            {vcl::VK_LEFT, 0},
                                            {vcl::VK_UP, 1}};
  // Closed, starting from 100: Down steps to 99, Page Down two more to 97, Home to the minimum 0,
  // Left stays at 0, and Up goes to 1. None of these keys opens the drop-down.
  for (const auto& [key, position] : steps) {
    Key(key);
    EXPECT_EQ(combo->Position(), position);
    EXPECT_FALSE(combo->DroppedDown());
  }
  // With Alt held, Down opens the drop-down instead of stepping.
  Key(vcl::VK_DOWN, true);
  EXPECT_TRUE(combo->DroppedDown());
}

TEST_F(DropControlComboTest, TheDisplayFormatOnlyKnowsItsTwoPlaceholders) {
  auto* combo = Make<TZKTTrackBarComboBox>();
  // With the position at -7: "%d" is replaced by the number and "%%" by one percent sign. An empty
  // format shows the bare number. Other placeholders and a lone "%" stay as written, and "%d" may
  // appear more than once.
  const std::pair<String, String> formats[] = {
      {u"%d %%", u"-7 %"},      {u"", u"-7"},         {u"%s%n%x", u"%s%n%x"}, {u"%%d", u"%d"},
      {u"level %", u"level %"}, {u"%d/%d", u"-7/-7"},
  };
  // Min goes to -10 first so that -7 lies inside the bounds; the default minimum is 0, as Home
  // showed above.
  combo->SetMin(-10);
  combo->SetPosition(-7);
  for (const auto& [format, shown] : formats) {
    combo->SetDisplayFormat(format);
    EXPECT_EQ(combo->Text(), shown) << vcl::StringToUtf8(format);
  }
  // Bounds clamp the position and take the other bound along.
  combo->SetMin(200);
  // A Min of 200, above the old Max, raises Max to 200 and clamps the position to 200.
  EXPECT_EQ(combo->Max(), 200);
  EXPECT_EQ(combo->Position(), 200);
  // -5 lies below Min, so the position stays at 200.
  combo->SetPosition(-5);
  EXPECT_EQ(combo->Position(), 200);
}

// ---- All three ----

TEST_F(DropControlComboTest, AHandlerMayFreeTheComboAsItsDropDownCloses) {
  struct Case {
    const char* name;
    // Each case pairs a factory for one combo kind with a closing action. The actions end the
    // drop-down in different ways: the equals key clicked or typed, Escape, a calendar day, Enter,
    // a press and release on the thumb, or a click outside.
    std::function<TZKTCustomComboBox*()> make;
    std::function<void(TZKTCustomComboBox&)> close;
  };
  const auto calculator = [this] { return Make<TZKTCalculatorComboBox>(); };
  const auto calendar = [this] { return Make<TZKTCalendarCombo>(); };
  const auto trackBar = [this] { return Make<TZKTTrackBarComboBox>(); };
  const Case cases[] = {
      {"calculator =", calculator,
       [this](TZKTCustomComboBox& c) {
         Click(CalculatorKey(static_cast<TZKTCalculatorComboBox&>(c), ccEquals));
       }},
      {"calculator typed =", calculator, [this](TZKTCustomComboBox&) { Type(u"1+1="); }},
      {"calculator Escape", calculator, [this](TZKTCustomComboBox&) { Key(vcl::VK_ESCAPE); }},
      {"calendar day", calendar,
       [this](TZKTCustomComboBox& c) {
         Click(CalendarDay(static_cast<TZKTCalendarCombo&>(c), 5));
       }},
      {"calendar Enter", calendar, [this](TZKTCustomComboBox&) { Key(vcl::VK_RETURN); }},
      {"track bar release", trackBar,
       [this](TZKTCustomComboBox& c) { Click(Thumb(static_cast<TZKTTrackBarComboBox&>(c), 0)); }},
      {"click elsewhere", trackBar, [this](TZKTCustomComboBox&) { Click(Centre(*other_)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTCustomComboBox* combo = c.make();
    // The close-up handler frees the combo itself, so every closing path must end with the combo
    // gone.
    combo->OnCloseUp = [](vcl::TObject* sender, bool) { delete sender; };
    // The watch turns false once the combo is destroyed. It can still be read after the combo
    // itself can no longer be touched.
    const vcl::TLiveness::TWatch alive = combo->Watch();
    Key(kF4);
    ASSERT_TRUE(combo->DroppedDown());
    // Pumped so the drop-down is on screen before the closing action runs.
    Pump();
    c.close(*combo);
    EXPECT_FALSE(alive);
  }
  // After every case, a click on other_ counts exactly once, so no freed combo kept the pointer
  // captured.
  other_->Clicks = 0;
  Click(Centre(*other_));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
}

TEST_F(DropControlComboTest, ValuesAndBoundsGoThroughAFormFile) {
  delete other_;  // a test-only control that form files do not know
  // The names are needed because the loaded form is searched by them.
  auto* calculator = Make<TZKTCalculatorComboBox>();
  calculator->SetName(u"Amount");
  // Fixed float with two decimals shows 1234.5 as "1234.50", and still does after loading.
  calculator->SetEditType(ntFloatFixed);
  calculator->SetDecimals(2);
  calculator->SetValue(1234.5);
  auto* calendar = Make<TZKTCalendarCombo>();
  calendar->SetName(u"Due");
  calendar->SetMinDate(Day(2026, 1, 1));
  calendar->SetMaxDate(Day(2026, 12, 31));
  calendar->SetDate(Day(2026, 7, 4));
  auto* trackBar = Make<TZKTTrackBarComboBox>();
  trackBar->SetName(u"Volume");
  trackBar->SetMin(10);
  trackBar->SetMax(20);
  trackBar->SetPosition(15);
  trackBar->SetDisplayFormat(u"%d dB");
  form_->SetName(u"Stored");
  // The whole form is written to form text, then read back from its UTF-8 bytes into a new form
  // that has no owner.
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));

  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  // dynamic_cast gives null if a name comes back as another class, and the ASSERT below stops the
  // test before any of them is used.
  auto* amount = dynamic_cast<TZKTCalculatorComboBox*>(loaded->FindComponent(u"Amount"));
  auto* due = dynamic_cast<TZKTCalendarCombo*>(loaded->FindComponent(u"Due"));
  auto* volume = dynamic_cast<TZKTTrackBarComboBox*>(loaded->FindComponent(u"Volume"));
  ASSERT_TRUE(amount && due && volume);
  EXPECT_EQ(amount->Value(), 1234.5L);
  EXPECT_EQ(amount->Text(), u"1234.50");
  EXPECT_EQ(due->MinDate(), Day(2026, 1, 1));
  EXPECT_EQ(due->MaxDate(), Day(2026, 12, 31));
  EXPECT_EQ(due->Date(), Day(2026, 7, 4));
  EXPECT_EQ(due->Text(), u"7/4/2026");
  EXPECT_EQ(volume->Position(), 15);
  EXPECT_EQ(volume->Min(), 10);
  EXPECT_EQ(volume->Max(), 20);
  // The display format survives the round trip too: 15 shows as "15 dB".
  EXPECT_EQ(volume->Text(), u"15 dB");
}

}  // namespace
}  // namespace zkt::testing
