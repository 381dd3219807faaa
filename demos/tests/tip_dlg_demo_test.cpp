// The tips dialog's page: its options set the dialog up for each run, and what Execute answered
// and ShowAtStart show after it.

#include <gtest/gtest.h>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_label.h"
#include "demos/dialogs/tip_dlg_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/messages.h"
#include "shell/zkt_tip_dlg.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class TipDlgDemoTest : public DemoTest {
 protected:
  template <typename T>
  T* OnDialog(const TfrmTZKTTipDlg& page, const String& name) {
    return Find<T>(*page.demo->OpenForm(), name);
  }
  void Press(vcl::TControl& control) {
    Click(control, {control.Width() / 2, control.Height() / 2});
  }

  vcl::testing::TModalSteps steps_{session_.Backend()};
};

TEST_F(TipDlgDemoTest, TheStartModeShowsUntilItsCheckBoxIsCleared) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTTipDlg"));
  auto* page = Show<TfrmTZKTTipDlg>();
  ASSERT_NE(page->demo, nullptr);
  Tick(*page, u"random");
  ClickItem(*page, u"first", 2);
  ClickItem(*page, u"mode", 1);
  steps_.WhenIdle({[&] {
    // The blank line of the memo is left out, so the third tip is the third written.
    EXPECT_EQ(OnDialog<zkt::TZKTLabel>(*page, u"tip")->Caption(),
              u"Mint spreads: give it a pot of its own.");
    Press(*OnDialog<zkt::TZKTButton>(*page, u"next"));
    EXPECT_EQ(OnDialog<zkt::TZKTLabel>(*page, u"tip")->Caption(),
              u"Water the basil in the morning, not at noon.");
    auto* check = OnDialog<zkt::TZKTCheckBox>(*page, u"showatstart");
    Click(*check, {8, check->Height() / 2});
    session_.Input().Key(vcl::VK_ESCAPE);
  }});
  ClickButton(*page, u"execute");
  EXPECT_EQ(page->demo->TipsCount(), 6);
  EXPECT_TRUE(Caption(*page, u"result").starts_with(u"Execute answered true"));
  EXPECT_EQ(Caption(*page, u"startstate"), u"ShowAtStart is off");

  ClickButton(*page, u"execute");  // no steps: the dialog must not show
  EXPECT_TRUE(Caption(*page, u"result").starts_with(u"Execute answered false"));
}

TEST_F(TipDlgDemoTest, TheHelpAndCustomButtonsTellThatTheyWerePressed) {
  auto* page = Show<TfrmTZKTTipDlg>();
  Tick(*page, u"help");
  Tick(*page, u"custom");
  Tick(*page, u"hide");
  const struct {
    const char16_t* button;
    const char16_t* told;
  } cases[] = {{u"help", u"The help button asked for the help of context 7"},
               {u"custom", u"\"Print this tip\" was pressed"}};
  for (const auto& c : cases) {
    steps_.WhenIdle({[&] {
      EXPECT_EQ(page->demo->OpenForm()->ClientHeight(), 202);
      Press(*OnDialog<zkt::TZKTButton>(*page, c.button));
      EXPECT_EQ(Caption(*page, u"pressed"), c.told);
      // The button pressed has the focus, so Escape ends the dialog, with OK.
      session_.Input().Key(vcl::VK_ESCAPE);
    }});
    ClickButton(*page, u"execute");
    EXPECT_TRUE(Caption(*page, u"result").starts_with(u"Execute answered true"));
    EXPECT_EQ(Caption(*page, u"startstate"), u"ShowAtStart is on");
  }
}

}  // namespace
}  // namespace panoshow::testing
