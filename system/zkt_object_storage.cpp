/*
 * Saves and restores plain published properties of listed components as a form tree. SaveToBytes
 * builds a root node of class kRootClass with one child per listed, named component, holding the
 * values ValueOf can express. LoadFromBytes reads such a tree, matches each child to an entry by
 * component name, gathers every setting first and then applies each through SetValue, noting what
 * it skips. Save and Load add file access around these and report failures through Fail, which
 * calls OnError. Free notifications clear an entry's pointer when its component goes, and
 * SaveOnLeaving saves at most once, from the owner's OnDestroy or from the destructor.
 */
#include "system/zkt_object_storage.h"

#include <cmath>
#include <optional>

#include "platform/base/color_names.h"
#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"
#include "platform/base/published.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/data_module.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TFormObject;
using vcl::TFormProperty;
using vcl::TFormValue;
using vcl::TPropInfo;
using vcl::TPropKind;
using vcl::TValueKind;

VCL_IMPLEMENT_CLASS(TZKTStoredObject, vcl::TCollectionItem)
VCL_PUBLISH(TZKTStoredObject, p) {
  using P = TZKTStoredObject;
  // The setter makes the storage follow the component, so a freed component is cleared from its
  // entry instead of being left dangling.
  p.Reference(u"Component", &P::Component, &P::SetComponent);
  p.Str(u"Properties", &P::Properties, &P::SetProperties);
}

VCL_IMPLEMENT_CLASS(TZKTStoredObjects, vcl::TOwnedCollection)

VCL_IMPLEMENT_CLASS(TZKTObjectStorage, TZKTCustomComponent)
VCL_PUBLISH(TZKTObjectStorage, p) {
  using P = TZKTObjectStorage;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Objects", &P::Objects);
  p.Str(u"FileName", &P::FileName, &P::SetFileName);
  p.Enum(u"Format", &P::Format, &P::SetFormat).Default(sfText);
  p.Bool(u"AutoLoad", &P::AutoLoad, &P::SetAutoLoad).Default(false);
  p.Bool(u"AutoSave", &P::AutoSave, &P::SetAutoSave).Default(false);
  p.Event(u"OnError", &P::OnError);
}

namespace {

// Written as the root's class on save and checked on load, where a root of any other class is
// refused with EReadError before anything is set.
constexpr const char16_t* kRootClass = u"TZKTObjectStorage";

// True for kinds stored as a single form value; objects, references and events are neither written
// nor read.
bool Plain(TPropKind kind) {
  switch (kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Float:
    case TPropKind::String:
    case TPropKind::Color:
      return true;
    case TPropKind::Object:
    case TPropKind::Reference:
    case TPropKind::Event:
      break;
  }
  return false;
}

// The stored value of a plain property; nothing for a number that is not finite.
std::optional<TFormValue> ValueOf(const TPropInfo& info, const vcl::TObject& instance) {
  switch (info.Kind) {
    case TPropKind::Integer:
      return TFormValue::OfInteger(info.GetOrdinal(instance));
    case TPropKind::Boolean:
      return TFormValue::OfBoolean(info.GetOrdinal(instance) != 0);
    case TPropKind::Enumeration: {
      const String* ident = info.Enum->NameOf(info.GetOrdinal(instance));
      // An ordinal with no name leaves the property out of the file rather than writing a bare
      // number.
      if (ident == nullptr) return std::nullopt;
      return TFormValue::OfIdent(*ident);
    }
    case TPropKind::Set: {
      // Only members with values 0 to 63 can be tested against the 64-bit ordinal; any others are
      // never written.
      const auto bits = static_cast<uint64_t>(info.GetOrdinal(instance));
      TFormValue set = TFormValue::OfKind(TValueKind::Set);
      for (const vcl::TEnumInfo::Member& member : info.Enum->Members())
        if (member.Value >= 0 && member.Value < 64 && (bits >> member.Value & 1) != 0)
          set.Members.push_back(member.Name);
      return set;
    }
    case TPropKind::Color:
      // The ordinal is written as unsigned 32 bits, so -1 is stored as 4294967295.
      return TFormValue::OfInteger(static_cast<uint32_t>(info.GetOrdinal(instance)), true);
    case TPropKind::Float: {
      const double v = info.GetFloat(instance);
      if (!std::isfinite(v)) return std::nullopt;
      return TFormValue::OfFloat(v);
    }
    case TPropKind::String:
      return TFormValue::OfString(info.GetString(instance));
    default:
      return std::nullopt;
  }
}

// The ordinal a stored value gives a property, or nothing when it does not fit.
std::optional<int64_t> OrdinalOf(const TPropInfo& info, const TFormValue& value) {
  switch (info.Kind) {
    case TPropKind::Integer:
      // The stored integer must lie within the property's Min and Max; outside them nothing is
      // set.
      if (value.Kind != TValueKind::Integer || value.Integer < info.Min || value.Integer > info.Max)
        return std::nullopt;
      return value.Integer;
    case TPropKind::Boolean:
      if (value.Kind != TValueKind::Boolean) return std::nullopt;
      return value.Boolean ? 1 : 0;
    case TPropKind::Enumeration:
      if (value.Kind != TValueKind::Ident) return std::nullopt;
      // An unknown name gives no ordinal, so the property keeps its value.
      return info.Enum->ValueOf(value.Text);
    case TPropKind::Set: {
      if (value.Kind != TValueKind::Set) return std::nullopt;
      uint64_t bits = 0;
      for (const String& member : value.Members) {
        const auto v = info.Enum->ValueOf(member);
        // One unknown or out-of-range member rejects the whole set, not just that member.
        if (!v || *v < 0 || *v > 63) return std::nullopt;
        bits |= uint64_t{1} << *v;
      }
      return static_cast<int64_t>(bits);
    }
    case TPropKind::Color: {
      vcl::TColor color = 0;
      // A colour name is tried first; an integer from INT32_MIN to UINT32_MAX is then cut to 32
      // bits, so 4294967295 and -1 both give -1.
      if (value.Kind == TValueKind::Ident && vcl::IdentToColor(value.Text, color)) return color;
      if (value.Kind != TValueKind::Integer || value.Integer < INT32_MIN ||
          value.Integer > UINT32_MAX)
        return std::nullopt;
      return static_cast<int32_t>(static_cast<uint32_t>(value.Integer));
    }
    default:
      return std::nullopt;
  }
}

// Sets a plain property from its stored value; false when the value does not fit.
bool SetValue(const TPropInfo& info, vcl::TObject& instance, const TFormValue& value) {
  // A float property also takes an integer value; a float that is not finite is refused.
  if (info.Kind == TPropKind::Float) {
    if (value.Kind == TValueKind::Float && std::isfinite(value.Float))
      info.SetFloat(instance, value.Float);
    else if (value.Kind == TValueKind::Integer)
      info.SetFloat(instance, static_cast<double>(value.Integer));
    else
      return false;
    return true;
  }
  if (info.Kind == TPropKind::String) {
    if (value.Kind != TValueKind::String) return false;
    info.SetString(instance, value.Text);
    return true;
  }
  // Every other plain kind goes through OrdinalOf.
  const std::optional<int64_t> ordinal = OrdinalOf(info, value);
  if (!ordinal) return false;
  info.SetOrdinal(instance, *ordinal);
  return true;
}

}  // namespace

// ---- TZKTStoredObject

TZKTObjectStorage* TZKTStoredObject::Storage() const {
  // Null when the item is not in a TZKTStoredObjects.
  const auto* objects = dynamic_cast<const TZKTStoredObjects*>(Collection());
  return objects != nullptr ? objects->Storage() : nullptr;
}

void TZKTStoredObject::SetComponent(vcl::TComponent* value) {
  component_ = value;
  // Follow runs only when both the storage and the new component exist.
  if (TZKTObjectStorage* storage = Storage(); storage != nullptr && value != nullptr)
    storage->Follow(value);
}

bool TZKTStoredObject::Lists(const String& name) const {
  // A blank list means every property. Otherwise the text is split at commas and each trimmed
  // piece is compared, so "Left, Top" lists "Top".
  if (vcl::Trim(properties_).empty()) return true;
  size_t start = 0;
  while (start <= properties_.size()) {
    size_t end = properties_.find(u',', start);
    if (end == String::npos) end = properties_.size();
    if (vcl::Trim(vcl::StringView(properties_).substr(start, end - start)) == name) return true;
    // After the last piece end equals the size, so start passes it and the loop stops.
    start = end + 1;
  }
  return false;
}

// ---- TZKTStoredObjects

TZKTStoredObjects::TZKTStoredObjects(TZKTObjectStorage* storage)
    : vcl::TOwnedCollection(storage, TZKTStoredObject::StaticClassInfo()), storage_(storage) {}

// ---- TZKTObjectStorage

TZKTObjectStorage::TZKTObjectStorage(vcl::TComponent* owner)
    : TZKTCustomComponent(owner), objects_(std::make_unique<TZKTStoredObjects>(this)) {
  // A form or data module frees its controls before its components hear of its end; its
  // OnDestroy still finds them all.
  const auto leaving = [this](vcl::TObject*) { SaveOnLeaving(); };
  // Owners of other kinds save only from the destructor.
  if (auto* form = dynamic_cast<vcl::TCustomForm*>(owner))
    chain_.Chain(form->OnDestroy, leaving);
  else if (auto* module = dynamic_cast<vcl::TDataModule*>(owner))
    chain_.Chain(module->OnDestroy, leaving);
}

TZKTObjectStorage::~TZKTObjectStorage() {
  // An owner on its way out may have freed listed components: a save now would lose them.
  if (Owner() == nullptr || !Owner()->ComponentState().Contains(vcl::csDestroying)) SaveOnLeaving();
  EndLiveness();
  // Each component still listed stops notifying the storage that is going away.
  for (int i = 0; i < objects_->Count(); ++i)
    if (vcl::TComponent* component = objects_->Item(i)->Component())
      component->RemoveFreeNotification(this);
}

void TZKTObjectStorage::Follow(vcl::TComponent* component) {
  // The storage never follows itself.
  if (component != this) component->FreeNotification(this);
}

void TZKTObjectStorage::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // Only removals matter. Every entry holding the component is cleared, so later saves and loads
  // skip it instead of using a freed object.
  if (operation != vcl::opRemove) return;
  for (int i = 0; i < objects_->Count(); ++i)
    if (objects_->Item(i)->component_ == component) objects_->Item(i)->component_ = nullptr;
}

void TZKTObjectStorage::Loaded() {
  TZKTCustomComponent::Loaded();
  // Runs once loading has finished and never at design time.
  if (auto_load_ && !ComponentState().Contains(vcl::csDesigning)) Load();
}

void TZKTObjectStorage::SaveOnLeaving() {
  // Both the owner's OnDestroy and the destructor call this; left_ keeps it to one save.
  if (left_) return;
  left_ = true;
  if (auto_save_ && !ComponentState().Contains(vcl::csDesigning)) Save();
}

void TZKTObjectStorage::Fail(const String& message) {
  if (OnError) OnError(this, message);
}

std::vector<uint8_t> TZKTObjectStorage::SaveToBytes() const {
  TFormObject root;
  root.ClassName = kRootClass;
  // The root is named "Storage" when the component has no name.
  root.Name = Name().empty() ? String(u"Storage") : Name();
  for (int i = 0; i < objects_->Count(); ++i) {
    const TZKTStoredObject& entry = *objects_->Item(i);
    const vcl::TComponent* component = entry.Component();
    // Loading matches components by name, so unnamed or missing components are not written.
    if (component == nullptr || component->Name().empty()) continue;
    TFormObject& node = root.Children.emplace_back();
    node.ClassName = component->ClassName();
    node.Name = component->Name();
    for (const TPropInfo* info : vcl::PublishedProperties(component->ClassInfo())) {
      if (!Plain(info->Kind) || !entry.Lists(info->Name)) continue;
      // A property whose value ValueOf cannot express, such as a float that is not finite, is left
      // out.
      if (std::optional<TFormValue> value = ValueOf(*info, *component))
        node.Properties.push_back({info->Name, std::move(*value), 0});
    }
  }
  // Text form is written as UTF-8 bytes.
  if (format_ == sfBinary) return vcl::WriteBinaryForm(root);
  const std::string text = vcl::StringToUtf8(vcl::WriteTextForm(root));
  return {text.begin(), text.end()};
}

void TZKTObjectStorage::LoadFromBytes(std::span<const uint8_t> bytes) {
  const TFormObject root = vcl::ReadForm(bytes);
  // Raised before any property is touched, so a foreign file changes nothing.
  if (root.ClassName != kRootClass)
    throw vcl::EReadError(u"The file holds a " + root.ClassName + u", no stored objects");
  // Collected locally and stored in skipped_ only once every setting is done.
  std::vector<String> skipped;
  struct TSetting {
    vcl::TComponent* Component;
    const TPropInfo* Info;
    const TFormValue* Value;
  };
  // Each setting points into root's properties, which live until the function returns.
  std::vector<TSetting> settings;
  for (const TFormObject& node : root.Children) {
    const TZKTStoredObject* entry = nullptr;
    // The first entry whose component carries the node's name wins; a node without a name never
    // matches.
    for (int i = 0; i < objects_->Count() && entry == nullptr; ++i) {
      const vcl::TComponent* component = objects_->Item(i)->Component();
      if (component != nullptr && !node.Name.empty() && component->Name() == node.Name)
        entry = objects_->Item(i);
    }
    if (entry == nullptr) {
      skipped.push_back(node.Name + u": not listed");
      continue;
    }
    // Nested objects are named as skipped and are not read.
    if (!node.Children.empty()) skipped.push_back(node.Name + u": the objects inside it");
    for (const TFormProperty& property : node.Properties) {
      const String where = node.Name + u"." + property.Name;
      const TPropInfo* info = vcl::FindProperty(entry->Component()->ClassInfo(), property.Name);
      // The property name from the file is both looked up and checked against the entry's list.
      if (info == nullptr || !Plain(info->Kind))
        skipped.push_back(where + u": no such property");
      else if (!entry->Lists(property.Name))
        skipped.push_back(where + u": not listed");
      else
        settings.push_back({entry->Component(), info, &property.Value});
    }
  }
  // Each setting finds its component anew: a setter may free another listed component.
  const vcl::TLiveness::TWatch alive = Watch();
  // The second pass starts only after every node has been matched, so matching sees no half-loaded
  // state.
  for (const TSetting& setting : settings) {
    bool listed = false;
    for (int i = 0; i < objects_->Count() && !listed; ++i)
      listed = objects_->Item(i)->Component() == setting.Component;
    // A component no longer listed, because a setter freed it and Notification cleared its entry,
    // is skipped without a note.
    if (!listed) continue;
    const String where = setting.Component->Name() + u"." + setting.Info->Name;
    try {
      if (!SetValue(*setting.Info, *setting.Component, *setting.Value))
        skipped.push_back(where + u": a value that does not fit");
    } catch (const vcl::Exception& error) {
      // A setter's exception is recorded and the remaining settings still run.
      skipped.push_back(where + u": " + error.Message());
    }
    // When a setter has freed the storage, this returns at once without touching any member, so
    // skipped_ is not written.
    if (!alive) return;
  }
  skipped_ = std::move(skipped);
}

bool TZKTObjectStorage::Save() {
  if (file_name_.empty()) {
    Fail(u"No file name to save to");
    return false;
  }
  try {
    // The file is written with mode 0600, readable and writable by its owner only.
    vcl::WriteFileAtomically(vcl::StringToUtf8(file_name_), SaveToBytes(), 0600);
  } catch (const vcl::Exception& error) {
    Fail(u"Cannot save " + file_name_ + u": " + error.Message());
    return false;
  }
  return true;
}

bool TZKTObjectStorage::Load() {
  // Cleared first, so a Load that fails leaves Skipped empty.
  skipped_.clear();
  if (file_name_.empty()) {
    Fail(u"No file name to load from");
    return false;
  }
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = vcl::ReadWholeFile(vcl::StringToUtf8(file_name_));
  } catch (const vcl::Exception& error) {
    Fail(u"Cannot read " + file_name_ + u": " + error.Message());
    return false;
  }
  // An empty result counts as a missing file, while a thrown error counts as an unreadable one.
  if (!bytes) {
    Fail(u"There is no file " + file_name_);
    return false;
  }
  try {
    LoadFromBytes(*bytes);
  } catch (const vcl::Exception& error) {
    Fail(file_name_ + u" holds no stored objects: " + error.Message());
    return false;
  }
  return true;
}

}  // namespace zkt
