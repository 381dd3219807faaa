// The calendar edit by keys: digits and separators typed into its date format, + and - and the
// arrows stepping a day inside the bounds, the calendar opened, moved and taken with keys, a
// bad date refused with the old one kept.

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_calendar.h"
#include "controls/zkt_calendar_edit.h"
#include "controls/zkt_custom_edit.h"
#include "platform/os/date_format.h"
#include "platform/os/format_settings.h"

namespace zkt::testing {
namespace {

using vcl::String;
using Log = std::vector<std::string>;

vcl::TDateTime Day(int y, int m, int d) {
  return vcl::EncodeDate(y, m, d);
}

class CalendarEditTest : public ComboInputTest {
 protected:
  CalendarEditTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 600, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
    other_->SetTabStop(true);
    edit_ = new TZKTCalendarEdit(form_);
    edit_->SetParent(form_);
    edit_->SetBounds(10, 10, 160, 23);
    edit_->SetDateFormat(u"yyyy-mm-dd");
    edit_->SetDate(Day(2026, 3, 10));
    LogEvents(*edit_);
    edit_->OnError = [this](vcl::TObject*, const String& message) {
      log_.push_back("error:" + vcl::StringToUtf8(message));
    };
    edit_->SetFocus();
    Pump();
    // Clearing after the pump drops the events raised while the fixture set the date and focus, so
    // each test's log starts empty.
    log_.clear();
  }
  // Selecting everything first makes the typed text replace the whole date instead of being
  // inserted at the caret.
  void Retype(const String& text) {
    edit_->EditPart()->SelectAll();
    Type(text);
  }

  // As a member, these settings are already in force when the constructor body sets the format and
  // date, and they stay in force until the fixture is destroyed.
  const vcl::ScopedFormatSettings settings_{vcl::DefaultFormatSettings()};
  TZKTCalendarEdit* edit_ = nullptr;
};

TEST_F(CalendarEditTest, TypingKeepsToDigitsAndTheFormatsSeparator) {
  EXPECT_EQ(edit_->Text(), u"2026-03-10");
  Retype(u"2026.04x/2a5");  // '.' and '/' stand for '-', letters are dropped
  EXPECT_EQ(edit_->Text(), u"2026-04-25");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(edit_->Date(), Day(2026, 4, 25));
}

// Traced from 10 March with the bound at 11: '+' gives 11, a second '+' stays at 11, '-' gives 10,
// Down gives 9 and Up gives 10 again.
TEST_F(CalendarEditTest, PlusMinusAndTheArrowsStepADayInsideTheBounds) {
  edit_->SetDateFormat(u"dd.mm.yyyy");
  edit_->SetMaxDate(Day(2026, 3, 11));
  edit_->EditPart()->SelectAll();
  Type(u"+");
  EXPECT_EQ(edit_->Text(), u"11.03.2026");
  Type(u"+");  // past the upper bound: stays
  EXPECT_EQ(edit_->Date(), Day(2026, 3, 11));
  Type(u"-");
  Key(vcl::VK_DOWN);
  EXPECT_EQ(edit_->Date(), Day(2026, 3, 9));
  Key(vcl::VK_UP);
  EXPECT_EQ(edit_->Text(), u"10.03.2026");
}

TEST_F(CalendarEditTest, TheCalendarOpensOnTheDateMovesByKeysAndEnterTakesIt) {
  Key(vcl::VK_DOWN, true);  // Alt+Down opens
  ASSERT_TRUE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Calendar()->Date(), Day(2026, 3, 10));
  // Right moves the calendar a day to 11 March, so the week down lands on 18.
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_DOWN);  // a week on
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Date(), Day(2026, 3, 18));
  EXPECT_EQ(edit_->Text(), u"2026-03-18");
  // F4 opens the calendar again; Left would move to 17, but Escape closes it without taking the
  // day.
  Key(kF4);
  Key(vcl::VK_LEFT);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(edit_->Date(), Day(2026, 3, 18));
}

TEST_F(CalendarEditTest, ABadDateIsRefusedAndTheOldOneComesBack) {
  Retype(u"2026-13-40");
  // Tab moves focus off the edit, which is when the typed text is checked.
  Key(vcl::VK_TAB);
  EXPECT_EQ(edit_->Date(), Day(2026, 3, 10));
  EXPECT_EQ(edit_->Text(), u"2026-03-10");
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.back(), "error:Invalid date: 2026-13-40");
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "select"), 0);
}

TEST_F(CalendarEditTest, OnlyNumericFormatsWithOneSeparatorAreTaken) {
  // Each refused format leaves the previous format, yyyy-mm-dd, in place.
  for (const char16_t* refused : {u"d mmm yyyy", u"dd.mm-yyyy", u"dd.mm", u"ddd.mm.yyyy"}) {
    edit_->SetDateFormat(refused);
    EXPECT_EQ(edit_->DateFormat(), u"yyyy-mm-dd") << vcl::StringToUtf8(refused);
  }
  // Single letters give unpadded day and month and "yy" a two-digit year, so 10 March 2026 shows
  // as 10/3/26.
  edit_->SetDateFormat(u"d/m/yy");
  EXPECT_EQ(edit_->Text(), u"10/3/26");
}

}  // namespace
}  // namespace zkt::testing
