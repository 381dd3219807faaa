/*
 * Defines the fixed table of named states a face controller recognizes, the lookups that map a
 * control's seven attributes onto one of them, and the collection items that tie a state to
 * setting objects by name. MatchNamedState walks the table in order and takes the first row whose
 * non-any slots equal the attributes, so earlier rows win and Normal is the fallback. Each item
 * keeps its Kind restricted to a table row and streams it as an integer list. After the setting
 * objects change, the collection's Synchronize re-attaches each item's names and recomputes its
 * link index.
 */
#include "controls/zkt_cfc_states.h"

#include "controls/zkt_cfc_settings.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCFCStateObject, TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTCFCStateObjects, TOwnedCollection)

VCL_PUBLISH(TZKTCFCStateObject, p) {
  p.Object(u"Settings", &TZKTCFCStateObject::Settings);
}

namespace {

constexpr uint8_t A = kStateAny;
constexpr uint8_t T = kStateTrue;
constexpr uint8_t F = kStateFalse;

// Order matters: Disabled is tried first and only needs its last slot true, so a disabled control
// reports Disabled whatever else holds; later rows require the deciding attributes of earlier rows
// to be false. Example: focused and hot both true, no error, enabled gives 1,1,2,2,2,2,2, which
// the Focused row matches before Hot is tried.
const std::array<TZKTNamedState, 8> kNamedStates = {{
    {u"Disabled", {A, A, A, A, A, A, T}},
    {u"Error", {A, A, A, A, A, T, F}},
    {u"Focused", {T, A, A, A, A, F, F}},
    {u"ReadOnly", {F, A, A, A, T, F, F}},
    {u"Hot", {F, T, A, A, F, F, F}},
    {u"Pressed", {F, F, T, A, F, F, F}},
    {u"Modified", {F, F, F, T, F, F, F}},
    {u"Normal", {F, F, F, F, F, F, F}},
}};

// A slot matches when the pattern holds any there or the same value; one differing non-any slot
// rejects the row.
bool Matches(const TZKTStateList& pattern, const TZKTStateList& attributes) {
  for (int i = 0; i < kStateAttributeCount; ++i)
    if (pattern[i] != kStateAny && pattern[i] != attributes[i]) return false;
  return true;
}

}  // namespace

const std::array<TZKTNamedState, 8>& NamedStates() {
  return kNamedStates;
}

const TZKTNamedState& NormalState() {
  // Normal is the last row; the item constructor, SetKind and DisplayName fall back to it.
  return kNamedStates.back();
}

const TZKTNamedState& MatchNamedState(const TZKTStateList& attributes) {
  for (const TZKTNamedState& state : kNamedStates)
    if (Matches(state.Kind, attributes)) return state;
  return NormalState();
}

// Unlike MatchNamedState, this needs every slot equal, any included, so only the table rows
// themselves are found.
const TZKTNamedState* FindNamedState(const TZKTStateList& kind) {
  for (const TZKTNamedState& state : kNamedStates)
    if (state.Kind == kind) return &state;
  return nullptr;
}

// ---- State item ----

TZKTCFCStateObject::TZKTCFCStateObject(vcl::TCollection* collection)
    : TCollectionItem(collection),
      kind_(NormalState().Kind),
      settings_(std::make_unique<vcl::TStringList>()) {}

TZKTCFCStateObject::~TZKTCFCStateObject() = default;

void TZKTCFCStateObject::SetKind(const TZKTStateList& value) {
  // An unknown pattern becomes Normal before the comparison, so giving a Normal item an unknown
  // kind changes nothing and notifies nobody.
  const TZKTStateList known = FindNamedState(value) ? value : NormalState().Kind;
  if (kind_ == known) return;
  kind_ = known;
  Changed(false);
}

vcl::String TZKTCFCStateObject::DisplayName() const {
  const TZKTNamedState* state = FindNamedState(kind_);
  return state ? vcl::String(state->Name) : NormalState().Name;
}

void TZKTCFCStateObject::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTCFCStateObject*>(source)) {
    kind_ = other->kind_;
    settings_->Assign(other->settings_.get());
    link_index_ = other->link_index_;
    Changed(false);
    return;
  }
  TCollectionItem::Assign(source);
}

void TZKTCFCStateObject::Synchronize(const TZKTCFCSettingObjects& objects) {
  // Walks backwards so that deleting entry i leaves the entries still to visit at their indices.
  // Names that no longer resolve are dropped, and found ones get their object attached.
  for (int i = settings_->Count() - 1; i >= 0; --i) {
    vcl::TPersistent* object = objects.Find(settings_->Strings(i));
    if (object == nullptr)
      settings_->Delete(i);
    else
      settings_->SetObjects(i, object);
  }
  // Example: names {B, C} where B no longer exists leaves {C}, and the link index becomes
  // objects.IndexOf(C); with no names left it is -1, which makes Paint return false.
  link_index_ = settings_->Count() == 0 ? -1 : objects.IndexOf(settings_->Strings(0));
}

void TZKTCFCStateObject::DefineProperties(vcl::TFiler& filer) {
  TCollectionItem::DefineProperties(filer);
  filer.DefineProperty(
      u"Kind",
      [this](vcl::TReader& reader) {
        TZKTStateList values{};
        int count = 0;
        bool valid = true;
        reader.ReadListBegin();
        // Every entry is read so the reader ends at the list end, but only the first seven are
        // stored. An out-of-range value among them, or fewer than seven entries, gives Normal.
        // Example: 2,1,0,0,2,2,2 equals the Hot row and is kept.
        while (!reader.EndOfList()) {
          const int64_t value = reader.ReadInteger();
          if (count < kStateAttributeCount) {
            valid = valid && value >= kStateAny && value <= kStateFalse;
            values[static_cast<size_t>(count)] = static_cast<uint8_t>(value);
          }
          ++count;
        }
        reader.ReadListEnd();
        SetKind(valid && count >= kStateAttributeCount ? values : NormalState().Kind);
      },
      [this](vcl::TWriter& writer) {
        writer.WriteListBegin();
        for (uint8_t value : kind_) writer.WriteInteger(value);
        writer.WriteListEnd();
      },
      true);
}

// ---- State collection ----

TZKTCFCStateObjects::TZKTCFCStateObjects(vcl::TPersistent* owner,
                                         const TZKTCFCSettingObjects* settings)
    : TOwnedCollection(owner, TZKTCFCStateObject::StaticClassInfo()), settings_(settings) {}

TZKTCFCStateObject* TZKTCFCStateObjects::FindKind(const TZKTStateList& kind) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Kind() == kind) return Items(i);
  return nullptr;
}

void TZKTCFCStateObjects::Synchronize() {
  // With no setting objects attached, the items are left as they are.
  if (settings_ == nullptr) return;
  for (int i = 0; i < Count(); ++i) Items(i)->Synchronize(*settings_);
}

}  // namespace zkt
