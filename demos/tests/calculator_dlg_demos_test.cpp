// The calculator edit and calculator dialog pages, driven by clicks: the dialog each opens is
// worked through its modal loop, and what comes back shows on the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_calculator_edit.h"
#include "controls/zkt_calculator_keys.h"
#include "controls/zkt_special_buttons.h"
#include "controls/zkt_speed_button.h"
#include "demos/demo_registry.h"
#include "demos/dialogs/calculator_dlg_demo.h"
#include "demos/edit/calculator_edit_demo.h"
#include "demos/tests/demo_test_support.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class CalculatorDemosTest : public DemoTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  void Queue(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    session_.Input().Click(p.X, p.Y);
  }
  // The calculator and the buttons of the dialog form that shows now.
  static vcl::TCustomForm& DialogForm(const zkt::TZKTBaseDialog& dialog) {
    return *dialog.OpenForm();
  }
  template <typename T>
  static T* On(const vcl::TCustomForm& form, const String& caption = String()) {
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* found = dynamic_cast<T*>(form.Components(i));
          found != nullptr && (caption.empty() || found->Caption() == caption))
        return found;
    return nullptr;
  }
  // Keys clicked on the calculator of the dialog showing now, then its button.
  void Work(const zkt::TZKTBaseDialog& dialog, std::initializer_list<int> keys,
            const String& button) {
    const vcl::TCustomForm& form = DialogForm(dialog);
    auto* calculator = On<zkt::TZKTCalculator>(form);
    ASSERT_NE(calculator, nullptr);
    for (const int key : keys) Queue(*calculator->KeyButton(key));
    Queue(*On<zkt::TZKTButton>(form, button));
  }

  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

TEST_F(CalculatorDemosTest, TheEditPageTakesTheCalculatorsResultInItsKindOfNumber) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTCalculatorEdit"));
  auto* page = Show<TfrmTZKTCalculatorEdit>();
  auto* demo = Find<zkt::TZKTCalculatorEdit>(*page, u"demo");
  EXPECT_EQ(Caption(*page, u"value"), u"The field holds 12.5");
  zkt::TZKTCalculatorDlg* dialog = nullptr;
  const auto page_show = demo->OnDlgShow;
  demo->OnDlgShow = [&](vcl::TObject* sender) {
    dialog = dynamic_cast<zkt::TZKTCalculatorDlg*>(sender);
    page_show(sender);
  };
  WhenIdle({[&] {
    EXPECT_EQ(Caption(*page, u"events"), u"The calculator opened on 12.5");
    Work(*dialog, {zkt::ccMultiply, 2, zkt::ccEquals}, u"Ok");
  }});
  zkt::TZKTSpeedButton& drop = *demo->CustomButtons()->Items(0)->Btn();
  Click(drop, {drop.Width() / 2, drop.Height() / 2});
  EXPECT_EQ(Caption(*page, u"value"), u"The field holds 25");
  EXPECT_EQ(Caption(*page, u"events"), u"The field took the result");
  EXPECT_EQ(Caption(*page, u"closed"), u"The calculator closed");

  ClickItem(*page, u"kind", 1);  // whole numbers
  ASSERT_EQ(demo->EditType(), zkt::ntInteger);
  WhenIdle({[&] { Work(*dialog, {zkt::ccDivide, 2, zkt::ccEquals}, u"Ok"); }});
  Click(drop, {drop.Width() / 2, drop.Height() / 2});
  EXPECT_EQ(demo->Text(), u"12") << "12.5 halved, whole";
}

TEST_F(CalculatorDemosTest, TheDialogPageOpensItWhereChosenAndShowsWhatCameBack) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTCalculatorDlg"));
  auto* page = Show<TfrmTZKTCalculatorDlg>();
  zkt::TZKTCalculatorDlg* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);

  ClickItem(*page, u"position", 8);  // bottom right
  ClickItem(*page, u"relate", 2);    // of the main form
  Tick(*page, u"more");
  vcl::TRect placed;
  WhenIdle({[&] {
              placed = DialogForm(*dialog).BoundsRect();
              Work(*dialog, {zkt::ccAdd, 1}, u"Start over");
            },
            [&] {
              EXPECT_EQ(Caption(*page, u"custom"),
                        u"The custom button put the starting value back");
              Work(*dialog, {zkt::ccMultiply, 2, zkt::ccEquals}, u"Ok");
            }});
  ClickButton(*page, u"open");
  // Without a main form the dialog goes to the bottom right of the screen.
  const vcl::TCustomForm* main = vcl::Application->MainForm();
  const vcl::TRect reference = main ? main->BoundsRect() : vcl::Rect(0, 0, 1280, 1024);
  EXPECT_EQ(placed.Right, std::min(reference.Right, 1280));
  EXPECT_EQ(placed.Bottom, std::min(reference.Bottom, 1024));
  EXPECT_EQ(Caption(*page, u"result"), u"Ok: the dialog handed back 25");

  WhenIdle({[&] { Work(*dialog, {zkt::ccAdd, 1, zkt::ccEquals}, u"Cancel"); }});
  ClickButton(*page, u"open");
  EXPECT_EQ(Caption(*page, u"result"), u"Not confirmed: Value is 0");
}

}  // namespace
}  // namespace panoshow::testing
