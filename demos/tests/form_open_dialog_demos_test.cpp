// The open and save dialog pages, run from their buttons: the dialog opens with the page's own
// form built in, Escape cancels it, a name typed and Return accepts it, and what Execute gave
// shows on the page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "demos/demo_registry.h"
#include "demos/dialogs/form_open_dialog_demo.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/common/zkt_file_dialog.h"
#include "dialogs/zkt_form_open_dialog.h"
#include "platform/ui/messages.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class FormOpenDialogDemoTest : public DemoTest {
 protected:
  FormOpenDialogDemoTest() {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "boats.png") << "not quite a picture";
  }
  ~FormOpenDialogDemoTest() override {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  // Types a name into the running dialog's name box and presses Return.
  void Accept(zkt::TZKTFormOpenDialog& dialog, const String& name) {
    auto* edit = static_cast<zkt::TZKTEdit*>(zkt::FindDlgControl(dialog.DialogHandle(), zkt::edt1));
    edit->SetFocus();
    edit->SetText(name);
    session_.Input().Key(vcl::VK_RETURN);
  }
  String Folder() const { return vcl::Utf8ToString(folder_.string()); }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("zkt-open-demo-" + std::to_string(::getpid()));
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

TEST_F(FormOpenDialogDemoTest, TheOpenDialogCarriesThePreviewAndTellsWhatWasChosen) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormOpenDialog"));
  auto* page = Show<TfrmTZKTFormOpenDialog>();
  zkt::TZKTFormOpenDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  dialog->SetInitialDir(Folder());

  WhenIdle({[&] {
    ASSERT_TRUE(dialog->DialogShowing());
    EXPECT_TRUE(page->host->Visible()) << "the preview panel shows inside the dialog";
    EXPECT_EQ(Caption(*page->host, u"previewname"), u"Point at a file");
    session_.Input().Key(vcl::VK_ESCAPE);
  }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered false: nothing was opened");

  WhenIdle({[&] { Accept(*dialog, u"boats.png"); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: " + Folder() + u"/boats.png");
  EXPECT_EQ(Caption(*page, u"files"), u"1 file(s) in Files");
}

TEST_F(FormOpenDialogDemoTest, TheSaveDialogBringsTheOptionsBackWithTheName) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormSaveDialog"));
  auto* page = Show<TfrmTZKTFormSaveDialog>();
  zkt::TZKTFormSaveDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  dialog->SetInitialDir(Folder());

  WhenIdle({[&] {
              auto* backup = Find<zkt::TZKTCheckBox>(*page->host, u"backup");
              const vcl::TPoint p = backup->ClientToScreen({8, backup->Height() / 2});
              session_.Input().Click(p.X, p.Y);
            },
            [&] { Accept(*dialog, u"Harbour"); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: " + Folder() + u"/Harbour.album");
  EXPECT_EQ(Caption(*page, u"options"), u"with a backup copy, normal quality");

  WhenIdle({[&] { session_.Input().Key(vcl::VK_ESCAPE); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered false: nothing was saved");
}

}  // namespace
}  // namespace panoshow::testing
