// The directory dialog on a temporary tree: walking into folders and up by keys, "New folder"
// on a taken name, a typed path, and a folder removed while shown.

#include "dialogs/zkt_dir_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "controls/zkt_edit.h"
#include "controls/zkt_ext_list_box.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/base/strings.h"
#include "platform/os/tests/temp_dir.h"

namespace zkt::testing {
namespace {

namespace fs = std::filesystem;

class DirDlgTest : public ButtonDialogTest {
 protected:
  DirDlgTest() {
    fs::create_directories(root_.File("alpha/inner"));
    fs::create_directory(root_.File("alpha/New folder"));
    dialog_.SetDirectory(PathOf(""));
  }
  String PathOf(const std::string& name) const {
    return vcl::Utf8ToString(name.empty() ? root_.Path() : root_.File(name));
  }
  String Lines() { return First<TZKTExtListBox>(dialog_)->Items()->CommaText(); }
  String Shown() { return First<TZKTEdit>(dialog_)->Text(); }

  vcl::testing::TempDir root_;
  TZKTDirDlg dialog_{nullptr};
};

TEST_F(DirDlgTest, KeysWalkInAndNewFolderTakesTheNextFreeName) {
  WhenIdle({[&] {
              EXPECT_EQ(Lines(), u"..,alpha");
              Input().Key(vcl::VK_DOWN);
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("alpha"));
              EXPECT_EQ(Lines(), u"..,\"New folder\",inner");
              ClickOn(*ButtonOf(dialog_, u"New folder"));
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("alpha/New folder (2)"));
              EXPECT_EQ(Lines(), u"..");
              ClickOn(*ButtonOf(dialog_, u"OK"));
            }});
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.Directory(), PathOf("alpha/New folder (2)"));
}

TEST_F(DirDlgTest, ATypedPathIsEnteredAndARemovedFolderGivesWay) {
  WhenIdle({[&] { ClickOn(*First<TZKTEdit>(dialog_)); },
            [&] {
              First<TZKTEdit>(dialog_)->SelectAll();
              TypeText(PathOf("alpha/inner"));
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("alpha/inner"));
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              EXPECT_EQ(Lines(), u"..");
              fs::remove(root_.File("alpha/inner"));
              ClickOn(*ButtonOf(dialog_, u"OK"));
            },
            [&] {
              ASSERT_NE(dialog_.OpenForm(), nullptr) << "OK on a removed folder does not close";
              EXPECT_EQ(Shown(), PathOf("alpha"));
              ClickOn(*ButtonOf(dialog_, u"OK"));
            }});
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.Directory(), PathOf("alpha"));
}

}  // namespace
}  // namespace zkt::testing
