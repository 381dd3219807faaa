// The display shows its whole number: a caption too wide is drawn smaller, then loses its last
// fraction digits to an ellipsis, drawn with the box test font (every character a 1-pixel frame
// around a W x H cell, W = H / 2). Keys in the combo style show their captions.

#include <gtest/gtest.h>

#include <string>

#include "controls/tests/calculator_test_support.h"
#include "controls/zkt_embedded_object.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/os/tests/format_fixtures.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_system.h"

namespace zkt::testing {
namespace {

using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

TEST(CalculatorCutFraction, KeepsSignWholePartFirstFractionDigitExponentAndCurrency) {
  struct Case {
    const char16_t* text;
    size_t cut;
    char16_t separator;
    const char16_t* expected;
  };
  for (const Case& c : {
           Case{u"1.97926189010501E+4930", 9, u'.', u"1.97926…E+4930"},
           Case{u"-1.25E-20", 1, u'.', u"-1.2…E-20"},
           Case{u"-1.25E-20", 2, u'.', u""},
           Case{u"1.5E+300", 1, u'.', u""},
           Case{u"5E+20", 1, u'.', u""},
           Case{u"1.234.567,891", 2, u',', u"1.234.567,8…"},
           Case{u"1.234.567", 1, u',', u""},
           Case{u"$1,234.56", 1, u'.', u"$1,234.5…"},
           Case{u"1.234,56 €", 1, u',', u"1.234,5… €"},
           Case{u"(1,234.56 $)", 1, u'.', u"(1,234.5… $)"},
           Case{u"123456789", 3, u'.', u""},
           Case{u"1.0000", 2, u'.', u"1.00…"},
           Case{u"error", 1, u'.', u""},
       }) {
    EXPECT_EQ(CalcCutFraction(c.text, c.cut, c.separator), c.expected)
        << vcl::StringToUtf8(c.text) << " cut " << c.cut;
  }
}

class CalculatorDisplayTest : public CalculatorTest {
 protected:
  // A calculator whose display draws black box characters h pixels high on teal.
  TZKTCalculator* MakeBoxed(int height) {
    Make();
    TZKTEmbeddedObject look;
    look.Font()->SetName(u"ZKT Box Test");
    look.Font()->SetHeight(height);
    look.Font()->SetColor(vcl::clBlack);
    calculator_->SetDisplaySettings(&look);
    return calculator_;
  }
  TZKTCalcDisplay* Display() const { return calculator_->DisplayLabel(); }
  // The display's top two rows, where the text starts: the top edge of the character frames,
  // then their sides.
  ::testing::AssertionResult DisplayRowsAre(const std::string& top, const std::string& side) {
    const auto shot = Capture(*calculator_);
    const Legend legend{{'.', vcl::ColorToRGB(vcl::clTeal)}, {'#', vcl::clBlack}};
    return MatchesGrid(*shot, 8, 6, {top, side}, legend);
  }
};

TEST_F(CalculatorDisplayTest, AShortNumberKeepsTheFontAndALongOneIsDrawnWholeInASmallerSize) {
  MakeBoxed(16);
  Run("5 0", Way::Typed);
  Pump();
  EXPECT_EQ(Display()->Font()->Height(), 16);
  EXPECT_EQ(Display()->GetCaptionText(), u"50");

  // 22 characters: at height 9 they are 4 wide, 88 + 2 of the 110 pixels; at 10 they are 5.
  Run("C 1 7 5 4 x!", Way::Typed);
  Pump();
  EXPECT_EQ(Display()->Caption(), u"1.97926189010501E+4930");
  EXPECT_EQ(Display()->GetCaptionText(), Display()->Caption());
  EXPECT_EQ(Display()->Font()->Height(), 9);
  EXPECT_EQ(calculator_->DisplaySettings()->Font()->Height(), 16);
  // The size chosen while painting asks for no second painting.
  EXPECT_FALSE(vcl::TWindowSystem::CurrentOrNull()->Painter().HasPendingPaint());

  // A short number again takes the display font's own size, here asked for before any painting.
  Run("C 7", Way::Typed);
  EXPECT_EQ(Display()->GetCaptionText(), u"7");
  EXPECT_EQ(Display()->Font()->Height(), 16);
}

TEST_F(CalculatorDisplayTest, BelowTheLeastSizeTheLastFractionDigitsGiveWayToAnEllipsis) {
  MakeBoxed(-16);
  Display()->SetWidth(60);
  Run("1 7 5 4 x!", Way::Typed);
  // 14 characters of 4 pixels fit 60 at the least height, 8.
  EXPECT_EQ(Display()->GetCaptionText(), u"1.97926…E+4930");
  EXPECT_EQ(Display()->Font()->Height(), -TZKTCalcDisplay::kLeastFontHeight);
  EXPECT_EQ(Display()->Caption(), u"1.97926189010501E+4930");

  // A whole part that does not fit even so is never cut: it is drawn smaller still.
  Display()->SetWidth(30);
  Run("C 1 2 3 4 5 6 7 8 9", Way::Typed);
  EXPECT_EQ(Display()->GetCaptionText(), u"123456789");
  EXPECT_EQ(Display()->Font()->Height(), -7);

  // A wider display takes the whole number back.
  Display()->SetWidth(110);
  Run("C 1 7 5 4 x!", Way::Typed);
  EXPECT_EQ(Display()->GetCaptionText(), u"1.97926189010501E+4930");
}

TEST_F(CalculatorDisplayTest, TheDisplayDrawsWhatItChoseFlushRight) {
  MakeBoxed(-16);
  Display()->SetWidth(60);
  Run("5 0", Way::Typed);
  // Two characters 8 wide, flush with the right edge.
  EXPECT_TRUE(DisplayRowsAre(std::string(44, '.') + std::string(16, '#'),
                             std::string(44, '.') + "#......##......#"));
  // Fourteen characters 4 wide: all of "1.97926…E+4930", nothing cut off at the left.
  Run("C 1 7 5 4 x!", Way::Typed);
  std::string sides;
  for (int i = 0; i < 14; ++i) sides += "#..#";
  EXPECT_TRUE(DisplayRowsAre("...." + std::string(56, '#'), "...." + sides));
}

TEST_F(CalculatorDisplayTest, ComboStyleKeysShowTheirCaptions) {
  for (const TZKTThemeMode theme : {ttmNone, ttmPlatform}) {
    SCOPED_TRACE(theme);
    Make();
    calculator_->SetButtonStyle(ubsCombo);
    calculator_->SetThemeMode(theme);
    vcl::TFont font;
    font.SetName(u"ZKT Box Test");
    font.SetHeight(-8);
    font.SetColor(vcl::clBlack);
    calculator_->SetBtnFont(&font);
    EXPECT_EQ(calculator_->ButtonStyle(), ubsCombo);
    EXPECT_EQ(calculator_->KeyButton(ccClear)->ButtonStyle(), ubsIntegrated);
    // "C" in the middle of its 22 x 22 key: one character, 4 x 8.
    const TZKTSpeedButton* key = calculator_->KeyButton(ccClear);
    const auto shot = Capture(*calculator_);
    EXPECT_TRUE(MatchesGrid(*shot, key->Left() + 9, key->Top() + 7,
                            {"####", "#??#", "#??#", "#??#", "#??#", "#??#", "#??#", "####"},
                            {{'#', vcl::clBlack}}));
    delete calculator_;
  }
}

}  // namespace
}  // namespace zkt::testing
