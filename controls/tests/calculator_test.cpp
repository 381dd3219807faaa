// The calculator as a control: its pad and display, the work lines and the finished-calculation
// event, the value, the keyboard, the key setup handler, handlers that free it, its look and
// form files with the older key style name.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/tests/calculator_test_support.h"
#include "controls/zkt_embedded_object.h"
#include "core/zkt_bevel.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/font.h"
#include "platform/os/tests/format_fixtures.h"

namespace zkt::testing {
namespace {

// The pad is a grid of 22-pixel cells starting at (8, 32), below the 110 x 20 display at (8, 6).
// The German-style settings make the decimal key show a comma.
TEST_F(CalculatorTest, ThePadHasThirtyEightKeysOnItsGrid) {
  const vcl::ScopedFormatSettings comma(vcl::testing::GermanStyleSettings());
  Make();
  EXPECT_EQ(calculator_->Width(), 126);
  EXPECT_EQ(calculator_->Height(), 216);
  const TZKTLabel* display = calculator_->DisplayLabel();
  EXPECT_EQ(display->BoundsRect(), vcl::Bounds(8, 6, 110, 20));
  EXPECT_EQ(display->Caption(), u"0");
  struct Place {
    int code, column, row;
    const char16_t* caption;
  };
  for (const Place& p :
       {Place{ccReciprocal, 0, 0, u"1/x"}, Place{ccSquare, 1, 0, u"x²"}, Place{ccClear, 4, 0, u"C"},
        Place{ccPower, 4, 1, u"x^y"}, Place{ccLn, 3, 2, u"ln"}, Place{7, 1, 4, u"7"},
        Place{0, 1, 7, u"0"}, Place{ccDecimal, 2, 7, u","}, Place{ccChangeSign, 3, 7, u"+/-"},
        Place{ccMemorySubtract, 0, 7, u"M-"}}) {
    const TZKTSpeedButton* key = calculator_->KeyButton(p.code);
    ASSERT_NE(key, nullptr) << p.code;
    // Worked for key 7 at column 1, row 4: left = 8 + 22 = 30 and top = 32 + 88 = 120.
    EXPECT_EQ(key->BoundsRect(), vcl::Bounds(8 + 22 * p.column, 32 + 22 * p.row, 22, 22)) << p.code;
    EXPECT_EQ(key->Caption(), p.caption);
    EXPECT_FALSE(key->CtlXP());
  }
  // Equals is the one key two cells high, at column 4, row 6: 96 = 8 + 88 and 164 = 32 + 132. Its
  // 44 pixels cover rows 6 and 7.
  EXPECT_EQ(calculator_->KeyButton(ccEquals)->BoundsRect(), vcl::Bounds(96, 164, 22, 44));
  // Code 13 has no key. Codes 0 to 39 are counted, and exactly kCalcKeyCount of them must have a
  // key.
  EXPECT_EQ(calculator_->KeyButton(13), nullptr);
  int keys = 0;
  for (int code = 0; code < 40; ++code) keys += calculator_->KeyButton(code) != nullptr;
  EXPECT_EQ(keys, kCalcKeyCount);
}

// The keys are made the first time the calculator's window shows the pad: a calculator cut to
// its display line computes what is typed without them, and the look set before holds for them.
TEST_F(CalculatorTest, TheKeysAreMadeWhenThePadFirstShows) {
  const vcl::ScopedFormatSettings comma(vcl::testing::GermanStyleSettings());
  // The calculator is owned by form_ but has no parent yet, and 32 pixels leave room for the
  // display alone. The look is set before any window exists, so keys made later have to pick it
  // up.
  calculator_ = new TZKTCalculator(form_);
  calculator_->SetBounds(10, 10, 126, 32);
  vcl::TFont font;
  font.SetColor(vcl::clMaroon);
  calculator_->SetBtnFont(&font);
  calculator_->SetButtonStyle(ubsCombo);
  calculator_->SetThemeMode(ttmPlatform);
  calculator_->SetParent(form_);
  Pump();
  ASSERT_TRUE(calculator_->HandleAllocated());
  // DoKey works without any key: 12 + 3 shows 15.
  for (char16_t c : std::u16string(u"12+3=")) calculator_->DoKey(c);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"15");
  EXPECT_EQ(calculator_->ControlCount(), 1) << "the display line alone";
  // Owned components are counted now, so the keys made later can be shown to add exactly
  // kCalcKeyCount components to it, all owned by the calculator.
  const int components = calculator_->ComponentCount();

  // Growing the height makes the keys as rows come into view, first the row of five and then, at
  // 216, all of them.
  calculator_->SetHeight(50);
  EXPECT_EQ(calculator_->ControlCount(), 1 + 5) << "the first key row";
  calculator_->SetHeight(216);
  ASSERT_EQ(calculator_->ControlCount(), 1 + kCalcKeyCount);
  EXPECT_EQ(calculator_->ComponentCount(), components + kCalcKeyCount);
  for (const int code : {0, int{ccDecimal}, int{ccEquals}}) {
    const TZKTSpeedButton* key = calculator_->KeyButton(code);
    EXPECT_EQ(key->Owner(), calculator_);
    EXPECT_EQ(key->Font()->Color(), vcl::clMaroon);
    // ubsCombo set on the calculator appears on each key as ubsIntegrated.
    EXPECT_EQ(key->ButtonStyle(), ubsIntegrated);
    EXPECT_EQ(key->ThemeMode(), ttmPlatform);
  }
  EXPECT_EQ(calculator_->KeyButton(ccDecimal)->Caption(), u",");
  // The keys carry on from the typed 15, so 15 × 2 = 30.
  ClickKey(ccMultiply);
  ClickKey(2);
  ClickKey(ccEquals);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"30");

  // Without a window the pad shows nowhere; the keys come with the window, or when asked for.
  auto* unshown = new TZKTCalculator(form_);
  // Before it has a parent, only the display line exists.
  EXPECT_EQ(unshown->ControlCount(), 1);
  unshown->SetParent(form_);
  Pump();
  EXPECT_EQ(unshown->ControlCount(), 1 + kCalcKeyCount);
  // With no owner and no parent, asking for one key makes the whole pad at once.
  auto* asked = new TZKTCalculator(nullptr);
  EXPECT_NE(asked->KeyButton(ccClear), nullptr);
  EXPECT_EQ(asked->ControlCount(), 1 + kCalcKeyCount);
  delete asked;
}

// OnWork gets one text line per step, while OnCalc fires only for a result reached by "=".
TEST_F(CalculatorTest, WorkLinesTellEachStepAndCalcFollowsEachEquals) {
  Make();
  std::vector<std::string> lines;
  int calcs = 0;
  calculator_->OnWork = [&](vcl::TObject*, const String& line) {
    lines.push_back(vcl::StringToUtf8(line));
  };
  calculator_->OnCalc = [&](vcl::TObject*) { ++calcs; };
  Run("1 2 + 3 =", Way::Typed);
  EXPECT_EQ(lines, (std::vector<std::string>{"12 +", "3 = ", "15"}));
  EXPECT_EQ(calcs, 1);
  lines.clear();
  // The clicked run carries on from 15: its line starts with the operator, and 15 × 2 = 30.
  Run("* 2 =", Way::Clicked);
  EXPECT_EQ(lines, (std::vector<std::string>{" *", "2 = ", "30"}));
  EXPECT_EQ(calcs, 2);

  lines.clear();
  // Factorial works on trunc(3.5) = 3, giving 6. Squaring gives 36, and the root brings it back to
  // 6. The parenthesis run logs "(", then "1 +", then "2)".
  Run("C 3 . 5 x! x² sqrt", Way::Typed);
  Run("C ( 1 + 2 )", Way::Clicked);
  EXPECT_EQ(lines, (std::vector<std::string>{"trunc(3)!", "6²", "SQRT(36)", "(", "1 +", "2)"}));
  lines.clear();
  // ")" without an open parenthesis reduces like "=" but reports no result.
  Run("C 4 + 5 )", Way::Typed);
  EXPECT_EQ(lines, (std::vector<std::string>{"4 +", "5)"}));
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"9");
  // calcs stays 2 because ")" fired no OnCalc.
  EXPECT_EQ(calcs, 2);

  // A number keyed after a result is written on the next line.
  lines.clear();
  Run("C 1 + 2 = 5 +", Way::Typed);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 +", "2 = ", "3", "35 +"}));

  lines.clear();
  // 1/2 = 0.5, the sign change gives -0.5, and % divides by 100 to -0.005. EXP takes -0.005, LN
  // brings it back, and SIN again gets -0.005. The first eight lines are the functions, out of
  // twelve in all.
  Run("C 2 1/x +/- % e^x ln sin cos tan >M M> M+ M-", Way::Clicked);
  EXPECT_EQ(lines.front(), "1 / 2");
  EXPECT_EQ(lines[1], "0.5* (-1)");
  EXPECT_EQ(lines[2], "-0.5 / 100");
  EXPECT_EQ(lines[3], "EXP(-0.005)");
  EXPECT_EQ(lines[4].substr(0, 3), "LN(");
  EXPECT_EQ(lines[5], "SIN(-0.005)");
  EXPECT_EQ(lines[6].substr(0, 4), "COS(");
  EXPECT_EQ(lines[7].substr(0, 4), "TAN(");
  EXPECT_EQ(lines.size(), 12u);
}

// With the integer type the display truncates 3.5 to 3, but Value keeps 3.5. After switching to
// float, 1/x works on that 3.5.
TEST_F(CalculatorTest, ValueIsTheLastValueShownAndFaultsLeaveIt) {
  Make(ntInteger);
  Run("7 / 2 =", Way::Typed);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"3");
  EXPECT_EQ(calculator_->Value(), 3.5L);
  calculator_->SetEditType(ntFloat);
  Run("1/x", Way::Clicked);
  EXPECT_EQ(calculator_->Value(), 1 / 3.5L);
  // -2 to the power 3 is a fault: the display shows error and the engine's current number becomes
  // 0. Value stays at 3, the last number shown before it.
  Run("C 2 +/- x^y 3 =", Way::Typed);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"error");
  EXPECT_EQ(calculator_->Value(), 3) << "the fault keeps the last value shown";
  EXPECT_EQ(calculator_->Engine().Current(), 0);

  calculator_->SetValue(2.5L);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"2.5");
  Run("+ 1 =", Way::Typed);
  EXPECT_EQ(calculator_->Value(), 3.5L);
  // NaN shows as "NAN". Value is checked with isnan, because NaN never compares equal to itself.
  calculator_->SetValue(NAN);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"NAN");
  calculator_->SetValue(NAN);
  EXPECT_TRUE(std::isnan(calculator_->Value()));
  // Entry text that stands for no number shows "error" with the value 0 in place.
  Run("5", Way::Typed);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"error");
  EXPECT_EQ(calculator_->Engine().Current(), 0);
  // After the fault, a fresh 4 + 1 = 5 works as usual.
  Run("4 + 1 =", Way::Typed);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"5");
}

// Currency shows as many decimals as the locale's currency setting, ignoring the 5 asked for: 2 in
// the default and German settings, 3 in the third case. Value is 1234.5 in all of them.
TEST_F(CalculatorTest, CurrencyTakesTheLocalesDecimalsWhateverDecimalsSays) {
  struct Case {
    vcl::TFormatSettings settings;
    const char16_t* shown;
  };
  vcl::TFormatSettings three = vcl::testing::GermanStyleSettings();
  three.CurrencyDecimals = 3;
  for (const Case& c :
       {Case{vcl::DefaultFormatSettings(), u"$1,234.50"},
        Case{vcl::testing::GermanStyleSettings(), u"1.234,50 €"}, Case{three, u"1.234,500 €"}}) {
    const vcl::ScopedFormatSettings locale(c.settings);
    Make(ntCurrency)->SetDecimals(5);
    Run("1 2 3 4 . 5", Way::Typed);
    EXPECT_EQ(calculator_->DisplayLabel()->Caption(), c.shown);
    EXPECT_EQ(calculator_->Value(), 1234.5L);
    delete calculator_;
  }
}

// OnKeyPress can rewrite a character before any key sees it. Here x becomes *, so 6 * 7 followed
// by Return gives 42.
TEST_F(CalculatorTest, TheKeyboardReachesTheKeysAfterOnKeyPress) {
  Make();
  calculator_->OnKeyPress = [](vcl::TObject*, char16_t& key) {
    if (key == u'x') key = u'*';
  };
  for (char16_t c : std::u16string(u"6x7\r")) calculator_->DoKey(c);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"42");
  // Characters without a key, and the separator the locale does not use, do nothing.
  for (char16_t c : std::u16string(u"C,a ?&")) calculator_->DoKey(c);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"42");
  // Frac false shows the comma did not start a fraction part.
  EXPECT_FALSE(calculator_->Engine().Frac());

  // A click on the panel takes the focus; typed characters then arrive.
  const vcl::TPoint p = calculator_->ClientToScreen({3, 100});
  // x = 3 lies left of the key grid at 8, so the click lands on the panel itself.
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_TRUE(calculator_->Focused());
  for (char16_t c : std::u16string(u"\b\b3q")) Input().Char(c);
  Pump();
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"9");

  // So does a click on a key of another calculator.
  TZKTCalculator* first = calculator_;
  // The second calculator sits 60 pixels further right. Clicking its 4 key moves the focus there,
  // so the typed 2 makes 42 on it while the first still shows 9.
  Make()->SetLeft(60);
  Pump();
  ClickKey(4);
  EXPECT_TRUE(calculator_->Focused());
  Input().Char(u'2');
  Pump();
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"42");
  EXPECT_EQ(first->DisplayLabel()->Caption(), u"9");
}

// ManualBtnChange calls OnManualBtnSetup once for each key and passes the key's look by reference.
// Whatever the handler writes back is applied to that key.
TEST_F(CalculatorTest, ManualButtonSetupRestylesEveryKey) {
  Make();
  calculator_->ManualBtnChange();  // without a handler nothing happens
  EXPECT_EQ(calculator_->KeyButton(ccSqrt)->Caption(), u"sqrt");
  int calls = 0;
  calculator_->OnManualBtnSetup = [&](vcl::TObject* sender, vcl::TFont* font, TZKTFxCaption*,
                                      TZKTButtonLayout*, vcl::TBitmap*, String& caption,
                                      vcl::TColor& color) {
    EXPECT_EQ(sender, calculator_);
    ++calls;
    if (caption == u"sqrt") caption = u"√";
    font->SetColor(vcl::clRed);
    color = vcl::clYellow;
  };
  calculator_->ManualBtnChange();
  EXPECT_EQ(calls, kCalcKeyCount);
  const TZKTSpeedButton* sqrt = calculator_->KeyButton(ccSqrt);
  EXPECT_EQ(sqrt->Caption(), u"√");
  EXPECT_EQ(sqrt->Color(), vcl::clYellow);
  EXPECT_EQ(sqrt->Font()->Color(), vcl::clRed);
  // Tag holds the key's code, so the new caption does not change what the key does: 9 then √ gives
  // 3.
  EXPECT_EQ(sqrt->Tag(), ccSqrt) << "the key still does its work";
  ClickKey(9);
  ClickKey(ccSqrt);
  EXPECT_EQ(calculator_->DisplayLabel()->Caption(), u"3");
}

// Each handler deletes the calculator and clears the fixture's pointer from inside the call it is
// handling. Every handler gets a fresh calculator, and the call has to return without using the
// freed object.
TEST_F(CalculatorTest, HandlersThatFreeTheCalculatorEndItsWork) {
  // A generic variadic lambda fits the different signatures of OnWork, OnCalc, OnKeyPress and
  // OnManualBtnSetup.
  const auto freeing = [this](auto&&...) {
    delete calculator_;
    calculator_ = nullptr;
  };
  Make();
  calculator_->OnWork = freeing;
  ClickKey(ccAdd);
  EXPECT_EQ(calculator_, nullptr);
  Make();
  calculator_->OnCalc = freeing;
  calculator_->DoKey(u'=');
  EXPECT_EQ(calculator_, nullptr);
  Make();
  calculator_->OnKeyPress = freeing;
  calculator_->DoKey(u'5');
  EXPECT_EQ(calculator_, nullptr);
  Make();
  calculator_->OnManualBtnSetup = freeing;
  calculator_->ManualBtnChange();
  EXPECT_EQ(calculator_, nullptr);
}

// The display label takes the embedded object's colour, transparency, font and bevel. Every key,
// equals, decimal and memory keys included, takes the button font, style and theme.
TEST_F(CalculatorTest, DisplaySettingsFontAndStyleReachTheDisplayAndTheKeys) {
  Make();
  TZKTEmbeddedObject look;
  look.SetColor(vcl::clNavy);
  look.SetTransparent(true);
  look.Font()->SetColor(vcl::clYellow);
  look.Bevel()->SetMode(bmStandard);
  calculator_->SetDisplaySettings(&look);
  const TZKTLabel* display = calculator_->DisplayLabel();
  EXPECT_EQ(display->Color(), vcl::clNavy);
  EXPECT_TRUE(display->Transparent());
  EXPECT_EQ(display->Font()->Color(), vcl::clYellow);
  EXPECT_EQ(display->Bevel()->Mode(), bmStandard);

  vcl::TFont font;
  font.SetColor(vcl::clMaroon);
  calculator_->SetBtnFont(&font);
  calculator_->SetButtonStyle(ubsExplorer);
  calculator_->SetThemeMode(ttmPlatform);
  for (const int code : {0, int{ccEquals}, int{ccDecimal}, int{ccMemoryRecall}}) {
    const TZKTSpeedButton* key = calculator_->KeyButton(code);
    EXPECT_EQ(key->Font()->Color(), vcl::clMaroon);
    EXPECT_EQ(key->ButtonStyle(), ubsExplorer);
    EXPECT_EQ(key->ThemeMode(), ttmPlatform);
  }
}

// Each older style name maps to a current style plus the CtlXP flag. ubsFlat is already current
// and leaves the flag clear.
TEST_F(CalculatorTest, FormFilesReadTheOlderKeyStyleAndShowTheValue) {
  struct Case {
    const char* ident;
    TZKTUserButtonStyle style;
    bool ctlXP;
    // Keys in the combo style take the integrated face, which shows their captions.
    TZKTUserButtonStyle keyStyle;
  };
  for (const Case& c : {Case{"ubsWinXP", ubsWin40, true, ubsWin40},
                        Case{"ubsWinXPCombo", ubsCombo, true, ubsIntegrated},
                        Case{"ubsWinXPTool", ubsExplorer, true, ubsExplorer},
                        Case{"ubsFlat", ubsFlat, false, ubsFlat}}) {
    auto* form = new vcl::TForm(nullptr);
    const std::string text = std::string(
                                 "object Form1: TForm\n"
                                 "  object Calc: TZKTCalculator\n"
                                 "    BtnStyle = ") +
                             c.ident +
                             "\n"
                             "    Value = 2.5\n"
                             "  end\n"
                             "end\n";
    // The text is read through a pointer and size over the string's bytes, so the string has to
    // outlive the call.
    vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, form);
    auto* calc = dynamic_cast<TZKTCalculator*>(form->FindComponent(u"Calc"));
    ASSERT_NE(calc, nullptr);
    // This text is taken before KeyButton is first asked for. If asking makes the keys, the text
    // written afterwards must still be identical.
    const String beforeKeys = vcl::ComponentToText(form);
    EXPECT_EQ(calc->ButtonStyle(), c.style) << c.ident;
    EXPECT_EQ(calc->CtlXP(), c.ctlXP) << c.ident;
    // Asking for key 5 makes sure the keys exist and checks that they took the style read from the
    // file.
    EXPECT_EQ(calc->KeyButton(5)->ButtonStyle(), c.keyStyle);
    EXPECT_EQ(calc->KeyButton(5)->ThemeMode(), calc->ThemeMode());
    EXPECT_EQ(calc->DisplayLabel()->Caption(), u"2.5");
    const String afterKeys = vcl::ComponentToText(form);
    EXPECT_EQ(afterKeys, beforeKeys) << "the form file is the same with the keys made";
    const std::string written = vcl::StringToUtf8(afterKeys);
    EXPECT_EQ(written.find("BtnStyle"), std::string::npos) << "the older name is only read";
    EXPECT_EQ(written.find("TZKTSpeedButton"), std::string::npos) << "the keys are the pad's own";
    // The form owns the calculator, so deleting the form frees the calculator too.
    delete form;
  }
}

}  // namespace
}  // namespace zkt::testing
