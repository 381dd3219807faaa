// The browse edit and the file edits: the "…" button and Ctrl+Enter, the linked dialog through
// its value interface, handlers that free the edit, the open and save request the registered
// file dialog receives, "~" and completion from a temporary folder, and the button's pixels.

#include <filesystem>
#include <fstream>
#include <optional>

#include "controls/tests/edit_test_support.h"
#include "controls/zkt_browse_edit.h"
#include "controls/zkt_file_edit.h"
#include "controls/zkt_file_picker.h"
#include "controls/zkt_special_buttons.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_value_dialog.h"
#include "platform/base/class_registry.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/os/standard_folders.h"

namespace zkt {

// Stands in for the open and save dialog: it records the request and answers as told.
class TTestFilePicker : public TZKTFilePicker {
  // Gives the picker the class information that VCL_IMPLEMENT_CLASS fills in and that
  // RegisterClass and UnRegisterClass take below.
  VCL_DECLARE_CLASS(TTestFilePicker)

 public:
  explicit TTestFilePicker(vcl::TComponent* owner) : TZKTFilePicker(owner) {}
  // Records every request before answering, so a cancelled pick is still visible; with no Answer
  // it returns false and leaves the file name as it was.
  bool PickFile(TZKTFilePick& pick) override {
    Asked = pick;
    if (!Answer) return false;
    pick.FileName = *Answer;
    return true;
  }
  // The test never holds a picker instance itself, so the request and the answer pass through
  // these statics, which keep their values across loop turns and tests.
  static inline std::optional<TZKTFilePick> Asked;
  static inline std::optional<vcl::String> Answer;
};

// Registers the class information with TZKTFilePicker as its parent class.
VCL_IMPLEMENT_CLASS(TTestFilePicker, TZKTFilePicker)

namespace testing {
namespace {

using vcl::String;

// A dialog component with a value: it shows what it was given and answers as told.
class TTestValueDialog : public vcl::TComponent, public IZKTValueDialog {
 public:
  using vcl::TComponent::TComponent;
  // Keeps the value it was handed; with no Answer it returns false and leaves the value unchanged,
  // as a cancelled dialog would.
  bool ExecuteOnValue(String& value) override {
    Given = value;
    if (!Answer) return false;
    value = *Answer;
    return true;
  }
  String Given;
  std::optional<String> Answer;
};

// Built on EditTest, which supplies `form_`, a second edit `edit_`, Key, Type, the test font's
// metrics and Capture.
class BrowseEditTest : public EditTest {
 protected:
  template <typename T>
  T* MakeBrowse() {
    // The edit is owned by `form_`; tests that delete it themselves do so before the form goes.
    auto* edit = new T(form_);
    edit->SetParent(form_);
    // The box test font gives known glyph sizes, which the pixel grid at the end relies on.
    edit->Font()->SetName(u"ZKT Box Test");
    edit->Font()->SetHeight(kFontHeight);
    edit->SetBoundsRect(vcl::Rect(10, 60, 130, 81));
    // Focus on the new edit so that the keys sent by Key and Type reach it.
    edit->SetFocus();
    Pump();
    return edit;
  }
  void ClickButton(TZKTBrowseEdit& edit) {
    // The browse button is custom button 0; it is clicked at its centre in screen coordinates.
    TZKTSpeedButton* button = edit.CustomButtons()->Items(0)->Btn();
    const vcl::TPoint p = button->ClientToScreen({button->Width() / 2, button->Height() / 2});
    Input().Click(p.X, p.Y);
    Pump();
  }
};

TEST_F(BrowseEditTest, TheButtonAndCtrlEnterRunTheHandlerElseTheLinkedDialog) {
  auto* edit = MakeBrowse<TZKTBrowseEdit>();
  auto* dialog = new TTestValueDialog(form_);
  edit->SetDialog(dialog);
  edit->SetText(u"old");
  dialog->Answer = u"chosen";
  // The dialog receives the current text and its answer becomes the new text.
  ClickButton(*edit);
  EXPECT_EQ(dialog->Given, u"old");
  EXPECT_EQ(edit->Text(), u"chosen");
  dialog->Answer.reset();  // cancelled: the text stays
  // Ctrl+Enter does the same as the button; with no answer the dialog counts as cancelled.
  Key(vcl::VK_RETURN, false, true);
  EXPECT_EQ(dialog->Given, u"chosen");
  EXPECT_EQ(edit->Text(), u"chosen");
  int clicks = 0;
  // Once OnButtonClick is set, both the button and Ctrl+Enter run the handler instead of the
  // dialog, so the count reaches 2.
  edit->OnButtonClick = [&](vcl::TObject*) { ++clicks; };
  ClickButton(*edit);
  Key(vcl::VK_RETURN, false, true);
  EXPECT_EQ(clicks, 2);
  delete dialog;  // the link goes with it
  EXPECT_EQ(edit->Dialog(), nullptr);
  edit->SetDialog(form_);  // a component without a value is no dialog
  EXPECT_EQ(edit->Dialog(), nullptr);
}

TEST_F(BrowseEditTest, AHandlerThatFreesTheEditFromItsButtonIsSafe) {
  auto* edit = MakeBrowse<TZKTBrowseEdit>();
  // The handler nulls the captured pointer so the test can tell it ran; the click must not use the
  // edit after the handler frees it.
  edit->OnButtonClick = [&](vcl::TObject*) {
    delete edit;
    edit = nullptr;
  };
  ClickButton(*edit);
  EXPECT_EQ(edit, nullptr);
}

TEST_F(BrowseEditTest, TheFileEditsAskTheOpenOrSaveDialogWithTheirSettings) {
  // Registered for this test only and unregistered at its end, so no other test sees the recording
  // picker.
  vcl::RegisterClass<TTestFilePicker>();
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    // The cast gives both branches of the conditional the same pointer type.
    TZKTCustomFileEdit* edit =
        save ? static_cast<TZKTCustomFileEdit*>(MakeBrowse<TZKTFileSaveEdit>())
             : MakeBrowse<TZKTFileOpenEdit>();
    edit->SetFilter(u"Pictures|*.png");
    edit->SetInitialDir(u"~/pictures");
    edit->SetDefaultExt(u".png");
    // The "~" in the file name and folder shows up in the request as the home folder.
    edit->SetFileName(u"~/a.png");
    TTestFilePicker::Answer = u"/tmp/b.png";
    ClickButton(*edit);
    ASSERT_TRUE(TTestFilePicker::Asked);
    const TZKTFilePick& asked = *TTestFilePicker::Asked;
    const String home = vcl::Utf8ToString(vcl::HomeFolder());
    EXPECT_EQ(asked.Save, save);
    EXPECT_EQ(asked.FileName, home + u"/a.png");
    EXPECT_EQ(asked.InitialDir, home + u"/pictures");
    // ".png" is passed on as "png", without its dot.
    EXPECT_EQ(asked.DefaultExt, u"png");
    EXPECT_EQ(asked.Filter, u"Pictures|*.png");
    // An open edit asks for an existing file; a save edit asks for an overwrite prompt instead.
    EXPECT_EQ(asked.MustExist, !save);
    EXPECT_EQ(asked.OverwritePrompt, save);
    // The picked name becomes the edit's file name.
    EXPECT_EQ(edit->FileName(), u"/tmp/b.png");
    delete edit;
  }
  vcl::UnRegisterClass(TTestFilePicker::StaticClassInfo());
}

TEST_F(BrowseEditTest, TypedPathsExpandTheHomeFolderAndCompleteFromTheTypedFolder) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zkt-file-edit-" + std::to_string(::getpid()));
  // One folder, one plain file and one hidden file give each completion case in the table
  // something to match or skip.
  std::filesystem::create_directories(root / "photos");
  std::ofstream(root / "notes.txt") << "x";
  std::ofstream(root / ".hidden") << "x";
  auto* edit = MakeBrowse<TZKTFileOpenEdit>();
  const String folder = vcl::Utf8ToString(root.string()) + u"/";
  struct Row {
    String typed;
    String shown;
  };
  const Row rows[] = {
      {u"n", u"notes.txt"},  // the rest proposed
      {u"p", u"photos/"},    // a folder ends in '/'
      {u".", u".hidden"},    // hidden entries once a '.' begins the name
      {u"q", u"q"},          // nothing to propose
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(vcl::StringToUtf8(row.typed));
    edit->SetText(folder);
    // The caret goes after the folder so the typed letter is appended to it.
    edit->SetSelection(edit->GetLength() + 1, 0);
    Type(row.typed);
    // For example "n" becomes folder + "notes.txt", while "q" matches nothing and stays as typed.
    EXPECT_EQ(edit->Text(), folder + row.shown);
  }
  edit->SetOptions({});  // a name of no file may stand
  edit->SetText(u"~/x");
  // Leaving the edit with Tab expands a leading "~/" to the home folder.
  Key(vcl::VK_TAB);
  EXPECT_EQ(edit->Text(), vcl::Utf8ToString(vcl::HomeFolder()) + u"/x");
  // Only a bare "~" is expanded; "~user/x" comes back unchanged.
  EXPECT_EQ(ExpandHomeFolder(u"~user/x"), u"~user/x");
  std::filesystem::remove_all(root);
}

TEST_F(BrowseEditTest, ATypedNameOfNoFileIsRefusedOnLeavingWhereItMustExist) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zkt-must-exist-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "photos");
  std::ofstream(root / "notes.txt") << "x";
  const String folder = vcl::Utf8ToString(root.string()) + u"/";
  const String start = folder + u"notes.txt";
  struct Row {
    bool save;
    bool must_exist;
    String typed;
    bool kept;
  };
  const Row rows[] = {
      {false, true, folder + u"notes.txt ", false},  // no file has that name
      {false, true, folder + u"note.txt", false},
      {false, true, folder + u"photos", false},  // a folder is no file
      {false, true, u"~/zkt-no-such-file", false},
      {false, true, u"", true},  // an emptied edit names nothing
      {false, true, start, true},
      {false, false, folder + u"note.txt", true},
      {true, false, folder + u"note.txt", true},  // a save edit names a file to come
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(vcl::StringToUtf8(row.typed));
    TZKTCustomFileEdit* edit =
        row.save ? static_cast<TZKTCustomFileEdit*>(MakeBrowse<TZKTFileSaveEdit>())
                 : MakeBrowse<TZKTFileOpenEdit>();
    edit->SetOptions(row.must_exist ? TZKTFileEditOptions{feMustExist} : TZKTFileEditOptions{});
    String error;
    edit->OnError = [&](vcl::TObject*, const String& message) { error = message; };
    // Focusing `edit_` first lets the file name be set while the file edit is unfocused, so
    // `start` counts as the name from before the typing.
    edit_->SetFocus();
    edit->SetFileName(start);
    edit->SetFocus();
    edit->SetText(row.typed);
    // Tab leaves the edit whether or not the name is refused, as the next assertion requires.
    Key(vcl::VK_TAB);
    ASSERT_FALSE(edit->Focused());
    if (row.kept) {
      // A kept name is stored in its expanded form, with "~" replaced by the home folder.
      EXPECT_EQ(edit->Text(), ExpandHomeFolder(row.typed));
      EXPECT_EQ(error, u"");
    } else {
      EXPECT_EQ(edit->Text(), start) << "the name from before the typing comes back";
      // The message quotes the expanded name exactly.
      EXPECT_EQ(error, u"There is no file \"" + ExpandHomeFolder(row.typed) + u"\".");
    }
    delete edit;
  }
  std::filesystem::remove_all(root);
}

TEST_F(BrowseEditTest, TheFileOptionsComeBackFromAFormFileEvenWhenCleared) {
  // Each set, the empty one included, is written with ComponentToBinary and read into a fresh
  // edit, and must compare equal.
  for (const TZKTFileEditOptions options : {TZKTFileEditOptions{}, TZKTFileEditOptions{feMustExist},
                                            TZKTFileEditOptions{feMustExist, feOverwritePrompt}}) {
    TZKTFileOpenEdit written(nullptr);
    written.SetOptions(options);
    TZKTFileOpenEdit read(nullptr);
    vcl::ReadComponentForm(vcl::ComponentToBinary(&written), &read);
    // The set cannot be printed, so a failure shows whether it held feMustExist.
    EXPECT_TRUE(read.Options() == options) << options.Contains(feMustExist);
  }
}

TEST_F(BrowseEditTest, TheEllipsisButtonSitsAtTheRightEdgeBesideTheText) {
  auto* edit = MakeBrowse<TZKTBrowseEdit>();
  TZKTSpeedButton* button = edit->CustomButtons()->Items(0)->Btn();
  // The button's right edge meets the inner rectangle's right edge, and the text area ends at or
  // before the button.
  EXPECT_EQ(button->Left() + button->Width(), edit->InnerRect().Right);
  EXPECT_LE(edit->TextRect().Right, button->Left());
  const auto bitmap = Capture(*edit);
  // The ellipsis, one hollow box of the test font, in the middle of the face.
  const int x = button->Left() + (button->Width() - kCharWidth) / 2;
  const int y = button->Top() + (button->Height() - kFontHeight) / 2;
  const vcl::testing::Legend legend = {{'#', vcl::ColorToRGB(vcl::clBtnText)},
                                       {'-', vcl::ColorToRGB(vcl::clBtnFace)}};
  // The grid starts one pixel left of the box so its first and last columns check face colour on
  // both sides of a box 4 pixels wide and 8 high.
  EXPECT_TRUE(vcl::testing::MatchesGrid(
      *bitmap, x - 1, y,
      {"-####-", "-#--#-", "-#--#-", "-#--#-", "-#--#-", "-#--#-", "-#--#-", "-####-"}, legend));
}

}  // namespace
}  // namespace testing
}  // namespace zkt
