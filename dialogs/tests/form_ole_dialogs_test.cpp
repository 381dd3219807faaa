// The change-icon and insert-object kinds: the result texts as a table, and the pack's dialogs
// run with a host form over a desktop of the test's own (an icon theme, two applications).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/tests/private_desktop.h"
#include "dialogs/zkt_form_change_icon_dialog.h"
#include "dialogs/zkt_form_folder_dialog.h"
#include "dialogs/zkt_form_insert_object_dialog.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/ui_test_support.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Checks the change-icon and insert-object dialog components in three layers: their error-code
// texts and the refusals of the two OLE UI entry points, their properties streamed through a form
// file, and full runs of Execute. Probe derives from either kind and exposes the protected
// SetErrorCode, so the text for any code can be read without running a dialog. The runs use
// FormOleDialogTest, which writes a private desktop before any dialog opens. Each run queues steps
// in steps_ that execute while the modal dialog is idle. The steps find controls by dialog id,
// change them and press a button, and the assertions after Execute read the component's results.
template <typename Kind>
struct Probe : Kind {
  Probe() : Kind(nullptr) {}
  using TZKTFormOLEDialog::SetErrorCode;
};

TEST(FormOleDialogTexts, EachKindAddsItsOwnCodes) {
  Probe<TZKTFormChangeIconDialog> icon;
  Probe<TZKTFormInsertObjectDialog> object;
  // A fresh component already reports code 1, before it has ever run.
  EXPECT_EQ(icon.ErrorCode(), 1);
  // Codes 0, 1, 2, 103 and 115 read alike in both kinds, and 116 names a different failure in
  // each. Codes 117 and 118 have text only in the icon kind, 120 and 125 only in the object kind,
  // and 126 and -1 have text in neither.
  const struct {
    int code;
    const char16_t* icon;
    const char16_t* object;
  } cases[] = {
      {0, u"Unknown failure.", u"Unknown failure."},
      {1, u"The user pressed the OK button.", u"The user pressed the OK button."},
      {2, u"The user pressed the Cancel button.", u"The user pressed the Cancel button."},
      {103, u"The cbstruct value is incorrect.", u"The cbstruct value is incorrect."},
      {115, u"Unable to LoadString localized resources from the library.",
       u"Unable to LoadString localized resources from the library."},
      {116, u"The clsid member was not the current CLSID.",
       u"The lpszFile value is invalid or user has insufficient write access permissions."},
      {117, u"The hMetaPict member was not the current metafile.", u""},
      {118, u"The szIconExe value was invalid.", u""},
      {120, u"", u"The ppvOjb value is invalid."},
      {125, u"", u"The cchFile or lpszFile value is invalid."},
      {126, u"", u""},
      {-1, u"", u""},
  };
  // The same code goes into both probes, so each row compares the two kinds on one number, and the
  // code is streamed with any failure to name the row.
  for (const auto& c : cases) {
    icon.SetErrorCode(c.code);
    object.SetErrorCode(c.code);
    EXPECT_EQ(icon.ErrorCodeAsStr(), c.icon) << c.code;
    EXPECT_EQ(object.ErrorCodeAsStr(), c.object) << c.code;
  }
}

TEST(FormOleDialogTexts, TheFunctionsRefuseABadStructure) {
  OLEUICHANGEICONW icon;
  icon.cbStruct = 576;
  // A cbStruct of 576 is refused as the wrong size, and a null pointer gets its own code from both
  // functions.
  EXPECT_EQ(OleUIChangeIconW(&icon), OLEUI_ERR_CBSTRUCTINCORRECT);
  EXPECT_EQ(OleUIChangeIconW(nullptr), OLEUI_ERR_STRUCTURENULL);
  OLEUIINSERTOBJECTW object;
  object.cClsidExclude = 2;
  EXPECT_EQ(OleUIInsertObjectW(&object), OLEUI_IOERR_LPCLSIDEXCLUDEINVALID);
  EXPECT_EQ(OleUIInsertObjectW(nullptr), OLEUI_ERR_STRUCTURENULL);
  // The class identifier of an application is its own and stays the same.
  EXPECT_EQ(ClassIdOfDesktopId("viewer.desktop"), ClassIdOfDesktopId("viewer.desktop"));
  EXPECT_NE(ClassIdOfDesktopId("viewer.desktop"), ClassIdOfDesktopId("editor.desktop"));
  // Even an empty desktop id yields a class id that is not the null one.
  EXPECT_FALSE(IsNullClassId(ClassIdOfDesktopId("")));
}

// Writes the component as a form file and reads it into a fresh one.
template <typename Kind>
std::string RoundTrip(Kind& made, Kind& read) {
  // The component gets a name before it is written out; the written text is returned, though these
  // tests only check the component that was read back.
  made.SetName(u"Dlg");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&made));
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &read);
  return text;
}

TEST(FormShellDialogFiles, PropertiesRoundTripThroughAFormFile) {
  {
    TZKTFormFolderDialog fresh(nullptr), made(nullptr), read(nullptr);
    // A component left at its defaults must write none of these properties, so the text of an
    // untouched one is searched for each name.
    const std::string untouched = vcl::StringToUtf8(vcl::ComponentToText(&fresh));
    for (const char* name : {"Options", "RootFolder", "Title"})
      EXPECT_EQ(untouched.find(name), std::string::npos) << name << " in\n" << untouched;
    made.SetTitle(u"Album folder");
    made.SetRootFolder(sfoPersonal);
    made.SetOptions({bfStatusText, bfFileSysAncestors});
    RoundTrip(made, read);
    EXPECT_EQ(read.Title(), u"Album folder");
    EXPECT_EQ(read.RootFolder(), sfoPersonal);
    EXPECT_EQ(read.Options(), (TZKTFormFolderDialogOptions{bfStatusText, bfFileSysAncestors}));
  }
  {
    TZKTFormChangeIconDialog fresh(nullptr), made(nullptr), read(nullptr);
    const std::string untouched = vcl::StringToUtf8(vcl::ComponentToText(&fresh));
    for (const char* name : {"Selection", "ShowHelp", "UseIconEXE", "EXEName"})
      EXPECT_EQ(untouched.find(name), std::string::npos) << name << " in\n" << untouched;
    made.SetSelection(cisFromFile);
    made.SetShowHelp(false);
    made.SetUseIconEXE(true);
    made.SetEXEName(u"viewer");
    RoundTrip(made, read);
    EXPECT_EQ(read.Selection(), cisFromFile);
    EXPECT_FALSE(read.ShowHelp());
    EXPECT_TRUE(read.UseIconEXE());
    EXPECT_EQ(read.EXEName(), u"viewer");
  }
  {
    TZKTFormInsertObjectDialog fresh(nullptr), made(nullptr), read(nullptr);
    const std::string untouched = vcl::StringToUtf8(vcl::ComponentToText(&fresh));
    for (const char* name : {"Options", "Selected"})
      EXPECT_EQ(untouched.find(name), std::string::npos) << name << " in\n" << untouched;
    made.SetOptions({iofCheckLink, iofDisableDisplayAsIcon});
    made.SetSelected(iosCreateFromFile);
    RoundTrip(made, read);
    EXPECT_EQ(read.Options(), (TZKTInsertObjectOptions{iofCheckLink, iofDisableDisplayAsIcon}));
    EXPECT_EQ(read.Selected(), iosCreateFromFile);
  }
}

// The desktop has a theme with the 48-pixel icons sail and anchor, a 16-pixel picture, a text file
// that holds no picture, and three application entries. The viewer names the sail icon and two
// MIME types, and the editor names the anchor icon and text/plain. The clock names neither an icon
// nor a type, so it offers no object kind.
class FormOleDialogTest : public vcl::testing::UiTest {
 protected:
  FormOleDialogTest() {
    desktop_.Theme();
    desktop_.Picture("share/icons/hicolor/48x48/apps/sail.png", 48);
    desktop_.Picture("share/icons/hicolor/48x48/apps/anchor.png", 48);
    desktop_.Picture("pictures/small.png", 16);
    desktop_.Write("pictures/notes.txt", "no picture");
    desktop_.Write("share/applications/viewer.desktop",
                   "[Desktop Entry]\nType=Application\nName=Harbour Viewer\nExec=viewer %f\n"
                   "Icon=sail\nMimeType=image/png;image/x-harbour;\n");
    desktop_.Write("share/applications/editor.desktop",
                   "[Desktop Entry]\nType=Application\nName=Plain Editor\nExec=edit %f\n"
                   "Icon=anchor\nMimeType=text/plain;\n");
    desktop_.Write("share/applications/clock.desktop",
                   "[Desktop Entry]\nType=Application\nName=Clock\nExec=clock\n");
    // host_ is the form every dialog is created and parented on, and the first run checks that the
    // dialog shows its caption.
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetCaption(u"Harbour objects");
    host_->SetClientWidth(600);
    host_->SetClientHeight(260);
  }
  // Only host_ is deleted here; the tests never delete the dialogs they create with host_ as
  // owner.
  ~FormOleDialogTest() override { delete host_; }

  // Looks a control up by its id in the dialog now showing, so it is only called from steps that
  // run during Execute.
  vcl::TControl* Item(const TZKTFormCommonDialog& dialog, int id) const {
    return FindDlgControl(dialog.DialogHandle(), id);
  }
  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }
  // Sets the index and then calls the group's OnChange handler itself, if one is set, so the
  // dialog reacts to the choice as the steps need.
  static void Pick(vcl::TControl* control, int index) {
    auto* group = static_cast<TZKTRadioGroup*>(control);
    group->SetItemIndex(index);
    if (group->OnChange) group->OnChange(group, index);
  }
  // Text and Shown cast without a check, so each must be given an edit or a dialog picture
  // control; Shown gives null when the picture holds no graphic.
  static String Text(vcl::TControl* control) { return static_cast<TZKTEdit*>(control)->Text(); }
  static const vcl::TGraphic* Shown(vcl::TControl* control) {
    return static_cast<TZKTDlgPicture*>(control)->Picture().Graphic();
  }

  // desktop_ is declared first, so its files exist before the application scope is built and are
  // removed only after it is gone.
  TPrivateDesktop desktop_;
  TZKTApplicationScope application_;
  vcl::testing::TModalSteps steps_{session_.Backend()};
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
};

TEST_F(FormOleDialogTest, ChangeIconTakesTheDefaultIconOrAPictureFile) {
  auto* dialog = new TZKTFormChangeIconDialog(host_);
  dialog->SetParent(host_);
  dialog->SetEXEName(u"viewer");
  dialog->SetShowHelp(false);
  steps_.WhenIdle({[&] {
    EXPECT_EQ(vcl::FindControl(dialog->DialogHandle())->Caption(), u"Harbour objects");
    EXPECT_EQ(Text(Item(*dialog, IDC_CI_FROMFILEEDIT)), u"viewer");
    EXPECT_FALSE(Item(*dialog, pshHelp)->Visible());
    EXPECT_EQ(static_cast<TZKTRadioGroup*>(Item(*dialog, IDC_CI_GROUP))->ItemIndex(), 0)
        << "current";
    const vcl::TGraphic* fallback = Shown(Item(*dialog, IDC_CI_DEFAULTICON));
    ASSERT_NE(fallback, nullptr) << "the viewer's desktop entry names its icon";
    EXPECT_EQ(fallback->Width(), 48);
    // Index 1 is the default icon, which Execute reports as cisDefault along with the viewer's
    // 48-pixel sail icon.
    Pick(Item(*dialog, IDC_CI_GROUP), 1);
    ClickOn(*Item(*dialog, IDOK));
  }});
  // Set after the steps are queued but before Execute, which is when they run, so the group opens
  // on index 0.
  dialog->SetSelection(cisCurrent);
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->ErrorCode(), 1);
  EXPECT_EQ(dialog->Selection(), cisDefault);
  EXPECT_EQ(dialog->Metafile().Width(), 48);

  // A file that holds no picture keeps the dialog; a picture file is taken.
  steps_.WhenIdle(
      {[&] {
         EXPECT_EQ(static_cast<TZKTRadioGroup*>(Item(*dialog, IDC_CI_GROUP))->ItemIndex(), 1)
             << "the default, as last chosen";
         Item(*dialog, IDC_CI_FROMFILEEDIT)->SetText(desktop_.Path("pictures/notes.txt"));
         // Index 2 takes the icon from the file in the edit; a text file holds no picture, so OK
         // leaves the dialog open for the next step.
         Pick(Item(*dialog, IDC_CI_GROUP), 2);
         ClickOn(*Item(*dialog, IDOK));
       },
       [&] {
         EXPECT_TRUE(dialog->DialogShowing());
         // small.png is 16 pixels wide, the width the metafile has after this OK.
         Item(*dialog, IDC_CI_FROMFILEEDIT)->SetText(desktop_.Path("pictures/small.png"));
         EXPECT_NE(Shown(Item(*dialog, IDC_CI_ICONDISPLAY)), nullptr);
         ClickOn(*Item(*dialog, IDOK));
       }});
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Selection(), cisFromFile);
  EXPECT_EQ(dialog->Metafile().Width(), 16);

  // Cancel: code 2, the picture and choice kept.
  steps_.WhenIdle({[&] {
    EXPECT_EQ(Shown(Item(*dialog, IDC_CI_CURRENTICON))->Width(), 16) << "the current picture";
    // The choice changed to 1 before Cancel must not reach the component.
    Pick(Item(*dialog, IDC_CI_GROUP), 1);
    ClickOn(*Item(*dialog, IDCANCEL));
  }});
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->ErrorCode(), 2);
  EXPECT_EQ(dialog->ErrorCodeAsStr(), u"The user pressed the Cancel button.");
  EXPECT_EQ(dialog->Metafile().Width(), 16);
  EXPECT_EQ(dialog->Selection(), cisFromFile);
}

TEST_F(FormOleDialogTest, ChangeIconListsTheThemesIcons) {
  auto* dialog = new TZKTFormChangeIconDialog(host_);
  dialog->SetParent(host_);
  // "/opt/" plus 300 characters plus "/viewer" is 5 + 300 + 7 = 312 characters, and the edit must
  // still show all of it.
  const String longName = u"/opt/" + String(300, u'p') + u"/viewer";
  dialog->SetEXEName(longName);
  int helps = 0;
  dialog->OnHelp = [&](vcl::TObject*) { ++helps; };
  steps_.WhenIdle({[&] {
    // Execute called from inside its own run answers false and opens no second dialog.
    EXPECT_FALSE(dialog->Execute()) << "its own dialog runs";
    EXPECT_EQ(Text(Item(*dialog, IDC_CI_FROMFILEEDIT)), longName) << "the name comes whole";
    // The full path still ends in viewer, and that is enough to find the viewer entry's icon.
    EXPECT_NE(Shown(Item(*dialog, IDC_CI_DEFAULTICON)), nullptr) << "found by its program";
    ClickOn(*Item(*dialog, pshHelp));
    auto* icons = static_cast<TZKTListBox*>(Item(*dialog, IDC_CI_ICONLIST));
    // The theme holds two icons, and anchor is listed first.
    ASSERT_EQ(icons->Count(), 2);
    EXPECT_EQ(icons->Items()->Strings(0), u"anchor");
    icons->SetItemIndex(0);
    // The list's OnClick is called by hand after the index is set; it must fill the edit with the
    // icon's path and move the group to index 2.
    icons->ListBox()->OnClick(icons->ListBox());
    EXPECT_EQ(Text(Item(*dialog, IDC_CI_FROMFILEEDIT)),
              desktop_.Path("share/icons/hicolor/48x48/apps/anchor.png"));
    EXPECT_EQ(static_cast<TZKTRadioGroup*>(Item(*dialog, IDC_CI_GROUP))->ItemIndex(), 2);
    ClickOn(*Item(*dialog, IDOK));
  }});
  ASSERT_TRUE(dialog->Execute());
  // One press of the help button reached OnHelp exactly once.
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(dialog->Selection(), cisFromFile);
  EXPECT_EQ(dialog->Metafile().Width(), 48);
}

TEST_F(FormOleDialogTest, InsertObjectOffersTheApplicationsThatOpenTypes) {
  auto* dialog = new TZKTFormInsertObjectDialog(host_);
  dialog->SetParent(host_);
  const CLSID viewer = ClassIdOfDesktopId("viewer.desktop");
  const CLSID editor = ClassIdOfDesktopId("editor.desktop");
  dialog->SetClsID(viewer);
  dialog->SetOptions({iofShowHelp, iofCheckDisplayAsIcon});
  steps_.WhenIdle({[&] {
    auto* kinds = static_cast<TZKTListBox*>(Item(*dialog, IDC_IO_OBJECTTYPELIST));
    // SetClsID(viewer) preselects the viewer. The clock has no MIME type, so only two applications
    // are listed.
    ASSERT_EQ(kinds->Count(), 2) << "the clock opens no type";
    EXPECT_EQ(kinds->ItemIndex(), 0) << "the viewer, as asked";
    EXPECT_EQ(static_cast<TZKTRadioGroup*>(Item(*dialog, IDC_IO_KIND))->Items()->Count(), 2);
    kinds->SetItemIndex(1);
    kinds->ListBox()->OnClick(kinds->ListBox());
    EXPECT_NE(Item(*dialog, IDC_IO_RESULTTEXT)->Caption().find(u"Plain Editor"), String::npos);
    ClickOn(*Item(*dialog, IDOK));
  }});
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->ClsID(), editor);
  EXPECT_EQ(dialog->Selected(), iosCreateNew);
  // With iofCheckDisplayAsIcon set, the metafile is the chosen application's icon, the editor's
  // 48-pixel anchor.
  EXPECT_EQ(dialog->Metafile().Width(), 48) << "shown as an icon: the editor's picture";
  EXPECT_TRUE(dialog->Options().Contains(iofCheckDisplayAsIcon));
}

TEST_F(FormOleDialogTest, InsertObjectTakesAFileOfAnyLengthAndLeavesOutExcludedKinds) {
  // 200 + 1 + 200 + 4 = 405 characters, past 260, the classic Windows path limit; an 8-pixel
  // picture is written there.
  const std::string longName = std::string(200, 'd') + "/" + std::string(200, 'f') + ".png";
  desktop_.Picture(longName, 8);
  auto* dialog = new TZKTFormInsertObjectDialog(host_);
  dialog->SetParent(host_);
  const CLSID viewer = ClassIdOfDesktopId("viewer.desktop");
  const CLSID editor = ClassIdOfDesktopId("editor.desktop");
  // A null entry sits between the two real class ids, and after Execute the list is packed down to
  // the two non-null ones.
  dialog->ExcludeList() = {&viewer, nullptr, &editor};
  dialog->SetSelected(iosCreateFromFile);
  steps_.WhenIdle({[&] {
    EXPECT_FALSE(Item(*dialog, IDOK)->Enabled()) << "no file named yet";
    static_cast<TZKTEdit*>(Item(*dialog, IDC_IO_FILE))->SetText(desktop_.Path(longName));
    EXPECT_TRUE(Item(*dialog, IDOK)->Enabled());
    // Index 0 lists object kinds. Both applications that open a type are excluded and the clock
    // opens none, so the list is empty and OK is disabled.
    Pick(Item(*dialog, IDC_IO_KIND), 0);
    EXPECT_EQ(static_cast<TZKTListBox*>(Item(*dialog, IDC_IO_OBJECTTYPELIST))->Count(), 0);
    EXPECT_FALSE(Item(*dialog, IDOK)->Enabled()) << "every kind is excluded";
    // Back on index 1, the file named above enables OK again.
    Pick(Item(*dialog, IDC_IO_KIND), 1);
    ClickOn(*Item(*dialog, IDOK));
  }});
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->ExcludeList().size(), 2u) << "packed";
  EXPECT_EQ(dialog->Selected(), iosCreateFromFile);
  EXPECT_EQ(dialog->FileName(), desktop_.Path(longName));
  EXPECT_GT(dialog->FileName().size(), 260u);
  EXPECT_EQ(dialog->ErrorCode(), 1);
}

}  // namespace
}  // namespace zkt::testing
