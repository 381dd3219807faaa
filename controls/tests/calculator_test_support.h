#pragma once
// A calculator on a headless form, fed key sequences written with the keys' captions ("1 . 0 5",
// "2 x^y 3 =", "<-" for backspace, "." for the decimal key) either typed through DoKey or
// clicked on its keys, with the stack invariant checked after every key.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_label.h"
#include "controls/zkt_speed_button.h"
#include "platform/os/format_settings.h"
#include "platform/ui/form.h"

namespace zkt::testing {

class CalculatorTest : public ControlsTest {
 protected:
  enum class Way { Typed, Clicked };

  void SetUp() override { form_ = ShowForm(vcl::Rect(0, 0, 200, 260)); }

  // Makes the calculator under the locale's current separator.
  TZKTCalculator* Make(TZKTNumberType type = ntFloat) {
    calculator_ = new TZKTCalculator(form_);
    calculator_->SetParent(form_);
    calculator_->SetLeft(10);
    calculator_->SetTop(10);
    calculator_->SetEditType(type);
    Pump();
    return calculator_;
  }

  static int CodeOf(const std::string& token) {
    if (token == "." || token == ",") return ccDecimal;
    const String caption = vcl::Utf8ToString(token);
    for (const TZKTCalcKey& key : CalculatorKeys())
      if (key.Caption == caption) return key.Code;
    ADD_FAILURE() << "no key " << token;
    return -1;
  }
  // The character typed for a key, or 0 for the keys only a click reaches.
  static char16_t CharOf(int code) {
    if (code >= 0 && code <= 9) return static_cast<char16_t>(u'0' + code);
    switch (code) {
      case ccDecimal:
        return vcl::FormatSettings().DecimalSeparator;
      case ccBackspace:
        return u'\b';
      case ccSquare:
        return kCalcSquareChar;
      case ccEquals:
        return u'=';
      case ccPower:
        return u'^';
      case ccFactorial:
        return u'!';
      case ccAdd:
        return u'+';
      case ccSubtract:
        return u'-';
      case ccMultiply:
        return u'*';
      case ccDivide:
        return u'/';
      case ccPercent:
        return u'%';
      case ccOpen:
        return u'(';
      case ccClose:
        return u')';
      default:
        return 0;
    }
  }

  void ClickKey(int code) {
    const TZKTSpeedButton* key = calculator_->KeyButton(code);
    ASSERT_NE(key, nullptr);
    const vcl::TPoint p = calculator_->ClientToScreen(
        {key->Left() + key->Width() / 2, key->Top() + key->Height() / 2});
    Input().Click(p.X, p.Y);
    Pump();
  }

  void Press(int code, Way way) {
    const char16_t typed = CharOf(code);
    if (way == Way::Typed && typed != 0)
      calculator_->DoKey(typed);
    else
      ClickKey(code);
  }

  // The display after each key; every key keeps one number more than binary operators.
  std::vector<std::string> Run(const std::string& keys, Way way) {
    std::vector<std::string> shown;
    std::istringstream tokens(keys);
    for (std::string token; tokens >> token;) {
      Press(CodeOf(token), way);
      ExpectStacksBalanced(token);
      shown.push_back(vcl::StringToUtf8(calculator_->DisplayLabel()->Caption()));
    }
    return shown;
  }

  void ExpectStacksBalanced(const std::string& after) const {
    const TZKTCalculatorEngine& engine = calculator_->Engine();
    const auto binary = std::count_if(engine.Operands().begin(), engine.Operands().end(),
                                      [](uint8_t op) { return op != ccOpen; });
    EXPECT_EQ(static_cast<long>(engine.Values().size()), binary + 1) << "after " << after;
  }

  // Text written with "." for the decimal separator, in the locale's separator.
  static std::string Localized(std::string text) {
    const auto separator = static_cast<char>(vcl::FormatSettings().DecimalSeparator);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
  }

  vcl::TForm* form_ = nullptr;
  TZKTCalculator* calculator_ = nullptr;
};

}  // namespace zkt::testing
