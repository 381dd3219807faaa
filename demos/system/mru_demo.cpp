/*
 * Builds the most-recently-used list page: a fixed showcase of captions that MRUCaption computes
 * for four sample paths under several rules, and a live list bound to an ini control whose
 * settings file lives in the page's scratch folder. Loaded finds the components, draws the
 * showcase, points the ini control at the file, fills the file with sample entries and has the
 * list read them, and only then sets ready_. After that, each change event writes the list back
 * unless its entries still equal saved_, and ShowEntries mirrors both the list's items and the
 * file's raw lines. The option handlers reconfigure the list by radio-group index or check-box
 * state.
 */
#include "demos/system/mru_demo.h"

#include <fstream>

#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_mru_list.h"
#include "system/zkt_mru_list_captions.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;
using panoshow::Pick;

namespace {

// The recent files of an office program, most recent first.
constexpr const char16_t* kSampleFiles[] = {
    u"/home/anna/letters/2026/invitation to the summer party.odt",
    u"/home/anna/budget & plans.ods",
    u"/home/anna/photos/garden/the pond in may.png",
    u"/home/anna/notes.txt",
};

// One column of the showcase: the entries at one length and display.
struct TSampleLook {
  const char16_t* Heading;
  int X, Width;
  zkt::TZKTMRUCaptionRules Rules;
};

// The three columns sit side by side with 6-pixel gaps: the first ends at 10 + 300 = 310 and the
// second starts at 316; the second ends at 516 and the third starts at 522 and ends at 708.
const TSampleLook kSampleLooks[] = {
    {u"Whole (MaxLength 255)", 10, 300, {zkt::mdFileName, 255, {zkt::moShowAccel}}},
    {u"MaxLength 30, mdFileName", 316, 200, {zkt::mdFileName, 30, {zkt::moShowAccel}}},
    {u"MaxLength 30, mdDefault", 522, 186, {zkt::mdDefault, 30, {zkt::moShowAccel}}},
};

// Each array's order has to follow the items of its radio group, because the handlers below pass
// the chosen item index straight to Pick.
constexpr zkt::TZKTMRUDisplay kDisplays[] = {zkt::mdFileName, zkt::mdDefault};
constexpr uint8_t kMaxLengths[] = {255, 30, 12};
constexpr uint8_t kMaxEntries[] = {4, 6, 9};

// AutoSize is off, so the label keeps the given width and its 16-pixel height whatever the
// caption's length.
zkt::TZKTSimpleLabel* SampleLabel(panoshow::TShowcase& showcase, int x, int y, int width,
                                  const String& text) {
  auto* label = showcase.Add<zkt::TZKTSimpleLabel>(x, y, width, 16);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetCaption(text);
  return label;
}

}  // namespace

// Publishing the handlers by name lets the form file bind its events to them.
VCL_IMPLEMENT_CLASS(TfrmTZKTMRUList, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMRUList, p) {
  using F = TfrmTZKTMRUList;
  p.Method(u"mruClick", &F::mruClick);
  p.Method(u"mruChange", &F::mruChange);
  p.Method(u"btnUseClick", &F::btnUseClick);
  p.Method(u"btnRemoveClick", &F::btnRemoveClick);
  p.Method(u"styleChange", &F::styleChange);
  p.Method(u"displayChange", &F::displayChange);
  p.Method(u"maxLengthChange", &F::maxLengthChange);
  p.Method(u"maxEntriesChange", &F::maxEntriesChange);
  p.Method(u"optionChange", &F::optionChange);
}

TfrmTZKTMRUList::TfrmTZKTMRUList(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTMRUList::~TfrmTZKTMRUList() {
  if (mru != nullptr) mru->SetIniUse(zkt::ioNone);
}

void TfrmTZKTMRUList::BeforeDestruction() {
  if (mru != nullptr) mru->SetIniUse(zkt::ioNone);
  vcl::TForm::BeforeDestruction();
}

// Returns empty when the scratch folder could not be made; Loaded and ShowEntries take an empty
// result to mean that nothing is kept or shown.
std::string TfrmTZKTMRUList::SettingsFile() const {
  return folder_.Path().empty() ? std::string() : folder_.Path() + "/recent.ini";
}

// The order matters. Components are looked up only after the base Loaded. The showcase is drawn
// even when no list is found. The sample file is written before ReadData so the list starts from
// it. saved_ is taken after the read so that an unchanged list writes nothing. ready_ is set last
// so that change events fired while reading are ignored.
void TfrmTZKTMRUList::Loaded() {
  vcl::TForm::Loaded();
  mru = Find<zkt::TZKTMRUList>(*this, u"mru");
  entries = Find<zkt::TZKTListBox>(*this, u"entries");
  stored = Find<zkt::TZKTListBox>(*this, u"stored");
  ShowLooks();
  if (mru == nullptr) return;
  auto* ini = Find<zkt::TZKTIniCtrl>(*this, u"ini");
  if (ini == nullptr || SettingsFile().empty()) {
    // Without a private folder nothing is kept.
    mru->SetIniUse(zkt::ioNone);
  } else {
    ini->SetIniPrefix(zkt::ppFixed);
    ini->SetIniFile(vcl::Utf8ToString(SettingsFile()));
    // This rewrites the file on every load of the page, so the list always starts from the four
    // sample entries.
    WriteSampleSettings();
  }
  // Only std::exception is caught; the list is then left with whatever it held before the read.
  try {
    mru->ReadData();
  } catch (const std::exception&) {
    // An unreadable settings file leaves the list empty.
  }
  saved_ = Entries();
  ready_ = true;
  ShowEntries();
}

// What an earlier run of the program left: the list reads it as it starts.
void TfrmTZKTMRUList::WriteSampleSettings() {
  // One key per file under the list's section, named "H" plus its index: H0 holds the first, most
  // recent file and H3 the last. Values are written in UTF-8.
  std::ofstream file(SettingsFile());
  file << "[" << vcl::StringToUtf8(mru->Section()) << "]\n";
  for (size_t i = 0; i < std::size(kSampleFiles); ++i)
    file << "H" << i << "=" << vcl::StringToUtf8(kSampleFiles[i]) << "\n";
}

// Each column gets a heading at y 8 and one row per file at 28 + 20 * i, so the four files land at
// 28, 48, 68 and 88. The name-only row below sits at 134, under its heading at 114.
void TfrmTZKTMRUList::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  for (const TSampleLook& look : kSampleLooks) {
    showcase.Heading(look.X, 8, look.Width, look.Heading);
    for (int i = 0; i < static_cast<int>(std::size(kSampleFiles)); ++i)
      SampleLabel(showcase, look.X, 28 + 20 * i, look.Width,
                  zkt::MRUCaption(kSampleFiles[i], i, look.Rules));
  }
  showcase.Heading(10, 114, 696, u"MaxLength below 13, or moFileNameOnly: the file names alone");
  // Left edge and width of each file name.
  static constexpr int kNameColumns[][2] = {{10, 220}, {236, 170}, {412, 170}, {588, 118}};
  // MaxLength 12 is below the 13 that the heading names, so each caption shows the file name
  // alone.
  for (int i = 0; i < static_cast<int>(std::size(kSampleFiles)); ++i)
    SampleLabel(showcase, kNameColumns[i][0], 134, kNameColumns[i][1],
                zkt::MRUCaption(kSampleFiles[i], i, {zkt::mdFileName, 12, {zkt::moShowAccel}}));
}

// entries copies the list's items. stored shows the settings file line by line, section header
// included, or stays empty when there is no file. The list part uses mru without a check, so it
// relies on Loaded having found it.
void TfrmTZKTMRUList::ShowEntries() {
  if (entries != nullptr) {
    entries->Items()->Clear();
    for (int i = 0; i < mru->Items().Count(); ++i) entries->Items()->Add(mru->Items().Strings(i));
  }
  if (stored == nullptr) return;
  stored->Items()->Clear();
  if (SettingsFile().empty()) return;
  std::ifstream file(SettingsFile());
  for (std::string line; std::getline(file, line);) stored->Items()->Add(vcl::Utf8ToString(line));
}

// Only the chosen value is reported; the remove flag is left as it came.
void TfrmTZKTMRUList::mruClick(TObject*, const String& value, bool&) {
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report"))
    report->SetCaption(u"Chosen: " + value);
}

// A snapshot in list order, compared with saved_ to tell a real change from a rebuild with the
// same entries.
std::vector<String> TfrmTZKTMRUList::Entries() const {
  std::vector<String> shown;
  for (int i = 0; i < mru->Items().Count(); ++i) shown.push_back(mru->Items().Strings(i));
  return shown;
}

void TfrmTZKTMRUList::mruChange(TObject*) {
  // Changes made while the page is read are not saved: the settings file is not chosen yet.
  // Menus built afresh with the same entries leave the file as it is.
  if (!ready_ || Entries() == saved_) return;
  // saved_ moves forward only after a successful write, so a failed write is tried again on the
  // next change that differs.
  try {
    mru->WriteData();
    saved_ = Entries();
  } catch (const std::exception& error) {
    if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report"))
      report->SetCaption(u"Not saved: " + vcl::Utf8ToString(error.what()));
  }
  // Runs after success and after failure alike, so the stored column always shows what the file
  // now holds.
  ShowEntries();
}

void TfrmTZKTMRUList::btnUseClick(TObject*) {
  auto* name = Find<zkt::TZKTEdit>(*this, u"fileName");
  if (mru != nullptr && name != nullptr) mru->Add(name->Text());
}

void TfrmTZKTMRUList::btnRemoveClick(TObject*) {
  auto* name = Find<zkt::TZKTEdit>(*this, u"fileName");
  if (mru != nullptr && name != nullptr) mru->Remove(name->Text());
}

// The list is detached before the style changes and attached to the matching item after. Index 2,
// for example, pairs msCreateSubMenu with mnuRecent, so a style is never attached to another
// style's item.
void TfrmTZKTMRUList::styleChange(TObject*, int index) {
  if (mru == nullptr) return;
  static constexpr zkt::TZKTMRUListStyle kStyles[] = {zkt::msAfterItem, zkt::msBeforeItem,
                                                      zkt::msCreateSubMenu};
  static constexpr const char16_t* kItems[] = {u"mnuSave", u"mnuClose", u"mnuRecent"};
  mru->SetMenuItem(nullptr);
  mru->SetStyle(Pick(kStyles, index));
  mru->SetMenuItem(Find<vcl::TMenuItem>(*this, Pick(kItems, index)));
}

void TfrmTZKTMRUList::displayChange(TObject*, int index) {
  if (mru != nullptr) mru->SetDisplay(Pick(kDisplays, index));
}

void TfrmTZKTMRUList::maxLengthChange(TObject*, int index) {
  if (mru != nullptr) mru->SetMaxLength(Pick(kMaxLengths, index));
}

void TfrmTZKTMRUList::maxEntriesChange(TObject*, int index) {
  if (mru != nullptr) mru->SetMaxEntries(Pick(kMaxEntries, index));
}

// The set is rebuilt from all four boxes each time, so a cleared box drops its option; a box that
// cannot be found counts as cleared.
void TfrmTZKTMRUList::optionChange(TObject*) {
  if (mru == nullptr) return;
  const struct {
    const char16_t* Box;
    zkt::TZKTMRUListOption Option;
  } boxes[] = {{u"showAccel", zkt::moShowAccel},
               {u"subIfEmpty", zkt::moSubIfEmpty},
               {u"subClearOption", zkt::moSubClearOption},
               {u"fileNameOnly", zkt::moFileNameOnly}};
  zkt::TZKTMRUListOptions options;
  for (const auto& box : boxes)
    if (const auto* check = Find<zkt::TZKTCheckBox>(*this, box.Box); check && check->Checked())
      options << box.Option;
  mru->SetOptions(options);
}
