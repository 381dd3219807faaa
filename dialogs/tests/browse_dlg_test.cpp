// The browse dialog on a temporary tree: hidden, unreadable and badly named folders, a link
// back up the tree unfolding only once, a folder removed while shown, and "New folder" on a
// taken name.

#include "dialogs/zkt_browse_dlg.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/tree_view.h"

namespace zkt::testing {
namespace {

namespace fs = std::filesystem;

class BrowseDlgTest : public ButtonDialogTest {
 protected:
  BrowseDlgTest() {
    fs::create_directories(root_.File("alpha/inner"));
    fs::create_directory(root_.File(".hidden"));
    fs::create_directory(root_.File("locked"));
    // Mode 0 takes every permission away, so a user other than root can neither list nor enter
    // this folder.
    chmod(root_.File("locked").c_str(), 0);
    // A lone 0xE9 byte is not valid UTF-8; the tree shows the name with the replacement character
    // U+FFFD, as the captions below expect.
    fs::create_directory(root_.File("caf\xE9"));
    // The link points at "..", so alpha/up leads back to the root itself.
    fs::create_directory_symlink("..", root_.File("alpha/up"));
    std::ofstream(root_.File("notes.txt")) << "x";
    // rfCustom with SetCustomRoot makes the temporary tree the top of the dialog's tree, as
    // TopItem(0) holding its folders shows.
    dialog_.SetRootFolder(rfCustom);
    dialog_.SetCustomRoot(vcl::Utf8ToString(root_.Path()));
  }

  // Collects the captions of node's direct children, in the order the tree holds them.
  static std::vector<String> Captions(const vcl::TTreeNode& node) {
    std::vector<String> captions;
    for (int i = 0; i < node.Count(); ++i) captions.push_back(node.Item(i)->Text());
    return captions;
  }
  // Finds a direct child by caption; a miss records a non-fatal failure and yields nullptr.
  static vcl::TTreeNode* Child(const vcl::TTreeNode& node, const String& caption) {
    for (int i = 0; i < node.Count(); ++i)
      if (node.Item(i)->Text() == caption) return node.Item(i);
    ADD_FAILURE() << "no such node";
    return nullptr;
  }
  String PathOf(const std::string& name) const { return vcl::Utf8ToString(root_.File(name)); }

  vcl::testing::TempDir root_;
  TZKTBrowseDlg dialog_{nullptr};
};

TEST_F(BrowseDlgTest, HiddenLockedBadlyNamedAndLoopingFolders) {
  // Root reads every folder, so the lock shows only for other users.
  const String locked = geteuid() == 0 ? u"locked" : u"locked (locked)";
  WhenIdle({[&] {
    vcl::TTreeView& view = *First<vcl::TTreeView>(dialog_);
    vcl::TTreeNode& top = *view.Items().TopItem(0);
    // By default neither .hidden nor notes.txt is listed, and the three folders come in name
    // order.
    EXPECT_EQ(Captions(top), (std::vector<String>{u"alpha", u"caf\uFFFD", locked}));
    if (geteuid() != 0) {
      EXPECT_FALSE(Child(top, locked)->HasChildren()) << "does not unfold";
    }
    vcl::TTreeNode* alpha = Child(top, u"alpha");
    view.SetNodeExpanded(alpha, true);
    EXPECT_EQ(Captions(*alpha), (std::vector<String>{u"inner", u"up"}));
    // The "up" link leads back to the root already shown above it, so it gets no children of its
    // own.
    EXPECT_FALSE(Child(*alpha, u"up")->HasChildren()) << "the link back up unfolds only once";
    view.SetSelected(Child(top, u"caf\uFFFD"));
    EXPECT_FALSE(ButtonOf(dialog_, u"OK")->Enabled()) << "a name not in UTF-8 cannot be chosen";
    view.SetSelected(alpha);
    EXPECT_TRUE(ButtonOf(dialog_, u"OK")->Enabled());
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_FALSE(dialog_.Execute());

  // SetOptions replaces the option set; with both flags the hidden folder sorts first and the file
  // last.
  dialog_.SetOptions({boShowHidden, boShowFiles});
  WhenIdle({[&] {
    const vcl::TTreeNode& top = *First<vcl::TTreeView>(dialog_)->Items().TopItem(0);
    EXPECT_EQ(Captions(top),
              (std::vector<String>{u".hidden", u"alpha", u"caf\uFFFD", locked, u"notes.txt"}));
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(BrowseDlgTest, AFolderRemovedWhileShownGivesWayToItsParent) {
  dialog_.SetFolder(PathOf("alpha/inner"));
  bool allowed_inner = false;
  // Records the allow flag the dialog offers when inner is selected, so the test can tell inner
  // was accepted before it was removed.
  dialog_.OnSelectionChange = [&](vcl::TObject*, const String& path, bool& allow) {
    if (path == PathOf("alpha/inner")) allowed_inner = allow;
  };
  WhenIdle({[&] {
              EXPECT_EQ(First<vcl::TTreeView>(dialog_)->Selected()->Text(), u"inner");
              fs::remove(root_.File("alpha/inner"));
              // Return presses OK while inner is already gone from disk.
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              ASSERT_NE(dialog_.OpenForm(), nullptr) << "OK on a removed folder does not close";
              EXPECT_EQ(First<vcl::TTreeView>(dialog_)->Selected()->Text(), u"alpha");
              Input().Key(vcl::VK_RETURN);
            }});
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_TRUE(allowed_inner);
  EXPECT_EQ(dialog_.Folder(), PathOf("alpha"));
}

TEST_F(BrowseDlgTest, NewFolderOnATakenNameNumbersIt) {
  // Taking "New folder" beforehand makes the dialog number the next one "(2)".
  fs::create_directory(root_.File("alpha/New folder"));
  dialog_.SetFolder(PathOf("alpha"));
  dialog_.SetOptions({boNewFolder});
  WhenIdle({[&] { ClickOn(*ButtonOf(dialog_, u"New folder")); },
            [&] {
              EXPECT_EQ(First<vcl::TTreeView>(dialog_)->Selected()->Text(), u"New folder (2)");
              ClickOn(*ButtonOf(dialog_, u"OK"));
            }});
  EXPECT_TRUE(dialog_.Execute());
  // The new folder is both handed back and created on disk.
  EXPECT_EQ(dialog_.Folder(), PathOf("alpha/New folder (2)"));
  EXPECT_TRUE(fs::is_directory(root_.File("alpha/New folder (2)")));
}

}  // namespace
}  // namespace zkt::testing
