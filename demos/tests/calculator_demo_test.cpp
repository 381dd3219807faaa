// The calculator page, driven by clicks and typed keys: the paper tape lists each step, the
// result line follows each "=", the groups change the key style and the number format, and the
// showcase writes one value in every format.

#include <gtest/gtest.h>

#include <string>

#include "controls/zkt_calculator.h"
#include "controls/zkt_label.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_speed_button.h"
#include "demos/demo_registry.h"
#include "demos/extended/calculator_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

class CalculatorDemoTest : public DemoTest {
 protected:
  // Clicks the keys named by their captions, separated by blanks.
  void Keys(TfrmTZKTCalculator& form, const std::string& keys) {
    size_t at = 0;
    while (at < keys.size()) {
      const size_t end = std::min(keys.find(' ', at), keys.size());
      const vcl::String caption = vcl::Utf8ToString(keys.substr(at, end - at));
      at = end + 1;
      for (const zkt::TZKTCalcKey& key : zkt::CalculatorKeys())
        if (key.Caption == caption) {
          zkt::TZKTSpeedButton* button = form.demo->KeyButton(key.Code);
          Click(*button, {button->Width() / 2, button->Height() / 2});
        }
    }
  }
  std::string Tape(const TfrmTZKTCalculator& form) {
    std::string lines;
    for (int i = 0; i < form.tape->Items()->Count(); ++i)
      lines += vcl::StringToUtf8(form.tape->Items()->Get(i)) + "|";
    return lines;
  }
  vcl::String Shown(const zkt::TZKTCalculator& calculator) {
    return calculator.DisplayLabel()->Caption();
  }
};

TEST_F(CalculatorDemoTest, ClicksAndKeysFillTheTapeAndTheResultLine) {
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTCalculator"));
  auto* form = Show<TfrmTZKTCalculator>();
  ASSERT_NE(form->demo, nullptr);
  ASSERT_NE(form->tape, nullptr);
  Keys(*form, "1 2 + 3 =");
  EXPECT_EQ(Tape(*form), "12 +|3 = |15|");
  EXPECT_EQ(Caption(*form, u"result"), u"Result 1: 15");
  // The calculator took the focus with the first click: typed keys reach it.
  for (char16_t c : std::u16string(u"*2\r")) session_.Input().Char(c);
  Pump();
  EXPECT_EQ(Shown(*form->demo), u"30");
  EXPECT_EQ(Caption(*form, u"result"), u"Result 2: 30");
  ClickButton(*form, u"clearTape");
  EXPECT_EQ(form->tape->Items()->Count(), 0);
}

TEST_F(CalculatorDemoTest, TheGroupsPickTheKeyStyleAndTheNumberFormat) {
  auto* form = Show<TfrmTZKTCalculator>();
  ClickItem(*form, u"keys", 1);
  EXPECT_EQ(form->demo->ButtonStyle(), zkt::ubsExplorer);
  EXPECT_EQ(form->demo->KeyButton(7)->ButtonStyle(), zkt::ubsExplorer);
  ClickItem(*form, u"format", 0);
  EXPECT_EQ(form->demo->EditType(), zkt::ntInteger);
  Keys(*form, "7 / 2 =");
  EXPECT_EQ(Shown(*form->demo), u"3");
  EXPECT_EQ(Caption(*form, u"result"), u"Result 1: 3.5");
}

// The samples cut to their display line show no pad, so they make no keys; those that show the
// top of the pad make only the keys there.
TEST_F(CalculatorDemoTest, TheShowcaseWritesEveryFormatAndMakesOnlyTheKeysItShows) {
  auto* form = Show<TfrmTZKTCalculator>();
  auto* showcase = Find<vcl::TWinControl>(*form, u"showcase");
  std::u16string shown;
  int keyed = 0, displayOnly = 0;
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* calculator = dynamic_cast<zkt::TZKTCalculator*>(showcase->Controls(i))) {
      shown += Shown(*calculator) + u"|";
      const bool padShows = calculator->ClientHeight() > zkt::kCalcPadTop;
      (padShows ? keyed : displayOnly) += 1;
      // Three key rows meet the client area, the third in part: fourteen keys.
      EXPECT_EQ(calculator->ControlCount(), padShows ? 1 + 14 : 1) << i;
    }
  EXPECT_EQ(keyed, 3);
  EXPECT_EQ(displayOnly, 9);
  EXPECT_NE(shown.find(u"|1234567|1234567.891|1234567.89|1,234,567.89|"), std::u16string::npos)
      << vcl::StringToUtf8(shown);
  EXPECT_NE(shown.find(u"1024|"), std::u16string::npos);
}

}  // namespace
}  // namespace panoshow::testing
