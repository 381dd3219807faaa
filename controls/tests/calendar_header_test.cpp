// The calendar header's buttons as a user sees them: hot under the pointer, pressed while held
// and while their list is open, greyed on a disabled calendar; a picture, a caption or the
// built-in symbol, placed by the header object's caption alignment; captions in the button
// font with its effect.

#include <gtest/gtest.h>

#include <memory>

#include "controls/tests/calendar_test_support.h"
#include "core/zkt_button_styles.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/menus/menu_tracker.h"

namespace zkt::testing {
namespace {

using Button = TZKTCustomCalendar::THeaderButton;

class CalendarHeaderTest : public CalendarTest {
 protected:
  CalendarHeaderTest() {
    calendar_->Header()->SetElements({heMonthName, heMonthBtns, heMonthCombo});
    calendar_->Header()->SetMinHeight(22);
    // Captions in the box test font, whose pixels take the font colour whole.
    calendar_->Header()->ButtonFont()->SetName(u"ZKT Box Test");
    calendar_->Header()->ButtonFont()->SetHeight(8);
    calendar_->SetDate(Day(2015, 1, 10));
    Pump();
  }
  TZKTCustomCalendar::THeaderButtonPlace Place(Button button) {
    for (const auto& place : calendar_->HeaderButtons())
      if (place.Button == button) return place;
    ADD_FAILURE() << "no such button";
    return {};
  }
  vcl::TPoint ScreenMiddle(Button button) {
    const vcl::TRect r = Place(button).Rect;
    return calendar_->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  TZKTButtonState State(Button button) { return calendar_->HeaderButtonState(button); }
  // How many pixels of colour the button's rectangle shows, and their leftmost and rightmost
  // column relative to the rectangle.
  struct Ink {
    int Count = 0, Left = 1 << 20, Right = -1;
  };
  Ink InkOf(Button button, vcl::TColor colour) {
    const auto shot = Capture(*form_);
    const vcl::TRect r = Place(button).Rect;
    Ink ink;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const vcl::TPoint p = calendar_->ClientToParent({x, y});
        if (shot->Canvas()->Pixel(p.X, p.Y) != colour) continue;
        ++ink.Count;
        ink.Left = std::min(ink.Left, x - r.Left);
        ink.Right = std::max(ink.Right, x - r.Left);
      }
    return ink;
  }
};

TEST_F(CalendarHeaderTest, ButtonsAreHotPressedOpenAndDisabledAsTheUserSeesThem) {
  EXPECT_EQ(State(Button::hbMonthForward), bsUp);
  const vcl::TPoint forward = ScreenMiddle(Button::hbMonthForward);
  Input().MouseMove(forward.X, forward.Y);
  Pump();
  EXPECT_EQ(State(Button::hbMonthForward), bsMouseOver);
  EXPECT_EQ(State(Button::hbMonthBack), bsUp);
  Input().MouseDown();
  Pump();
  EXPECT_EQ(State(Button::hbMonthForward), bsDown);
  Input().MouseUp();
  Pump();
  EXPECT_EQ(State(Button::hbMonthForward), bsMouseOver);
  const vcl::TPoint away = calendar_->ClientToScreen({100, 150});
  Input().MouseMove(away.X, away.Y);
  Pump();
  EXPECT_EQ(State(Button::hbMonthForward), bsUp);

  // The list's button stays pressed while its list is open, then shows hot under the pointer.
  TZKTButtonState whileOpen = bsUp;
  session_.Backend().OnWait = [&](int) {
    if (vcl::TMenuTracker::Active() == nullptr || whileOpen != bsUp) return;
    whileOpen = State(Button::hbMonthList);
    Input().Key(vcl::VK_ESCAPE);
  };
  const vcl::TPoint list = ScreenMiddle(Button::hbMonthList);
  Input().Click(list.X, list.Y);
  Pump();
  session_.Backend().OnWait = nullptr;
  EXPECT_EQ(whileOpen, bsDown);
  EXPECT_EQ(State(Button::hbMonthList), bsMouseOver);

  calendar_->SetEnabled(false);
  EXPECT_EQ(State(Button::hbMonthList), bsDisabledUp);
  EXPECT_EQ(State(Button::hbMonthBack), bsDisabledUp);
}

TEST_F(CalendarHeaderTest, APictureACaptionOrTheSymbolPlacedByTheCaptionAlignment) {
  TZKTCalendarHeader& header = *calendar_->Header();
  header.SetButtonWidth(24);
  header.SetArrowsColor(vcl::clRed);
  header.ButtonFont()->SetColor(vcl::clRed);
  TZKTHeaderObject& back = *header.MonthDn();
  const int inset = ButtonStyleFrameWidth(header.ButtonStyle());
  // The built-in arrow, centred, then at the left of the button's inside.
  const Ink centred = InkOf(Button::hbMonthBack, vcl::clRed);
  ASSERT_GT(centred.Count, 0);
  EXPECT_GT(centred.Left, inset + 2);
  back.SetCaptionAlignment(agCenterLeft);
  EXPECT_EQ(InkOf(Button::hbMonthBack, vcl::clRed).Left, inset);

  // A picture of the calendar's image list in place of the arrow.
  vcl::TCustomImageList pictures;
  pictures.SetSize(6, 6);
  vcl::TBitmap blue(6, 6);
  blue.Canvas()->Brush()->SetColor(vcl::clBlue);
  blue.Canvas()->FillRect(vcl::Rect(0, 0, 6, 6));
  pictures.Add(&blue, nullptr);
  calendar_->SetImageList(&pictures);
  back.SetImageIndex(0);
  back.SetCaptionAlignment(agCenterRight);
  const Ink picture = InkOf(Button::hbMonthBack, vcl::clBlue);
  EXPECT_EQ(picture.Count, 36);
  EXPECT_EQ(picture.Right, Place(Button::hbMonthBack).Rect.Width() - 1 - inset);
  EXPECT_EQ(InkOf(Button::hbMonthBack, vcl::clRed).Count, 0);
  // Without UseGlyph the caption is written when shown, else the arrow drawn.
  back.SetUseGlyph(false);
  back.SetCaption(u"Go");
  back.SetUseCaption(true);
  EXPECT_EQ(InkOf(Button::hbMonthBack, vcl::clBlue).Count, 0);
  EXPECT_GT(InkOf(Button::hbMonthBack, vcl::clRed).Count, 0);
  // A list freed while the calendar shows its pictures is forgotten.
  back.SetUseGlyph(true);
  auto* freed = new vcl::TCustomImageList(nullptr);
  freed->SetSize(6, 6);
  freed->Add(&blue, nullptr);
  calendar_->SetImageList(freed);
  EXPECT_EQ(InkOf(Button::hbMonthBack, vcl::clBlue).Count, 36);
  delete freed;
  EXPECT_EQ(calendar_->ImageList(), nullptr);
  EXPECT_EQ(InkOf(Button::hbMonthBack, vcl::clBlue).Count, 0);
  calendar_->SetImageList(nullptr);
}

TEST_F(CalendarHeaderTest, TheTextKeepsClearOfEveryButton) {
  // The Vista look centres the lists and the today button: they stand around the text, the
  // negative orders before it, the others after it.
  calendar_->SetStyle(clsVista);
  TZKTCalendarHeader& header = *calendar_->Header();
  header.SetElements(
      {heMonthName, heMonthBtns, heYear, heYearBtns, heMonthCombo, heYearCombo, heTodayBtn});
  header.YearCombo()->SetOrder(-1);
  const vcl::TRect text = calendar_->HeaderTextRect();
  for (const auto& place : calendar_->HeaderButtons())
    EXPECT_TRUE(vcl::IntersectRect(text, place.Rect).IsEmpty()) << vcl::StringToUtf8(place.Caption);
  EXPECT_EQ(Place(Button::hbYearList).Rect.Right, text.Left);
  EXPECT_EQ(Place(Button::hbToday).Rect.Left, text.Right);  // equal orders keep their order
  EXPECT_EQ(Place(Button::hbMonthList).Rect.Left, Place(Button::hbToday).Rect.Right);
  // Without centred buttons the text has the room between the left and the right ones.
  header.SetElements({heMonthName, heYearBtns, heTodayBtn});
  header.Today()->SetAlignment(vcl::taLeftJustify);
  EXPECT_EQ(calendar_->HeaderTextRect().Left, Place(Button::hbToday).Rect.Right);
  EXPECT_EQ(calendar_->HeaderTextRect().Right, Place(Button::hbYearForward).Rect.Left);
}

TEST_F(CalendarHeaderTest, CaptionsTakeTheButtonFontEffect) {
  TZKTCalendarHeader& header = *calendar_->Header();
  header.SetElements({heMonthName, heTodayBtn});
  header.ButtonFont()->SetColor(vcl::clBlack);
  EXPECT_EQ(InkOf(Button::hbToday, vcl::clRed).Count, 0);
  header.ButtonFontFX()->SetStyle(tdShadow);
  header.ButtonFontFX()->SetShadowColor(vcl::clRed);
  EXPECT_GT(InkOf(Button::hbToday, vcl::clRed).Count, 0);
  EXPECT_GT(InkOf(Button::hbToday, vcl::clBlack).Count, 0);
}

}  // namespace
}  // namespace zkt::testing
