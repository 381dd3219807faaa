// The calendar dialog and the text dialog in their modal loops: a day chosen by keys, by a
// double click and kept between the limits; the text dialog's caret place, Ctrl+Enter, and
// Escape after changes asking before the changes go.

#include <gtest/gtest.h>

#include "controls/zkt_calendar.h"
#include "controls/zkt_calendar_layout.h"
#include "controls/zkt_memo.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "dialogs/zkt_calendar_dlg.h"
#include "dialogs/zkt_text_edit_dlg.h"
#include "platform/base/strings.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

using CalendarTextDlgTest = ButtonDialogTest;

// The middle of the cell showing day of the month.
vcl::TPoint DayPoint(const TZKTCalendar& calendar, int day) {
  // Asks the calendar's layout grid which column and row hold the day, then takes that cell's
  // rectangle.
  const TZKTCalendarGrid grid = calendar.Grid();
  int column = 0, row = 0;
  grid.CellOfDay(day, column, row);
  const vcl::TRect cell = grid.CellRect(column, row);
  // Integer midpoint of the cell; for a cell running from 10 to 40 across, x comes out as 25.
  return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

TEST_F(CalendarTextDlgTest, CalendarTakesADayByKeysOrADoubleClick) {
  TZKTCalendarDlg dialog(nullptr);
  // Set on the dialog's settings before Execute; the first step checks that the calendar shown
  // copied it.
  dialog.CalendarSettings()->SetShowGrid(false);
  dialog.SetDate(vcl::EncodeDate(2026, 3, 10));
  WhenIdle({[&] {
              EXPECT_FALSE(First<TZKTCalendar>(dialog)->ShowGrid()) << "the settings are copied";
              // Right moves one day on, from 10 March to 11 March, which Return in the next step
              // accepts.
              Input().Key(vcl::VK_RIGHT);
            },
            [&] { Input().Key(vcl::VK_RETURN); }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Date(), vcl::EncodeDate(2026, 3, 11));

  WhenIdle({[&] {
    const TZKTCalendar& calendar = *First<TZKTCalendar>(dialog);
    // A double click on a day's cell chooses it and closes the dialog without Return.
    DoubleClickOn(calendar, DayPoint(calendar, 20));
  }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Date(), vcl::EncodeDate(2026, 3, 20));
}

TEST_F(CalendarTextDlgTest, CalendarKeepsBetweenItsLimitsAndCancelKeepsTheDate) {
  TZKTCalendarDlg dialog(nullptr);
  dialog.SetDate(vcl::EncodeDate(2026, 3, 10));
  dialog.SetMinDate(vcl::EncodeDate(2026, 3, 9));
  dialog.SetMaxDate(vcl::EncodeDate(2026, 3, 12));
  WhenIdle({[&] {
              // Five steps left from the 10th would reach the 5th; the minimum of the 9th holds
              // the cursor there.
              for (int i = 0; i < 5; ++i) Input().Key(vcl::VK_LEFT);
            },
            [&] { Input().Key(vcl::VK_RETURN); }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Date(), vcl::EncodeDate(2026, 3, 9));
  // Right moves to the 10th, but Escape cancels, so Date stays at the 9th.
  WhenIdle({[&] { Input().Key(vcl::VK_RIGHT); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Date(), vcl::EncodeDate(2026, 3, 9));
}

TEST_F(CalendarTextDlgTest, ABrowseEditOpensTheCalendarOnItsDateAndTakesTheDayChosen) {
  TZKTCalendarDlg dialog(nullptr);
  dialog.SetDate(vcl::EncodeDate(2026, 1, 5));
  // The edit's text names 10 March while the dialog holds 5 January; the calendar opens on the
  // edit's date.
  TZKTBrowseEdit* edit = BrowseEditLinkedTo(dialog, vcl::DateToStr(vcl::EncodeDate(2026, 3, 10)));
  WhenIdle({[&] {
              EXPECT_EQ(First<TZKTCalendar>(dialog)->Date(), vcl::EncodeDate(2026, 3, 10));
              Input().Key(vcl::VK_RIGHT);
            },
            [&] { Input().Key(vcl::VK_RETURN); }});
  // Ctrl+Enter in the edit runs the dialog; the queued steps drive it, and on OK the edit takes
  // the date back.
  PressCtrlEnter();
  EXPECT_EQ(edit->Text(), vcl::DateToStr(vcl::EncodeDate(2026, 3, 11)));

  // A text that is no date opens on the dialog's date; cancelling leaves the text.
  edit->SetText(u"soon");
  WhenIdle({[&] {
    // The dialog kept 11 March from the previous run, and that is where it opens when the text
    // does not parse.
    EXPECT_EQ(First<TZKTCalendar>(dialog)->Date(), vcl::EncodeDate(2026, 3, 11));
    Input().Key(vcl::VK_ESCAPE);
  }});
  PressCtrlEnter();
  EXPECT_EQ(edit->Text(), u"soon");
}

TEST_F(CalendarTextDlgTest, CaretPlaceCountsLinesAndColumnsFromOne) {
  struct Case {
    const char16_t* text;
    int pos;
    const char16_t* place;
  };
  // Lines and columns count from one. In "ab\r\ncd", position 5 is after the 'c', so the CR LF
  // pair counts as one break. A position past the end, 99 in "ab", counts as the end, column 3.
  const Case cases[] = {
      {u"", 0, u"Line 1, column 1"},       {u"abc", 3, u"Line 1, column 4"},
      {u"ab\ncd", 3, u"Line 2, column 1"}, {u"ab\ncd", 2, u"Line 1, column 3"},
      {u"a\n\nb", 3, u"Line 3, column 1"}, {u"ab\r\ncd", 5, u"Line 2, column 2"},
      {u"ab", 99, u"Line 1, column 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaretPlaceText(c.text, c.pos), c.place) << c.pos;
}

TEST_F(CalendarTextDlgTest, CtrlEnterAcceptsTheEditedText) {
  TZKTTextEditDlg dialog(nullptr);
  dialog.Lines()->Add(u"first");
  WhenIdle({[&] {
              // Ctrl+End puts the caret after "first", so the plain Return adds a second line
              // rather than closing the dialog.
              Input().KeyDown(vcl::VK_CONTROL);
              Input().Key(vcl::VK_END);
              Input().KeyUp(vcl::VK_CONTROL);
              Input().Key(vcl::VK_RETURN);
              TypeText(u"second");
            },
            [&] {
              EXPECT_EQ(All<TZKTDlgText>(dialog).back()->Caption(), u"Line 2, column 7");
              // Ctrl+Enter accepts the edited text, unlike the plain Return above.
              Input().KeyDown(vcl::VK_CONTROL);
              Input().Key(vcl::VK_RETURN);
              Input().KeyUp(vcl::VK_CONTROL);
            }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Lines()->CommaText(), u"first,second");
}

TEST_F(CalendarTextDlgTest, EscapeAfterChangesAsksBeforeDiscarding) {
  TZKTTextEditDlg dialog(nullptr);
  dialog.Lines()->Add(u"draft");
  vcl::TCustomForm* editor = nullptr;
  WhenIdle({[&] {
              // Kept so that the check after the "no" answer can tell the editor form is still the
              // one open.
              editor = dialog.OpenForm();
              TypeText(u"x");
              // Escape with an unsaved change asks first instead of closing.
              Input().Key(vcl::VK_ESCAPE);
            },
            [&] {
              EXPECT_NE(vcl::Screen->ActiveForm(), editor) << "a question shows";
              Input().Key(vcl::VK_ESCAPE);  // no: keep editing
            },
            [&] {
              ASSERT_EQ(dialog.OpenForm(), editor);
              // Escape a second time asks again; Return in the last step answers yes and cancels.
              Input().Key(vcl::VK_ESCAPE);
            },
            [&] { Input().Key(vcl::VK_RETURN); }});  // yes: discard
  EXPECT_FALSE(dialog.Execute());
  // Discarding leaves Lines as they were before the dialog ran.
  EXPECT_EQ(dialog.Lines()->CommaText(), u"draft");

  dialog.SetConfirmDiscard(false);
  // Without confirmation, a single Escape after a change closes and discards.
  WhenIdle({[&] { TypeText(u"x"); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(dialog.Execute()) << "no question without ConfirmDiscard";
}

}  // namespace
}  // namespace zkt::testing
