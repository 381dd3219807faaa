// The check list dialog in its modal loop: the checks it starts from and hands back, "Select
// all" and "Select none", and OK held back while the count is outside its limits.

#include "dialogs/zkt_check_list_dlg.h"

#include <gtest/gtest.h>

#include "controls/zkt_check_list_box.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/base/strings.h"

namespace zkt::testing {
namespace {

class CheckListDlgTest : public ButtonDialogTest {
 protected:
  // The reason OK is held back shows in the last dialog text made on the form.
  static String ReasonOf(const TZKTBaseDialog& dialog) {
    return All<TZKTDlgText>(dialog).back()->Caption();
  }
};

TEST_F(CheckListDlgTest, LimitsHoldOkBackAndTheUsersChecksComeBack) {
  TZKTCheckListDlg dialog(nullptr);
  for (const char16_t* item : {u"Bread", u"Milk", u"Eggs", u"Tea"}) dialog.Items()->Add(item);
  dialog.SetChecked(0, true);
  dialog.SetMinChecked(1);
  // Between 1 and 2 checks are allowed; the one check already set on Bread fits, so OK starts
  // enabled.
  dialog.SetMaxChecked(2);
  TZKTCheckListBox* list = nullptr;
  WhenIdle({[&] {
              list = First<TZKTCheckListBox>(dialog);
              EXPECT_TRUE(list->Checked(0));
              EXPECT_TRUE(ButtonOf(dialog, u"OK")->Enabled());
              ClickOn(*ButtonOf(dialog, u"Select all"));
            },
            [&] {
              EXPECT_EQ(list->CheckedCount(), 4);
              EXPECT_FALSE(ButtonOf(dialog, u"OK")->Enabled());
              // Four checks exceed the maximum of 2, so OK is disabled and the reason names that
              // limit.
              EXPECT_EQ(ReasonOf(dialog), u"Check at most 2 entries.");
              ClickOn(*ButtonOf(dialog, u"Select none"));
            },
            [&] {
              EXPECT_EQ(list->CheckedCount(), 0);
              EXPECT_EQ(ReasonOf(dialog), u"Check at least one entry.");
              // With no checks, the click on OK must not close the dialog, which the next step
              // checks.
              ClickOn(*ButtonOf(dialog, u"OK"));
            },
            [&] {
              ASSERT_NE(dialog.OpenForm(), nullptr) << "OK does not take too few checks";
              // Checking Eggs alone gives one check, the minimum, so OK now closes; Bread stays
              // unchecked after Select none.
              list->ToggleLine(2);
              ClickOn(*ButtonOf(dialog, u"OK"));
            }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.CheckedCount(), 1);
  EXPECT_TRUE(dialog.Checked(2));
  EXPECT_FALSE(dialog.Checked(0));
}

TEST_F(CheckListDlgTest, CancelKeepsTheChecksAsTheyWere) {
  TZKTCheckListDlg dialog(nullptr);
  dialog.Items()->Add(u"One");
  dialog.Items()->Add(u"Two");
  dialog.SetChecked(1, true);
  // Select none followed by Escape must leave the dialog's own checks as they were set before
  // Execute.
  WhenIdle(
      {[&] { ClickOn(*ButtonOf(dialog, u"Select none")); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(dialog.Checked(1));
  EXPECT_FALSE(dialog.Checked(7)) << "past the list nothing is checked";
}

}  // namespace
}  // namespace zkt::testing
