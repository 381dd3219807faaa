/*
 * Builds the folder dialog's page: a sketch, then a host form whose album panel follows the folder
 * the user points at. OnChange recounts the pictures and shows the folder's display name. OnShow
 * reopens the last folder confirmed. runClick picks the root from the startdocs box, runs the
 * dialog and, on true, keeps the directory for the next run.
 */
#include "demos/dialogs/folder_dialog_demo.h"

#include "controls/zkt_check_box.h"
#include "demos/demo_helpers.h"
#include "demos/dialogs/dialog_demo_parts.h"
#include "dialogs/zkt_form_folder_dialog.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/os/file_search.h"

using panoshow::Find;
using panoshow::TellLine;
using vcl::String;

namespace {

// Lowercases each listed name and counts it when it ends with one of the four extensions and is
// longer than that extension. Dock.JPG counts once, while a name of just .png does not. No two
// extensions end the same way, so no name counts twice.
int PicturesIn(const String& folder) {
  int count = 0;
  for (const vcl::TSearchRec& found : vcl::ListFolder(folder, u"*", 0)) {
    const String name = vcl::LowerCase(found.Name);
    for (const char16_t* extension : {u".png", u".jpg", u".jpeg", u".bmp"})
      if (name.size() > vcl::StringView(extension).size() &&
          name.ends_with(vcl::StringView(extension)))
        ++count;
  }
  return count;
}

}  // namespace

void panoshow::RegisterFolderDialogDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTFormFolderDialog::StaticClassInfo()});
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFormFolderDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormFolderDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormFolderDialog::runClick);
}

void TfrmTZKTFormFolderDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowDialogSketch(
      showcase, *this, u"one window: the folder dialog's controls, the form's album panel beside",
      u"the dialog's controls: the title line, the path of the folder pointed at, the folder tree "
      u"read as its branches open, OK and Cancel",
      u"the program's form: an album panel counting the pictures in the folder pointed at");
  host = panoshow::NewDialogHost(this, u"Choose the album folder", 540, 306);
  auto* panel = panoshow::DialogSidePanel(*host, 324, u"Album");
  panoshow::DialogPanelLine(*host, *panel, u"albumfolder", 36)->SetCaption(u"Point at a folder");
  panoshow::DialogPanelLine(*host, *panel, u"albumcount", 58);
  demo = new zkt::TZKTFormFolderDialog(host);
  demo->SetParent(host);
  demo->SetTitle(u"Which folder holds the album's pictures?");
  demo->OnChange = [this](vcl::TObject*) { FolderPointedAt(); };
  demo->OnShow = [this](vcl::TObject*) {
    // Before any confirmed run lastFolder_ is empty, and the dialog's directory is left alone.
    if (!lastFolder_.empty()) demo->SetDirectory(lastFolder_);
  };
}

void TfrmTZKTFormFolderDialog::FolderPointedAt() {
  const String folder = demo->SelectionPath();
  TellLine(*host, u"albumfolder",
           demo->SelectionPIDL() ? demo->SelectionPIDL()->DisplayName() : String());
  TellLine(*host, u"albumcount",
           vcl::IntToStr(static_cast<int64_t>(PicturesIn(folder))) + u" picture(s) in it");
}

void TfrmTZKTFormFolderDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* startDocs = Find<zkt::TZKTCheckBox>(*this, u"startdocs");
  // A missing or unchecked box roots the tree at sfoDesktopExpanded.
  demo->SetRootFolder(startDocs != nullptr && startDocs->Checked() ? zkt::sfoPersonal
                                                                   : zkt::sfoDesktopExpanded);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  if (!chosen) {
    TellLine(*this, u"result", u"Execute answered false: no folder was chosen");
    TellLine(*this, u"detail", String());
    return;
  }
  // Only a confirmed run updates the folder that OnShow reopens.
  lastFolder_ = demo->Directory();
  TellLine(*this, u"result", u"Execute answered true: " + demo->Directory());
  TellLine(*this, u"detail", u"DisplayName: " + demo->DisplayName());
}
