// The form-embedded dialogs: their arithmetic as tables, and the open dialog run with a host
// form through injected input in its modal loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_file_dialog.h"
#include "dialogs/zkt_form_open_dialog.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Packs a dialog base-unit pair the way the stored value holds it, x in the low 16 bits and y in
// the high 16, so Units(8, 16) is 16 << 16 | 8 = 1048584 = 0x00100008, the value the older form
// file below carries. x must lie in 0..65535, or it spills into the y half.
int32_t Units(int x, int y) {
  return static_cast<int32_t>((y << 16) | x);
}

// The table pins RescaleFactors' result for a designed and a current unit pair. In each row with
// the scaled flag set, the vertical factor stays 1.0, and a zero designed value yields 1.0 for
// both factors.
TEST(FormDialogMath, RescaleFactorsFollowTheBaseUnits) {
  struct Case {
    int32_t designed, current;
    bool scaled;
    double h, v;
  };
  const Case cases[] = {
      {Units(8, 16), Units(8, 16), true, 1.0, 1.0},
      {Units(8, 16), Units(9, 18), true, 1.1, 1.0},
      {Units(8, 16), Units(7, 14), true, 0.9, 1.0},
      {Units(8, 16), Units(10, 20), false, 1.375, 1.25},
      {Units(8, 16), Units(8, 20), false, 1.0, 1.25},
      {0, Units(9, 18), false, 1.0, 1.0},  // nothing stored: the current units
  };
  // Streaming both packed values into each failure names the row that failed, since the rows carry
  // no label.
  for (const Case& c : cases) {
    const TZKTRescaleFactors f = RescaleFactors(c.designed, c.current, c.scaled);
    EXPECT_DOUBLE_EQ(f.Horizontal, c.h) << c.designed << " " << c.current;
    EXPECT_DOUBLE_EQ(f.Vertical, c.v) << c.designed << " " << c.current;
  }
  // 25 × 0.9 = 22.5 and 5 × 0.9 = 4.5 round to even.
  EXPECT_EQ(RescaleBounds(vcl::Bounds(25, 10, 5, 7), {0.9, 1.5}), vcl::Bounds(22, 15, 4, 10));
}

// Builds the file dialog's child template from the form's client size, the item bounds and the
// metrics, compares it byte for byte, then parses it back.
TEST(FormDialogMath, ChildTemplateBytesWorkedByHand) {
  // bx 8, by 16; width (2×2 + 300) × 4 / 8 = 152, height (19 + 200 + 2×2) × 8 / 16 = 111.5 → 112;
  // item 10 × 4/8 = 5, 20 × 8/16 = 10, 410 × 4/8 = 205, 280 × 8/16 = 140.
  const std::vector<uint8_t> expected = {
      0x00, 0x00, 0x00, 0x44, 0,    0,    0,    0,    1,    0,    0, 0, 0, 0, 152, 0, 112, 0,
      0,    0,    0,    0,    0,    0,    0x00, 0x00, 0x02, 0x40, 0, 0, 0, 0, 5,   0, 10,  0,
      205,  0,    140,  0,    0x5F, 0x04, 0xFF, 0xFF, 0x82, 0x00, 0, 0, 0, 0, 0,   0};
  TZKTTemplateMetrics metrics{Units(8, 16), 2, 2, 19};
  const std::vector<uint8_t> bytes =
      BuildFileDialogTemplate(300, 200, vcl::Bounds(10, 20, 410, 280), metrics);
  EXPECT_EQ(bytes, expected);
  // The parser recovers the item rectangle in dialog units and the item's control identifier from
  // the 52 bytes just built.
  TZKTDialogTemplate read;
  ASSERT_TRUE(ReadFileDialogTemplate(bytes.data(), bytes.size(), read));
  EXPECT_EQ(read.Item, vcl::Bounds(5, 10, 205, 140));
  EXPECT_EQ(read.ItemId, stc32);
  // A length of 51, one byte short of the template, must make the parser refuse rather than read
  // past the buffer.
  EXPECT_FALSE(ReadFileDialogTemplate(bytes.data(), 51, read));
}

// SelectedFiles joins a directory and the edit's text. Empty text yields the directory itself, an
// unquoted name with a space stays one file, quoted names split into one path each, and a trailing
// separator on the directory is not doubled.
TEST(FormDialogMath, FilesInitialDirAndToolBarPoints) {
  using Files = std::vector<String>;
  EXPECT_EQ(SelectedFiles(u"/home/u", u""), Files{u"/home/u"});
  EXPECT_EQ(SelectedFiles(u"/home/u", u"a b.txt"), Files{u"/home/u/a b.txt"});
  EXPECT_EQ(SelectedFiles(u"/home/u/", u"\"a b.txt\" \"c.txt\""),
            (Files{u"/home/u/a b.txt", u"/home/u/c.txt"}));
  EXPECT_EQ(FirstQuotedPath(u"/home/u/\"a.txt\" \"b.txt\""), u"/home/u/a.txt");
  EXPECT_EQ(FirstQuotedPath(u"/home/u/a.txt"), u"/home/u/a.txt");
  const std::pair<String, String> dirs[] = {{u"C:\\", u"C:\\"},  {u"C:\\Temp\\", u"C:\\Temp"},
                                            {u"\\", u"\\"},      {u"/", u"/"},
                                            {u"/tmp/", u"/tmp"}, {u"/tmp", u"/tmp"}};
  for (const auto& [in, out] : dirs) EXPECT_EQ(TrimInitialDir(in), out) << vcl::StringToUtf8(in);
  struct Point {
    vcl::TRect client;
    int n;
    vcl::TPoint at;
  };
  // The third row shows the client rectangle's offset carried into the point: its top of 2 plus
  // half of 24 gives 14.
  const Point points[] = {{vcl::Rect(0, 0, 100, 24), 1, {12, 12}},  // 12.5 to even
                          {vcl::Rect(0, 0, 100, 24), 4, {88, 12}},  // 87.5 to even
                          {vcl::Rect(10, 2, 110, 26), 2, {48, 14}}};
  for (const Point& p : points) EXPECT_EQ(ToolBarClickPoint(p.client, p.n), p.at) << p.n;
  EXPECT_EQ(FilterBuffer(u""), u"");
  // The length 12 is passed because the expected text holds embedded NULs, and the constructor
  // taking only a pointer would stop at the first one. Each '|' becomes a NUL, and the buffer ends
  // in two.
  EXPECT_EQ(FilterBuffer(u"Text|*.txt"), std::u16string(u"Text\0*.txt\0\0", 12));
  EXPECT_EQ(OpenOptionFlags({ofHideReadOnly, ofAllowMultiSelect}),
            OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT);
}

// Writes each dialog class to form text, reads it into a fresh instance, and checks that every
// property set here survives.
TEST(FormOpenDialogFiles, PropertiesRoundTripThroughAFormFile) {
  for (const bool save : {false, true}) {
    const std::unique_ptr<TZKTFormOpenDialog> made(save ? new TZKTFormSaveDialog(nullptr)
                                                        : new TZKTFormOpenDialog(nullptr));
    // A component left at its defaults must write none of these properties. "Options " keeps its
    // trailing space so that the search does not match "OptionsEx".
    const std::string fresh = vcl::StringToUtf8(vcl::ComponentToText(made.get()));
    for (const char* untouched :
         {"FilterIndex", "Options ", "VisibleControls", "OptionsEx", "Ctl3D", "Title"})
      EXPECT_EQ(fresh.find(untouched), std::string::npos) << untouched << " in\n" << fresh;
    made->SetName(u"Dlg");
    made->SetFilter(u"Text|*.txt|All|*");
    made->SetFilterIndex(2);
    made->SetDefaultExt(u"txt");
    made->SetFileName(u"/tmp/notes.txt");
    made->SetInitialDir(u"/tmp");
    made->SetOptions({ofAllowMultiSelect, ofFileMustExist});
    made->SetOptionsEx({});
    made->SetVisibleControls({ccOkButton, ccCancelButton, ccFileNameEdit});
    made->SetTitle(u"Pick");
    made->SetCancelButtonCaption(u"Stop");
    made->SetCtl3D(false);
    made->SetHelpContext(7);
    const std::string text = vcl::StringToUtf8(vcl::ComponentToText(made.get()));
    EXPECT_NE(text.find(save ? ": TZKTFormSaveDialog" : ": TZKTFormOpenDialog"), std::string::npos)
        << text;

    const std::unique_ptr<TZKTFormOpenDialog> read(save ? new TZKTFormSaveDialog(nullptr)
                                                        : new TZKTFormOpenDialog(nullptr));
    vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), read.get());
    EXPECT_EQ(read->Filter(), u"Text|*.txt|All|*");
    EXPECT_EQ(read->FilterIndex(), 2);
    EXPECT_EQ(read->DefaultExt(), u"txt");
    EXPECT_EQ(read->FileName(), u"/tmp/notes.txt");
    EXPECT_EQ(read->InitialDir(), u"/tmp");
    EXPECT_EQ(read->Options(), (TZKTFormOpenOptions{ofAllowMultiSelect, ofFileMustExist}));
    EXPECT_TRUE(read->OptionsEx().Empty());
    EXPECT_EQ(read->VisibleControls(),
              (TZKTVisibleControlsSet{ccOkButton, ccCancelButton, ccFileNameEdit}));
    EXPECT_EQ(read->Title(), u"Pick");
    // The OK caption is never set, so each class reads back its own default, &Open or &Save.
    EXPECT_EQ(read->OkButtonCaption(), save ? u"&Save" : u"&Open");
    EXPECT_EQ(read->CancelButtonCaption(), u"Stop");
    EXPECT_FALSE(read->Ctl3D());
    EXPECT_EQ(read->HelpContext(), 7);
    // The reader keeps the base units written by the writer, so a form designed under other units
    // can be rescaled when shown.
    EXPECT_EQ(read->StoredDlgBaseUnits(), made->DlgBaseUnits()) << "the writer's units are kept";
  }
  // An older file's edit style is read and dropped, never written back; its designer's units
  // are kept for the rescaling.
  const std::string old =
      "object Dlg: TZKTFormOpenDialog\n  DlgBaseUnits = 1048584\n  FileEditStyle = fsComboBox\n"
      "end\n";
  TZKTFormOpenDialog dialog(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(old.begin(), old.end()), &dialog);
  // The file says fsComboBox, yet the property stays fsEdit after reading.
  EXPECT_EQ(dialog.FileEditStyle(), fsEdit);
  EXPECT_EQ(dialog.StoredDlgBaseUnits(), 0x00100008);
  EXPECT_EQ(vcl::StringToUtf8(vcl::ComponentToText(&dialog)).find("FileEditStyle"),
            std::string::npos);
}

// Per test this creates a temporary folder holding a subfolder and two text files, shows a main
// form that must be disabled while the dialog runs, and builds a sizeable 645 × 300 host form that
// owns both an extra button and the dialog, which is parented into the host.
class FormOpenDialogTest : public vcl::testing::UiTest {
 protected:
  FormOpenDialogTest() {
    std::filesystem::create_directories(folder_ / "sub");
    std::ofstream(folder_ / "a.txt") << "a";
    std::ofstream(folder_ / "b.txt") << "b";
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetBorderStyle(vcl::bsSizeable);
    host_->SetCaption(u"Host");
    host_->SetClientWidth(645);
    host_->SetClientHeight(300);
    extra_ = new TZKTButton(host_);
    extra_->SetBounds(500, 20, 100, 25);
    extra_->SetParent(host_);
    dialog_ = new TZKTFormOpenDialog(host_);
    dialog_->SetParent(host_);
    dialog_->SetInitialDir(Text(folder_));
  }
  // Deleting host_ also frees the components it owns. remove_all takes an error_code so that a
  // cleanup failure cannot throw from the destructor.
  ~FormOpenDialogTest() override {
    delete host_;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  static bool WindowEnabled(vcl::TForm& form) {
    return vcl::TWindowSystem::Current().Find(form.Handle())->Enabled();
  }
  static String Text(const std::filesystem::path& p) { return vcl::Utf8ToString(p.string()); }

  // Installs a hook on the backend's wait, so that each pass of a modal loop runs the next queued
  // step. Steps therefore run one per wait, and anything a step opens, such as a message box, is
  // up before the following step looks.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    session_.Backend().OnWait = [this](int) {
      // After 10000 waits the hook throws, which ends a run that no step managed to close instead
      // of hanging the test.
      if (++waits_ > 10000) throw vcl::EInvalidOperation(u"The dialog never ended");
      if (steps_.empty()) return;
      // The step leaves the queue before it runs, so a nested modal loop started inside it, such
      // as the second Execute, finds the queue shorter and does not run the same step again.
      const std::function<void()> step = std::move(steps_.front());
      steps_.erase(steps_.begin());
      step();
    };
  }

  vcl::TControl* Item(int id) const { return FindDlgControl(dialog_->DialogHandle(), id); }
  // The click lands at the control's centre in screen coordinates, through the injected input, as
  // a user's would.
  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }
  // Types the name into the dialog's file-name edit, then presses OK. This is the usual way a step
  // ends a run as accepted.
  void Choose(const String& name) {
    static_cast<TZKTEdit*>(Item(edt1))->SetText(name);
    ClickOn(*Item(IDOK));
  }

  // Members are destroyed in reverse order, so the application scope outlives the other members
  // and the destructor body's deletion of host_.
  TZKTApplicationScope application_;
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("zkt-form-dialog-" + std::to_string(::getpid()));
  std::vector<std::function<void()>> steps_;
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
  TZKTButton* extra_ = nullptr;
  TZKTFormOpenDialog* dialog_ = nullptr;
};

TEST_F(FormOpenDialogTest, TheHostFormLiesInTheDialogWhileItRuns) {
  std::vector<std::string> log;
  dialog_->OnShow = [&](vcl::TObject*) { log.push_back("show"); };
  dialog_->OnClose = [&](vcl::TObject*) { log.push_back("close"); };
  // This single step runs while the dialog is up; it checks the embedding, changes the host form,
  // and then ends the run by choosing a file.
  WhenIdle({[&] {
    ASSERT_TRUE(dialog_->DialogShowing());
    EXPECT_EQ(host_->ParentWindow(), dialog_->Handle());
    EXPECT_EQ(host_->BorderStyle(), vcl::bsNone);
    EXPECT_FALSE(WindowEnabled(*main_)) << "the other windows wait";
    EXPECT_NE(GetDlgItem(dialog_->DialogHandle(), IDOK), 0u);
    EXPECT_EQ(GetClassName(GetDlgItem(dialog_->DialogHandle(), ctl1)), u"ToolbarWindow32");
    EXPECT_EQ(Item(IDOK)->Caption(), u"&Open");
    EXPECT_EQ(dialog_->FormClientWidth(), 645);
    EXPECT_EQ(dialog_->FormClientHeight(), 300);
    EXPECT_EQ(dialog_->Directory(), Text(folder_));
    // The form's caption is the dialog's.
    host_->SetCaption(u"Pick a file");
    EXPECT_EQ(vcl::FindControl(dialog_->DialogHandle())->Caption(), u"Pick a file");
    EXPECT_EQ(dialog_->Title(), u"Pick a file");
    // A resize of the form resizes the dialog.
    dialog_->SetFormClientWidth(700);
    EXPECT_EQ(dialog_->FormClientWidth(), 700);
    // A second Execute while the first is running returns false at once. Its inner loop finds the
    // step queue empty, because this step was already taken off.
    EXPECT_FALSE(dialog_->Execute()) << "its own dialog runs";
    Choose(u"a.txt");
  }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->FileName(), Text(folder_ / "a.txt"));
  EXPECT_EQ(dialog_->Files(), std::vector<String>{Text(folder_ / "a.txt")});
  EXPECT_EQ(log, (std::vector<std::string>{"show", "close"}));
  EXPECT_FALSE(dialog_->DialogShowing());
  // After the run the host form gets its border back, keeps the width set during the run, is
  // hidden, and the main form is enabled again.
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
  EXPECT_EQ(host_->ClientWidth(), 700);
  EXPECT_FALSE(host_->Visible());
  EXPECT_TRUE(WindowEnabled(*main_));
  EXPECT_TRUE(dialog_->ParentWasRescaled());
}

// Closing the host form ends the run as cancelled, and the file name set before the run is left as
// it was.
TEST_F(FormOpenDialogTest, ClosingTheHostFormCancels) {
  WhenIdle({[&] { host_->Close(); }});
  dialog_->SetFileName(u"kept.txt");
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(dialog_->FileName(), u"kept.txt");
  EXPECT_TRUE(WindowEnabled(*main_));
}

// The folder name of 200 characters and the file name of 244 make the full path longer than 260
// characters, so the returned name must not be cut at that length.
TEST_F(FormOpenDialogTest, LongNamesComeBackWhole) {
  const std::string longName = std::string(240, 'n') + ".txt";
  std::filesystem::create_directories(folder_ / std::string(200, 'd'));
  const std::filesystem::path deep = folder_ / std::string(200, 'd');
  std::ofstream(deep / longName) << "x";
  dialog_->SetInitialDir(Text(deep));
  dialog_->SetOptions({ofFileMustExist});
  WhenIdle({[&] { Choose(vcl::Utf8ToString(longName)); }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->FileName(), Text(deep / longName));
  EXPECT_GT(dialog_->FileName().size(), 260u);
}

// The expected folder log has three entries, so of the five toolbar clicks only the up and back
// moves report a folder change.
TEST_F(FormOpenDialogTest, MultipleNamesAndTheToolBar) {
  dialog_->SetOptions({ofAllowMultiSelect});
  std::vector<String> folders;
  dialog_->OnFolderChange = [&](vcl::TObject*) { folders.push_back(dialog_->Directory()); };
  bool refused = false;
  // On the first OK, refused is still false, so canClose is false and the dialog stays up; every
  // later OK is accepted.
  dialog_->OnFileOk = [&](vcl::TObject*, bool& canClose) {
    canClose = refused;
    refused = true;
  };
  WhenIdle({[&] {
              dialog_->ToolBarButtonClick(0);
              dialog_->ToolBarButtonClick(5);
              dialog_->ToolBarButtonClick(2);  // up one level
            },
            [&] {
              EXPECT_EQ(dialog_->Directory(), Text(folder_.parent_path()));
              dialog_->ToolBarButtonClick(1);  // back
            },
            [&] { Choose(u"\"a.txt\" \"b.txt\""); },  // refused once
            [&] {
              EXPECT_TRUE(dialog_->DialogShowing());
              ClickOn(*Item(IDOK));
            }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(folders,
            (std::vector<String>{Text(folder_), Text(folder_.parent_path()), Text(folder_)}));
  EXPECT_EQ(dialog_->Files(),
            (std::vector<String>{Text(folder_ / "a.txt"), Text(folder_ / "b.txt")}));
  // FileName holds the first of the selected files.
  EXPECT_EQ(dialog_->FileName(), Text(folder_ / "a.txt"));
}

TEST_F(FormOpenDialogTest, SaveModeTypesVisibleControlsAndHelp) {
  delete dialog_;
  auto* save = new TZKTFormSaveDialog(host_);
  dialog_ = save;
  save->SetParent(host_);
  // The trailing slash is given here on purpose; the last check expects it trimmed away.
  save->SetInitialDir(Text(folder_) + u"/");
  save->SetFilter(u"Text|*.txt|Everything|*");
  save->SetFilterIndex(2);
  save->SetDefaultExt(u"txt");
  save->SetVisibleControls({ccOkButton, ccCancelButton, ccFileNameEdit, ccFileTypeComboBox});
  int types = 0, helps = 0;
  save->OnTypeChange = [&](vcl::TObject*) { ++types; };
  save->OnHelp = [&](vcl::TObject*) { ++helps; };
  WhenIdle({[&] {
    EXPECT_EQ(Item(IDOK)->Caption(), u"&Save");
    EXPECT_FALSE(Item(pshHelp)->Visible());
    EXPECT_FALSE(Item(cmb2)->Visible());
    EXPECT_TRUE(Item(edt1)->Visible());
    // Changing the visible controls while the dialog shows updates the dialog at once.
    save->SetVisibleControls({ccOkButton, ccCancelButton, ccHelpButton, ccFileNameEdit});
    EXPECT_TRUE(Item(pshHelp)->Visible());
    EXPECT_FALSE(Item(cmb1)->Visible());
    save->SetOkButtonCaption(u"&Keep");
    EXPECT_EQ(Item(IDOK)->Caption(), u"&Keep");
    ClickOn(*Item(pshHelp));
    auto* types = static_cast<TZKTComboBox*>(Item(cmb1));
    types->SetItemIndex(0);
    // OnChange is called directly so that the dialog's handler runs. The type list's index 0 then
    // shows up as FilterIndex 1, one-based.
    types->OnChange(types);
    EXPECT_EQ(save->FilterIndex(), 1);
    // With DefaultExt "txt" the name "notes" comes back as notes.txt, and no ofExtensionDifferent
    // is set because the extension matches.
    Choose(u"notes");  // the default extension is added
  }});
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), Text(folder_ / "notes.txt"));
  EXPECT_EQ(save->FilterIndex(), 1);
  EXPECT_EQ(types, 1);
  EXPECT_EQ(helps, 1);
  EXPECT_FALSE(save->Options().Contains(ofExtensionDifferent));
  EXPECT_EQ(save->InitialDir(), Text(folder_));
}

// Each case either expects a question about the chosen name or expects none. Answering No must
// keep the dialog open, and answering Yes to the same question must accept it.
TEST_F(FormOpenDialogTest, MissingAndExistingNamesAreConfirmedAsTheOptionsAsk) {
  TZKTMessageBoxDlg style(nullptr);  // the program's message style asks the questions
  // Clicks the open message box's button with the given caption. The lambda returns void, so both
  // `return ClickOn(...)` and FAIL fit in it.
  const auto answer = [&](const String& caption) {
    vcl::TForm* box = style.OpenForm();
    ASSERT_NE(box, nullptr) << "a question is asked";
    for (int i = 0; i < box->ComponentCount(); ++i)
      if (auto* button = dynamic_cast<TZKTButton*>(box->Components(i));
          button && button->Caption() == caption)
        return ClickOn(*button);
    FAIL() << "no button " << vcl::StringToUtf8(caption);
  };
  const struct {
    bool save;
    TZKTFormOpenOptions options;
    const char16_t* name;
    const char16_t* question;  // nullptr: none is asked
  } cases[] = {
      {true, {ofOverwritePrompt}, u"a.txt", u"already exists"},
      {false, {ofCreatePrompt, ofFileMustExist}, u"new.txt", u"does not exist"},
      {true, {ofCreatePrompt}, u"new.txt", u"does not exist"},
      {true, {}, u"a.txt", nullptr},
      {false, {ofOverwritePrompt}, u"a.txt", nullptr},  // opening never replaces
  };
  // Reports whether any control of the open message box has a caption containing the text. When no
  // box is open it reports false.
  const auto asks = [&](const String& text) {
    vcl::TForm* box = style.OpenForm();
    for (int i = 0; box && i < box->ComponentCount(); ++i)
      if (auto* control = dynamic_cast<vcl::TControl*>(box->Components(i));
          control && control->Caption().find(text) != String::npos)
        return true;
    return false;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.name) + (c.save ? " saved" : " opened"));
    // Each case gets a fresh dialog of its own class, because the open and save classes differ in
    // which questions they ask.
    delete dialog_;
    dialog_ = c.save ? new TZKTFormSaveDialog(host_) : new TZKTFormOpenDialog(host_);
    dialog_->SetParent(host_);
    dialog_->SetInitialDir(Text(folder_));
    dialog_->SetOptions(c.options);
    if (c.question != nullptr) {
      WhenIdle({[&] { Choose(c.name); },
                [&] {
                  EXPECT_TRUE(asks(c.question));
                  EXPECT_TRUE(asks(c.name)) << "the question names the file";
                  answer(u"&No");
                },
                [&] {
                  EXPECT_TRUE(dialog_->DialogShowing()) << "declining keeps the dialog";
                  Choose(c.name);
                },
                [&] { answer(u"&Yes"); }});
    } else {
      WhenIdle({[&] { Choose(c.name); },
                [&] { EXPECT_EQ(style.OpenForm(), nullptr) << "nothing is asked"; }});
    }
    ASSERT_TRUE(dialog_->Execute());
    EXPECT_EQ(dialog_->FileName(), Text(folder_) + u"/" + c.name);
    if (c.question != nullptr) {
      // An empty queue shows that all four steps ran, so the question came before each of the two
      // OK presses.
      EXPECT_TRUE(steps_.empty()) << "the question came both times";
    }
    // Clearing the queue drops any steps left over whose captures refer to this iteration's case,
    // before the next case installs its own.
    steps_.clear();
  }
}

// A step's exception passes out of Execute, yet the run still re-enables the main form and returns
// the host form hidden with its border back.
TEST_F(FormOpenDialogTest, AnExceptionLeavesTheWindowsEnabled) {
  WhenIdle({[] { throw vcl::EInvalidOperation(u"the display went away"); }});
  EXPECT_THROW(dialog_->Execute(), vcl::EInvalidOperation);
  EXPECT_TRUE(WindowEnabled(*main_));
  EXPECT_FALSE(host_->Visible());
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
  // It runs again afterwards.
  WhenIdle({[&] { ClickOn(*Item(IDCANCEL)); }});
  EXPECT_FALSE(dialog_->Execute());
}

// Freeing the host form during the run ends the dialog as cancelled. host_ is then null, so the
// fixture's destructor deletes nothing more.
TEST_F(FormOpenDialogTest, FreeingTheHostFormEndsTheDialogAsCancelled) {
  WhenIdle({[&] {
    delete host_;
    host_ = nullptr;
  }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_TRUE(WindowEnabled(*main_));
}

// Deleting the component inside its own run gives the host form back: it has no parent window, its
// sizeable border is restored, and the main form is enabled again.
TEST_F(FormOpenDialogTest, FreeingTheComponentGivesItsHostFormBack) {
  WhenIdle({[&] { delete dialog_; }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(host_->ParentWindow(), 0u);
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
  EXPECT_TRUE(WindowEnabled(*main_));
}

}  // namespace
}  // namespace zkt::testing
