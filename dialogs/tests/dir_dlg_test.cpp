// The directory dialog on a temporary tree: walking into folders and up by keys, "New folder"
// on a taken name, a typed path, a folder removed while shown, the volume combo, and a browse
// edit that runs the dialog on its text.

#include "dialogs/zkt_dir_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_ext_list_box.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/base/strings.h"
#include "platform/os/standard_folders.h"
#include "platform/os/tests/temp_dir.h"

namespace zkt::testing {
namespace {

namespace fs = std::filesystem;

class DirDlgTest : public ButtonDialogTest {
 protected:
  // Every test starts in the temporary root, which holds alpha with inner and an already taken
  // "New folder".
  DirDlgTest() {
    fs::create_directories(root_.File("alpha/inner"));
    fs::create_directory(root_.File("alpha/New folder"));
    dialog_.SetDirectory(PathOf(""));
  }
  // An empty name stands for the root itself.
  String PathOf(const std::string& name) const {
    return vcl::Utf8ToString(name.empty() ? root_.Path() : root_.File(name));
  }
  // The listed lines as one comma text; names with spaces come back quoted, as "New folder" does.
  String Lines() { return First<TZKTExtListBox>(dialog_)->Items()->CommaText(); }
  // The path shown in the edit, which follows the folder the dialog is in.
  String Shown() { return First<TZKTEdit>(dialog_)->Text(); }

  vcl::testing::TempDir root_;
  TZKTDirDlg dialog_{nullptr};
};

TEST_F(DirDlgTest, KeysWalkInAndNewFolderTakesTheNextFreeName) {
  WhenIdle({[&] {
              // The first line, "..", starts selected, so one Down and Return enter alpha.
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
              // "New folder" is taken, so the new one is numbered (2) and entered; being empty, it
              // lists only "..".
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
              // OK on the removed inner does not close; the dialog falls back to its parent,
              // alpha.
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

TEST_F(DirDlgTest, TheVolumeComboEntersAVolumeAndFollowsTheWalk) {
  const std::string alpha = root_.File("alpha");
  // Replaces the list of mounts for this test with "/", alpha, and a mount point that does not
  // exist; the old source is put back at the end.
  const TZKTMountSource old_source = SetMountSource([&] {
    return std::vector<vcl::TMount>{
        {.MountPoint = "/"}, {.MountPoint = alpha}, {.MountPoint = root_.File("unplugged")}};
  });
  TZKTDriveComboBox* drives = nullptr;
  WhenIdle({[&] {
              drives = First<TZKTDriveComboBox>(dialog_);
              // The root lies under "/" and under no other listed mount, so "/" is the drive
              // shown.
              EXPECT_EQ(drives->Drive(), u"/");
              drives->SetFocus();
              Input().Key(vcl::VK_DOWN);
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("alpha")) << "the volume's mount point is entered";
              EXPECT_EQ(Lines(), u"..,\"New folder\",inner");
              First<TZKTExtListBox>(dialog_)->SetFocus();
              // Starting from "..", two Downs reach inner, the third line.
              Input().Key(vcl::VK_DOWN);
              Input().Key(vcl::VK_DOWN);
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("alpha/inner"));
              EXPECT_EQ(drives->Drive(), PathOf("alpha")) << "a folder on the volume";
              // Back to "..": the first Return goes from inner to alpha, the second from alpha to
              // the root, which leaves the alpha volume.
              First<TZKTExtListBox>(dialog_)->SetItemIndex(0);
              Input().Key(vcl::VK_RETURN);
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf(""));
              EXPECT_EQ(drives->Drive(), u"/") << "the walk left the volume";
              drives->SetFocus();
              // End picks the last mount, root/unplugged, which does not exist; its nearest
              // existing folder is the root.
              Input().Key(vcl::VK_END);
            },
            [&] {
              EXPECT_EQ(Shown(), PathOf("")) << "a volume gone gives way to the nearest folder";
              Input().Key(vcl::VK_ESCAPE);
            }});
  EXPECT_FALSE(dialog_.Execute());
  SetMountSource(old_source);
}

TEST_F(DirDlgTest, ABrowseEditOpensTheDialogOnItsFolderAndTakesTheFolderChosen) {
  // "~" in the edit is read as the home folder; Escape leaves the edit's text as it was typed.
  TZKTBrowseEdit* edit = BrowseEditLinkedTo(dialog_, u"~");
  WhenIdle({[&] {
    EXPECT_EQ(Shown(), vcl::Utf8ToString(vcl::HomeFolder())) << "\"~\" is the home folder";
    Input().Key(vcl::VK_ESCAPE);
  }});
  PressCtrlEnter();
  EXPECT_EQ(edit->Text(), u"~");

  edit->SetText(PathOf(""));
  WhenIdle({[&] {
              // From the root the dialog opens on, Down and Return enter alpha, and OK hands that
              // path back to the edit.
              Input().Key(vcl::VK_DOWN);
              Input().Key(vcl::VK_RETURN);
            },
            [&] { ClickOn(*ButtonOf(dialog_, u"OK")); }});
  PressCtrlEnter();
  EXPECT_EQ(edit->Text(), PathOf("alpha"));
}

}  // namespace
}  // namespace zkt::testing
