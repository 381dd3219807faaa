#pragma once
// What the calculator dialog and edit tests share: the loop driven step by step while a modal
// dialog shows, clicks on its controls and keys, and its calculator and buttons found on its
// form.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_button.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_keys.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_base_dialog.h"
#include "testing/modal_steps.h"

namespace zkt::testing {

class CalculatorDlgTest : public ControlsTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }

  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }
  void ClickKeys(const TZKTCalculator& calculator, std::initializer_list<int> codes) {
    for (const int code : codes) ClickOn(*calculator.KeyButton(code));
  }

  static TZKTCalculator* CalculatorOf(const TZKTBaseDialog& dialog) {
    return Find<TZKTCalculator>(dialog, [](const TZKTCalculator&) { return true; });
  }
  static TZKTButton* ButtonOf(const TZKTBaseDialog& dialog, const String& caption) {
    return Find<TZKTButton>(dialog, [&](const TZKTButton& b) { return b.Caption() == caption; });
  }

  vcl::testing::TModalSteps modal_steps_{session_.Backend()};

 private:
  template <typename T, typename Match>
  static T* Find(const TZKTBaseDialog& dialog, Match match) {
    vcl::TCustomForm* form = dialog.OpenForm();
    if (form == nullptr) {
      ADD_FAILURE() << "the dialog does not show";
      return nullptr;
    }
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* found = dynamic_cast<T*>(form->Components(i)); found != nullptr && match(*found))
        return found;
    ADD_FAILURE() << "no such control on the dialog";
    return nullptr;
  }
};

}  // namespace zkt::testing
