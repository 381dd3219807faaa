// The folder, change-icon and insert-object pages, run from their buttons: each dialog opens
// with the page's own form built in, Escape cancels it, and what Execute gave shows on the page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "controls/zkt_check_box.h"
#include "demos/demo_registry.h"
#include "demos/dialogs/folder_dialog_demo.h"
#include "demos/dialogs/ole_dialog_demos.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/common/zkt_folder_dialog.h"
#include "dialogs/zkt_form_change_icon_dialog.h"
#include "dialogs/zkt_form_folder_dialog.h"
#include "dialogs/zkt_form_insert_object_dialog.h"
#include "platform/ui/messages.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

// Each test gets a fresh folder holding a harbour subfolder with two files named as pictures whose
// contents are plain text; the folder page is expected to report 2 for them even though neither
// holds picture data.
class ShellDialogDemoTest : public DemoTest {
 protected:
  ShellDialogDemoTest() {
    std::filesystem::create_directories(folder_ / "harbour");
    std::ofstream(folder_ / "harbour" / "boats.png") << "not quite a picture";
    std::ofstream(folder_ / "harbour" / "quay.jpg") << "nor this";
  }
  // The error_code overload of remove_all does not throw, so a folder that cannot be removed never
  // raises an exception out of the destructor.
  ~ShellDialogDemoTest() override {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  String Folder(const std::string& name) const {
    return vcl::Utf8ToString((folder_ / name).string());
  }
  void Escape() { session_.Input().Key(vcl::VK_ESCAPE); }

  // The process id in the name keeps test processes running at the same time from sharing, or
  // removing, each other's folder.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("zkt-folder-demo-" + std::to_string(::getpid()));
  // Steps are queued here before the click that opens a dialog, because that click returns only
  // once the modal dialog has closed; each step's body runs while the dialog is up.
  vcl::testing::TModalSteps steps_{session_.Backend()};
};

TEST_F(ShellDialogDemoTest, TheFolderPageCountsThePicturesOfTheFolderPointedAt) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormFolderDialog"));
  auto* page = Show<TfrmTZKTFormFolderDialog>();
  zkt::TZKTFormFolderDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  steps_.WhenIdle({[&] {
    ASSERT_TRUE(dialog->DialogShowing());
    EXPECT_TRUE(page->host->Visible()) << "the album panel shows inside the dialog";
    Escape();
  }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered false: no folder was chosen");

  // The chosen folder shows at once on the album panel built into the dialog; OK is then pressed
  // by a real click at its centre, turned into screen coordinates because the session's input
  // clicks at screen points.
  steps_.WhenIdle({[&] {
    dialog->SetDirectory(Folder("harbour"));
    EXPECT_EQ(Caption(*page->host, u"albumfolder"), u"harbour");
    EXPECT_EQ(Caption(*page->host, u"albumcount"), u"2 picture(s) in it");
    const vcl::TControl* ok = zkt::FindDlgControl(dialog->DialogHandle(), zkt::IDOK);
    const vcl::TPoint p = ok->ClientToScreen({ok->Width() / 2, ok->Height() / 2});
    session_.Input().Click(p.X, p.Y);
  }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: " + Folder("harbour"));
  EXPECT_EQ(Caption(*page, u"detail"), u"DisplayName: harbour");
}

TEST_F(ShellDialogDemoTest, TheIconAndObjectPagesTellTheCancel) {
  for (const char16_t* name : {u"TfrmTZKTFormChangeIconDialog", u"TfrmTZKTFormInsertObjectDialog"})
    EXPECT_TRUE(IsRealDemo(name));
  auto* icons = Show<TfrmTZKTFormChangeIconDialog>();
  steps_.WhenIdle({[&] {
    ASSERT_TRUE(icons->demo->DialogShowing());
    EXPECT_TRUE(icons->host->Visible());
    Escape();
  }});
  ClickButton(*icons, u"run");
  EXPECT_EQ(Caption(*icons, u"result"),
            u"Execute answered false: The user pressed the Cancel button.");
  auto* objects = Show<TfrmTZKTFormInsertObjectDialog>();
  steps_.WhenIdle({[&] {
    ASSERT_TRUE(objects->demo->DialogShowing());
    Escape();
  }});
  ClickButton(*objects, u"run");
  EXPECT_EQ(Caption(*objects, u"result"),
            u"Execute answered false: The user pressed the Cancel button.");
}

}  // namespace
}  // namespace panoshow::testing
