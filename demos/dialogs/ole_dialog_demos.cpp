/*
 * Drives two dialog demo pages, change icon and insert object, each built into a host form next to
 * a side panel of the program's own. Loaded draws the page's sketch, builds the host form and its
 * panel, and creates the dialog inside the host. runClick runs the dialog and writes the outcome
 * into the page's "result" and "detail" lines. The desktop helpers walk the desktop's application
 * list, to name the application a returned class identifier belongs to and to pick a program with
 * an icon.
 */
#include "demos/dialogs/ole_dialog_demos.h"

#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "demos/dialogs/dialog_demo_parts.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/zkt_form_change_icon_dialog.h"
#include "dialogs/zkt_form_insert_object_dialog.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/os/desktop_applications.h"

using panoshow::Find;
using panoshow::TellLine;
using vcl::String;

namespace {

// The name of the desktop application a class identifier stands for.
String ApplicationOf(const zkt::CLSID& clsid) {
  // The first application whose desktop id maps to the given class identifier wins; with no match
  // the result is "unknown", so the result line still shows a name.
  for (const vcl::TDesktopApplication& application : vcl::DesktopApplications())
    if (zkt::ClassIdOfDesktopId(application.Id) == clsid)
      return vcl::Utf8ToString(application.Entry.Name);
  return u"unknown";
}

// A program of this desktop whose entry names an icon, for the default choice.
String ProgramWithIcon() {
  // Returns the id of the first application whose entry has an icon, or an empty string when none
  // has one; that value is what the dialog's EXEName gets.
  for (const vcl::TDesktopApplication& application : vcl::DesktopApplications())
    if (!application.Entry.Icon.empty()) return vcl::Utf8ToString(application.Id);
  return {};
}

const char16_t* SelectionName(zkt::TZKTChangeIconSelect selection) {
  switch (selection) {
    case zkt::cisDefault:
      return u"cisDefault";
    case zkt::cisCurrent:
      return u"cisCurrent";
    // Any value other than the two named ones reads as cisFromFile.
    default:
      return u"cisFromFile";
  }
}

}  // namespace

void panoshow::RegisterOleDialogDemoClasses() {
  // Registering the two dialog classes lets the page form files that name them create them by
  // class name.
  vcl::RegisterClasses({&zkt::TZKTFormChangeIconDialog::StaticClassInfo(),
                        &zkt::TZKTFormInsertObjectDialog::StaticClassInfo()});
}

// ---- Change icon ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormChangeIconDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormChangeIconDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormChangeIconDialog::runClick);
}

void TfrmTZKTFormChangeIconDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowDialogSketch(
      showcase, *this, u"one window: the icon choices, the form's album cover beside",
      u"the dialog's controls: the current icon, the default one from the program's desktop "
      u"entry, a picture file, and the icon theme's pictures to pick from",
      u"the program's form: the album's cover, telling where its icon shows");
  // The host form is 590 by 249, with the side panel at 392, right of the dialog's controls.
  host = panoshow::NewDialogHost(this, u"Change the album's icon", 590, 249);
  auto* panel = panoshow::DialogSidePanel(*host, 392, u"Album cover");
  panoshow::DialogPanelLine(*host, *panel, u"where", 36)->SetCaption(u"Shown on the cover");
  panoshow::DialogPanelLine(*host, *panel, u"where2", 58)->SetCaption(u"and in the album list.");
  demo = new zkt::TZKTFormChangeIconDialog(host);
  demo->SetParent(host);
  // The default icon comes from this program; when the desktop has none, an empty name is passed
  // on.
  demo->SetEXEName(ProgramWithIcon());
  demo->SetShowHelp(false);
  // The preview picture is built only when the page has a "preview" panel, inset 4 pixels on each
  // side; without it runClick skips the picture.
  if (auto* frame = Find<zkt::TZKTSimplePanel>(*this, u"preview")) {
    shown_ = new zkt::TZKTDlgPicture(this);
    shown_->SetParent(frame);
    shown_->SetBounds(4, 4, frame->Width() - 8, frame->Height() - 8);
  }
}

void TfrmTZKTFormChangeIconDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  // Stops if the watch reports false after the dialog has run, so no line of this form is written.
  if (!alive) return;
  TellLine(*this, u"result",
           String(chosen ? u"Execute answered true: " : u"Execute answered false: ") +
               demo->ErrorCodeAsStr());
  TellLine(
      *this, u"detail",
      u"Selection: " + String(SelectionName(demo->Selection())) + u", EXEName: " + demo->EXEName());
  // Copies the dialog's metafile into the preview, then calls PictureChanged so the new icon is
  // drawn.
  if (shown_) {
    shown_->Picture().Assign(&demo->Metafile());
    shown_->PictureChanged();
  }
}

// ---- Insert object ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormInsertObjectDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormInsertObjectDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormInsertObjectDialog::runClick);
}

void TfrmTZKTFormInsertObjectDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowDialogSketch(
      showcase, *this, u"one window: the object kinds, the form's placing panel beside",
      u"the dialog's controls: new objects of the applications that open types, an object from a "
      u"file, Display As Icon, OK and Cancel",
      u"the program's form: where on the album page the object goes");
  host = panoshow::NewDialogHost(this, u"Insert into the album page", 636, 244);
  auto* panel = panoshow::DialogSidePanel(*host, 446, u"Place");
  // The radio group gets a name and the host's panel as parent, so runClick finds it by name on
  // the host, not on the page. Item 1, below, is chosen from the start.
  auto* where = new zkt::TZKTRadioGroup(host);
  where->SetName(u"where");
  where->SetParent(panel);
  where->SetBounds(10, 34, panel->Width() - 20, 80);
  where->SetCaption(u"On the page");
  where->Items()->SetText(u"Above the pictures\nBelow the pictures");
  where->SetItemIndex(1);
  demo = new zkt::TZKTFormInsertObjectDialog(host);
  demo->SetParent(host);
  // Only the help option is set here; Display As Icon is read back from Options after the run.
  demo->SetOptions({zkt::iofShowHelp});
}

void TfrmTZKTFormInsertObjectDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  // On false the error code goes to the result line and the detail line is cleared, so nothing
  // from an earlier run stays.
  if (!chosen) {
    TellLine(*this, u"result", u"Execute answered false: " + demo->ErrorCodeAsStr());
    TellLine(*this, u"detail", String());
    return;
  }
  auto* where = Find<zkt::TZKTRadioGroup>(*host, u"where");
  // Item 0 reads "above"; item 1, any other index and a missing group all read "below".
  const String place = where != nullptr && where->ItemIndex() == 0 ? u"above" : u"below";
  // A file choice shows the file's name; a new object names the application whose class identifier
  // the dialog returned.
  const String what = demo->Selected() == zkt::iosCreateFromFile
                          ? u"the file " + demo->FileName()
                          : u"a new " + ApplicationOf(demo->ClsID()) + u" object";
  TellLine(*this, u"result", u"Execute answered true: " + what);
  TellLine(
      *this, u"detail",
      u"placed " + place + u" the pictures" +
          (demo->Options().Contains(zkt::iofCheckDisplayAsIcon) ? u", shown as an icon" : u""));
}
