/*
 * Saves a few of the page's settings to a file and loads them back through two storages that share
 * one file. writer lists four components, while demo lists only three and fewer properties, so a
 * load leaves the sounds box and the note's left edge as they are and reports what it skipped.
 * Loaded makes a private temporary folder, points both storages at a file inside it, fills their
 * object lists and routes their errors to the report label. Saving shows the file rendered as
 * text, and scrambling changes every setting so that a load visibly restores them.
 */
#include "demos/system/object_storage_demo.h"

#include <stdlib.h>

#include <filesystem>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/form_text.h"
#include "platform/base/published.h"
#include "platform/os/atomic_file.h"
#include "system/zkt_object_storage.h"

using panoshow::Find;

// Registers the storage class so the form file can create it by name.
void panoshow::RegisterObjectStorageDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTObjectStorage::StaticClassInfo()});
}

namespace {

// A folder only the user may enter; empty when none can be made.
std::string PrivateFolder() {
  // Falls back to /tmp when the system's temporary folder cannot be found. mkdtemp replaces the
  // trailing XXXXXX in place and creates the folder for the owner only; on failure the result is
  // empty.
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  std::string pattern =
      ((error ? std::filesystem::path("/tmp") : temp) / "panoshow-store-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTObjectStorage, vcl::TForm)
VCL_PUBLISH(TfrmTZKTObjectStorage, p) {
  using F = TfrmTZKTObjectStorage;
  p.Method(u"formatChange", &F::formatChange);
  p.Method(u"saveClick", &F::saveClick);
  p.Method(u"loadClick", &F::loadClick);
  p.Method(u"scrambleClick", &F::scrambleClick);
}

// Removes the folder and everything in it; errors are ignored.
TfrmTZKTObjectStorage::~TfrmTZKTObjectStorage() {
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

void TfrmTZKTObjectStorage::Loaded() {
  vcl::TForm::Loaded();
  // At design time nothing is looked up and no folder is made.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  demo = Find<zkt::TZKTObjectStorage>(*this, u"demo");
  if (demo == nullptr) return;
  folder_ = PrivateFolder();
  // Without a folder, demo keeps whatever file name it already had, and writer copies that name
  // below.
  if (!folder_.empty()) demo->SetFileName(vcl::Utf8ToString(folder_ + "/settings.form"));
  // The page saves through a storage that lists more than the loading one does.
  writer = new zkt::TZKTObjectStorage(this);
  writer->SetFileName(demo->FileName());
  const struct {
    const char16_t* Name;
    const char16_t* Loaded;
    const char16_t* Saved;
  } listed[] = {{u"chkToolbar", u"Checked", u"Checked"},
                {u"grpTheme", u"ItemIndex", u"ItemIndex"},
                {u"pnlNote", u"Caption,Color", u"Caption,Color,Left"},
                {u"chkSounds", nullptr, u"Checked"}};
  // chkSounds has no loaded list, so only writer stores it. pnlNote saves Left but loads only
  // Caption and Color, which is what the load reports as skipped.
  for (const auto& entry : listed) {
    if (entry.Loaded != nullptr) {
      zkt::TZKTStoredObject* object = demo->Objects()->Add();
      object->SetComponent(FindComponent(entry.Name));
      object->SetProperties(entry.Loaded);
    }
    zkt::TZKTStoredObject* object = writer->Objects()->Add();
    object->SetComponent(FindComponent(entry.Name));
    object->SetProperties(entry.Saved);
  }
  // Both storages report through the same status label.
  const auto report = [this](vcl::TObject*, const vcl::String& message) { Say(message); };
  demo->OnError = report;
  writer->OnError = report;
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 340, u"What the file holds (the text form; binary as it reads)");
  // Each heading label under a title is turned into a multi-line box 126 pixels high that later
  // holds text.
  held_ = showcase.Heading(10, 26, 340, u"Nothing saved yet");
  held_->Font()->SetColor(vcl::TColor(0x00303030));
  held_->SetMultiLine(true);
  held_->SetBounds(10, 26, 340, 126);
  showcase.Heading(366, 8, 340, u"What the last load skipped");
  skipped_ = showcase.Heading(366, 26, 340, u"Nothing loaded yet");
  skipped_->Font()->SetColor(vcl::TColor(0x00303030));
  skipped_->SetMultiLine(true);
  skipped_->SetBounds(366, 26, 340, 126);
}

void TfrmTZKTObjectStorage::Say(const vcl::String& text) {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

// ReadWholeFile yields nothing for a missing file, and the view then shows "No file yet".
// Otherwise the parsed form is written back as text, so a binary file is also shown readably; a
// parse error shows its message instead.
void TfrmTZKTObjectStorage::ShowFile() {
  if (demo == nullptr || held_ == nullptr) return;
  try {
    const auto bytes = vcl::ReadWholeFile(vcl::StringToUtf8(demo->FileName()));
    held_->SetCaption(bytes ? vcl::WriteTextForm(vcl::ReadForm(*bytes)) : u"No file yet");
  } catch (const vcl::Exception& error) {
    held_->SetCaption(error.Message());
  }
}

// Index 1 selects binary and any other index selects text. Only the writer's format changes.
void TfrmTZKTObjectStorage::formatChange(vcl::TObject*, int index) {
  if (writer != nullptr) writer->SetFormat(index == 1 ? zkt::sfBinary : zkt::sfText);
}

void TfrmTZKTObjectStorage::saveClick(vcl::TObject*) {
  // A failed save leaves the status and the file view as they were.
  if (writer == nullptr || !writer->Save()) return;
  Say(writer->Format() == zkt::sfBinary ? u"Saved as a binary form" : u"Saved as a text form");
  ShowFile();
}

// Lists each skipped entry on its own line, or "Nothing" when the load skipped none.
void TfrmTZKTObjectStorage::loadClick(vcl::TObject*) {
  if (demo == nullptr || !demo->Load()) return;
  vcl::String lines;
  for (const vcl::String& line : demo->Skipped()) lines += line + u"\n";
  if (skipped_ != nullptr) skipped_->SetCaption(lines.empty() ? vcl::String(u"Nothing") : lines);
  Say(u"Loaded: the listed settings are back; Sounds kept its state");
}

// Flips both boxes and steps the theme by one: 0 to 1, 1 to 2, and 2 back to 0. The note swaps
// both its caption and its colour between two states.
void TfrmTZKTObjectStorage::scrambleClick(vcl::TObject*) {
  if (auto* box = Find<zkt::TZKTCheckBox>(*this, u"chkToolbar")) box->SetChecked(!box->Checked());
  if (auto* box = Find<zkt::TZKTCheckBox>(*this, u"chkSounds")) box->SetChecked(!box->Checked());
  if (auto* group = Find<zkt::TZKTRadioGroup>(*this, u"grpTheme"))
    group->SetItemIndex((group->ItemIndex() + 1) % 3);
  if (auto* note = Find<zkt::TZKTSimpleLabel>(*this, u"pnlNote")) {
    note->SetCaption(note->Caption() == u"Back at nine" ? u"Out for lunch" : u"Back at nine");
    note->SetColor(note->Color() == vcl::clInfoBk ? vcl::TColor(0x00C0F0C0) : vcl::clInfoBk);
  }
  Say(u"Changed the settings, Sounds too");
}
