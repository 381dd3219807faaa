// The pages of the combos that drop a control, used as a visitor would: opened by a click on
// the button or with the keys, worked with clicks and keys in the drop-down, and what the page
// reports afterwards.

#include <gtest/gtest.h>

#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_combo_box.h"
#include "controls/zkt_calendar.h"
#include "controls/zkt_calendar_combo.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_custom_track_bar.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_track_bar_combo_box.h"
#include "demos/demo_registry.h"
#include "demos/list/picker_combo_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/date_format.h"
#include "platform/os/format_settings.h"

namespace panoshow::testing {
namespace {

using vcl::String;
// Three past F1 is the F4 key code; the track-bar test presses it to drop the closed combo's bar
// again before dragging.
constexpr uint16_t kF4 = vcl::VK_F1 + 3;

class PickerComboDemosTest : public DemoTest {
 protected:
  // Clicks the middle of the control itself, in its own client coordinates.
  void ClickCentre(vcl::TControl& control) {
    Click(control, {control.Width() / 2, control.Height() / 2});
  }
  // Aims at the centre of the combo's button rectangle, so the drop-down opens through the button
  // and not through the edit part.
  void OpenByButton(zkt::TZKTCustomComboBox& combo) {
    const vcl::TRect r = combo.ButtonRect();
    Click(combo, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }

  // Held for the fixture's lifetime, so the numbers and dates typed and compared below follow the
  // default format settings and not the machine's.
  const vcl::ScopedFormatSettings settings_{vcl::DefaultFormatSettings()};
};

TEST_F(PickerComboDemosTest, TheCalculatorPagePricesWithTheCalculatorAndRefusesText) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTCalculatorCombo"));
  auto* page = Show<TfrmTZKTCalculatorCombo>();
  auto* demo = Find<zkt::TZKTCalculatorComboBox>(*page, u"demo");
  EXPECT_EQ(Caption(*page, u"value"), u"The price is 12.5");
  OpenByButton(*demo);
  ASSERT_TRUE(demo->DroppedDown());
  // Multiply, the digit key 4 and equals: the starting 12.5 times 4 gives 50, and equals closes
  // the drop-down and hands the result back.
  for (const int key : {int{zkt::ccMultiply}, 4, int{zkt::ccEquals}})
    ClickCentre(*demo->Calculator()->KeyButton(key));
  EXPECT_FALSE(demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"value"), u"The price is 50");
  EXPECT_EQ(Caption(*page, u"events"), u"Events: drop-down, change, select, closed, taken");
  // Switching the kind to fixed decimals shows the same value 50 with one decimal.
  ClickItem(*page, u"kind", 2);  // fixed decimals
  EXPECT_EQ(demo->Text(), u"50.0");
  ClickCentre(*demo->EditPart());
  demo->EditPart()->SelectAll();
  // The whole edit text is replaced by text that is no number; Return must be refused and the
  // value must stay 50.
  Type(u"ten");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*page, u"error"), u"Invalid number: ten: the price stays 50.0");
  EXPECT_EQ(demo->Value(), 50);
}

TEST_F(PickerComboDemosTest, TheCalendarPageKeepsTheReturnAfterTheDeparture) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTCalendarCombo"));
  auto* page = Show<TfrmTZKTCalendarCombo>();
  auto* departure = Find<zkt::TZKTCalendarCombo>(*page, u"demo");
  auto* back = Find<zkt::TZKTCalendarCombo>(*page, u"back");
  // The return starts three days after the departure.
  EXPECT_EQ(back->Date() - departure->Date(), 3);
  EXPECT_NE(Caption(*page, u"value").find(u"A stay of 3 nights"), String::npos);
  // A week later with the keys: the return moves along, the stay is empty.
  ClickCentre(*departure->EditPart());
  // Down with the flag set opens the departure's drop-down; a plain Down then moves a week on and
  // Return takes it, which passes the return three days later, so the page moves the return to the
  // departure's date and the stay becomes 0 nights.
  Key(vcl::VK_DOWN, true);
  ASSERT_TRUE(departure->DroppedDown());
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(back->Date(), departure->Date());
  EXPECT_NE(Caption(*page, u"value").find(u"A stay of 0 nights"), String::npos);
  // Two nights chosen on the return's calendar with a click.
  OpenByButton(*back);
  ASSERT_TRUE(back->DroppedDown());
  // Two Right presses move the return's calendar two days on; the click below takes that day, so
  // the stay becomes 2 nights.
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_RIGHT);
  zkt::TZKTCustomCalendar& calendar = *back->Calendar();
  const zkt::TZKTCalendarGrid grid = calendar.Grid();
  int column = 0, row = 0;
  // CellOfDay writes the column and row of the calendar's current day, so the click lands on the
  // cell the keys moved to.
  grid.CellOfDay(calendar.Day(), column, row);
  const vcl::TRect cell = grid.CellRect(column, row);
  Click(calendar, {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  EXPECT_FALSE(back->DroppedDown());
  EXPECT_EQ(back->Date() - departure->Date(), 2);
  EXPECT_NE(Caption(*page, u"value").find(u"A stay of 2 nights"), String::npos);
  ClickItem(*page, u"scheme", 3);
  EXPECT_EQ(back->Calendar()->ColorScheme(), zkt::csBlack);
  // A date that is none is refused and the dates stay.
  ClickCentre(*back->EditPart());
  back->EditPart()->SelectAll();
  Type(u"2/30/2030");
  Key(vcl::VK_TAB);
  // The typed day does not exist; Tab leaves the edit, the date is refused and the two-night gap
  // is kept.
  EXPECT_EQ(Caption(*page, u"error"), u"Invalid date: 2/30/2030: the dates stay as they were");
  EXPECT_EQ(back->Date() - departure->Date(), 2);
}

TEST_F(PickerComboDemosTest, TheTrackBarPageFollowsTheThumbAndTakesTheRelease) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTTrackBarCombo"));
  auto* page = Show<TfrmTZKTTrackBarCombo>();
  auto* demo = Find<zkt::TZKTTrackBarComboBox>(*page, u"demo");
  EXPECT_EQ(demo->Text(), u"40 %");
  ClickCentre(*demo);  // a list-style combo opens wherever it is clicked
  ASSERT_TRUE(demo->DroppedDown());
  // One Right moves the open bar one step, which shows 41 % at once; Escape drops the change and
  // the position stays 40.
  Key(vcl::VK_RIGHT);
  EXPECT_EQ(demo->DisplayText(), u"41 %");
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(demo->Position(), 40);
  // Dragged to the far end and let go.
  Key(kF4);
  zkt::TZKTCustomTrackBar& bar = *demo->TrackBar();
  // The geometry is computed before ThumbRect is read, so the rectangle matches the bar that is
  // now open.
  bar.ComputeGeometry();
  const vcl::TRect thumb = bar.ThumbRect();
  const vcl::TPoint from = bar.ClientToScreen({thumb.Left + 2, thumb.Top + 4});
  session_.Input().MouseMove(from.X, from.Y);
  session_.Input().MouseDown();
  // Each input is pumped before the next, so the press, the move and the release are handled in
  // that order.
  Pump();
  // The target lies 40 pixels past the bar's right edge, so the thumb stops at the far end and the
  // display reads 100 %.
  const vcl::TPoint to = bar.ClientToScreen({bar.Width() + 40, thumb.Top + 4});
  session_.Input().MouseMove(to.X, to.Y);
  Pump();
  EXPECT_EQ(demo->DisplayText(), u"100 %");
  session_.Input().MouseUp();
  Pump();
  EXPECT_FALSE(demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"value"), u"The volume is at 100 of 100");
  ClickItem(*page, u"format", 2);
  EXPECT_EQ(demo->Text(), u"100 of 100");
  demo->SetFocus();
  Key(vcl::VK_DOWN);  // the closed combo steps
  EXPECT_EQ(Caption(*page, u"value"), u"The volume is at 99 of 100");
  Tick(*page, u"ticks");
  EXPECT_EQ(demo->TrackBar()->TickMarks(), zkt::tmBoth);
}

}  // namespace
}  // namespace panoshow::testing
