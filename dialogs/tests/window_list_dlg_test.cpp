// The window list dialog over forms of the program: which forms it lists under its options and
// filter, and a minimised form restored and activated by Enter or a double click.

#include "dialogs/zkt_window_list_dlg.h"

#include <gtest/gtest.h>

#include "controls/zkt_ext_list_box.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/base/strings.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

// Three program forms in known states: Editor normal and focused, Notes minimised, Secret hidden.
class WindowListDlgTest : public ButtonDialogTest {
 protected:
  WindowListDlgTest() {
    editor_ = Open(u"Editor", vcl::Bounds(10, 10, 300, 200));
    notes_ = Open(u"Notes", vcl::Bounds(330, 10, 300, 200));
    notes_->SetWindowState(vcl::wsMinimized);
    secret_ = Open(u"Secret", vcl::Bounds(10, 300, 300, 200));
    secret_->Hide();
    editor_->SetFocus();
    // Lets the state and focus changes be handled before any dialog reads the forms.
    Pump();
  }

  vcl::TForm* Open(const String& caption, const vcl::TRect& r) {
    vcl::TForm* form = ShowForm(r);
    form->SetCaption(caption);
    return form;
  }

  // The captions in the dialog's own listing order, so the tests also check order.
  std::vector<String> Listed(TZKTWindowListDlg& dialog) {
    std::vector<String> captions;
    for (const vcl::TCustomForm* form : dialog.ListedForms()) captions.push_back(form->Caption());
    return captions;
  }

  vcl::TForm* editor_ = nullptr;
  vcl::TForm* notes_ = nullptr;
  vcl::TForm* secret_ = nullptr;
};

TEST_F(WindowListDlgTest, OptionsAndTheFilterChooseTheFormsListed) {
  TZKTWindowListDlg dialog(nullptr);
  // By default hidden forms are left out. Empty options then drop the minimised one as well.
  EXPECT_EQ(Listed(dialog), (std::vector<String>{u"Editor", u"Notes"}));
  dialog.SetOptions({});
  EXPECT_EQ(Listed(dialog), (std::vector<String>{u"Editor"}));
  dialog.SetOptions({wlHidden, wlMinimized});
  // The filter sees each candidate form and can clear listed. Here it removes Editor even though
  // both option flags are set.
  dialog.OnFilter = [](vcl::TObject*, vcl::TCustomForm* form, bool& listed) {
    if (form->Caption() == u"Editor") listed = false;
  };
  EXPECT_EQ(Listed(dialog), (std::vector<String>{u"Secret", u"Notes"}));
}

TEST_F(WindowListDlgTest, EnterRestoresAndActivatesAMinimisedForm) {
  TZKTWindowListDlg dialog(nullptr);
  // Runs once the modal loop is idle. The first step checks the list text, where the minimised
  // form carries a suffix, and moves to the second row. The next step presses Enter on it.
  WhenIdle({[&] {
              const TZKTExtListBox& list = *First<TZKTExtListBox>(dialog);
              EXPECT_EQ(list.Items()->CommaText(), u"Editor,\"Notes (minimised)\"");
              Input().Key(vcl::VK_DOWN);
            },
            [&] { Input().Key(vcl::VK_RETURN); }});
  EXPECT_TRUE(dialog.Execute());
  // Processes the restore and activation before the window state and the active form are read.
  Pump();
  EXPECT_EQ(dialog.SelectedForm(), notes_);
  EXPECT_EQ(notes_->WindowState(), vcl::wsNormal);
  EXPECT_EQ(vcl::Screen->ActiveForm(), notes_);
}

TEST_F(WindowListDlgTest, ADoubleClickShowsAHiddenFormAndCancelSwitchesNothing) {
  TZKTWindowListDlg dialog(nullptr);
  dialog.SetOptions({wlHidden});
  WhenIdle({[&] {
    const TZKTExtListBox& list = *First<TZKTExtListBox>(dialog);
    // With only wlHidden set, the second row is Secret. The click goes 5 pixels in from the row's
    // left at its vertical middle, so rows 20..40 give y = 30.
    const vcl::TRect second = list.ItemRect(1);
    DoubleClickOn(list, {second.Left + 5, (second.Top + second.Bottom) / 2});
  }});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.SelectedForm(), secret_);
  EXPECT_TRUE(secret_->Visible());

  // The same dialog run again: Escape makes Execute false and clears the form chosen the first
  // time.
  WhenIdle({[&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.SelectedForm(), nullptr);
  delete secret_;
}

}  // namespace
}  // namespace zkt::testing
