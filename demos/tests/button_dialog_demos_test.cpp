// The pages of the dialogs on a button row: each is a live page whose "Execute" button runs its
// dialog as the check boxes set it up and tells what Execute gave; the input page refuses
// "12a" and takes a number.

#include <gtest/gtest.h>

#include "demos/demo_registry.h"
#include "demos/dialogs/button_dialog_demos.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/zkt_input_dlg.h"
#include "platform/ui/messages.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class ButtonDialogDemoTest : public DemoTest {
 protected:
  vcl::testing::TModalSteps steps_{session_.Backend()};
};

TEST_F(ButtonDialogDemoTest, EveryPageRunsItsDialogAndTellsTheAnswer) {
  const vcl::TClassInfo* const pages[] = {
      &TfrmTZKTAboutDlg::StaticClassInfo(),     &TfrmTZKTInputDlg::StaticClassInfo(),
      &TfrmTZKTCheckListDlg::StaticClassInfo(), &TfrmTZKTCalendarDlg::StaticClassInfo(),
      &TfrmTZKTTextEditDlg::StaticClassInfo(),  &TfrmTZKTWindowListDlg::StaticClassInfo(),
      &TfrmTZKTBrowseDlg::StaticClassInfo(),    &TfrmTZKTDirDlg::StaticClassInfo()};
  for (const vcl::TClassInfo* page : pages) {
    SCOPED_TRACE(vcl::StringToUtf8(page->Name()));
    EXPECT_TRUE(IsRealDemo(page->Name()));
    vcl::TCustomForm* form = ShowClass(*page);
    ASSERT_NE(form, nullptr);
    steps_.WhenIdle({[&] { session_.Input().Key(vcl::VK_ESCAPE); }});
    ClickButton(*form, u"execute");
    EXPECT_TRUE(Caption(*form, u"result").starts_with(u"Execute answered false"))
        << vcl::StringToUtf8(Caption(*form, u"result"));
  }
}

TEST_F(ButtonDialogDemoTest, TheInputPageRefusesTwelveAAndTakesANumber) {
  auto* page = Show<TfrmTZKTInputDlg>();
  steps_.WhenIdle({[&] {
                     for (const char16_t c : String(u"12a")) session_.Input().Char(c);
                   },
                   [&] {
                     session_.Input().Key(vcl::VK_RETURN);
                     session_.Input().Key(vcl::VK_BACK);
                   },
                   [&] { session_.Input().Key(vcl::VK_RETURN); }});
  ClickButton(*page, u"execute");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true; Value is \"12\"");
}

}  // namespace
}  // namespace panoshow::testing
