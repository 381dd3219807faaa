/*
 * Gives the two description pages their behavior once their form files have been read. Loaded
 * looks up each page's named children, shows the same icon on both pages from the global bitmap
 * list, and fills the no-demo page's note list from text stored with the program when the form
 * file left it empty. On the rich page, SelectDocument switches the shown document, and a link
 * either opens outside or posts a message to the window that owns the page's owner. On the no-demo
 * page, Describe joins the catalog's description line with a folder sentence or a stored note, and
 * the demo button posts its own request to that same window.
 */
#include "shell/package_pages.h"

#include <sstream>

#include "catalog/d_component_data.h"
#include "catalog/demo_table.h"
#include "controls/zkt_button.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_rich_hyper_text_storage.h"
#include "controls/zkt_rich_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_container.h"
#include "core/zkt_link.h"
#include "core/zkt_string_list.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"
#include "platform/ui/window_system.h"
#include "shell/control_center.h"

using vcl::String;

// The published method names let the event properties stored in each page's form file bind to
// these handlers by name.
VCL_IMPLEMENT_CLASS(TfrmRichDescription, vcl::TForm)
VCL_PUBLISH(TfrmRichDescription, p) {
  p.Method(u"infoURLClick", &TfrmRichDescription::infoURLClick);
}
VCL_IMPLEMENT_CLASS(TfrmNoDemo, vcl::TForm)
VCL_PUBLISH(TfrmNoDemo, p) {
  p.Method(u"btnDemoClick", &TfrmNoDemo::btnDemoClick);
}

namespace {

// Index into the global container's bitmap list that both pages show as their icon.
constexpr int kPageIcon = 4;

// A page with no child named icon, or one that is not an image, is left alone, so its form file
// still loads.
void ShowPageIcon(vcl::TComponent& page) {
  if (auto* icon = dynamic_cast<zkt::TZKTLImage*>(page.FindComponent(u"icon"))) {
    icon->SetImageList(zkt::GlobalContainer().BitmapList());
    icon->SetListIndex(kPageIcon);
  }
}

// The notes of the no-demo page, from the text kept with the program: "== NAME" opens a note.
void ReadNotes(zkt::TZKTStringList& list) {
  const std::span<const uint8_t> bytes = vcl::LoadResource(u"NODEMONOTES");
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  zkt::TZKTStringListItem* note = nullptr;
  std::string line;
  // Lines starting with # are skipped, and so are lines before the first header and blank lines.
  // Each body line joins the note's single line with a space, so "== A", "one", "", "two", "== B"
  // gives note A holding "one two" and note B holding nothing.
  while (std::getline(text, line)) {
    if (line.starts_with("#")) continue;
    if (line.starts_with("== ")) {
      note = list.GetArrayItem(list.Add(nullptr));
      note->SetDescription(vcl::Utf8ToString(line.substr(3)));
      // The ident is the note's own position in the list.
      note->SetIdent(static_cast<uint16_t>(list.Count() - 1));
    } else if (note && !line.empty()) {
      vcl::TStrings& lines = *note->Items();
      // The first body line starts the note's only line, and each later one is appended to it.
      if (lines.Count() == 0)
        lines.Add(vcl::Utf8ToString(line));
      else
        lines.Put(lines.Count() - 1,
                  lines.Strings(lines.Count() - 1) + u" " + vcl::Utf8ToString(line));
    }
  }
}

}  // namespace

TfrmRichDescription::TfrmRichDescription(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmRichDescription::Loaded() {
  // The inherited Loaded runs first so the children exist. A child that is missing or of another
  // class leaves its field null.
  vcl::TForm::Loaded();
  infodesc = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"infodesc"));
  comp = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"comp"));
  info = dynamic_cast<zkt::TZKTRichScrollBox*>(FindComponent(u"info"));
  store = dynamic_cast<zkt::TZKTRichHyperTextStorage*>(FindComponent(u"store"));
  ShowPageIcon(*this);
}

void TfrmRichDescription::SelectDocument(int document) {
  // The range is checked against store's count. Document 3 with a count of 3 returns and leaves
  // info as it was.
  if (document < 0 || document >= store->Count()) return;
  info->SetRichStorageItem(document);
}

void TfrmRichDescription::infoURLClick(vcl::TObject*, const String& urlText, vcl::TMouseButton) {
  // Any text containing // counts as an outside address. Everything else is treated as a link
  // inside the program.
  if (urlText.find(u"//") != String::npos) {
    zkt::ZKTOpenLink(urlText, false);
    return;
  }
  // Posted, not sent: the control center frees this page when it changes pages.
  const vcl::TComponent* display = Owner();
  // The page's owner is the display, and the display's owner is the hosting window. If either link
  // is missing, or the window has no handle yet, the click is dropped.
  auto* host = display ? dynamic_cast<vcl::TWinControl*>(display->Owner()) : nullptr;
  if (host == nullptr || !host->HandleAllocated()) return;
  // wParam is the shown document's number plus 100, so document 2 posts 102.
  vcl::TWindowSystem::Current().PostMessage(host->Handle(), UM_SELECTPACKAGE,
                                            100 + info->RichStorageItem(), 0);
}

TfrmNoDemo::TfrmNoDemo(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmNoDemo::Loaded() {
  vcl::TForm::Loaded();
  comp = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"comp"));
  desc = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"desc"));
  internal = dynamic_cast<zkt::TZKTStringList*>(FindComponent(u"internal"));
  btnDemo = dynamic_cast<zkt::TZKTButton*>(FindComponent(u"btnDemo"));
  ShowPageIcon(*this);
  // Notes are read only when the form file stored none, so stored notes are kept as they are.
  if (internal && internal->Count() == 0) ReadNotes(*internal);
}

void TfrmNoDemo::OfferDemo(bool offered) {
  // Without a button there is nothing to show or hide.
  if (btnDemo != nullptr) btnDemo->SetVisible(offered);
}

void TfrmNoDemo::btnDemoClick(vcl::TObject*) {
  // Posted, not sent: the control center frees this page when it opens the demo.
  const vcl::TComponent* display = Owner();
  auto* host = display ? dynamic_cast<vcl::TWinControl*>(display->Owner()) : nullptr;
  if (host == nullptr || !host->HandleAllocated()) return;
  vcl::TWindowSystem::Current().PostMessage(host->Handle(), UM_OPENOFFEREDDEMO, 0, 0);
}

void TfrmNoDemo::Describe(const String& caption, const String& package, int note) {
  // Without d_cdata or its ms list, desc keeps its text.
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return;
  const zkt::TZKTStringListItem* entry = d_cdata->ms->GetArrayNameItem(package);
  if (entry == nullptr) return;
  const vcl::TStrings& lines = *entry->Items();
  // A caption missing from the package reads the line two below "not found", line 1.
  const int line = lines.IndexOf(caption) + 2;
  // \r breaks lines. A line index past the list's end leaves the description after the heading
  // empty.
  String text =
      u"Component Description:\r" + (line < lines.Count() ? lines.Strings(line) : String());
  // caption.substr(1, 254) drops the caption's first character and caps the rest, so a caption of
  // TZKTButton names the folder ZKTButton.
  if (note == panoshow::kFolderNote) {
    text += u"\r\rDemo for this component can be found in the Other\\" + package + u"\\" +
            caption.substr(1, 254) + u" folder";
  } else if (note >= 0 && note < internal->Count()) {
    text += u"\r\r" + internal->GetArrayItem(note)->Items()->Text();
  }
  desc->SetCaption(text);
}
