/*
 * Builds two pages, one for the open dialog and one for the save dialog, each with a sketch and a
 * host form holding the dialog beside a panel of the program's own. On the open page, the dialog's
 * selection and folder events fill the preview's name, size and folder lines while the dialog
 * runs. The save page puts a backup box and a quality group in the panel and reads them only after
 * a true Execute. Both runClick handlers report Execute's answer through labels found by name.
 */
#include "demos/dialogs/form_open_dialog_demo.h"

#include <filesystem>
#include <system_error>

#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/zkt_form_open_dialog.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using vcl::String;

namespace {

// The form built into a dialog: the dialog's controls take its left part, the panel beside them
// is the program's own.
vcl::TForm* NewHostForm(vcl::TComponent* owner, const String& caption) {
  // Every host is 645 x 290; SidePanel's fixed bounds, at 420 and 212 wide, leave 13 pixels on the
  // right and 16 below.
  auto* host = new vcl::TForm(owner);
  host->SetName(u"host");
  host->SetBorderStyle(vcl::bsSizeable);
  host->SetCaption(caption);
  host->SetClientWidth(645);
  host->SetClientHeight(290);
  return host;
}

zkt::TZKTSimplePanel* SidePanel(vcl::TForm& host, const String& heading) {
  auto* panel = new zkt::TZKTSimplePanel(&host);
  panel->SetParent(&host);
  panel->SetBounds(420, 12, 212, 262);
  panel->SetColor(vcl::clWhite);
  panel->Bevel()->SetMode(zkt::bmStandard);
  panel->Bevel()->SetStandardStyle(zkt::lsSingle);
  auto* title = new zkt::TZKTSimpleLabel(&host);
  title->SetParent(panel);
  title->SetAutoSize(false);
  title->SetBounds(10, 8, 192, 18);
  title->Font()->SetStyle({vcl::fsBold});
  title->SetCaption(heading);
  return panel;
}

zkt::TZKTSimpleLabel* PanelLine(vcl::TForm& host, zkt::TZKTSimplePanel& panel, const String& name,
                                int top) {
  auto* line = new zkt::TZKTSimpleLabel(&host);
  line->SetName(name);
  line->SetParent(&panel);
  line->SetAutoSize(false);
  // Width 192 is the panel's 212 less 10 on each side.
  line->SetBounds(10, top, 192, 18);
  return line;
}

// A sketch of the dialog with its form: the part the dialog's controls take and the form's own
// panel beside it, each named.
void ShowSketch(panoshow::TShowcase& showcase, vcl::TForm& page, const String& heading,
                const String& ownPart) {
  // The dialog's half is the same text on both pages; only the form's half comes from the caller.
  showcase.Heading(10, 6, 690, heading);
  const struct {
    int x, width;
    vcl::TColor color;
    String text;
  } parts[] = {{10, 410, vcl::clBtnFace,
                u"the dialog's controls: Look in, the file list, File name, Files of type, "
                u"and the OK, Cancel and Help buttons"},
               {426, 270, vcl::clWhite, ownPart}};
  for (const auto& part : parts) {
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(part.x, 26, part.width, 120);
    panel->SetColor(part.color);
    panel->Bevel()->SetMode(zkt::bmStandard);
    panel->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
    auto* label = new zkt::TZKTGlyphLabel(&page);
    label->SetParent(panel);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(10, 10, part.width - 20, 100);
    label->SetCaption(part.text);
  }
}

String SizeText(const String& name) {
  // The error_code overloads report failures through error instead of throwing. A folder, a
  // missing path or a failed check gives "a folder or nothing". A regular file whose size can't be
  // read gives "size unknown"; otherwise the result reads like "2048 bytes".
  std::error_code error;
  const std::filesystem::path path(vcl::StringToUtf8(name));
  if (!std::filesystem::is_regular_file(path, error)) return u"a folder or nothing";
  const auto bytes = std::filesystem::file_size(path, error);
  return error ? String(u"size unknown") : vcl::IntToStr(static_cast<int64_t>(bytes)) + u" bytes";
}

void Tell(const vcl::TComponent& root, const String& label, const String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(root, label)) target->SetCaption(line);
}

}  // namespace

void panoshow::RegisterFormOpenDialogDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTFormOpenDialog::StaticClassInfo(), &zkt::TZKTFormSaveDialog::StaticClassInfo()});
}

// ---- The open dialog ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormOpenDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormOpenDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormOpenDialog::runClick);
}

void TfrmTZKTFormOpenDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this,
             u"one window: the dialog's controls where the component lies, the form's beside",
             u"the program's form: a preview panel telling the name, size and folder of the file "
             u"pointed at");
  // The host is owned by this page, and the dialog and panel lines by the host.
  host = NewHostForm(this, u"Open a picture");
  auto* panel = SidePanel(*host, u"Preview");
  PanelLine(*host, *panel, u"previewname", 36)->SetCaption(u"Point at a file");
  PanelLine(*host, *panel, u"previewsize", 58);
  PanelLine(*host, *panel, u"previewfolder", 80);
  demo = new zkt::TZKTFormOpenDialog(host);
  demo->SetParent(host);
  demo->SetFilter(u"Pictures|*.png;*.jpg;*.bmp|Text|*.txt|Every file|*");
  demo->SetFilterIndex(3);
  demo->SetTitle(u"Open a picture");
  // Each selection change reruns Preview; a folder change writes only the folder line, from
  // Directory.
  demo->OnSelectionChange = [this](vcl::TObject*) { Preview(); };
  demo->OnFolderChange = [this](vcl::TObject*) {
    Tell(*host, u"previewfolder", demo->Directory());
  };
}

void TfrmTZKTFormOpenDialog::Preview() {
  // Only the last part of the path is shown: /photos/dock.png shows dock.png, while SizeText reads
  // the full name for the size.
  const String name = demo->FileName();
  const std::filesystem::path path(vcl::StringToUtf8(name));
  Tell(*host, u"previewname", vcl::Utf8ToString(path.filename().string()));
  Tell(*host, u"previewsize", SizeText(name));
}

void TfrmTZKTFormOpenDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* several = Find<zkt::TZKTCheckBox>(*this, u"several");
  zkt::TZKTFormOpenOptions options = demo->Options();
  // ofAllowMultiSelect is cleared, then added back only when the several box exists and is
  // checked.
  options -= zkt::TZKTFormOpenOptions{zkt::ofAllowMultiSelect};
  if (several != nullptr && several->Checked()) options << zkt::ofAllowMultiSelect;
  demo->SetOptions(options);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  if (!chosen) {
    Tell(*this, u"result", u"Execute answered false: nothing was opened");
    Tell(*this, u"files", String());
    return;
  }
  Tell(*this, u"result", u"Execute answered true: " + demo->FileName());
  Tell(*this, u"files",
       vcl::IntToStr(static_cast<int64_t>(demo->Files().size())) + u" file(s) in Files");
}

// ---- The save dialog ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormSaveDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormSaveDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormSaveDialog::runClick);
}

void TfrmTZKTFormSaveDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this, u"the save kind: the same window with an options panel",
             u"the program's form: a backup copy and the picture quality, chosen while the name is "
             u"typed");
  host = NewHostForm(this, u"Save the album");
  auto* panel = SidePanel(*host, u"Options");
  auto* backup = new zkt::TZKTCheckBox(host);
  backup->SetName(u"backup");
  backup->SetParent(panel);
  backup->SetBounds(10, 36, 192, 20);
  backup->SetCaption(u"Keep a backup copy");
  auto* quality = new zkt::TZKTRadioGroup(host);
  quality->SetName(u"quality");
  quality->SetParent(panel);
  quality->SetBounds(10, 66, 192, 96);
  quality->SetCaption(u"Picture quality");
  quality->Items()->SetText(u"Draft\nNormal\nBest");
  // Index 1 selects Normal of the three items.
  quality->SetItemIndex(1);
  demo = new zkt::TZKTFormSaveDialog(host);
  demo->SetParent(host);
  demo->SetFilter(u"Albums|*.album|Every file|*");
  demo->SetDefaultExt(u"album");
  demo->SetTitle(u"Save the album");
  demo->SetFileName(u"Harbour.album");
  demo->SetOptions({zkt::ofHideReadOnly, zkt::ofOverwritePrompt, zkt::ofPathMustExist});
  // Saving has no read-only choice, and the page offers no help.
  zkt::TZKTVisibleControlsSet controls = demo->VisibleControls();
  // The read-only box and the Help button are taken out of the visible set; the other controls
  // stay as they were.
  controls -= zkt::TZKTVisibleControlsSet{zkt::ccReadOnlyCheckBox, zkt::ccHelpButton};
  demo->SetVisibleControls(controls);
}

void TfrmTZKTFormSaveDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const vcl::TLiveness::TWatch alive = Watch();
  // The watch is tested after Execute, and a failed test stops the handler before labels or the
  // host's controls are touched.
  const bool chosen = demo->Execute();
  if (!alive) return;
  if (!chosen) {
    Tell(*this, u"result", u"Execute answered false: nothing was saved");
    Tell(*this, u"options", String());
    return;
  }
  // Looked up on host, since the host owns these two controls.
  auto* backup = Find<zkt::TZKTCheckBox>(*host, u"backup");
  auto* quality = Find<zkt::TZKTRadioGroup>(*host, u"quality");
  Tell(*this, u"result", u"Execute answered true: " + demo->FileName());
  const String qualities[] = {u"draft", u"normal", u"best"};
  // Without the group the quality counts as normal. An index outside 0 to 2, such as -1 with no
  // item chosen, also reads normal. With the box checked and index 2, the line reads with a backup
  // copy, best quality.
  const int index = quality != nullptr ? quality->ItemIndex() : 1;
  Tell(*this, u"options",
       String(backup != nullptr && backup->Checked() ? u"with" : u"without") + u" a backup copy, " +
           (index >= 0 && index < 3 ? qualities[index] : String(u"normal")) + u" quality");
}
