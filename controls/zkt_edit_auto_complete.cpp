/*
 * Looks up completions for typed text in one item of a string list and can add new text to that
 * item. Proposal returns the first match and Matches every match, by prefix or, with IsExact, by
 * equality; AddUnknown asks the OnAdd handler before appending. The list reference is dropped when
 * that list is freed.
 */
#include "controls/zkt_edit_auto_complete.h"

#include "controls/zkt_edit_units.h"
#include "core/zkt_string_list.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"

namespace zkt {

using P = TZKTEditAutoComplete;

VCL_IMPLEMENT_CLASS(TZKTEditAutoComplete, TZKTCustomComponent)

VCL_PUBLISH(TZKTEditAutoComplete, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.SetOf(u"AddUnknownOn", &P::AddUnknownOn, &P::SetAddUnknownOn).Default(TZKTAutoAddModes{});
  p.Bool(u"CaseSensitive", &P::CaseSensitive, &P::SetCaseSensitive).Default(true);
  p.Bool(u"Enabled", &P::Enabled, &P::SetEnabled).Default(true);
  p.Bool(u"IsExact", &P::IsExact, &P::SetIsExact).Default(false);
  p.SetOf(u"Mode", &P::Mode, &P::SetMode).Default(TZKTAutoCompleteModes{amText});
  p.Reference(u"StringList", &P::StringList, &P::SetStringList);
  p.Int(u"StringListIndex", &P::StringListIndex, &P::SetStringListIndex).Default(0);
  p.Event<TZKTAutoCompleteAddEvent>(u"OnAdd", &P::OnAdd);
  p.Event<TZKTAutoCompleteSelectEvent>(u"OnSelect", &P::OnSelect);
}

TZKTEditAutoComplete::TZKTEditAutoComplete(vcl::TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTEditAutoComplete::~TZKTEditAutoComplete() {
  // Drops the free notification on the list before this component goes.
  SetStringList(nullptr);
}

void TZKTEditAutoComplete::SetStringList(TZKTStringList* value) {
  if (string_list_ == value) return;
  if (string_list_) string_list_->RemoveFreeNotification(this);
  string_list_ = value;
  if (string_list_) string_list_->FreeNotification(this);
}

void TZKTEditAutoComplete::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation == vcl::opRemove && component == string_list_) string_list_ = nullptr;
}

vcl::TStrings* TZKTEditAutoComplete::Lines() const {
  if (!string_list_) return nullptr;
  // An index the list has no item for yields nullptr here, so every lookup finds nothing.
  TZKTStringListItem* item = string_list_->GetArrayItem(string_list_index_);
  return item ? item->Items() : nullptr;
}

String TZKTEditAutoComplete::Proposal(const String& typed) const {
  vcl::TStrings* lines = Lines();
  if (!lines || typed.empty()) return {};
  // Without case sensitivity both sides are folded and the entry comes back as stored: typed "ab"
  // folds to "AB", misses "APPLE" from "Apple", and returns "ABC".
  const String key = case_sensitive_ ? typed : edit_units::FoldCase(typed);
  for (int i = 0; i < lines->Count(); ++i) {
    const String entry = lines->Strings(i);
    const String probe = case_sensitive_ ? entry : edit_units::FoldCase(entry);
    if (is_exact_ ? probe == key : probe.starts_with(key)) return entry;
  }
  return {};
}

void TZKTEditAutoComplete::Matches(const String& typed, vcl::TStrings& out) const {
  out.Clear();
  vcl::TStrings* lines = Lines();
  if (!lines || typed.empty()) return;
  const String key = case_sensitive_ ? typed : edit_units::FoldCase(typed);
  for (int i = 0; i < lines->Count(); ++i) {
    const String entry = lines->Strings(i);
    const String probe = case_sensitive_ ? entry : edit_units::FoldCase(entry);
    if (is_exact_ ? probe == key : probe.starts_with(key)) out.Add(entry);
  }
}

bool TZKTEditAutoComplete::AddUnknown(vcl::TObject* edit, String text) {
  vcl::TStrings* lines = Lines();
  if (!lines || text.empty()) return false;
  // Duplicates are tested by exact comparison even when matching ignores case, so "abc" still
  // joins a list holding "ABC".
  const auto exists = [&](const String& t) {
    for (int i = 0; i < lines->Count(); ++i)
      if (lines->Strings(i) == t) return true;
    return false;
  };
  if (exists(text)) return false;
  bool handled = false, accept = true;
  // A false from FireEvent makes this return at once without touching any member.
  if (!FireEvent(OnAdd, this, edit, handled, accept, text)) return false;
  // The handler may have changed the list, the index or the text, so the lines are fetched and
  // every check is run again.
  lines = Lines();
  if (handled || !accept || !lines || text.empty() || exists(text)) return false;
  lines->Add(text);
  return true;
}

}  // namespace zkt
