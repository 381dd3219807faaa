/*
 * Builds the auto-completion demo page. It makes a string list of three entry lists, in order
 * cities, commands and e-mail addresses. It lays out static samples that show proposals and
 * drop-down matches, then wires the live "demo" completion to that list and to the "field" edit.
 * Handlers published by name switch the chosen list, turn the text and popup modes on or off, and
 * set case sensitivity, exact matching and when unknown entries are added. Newly learned entries
 * are added by the page's own OnAdd handler and shown at once in the "entries" list box through
 * Say and ShowEntries.
 */
#include "demos/edit/edit_auto_complete_demo.h"

#include <initializer_list>

#include "controls/zkt_edit.h"
#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_string_list.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/ustring.h"
#include "platform/ui/header_control.h"

using panoshow::Find;
using vcl::String;

namespace {

using TEntries = std::initializer_list<const char16_t*>;

// Kept in alphabetical order, as the entries are shown in this order in the "entries" list.
const TEntries kCities = {
    u"Aberdeen",  u"Amsterdam",  u"Antwerp",  u"Athens",     u"Barcelona", u"Bergen", u"Berlin",
    u"Bordeaux",  u"Bratislava", u"Brussels", u"Copenhagen", u"Cork",      u"Dublin", u"Dundee",
    u"Edinburgh", u"Geneva",     u"Glasgow",  u"Hamburg",    u"Helsinki",  u"Lisbon", u"Lyon",
    u"Madrid",    u"Marseille",  u"Milan",    u"Munich",     u"Naples",    u"Oslo",   u"Porto",
    u"Prague",    u"Rotterdam",  u"Seville",  u"Stockholm",  u"Tallinn",   u"Turin",  u"Valencia",
    u"Vienna",    u"Warsaw",     u"Zagreb"};
const TEntries kCommands = {u"copy",
                            u"copy --recursive",
                            u"delete",
                            u"diff",
                            u"exit",
                            u"expand --all",
                            u"export --csv",
                            u"export --pdf",
                            u"find",
                            u"find --name",
                            u"format",
                            u"help",
                            u"import",
                            u"list",
                            u"list --all",
                            u"move",
                            u"open",
                            u"print",
                            u"print --preview",
                            u"rename",
                            u"save",
                            u"save --as",
                            u"search",
                            u"sort --by-date",
                            u"sort --by-name",
                            u"undo"};
const TEntries kAddresses = {u"accounts@harbourline.example",   u"anna.berg@northwind.example",
                             u"bookings@seaview-hotel.example", u"bruno.costa@mailbox.example",
                             u"carla.mendes@studio9.example",   u"daniel.okafor@fieldwork.example",
                             u"helpdesk@harbourline.example",   u"jonas.weber@printhaus.example",
                             u"maria.lopez@mailbox.example",    u"marketing@harbourline.example",
                             u"matteo.rossi@studio9.example",   u"max.fischer@northwind.example",
                             u"noreply@harbourline.example",    u"sales@northwind.example",
                             u"support@printhaus.example",      u"tom.hughes@fieldwork.example"};

// Items are added in the order cities, commands, addresses, so list indexes 0, 1 and 2 refer to
// them in that order.
zkt::TZKTStringList* MakeLists(vcl::TComponent* owner) {
  auto* list = new zkt::TZKTStringList(owner);
  for (const TEntries& entries : {kCities, kCommands, kAddresses}) {
    auto* item = new zkt::TZKTStringListItem(list);
    item->SetParentComponent(list);
    for (const char16_t* entry : entries) item->Items()->Add(entry);
  }
  return list;
}

// A list of whole entries in one column under no header, as the drop-down list shows them.
void OneColumn(zkt::TZKTListBox& list) {
  list.SetHeaderVisible(false);
}

// Each sample uses a completion of its own, made case-insensitive, that reads one list of the
// shared string list.
zkt::TZKTEditAutoComplete* Completion(vcl::TForm& page, zkt::TZKTStringList* lists, int listIndex) {
  auto* complete = new zkt::TZKTEditAutoComplete(&page);
  complete->SetStringList(lists);
  complete->SetStringListIndex(listIndex);
  complete->SetCaseSensitive(false);
  return complete;
}

zkt::TZKTEdit* SampleEdit(panoshow::TShowcase& showcase, int x, int y,
                          zkt::TZKTEditAutoComplete* complete) {
  auto* edit = showcase.Add<zkt::TZKTEdit>(x, y, 220, 21);
  edit->SetTabStop(false);
  edit->SetHideSelection(false);
  edit->SetAutoComplete(complete);
  return edit;
}

// Fields as the user sees them after typing: the rest of the first entry proposed in the field
// and selected, so the next key replaces it.
void ProposedSamples(panoshow::TShowcase& showcase, vcl::TForm& page, zkt::TZKTStringList* lists,
                     int x) {
  auto* complete = Completion(page, lists, 0);
  showcase.Heading(x, 6, 220, u"cities: the rest proposed, selected");
  int y = 24;
  // Each typed prefix is turned into a proposal by the one cities completion shared by all four
  // fields.
  for (const String typed : {u"am", u"cop", u"Li", u"st"}) {
    auto* edit = SampleEdit(showcase, x, y, complete);
    edit->SetText(complete->Proposal(typed));
    // The selection starts one past the typed prefix and covers the rest of the proposal. Typing
    // "am" with a nine-letter proposal gives start 3 and length 7.
    edit->SetSelection(static_cast<int>(typed.size()) + 1,
                       static_cast<int>(edit->Text().size() - typed.size()));
    y += 31;
  }
}

// A field after typing, with the entries the drop-down list offers under it.
void ListedSample(panoshow::TShowcase& showcase, vcl::TForm& page, zkt::TZKTStringList* lists,
                  int x, const char16_t* heading, int listIndex, const String& typed) {
  // Popup mode is set so that this sample stands for the drop-down list rather than the in-field
  // proposal.
  auto* complete = Completion(page, lists, listIndex);
  complete->SetMode({zkt::amPopup});
  showcase.Heading(x, 6, 220, heading);
  auto* edit = SampleEdit(showcase, x, 24, complete);
  edit->SetText(typed);
  // A zero-length selection just past the typed text puts the caret at its end.
  edit->SetSelection(static_cast<int>(typed.size()) + 1, 0);
  auto* list = showcase.Add<zkt::TZKTListBox>(x, 45, 220, 104);
  list->SetTabStop(false);
  OneColumn(*list);
  // Matches fills the list box with the entries the completion finds for the typed text, and the
  // first of them is shown as chosen.
  complete->Matches(typed, *list->Items());
  list->SetItemIndex(0);
}

void ShowAutoCompleteLooks(panoshow::TShowcase& showcase, vcl::TForm& page,
                           zkt::TZKTStringList* lists) {
  ProposedSamples(showcase, page, lists, 10);
  ListedSample(showcase, page, lists, 248, u"commands: the matches listed", 1, u"ex");
  ListedSample(showcase, page, lists, 486, u"e-mail addresses: the matches listed", 2, u"ma");
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTEditAutoComplete, vcl::TForm)
VCL_PUBLISH(TfrmTZKTEditAutoComplete, p) {
  p.Method(u"listChange", &TfrmTZKTEditAutoComplete::listChange);
  p.Method(u"proposeChange", &TfrmTZKTEditAutoComplete::proposeChange);
  p.Method(u"dropDownChange", &TfrmTZKTEditAutoComplete::dropDownChange);
  p.Method(u"caseChange", &TfrmTZKTEditAutoComplete::caseChange);
  p.Method(u"exactChange", &TfrmTZKTEditAutoComplete::exactChange);
  p.Method(u"learnReturnChange", &TfrmTZKTEditAutoComplete::learnReturnChange);
  p.Method(u"learnExitChange", &TfrmTZKTEditAutoComplete::learnExitChange);
}

void TfrmTZKTEditAutoComplete::Loaded() {
  vcl::TForm::Loaded();
  // The lists are made before the samples, because the samples read them.
  lists_ = MakeLists(this);
  panoshow::TShowcase showcase(*this);
  ShowAutoCompleteLooks(showcase, *this, lists_);
  demo = Find<zkt::TZKTEditAutoComplete>(*this, u"demo");
  field = Find<zkt::TZKTEdit>(*this, u"field");
  if (auto* entries = Find<zkt::TZKTListBox>(*this, u"entries")) OneColumn(*entries);
  if (demo) {
    // The live completion is pointed at the page's own lists, the same ones the samples use.
    demo->SetStringList(lists_);
    demo->OnSelect = [this](vcl::TObject*, vcl::TObject*, const String& text) {
      Say(u"picked", u"Picked from the list: " + text);
    };
    // The page adds a new entry itself, trimmed, so the list below can show it at once.
    demo->OnAdd = [this](vcl::TObject*, vcl::TObject*, bool& handled, bool&, String& text) {
      // handled is set first, so the completion is told the entry was dealt with, including when
      // the entry is skipped below.
      handled = true;
      const String entry = vcl::Trim(text);
      // Empty entries after trimming, entries already in the list, and the case where the
      // completion has no Lines are all skipped without a report.
      if (entry.empty() || demo->Lines() == nullptr || demo->Lines()->IndexOf(entry) >= 0) return;
      demo->Lines()->Add(entry);
      Say(u"learned", u"Learned: " + entry);
    };
    // The "field" edit gets completion only when the "demo" component exists.
    if (field) field->SetAutoComplete(demo);
  }
  ShowEntries();
}

// Writes the line to the label of that name. Only "learned" also reloads the entries list and
// chooses its last row.
void TfrmTZKTEditAutoComplete::Say(const String& label, const String& line) {
  if (auto* found = Find<zkt::TZKTSimpleLabel>(*this, label)) found->SetCaption(line);
  if (label != u"learned") return;
  ShowEntries();
  // The new entry is the last one; the list shows it chosen.
  if (auto* entries = Find<zkt::TZKTListBox>(*this, u"entries"))
    entries->SetItemIndex(entries->Items()->Count() - 1);
}

// Copies the chosen list's entries into the list box, replacing what it held. It does nothing when
// the list box, the completion or its Lines is missing.
void TfrmTZKTEditAutoComplete::ShowEntries() {
  auto* entries = Find<zkt::TZKTListBox>(*this, u"entries");
  if (entries == nullptr || demo == nullptr || demo->Lines() == nullptr) return;
  entries->Items()->Assign(demo->Lines());
}

void TfrmTZKTEditAutoComplete::listChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // An index outside 0 to 2 falls back to the cities list, since the string list holds three
  // items. The field is then emptied so that no text from the old list stays behind.
  demo->SetStringListIndex(index >= 0 && index < 3 ? index : 0);
  if (field) field->SetText(u"");
  ShowEntries();
}

namespace {
// Adds the value to a set-like value or removes it, using the set's << and >> operators, depending
// on on.
template <typename Set, typename Value>
Set With(Set set, Value value, bool on) {
  return on ? set << value : set >> value;
}
}  // namespace

// Only the text-proposal flag is changed. Any other mode flags the completion holds are kept.
void TfrmTZKTEditAutoComplete::proposeChange(vcl::TObject* sender) {
  if (demo) demo->SetMode(With(demo->Mode(), zkt::amText, panoshow::CheckedBox(sender)));
}

void TfrmTZKTEditAutoComplete::dropDownChange(vcl::TObject* sender) {
  if (demo) demo->SetMode(With(demo->Mode(), zkt::amPopup, panoshow::CheckedBox(sender)));
}

void TfrmTZKTEditAutoComplete::caseChange(vcl::TObject* sender) {
  if (demo) demo->SetCaseSensitive(panoshow::CheckedBox(sender));
}

void TfrmTZKTEditAutoComplete::exactChange(vcl::TObject* sender) {
  if (demo) demo->SetIsExact(panoshow::CheckedBox(sender));
}

// Only the Ctrl+Return trigger is changed here, and learnExitChange changes only the exit trigger,
// so the two check boxes work independently.
void TfrmTZKTEditAutoComplete::learnReturnChange(vcl::TObject* sender) {
  if (demo)
    demo->SetAddUnknownOn(
        With(demo->AddUnknownOn(), zkt::aaControlReturn, panoshow::CheckedBox(sender)));
}

void TfrmTZKTEditAutoComplete::learnExitChange(vcl::TObject* sender) {
  if (demo)
    demo->SetAddUnknownOn(
        With(demo->AddUnknownOn(), zkt::aaControlExit, panoshow::CheckedBox(sender)));
}
