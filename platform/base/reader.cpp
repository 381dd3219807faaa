/*
 * Turns a parsed form tree (form_) into live components, either into a root the caller already has
 * or into a new root of the stored class. ReadInto walks the tree: ReadChild reuses a component
 * the root already owns under the stored name or creates one, and ReadProperty sets each value
 * through the class's published TPropInfo. References are queued as fixups and resolved only after
 * the whole tree is read, and events are bound to methods the root publishes. Names with no
 * published property go through DefineProperties, whose read procs pull values from a stack of
 * cursors. On any failure the components made here are deleted; on success each loaded component
 * gets Loaded.
 */
#include "platform/base/reader.h"

#include <algorithm>

#include "platform/base/class_registry.h"
#include "platform/base/collection.h"
#include "platform/base/color_names.h"
#include "platform/base/module_registry.h"
#include "platform/base/stream.h"

namespace vcl {
namespace {

// A second instance of a form takes its stored name with "_1", "_2" … added, as its owner
// may already hold one of that name.
String UniqueRootName(const TComponent& root, const String& stored) {
  // A root without an owner has nothing to clash with and keeps the stored name.
  const TComponent* owner = root.Owner();
  if (owner == nullptr) return stored;
  String name = stored;
  // If the owner holds "Form1" and "Form1_1" as other components, this ends at "Form1_2". A
  // component found under the name that is root itself is no clash.
  for (int n = 1; owner->FindComponent(name) != nullptr && owner->FindComponent(name) != &root;
       ++n) {
    name = stored + u"_" + IntToStr(n);
  }
  return name;
}

}  // namespace

// ---- TReader: reading a tree

void TReader::Fail(const String& what) const {
  // Every failure goes through here, so each read error names the form line last recorded in
  // line_, or no line while it is still 0.
  if (line_ > 0) throw EReadError(u"Form, line " + IntToStr(line_) + u": " + what);
  throw EReadError(u"Form: " + what);
}

void TReader::ReadRootComponent(TComponent* root) {
  root_ = root;
  // An existing root is renamed only when it has no name yet.
  ReadInto(root, false);
}

TComponent* TReader::ReadNewRootComponent(TComponent* owner) {
  // Set before the class checks so that their failures cite the form's own line.
  line_ = form_->Line;
  const TClassInfo* cls = GetClass(form_->ClassName);
  if (cls == nullptr) Fail(u"class " + form_->ClassName + u" not found");
  if (!cls->InheritsFrom(TComponent::StaticClassInfo()) || !cls->CanCreate()) {
    Fail(u"class " + form_->ClassName + u" cannot be made as a component");
  }
  auto* root = dynamic_cast<TComponent*>(cls->Create(owner));
  // Set before reading, as ReadChild owns new children by root_ and events bind to its methods.
  root_ = root;
  ReadInto(root, true);
  return root;
}

void TReader::ReadInto(TComponent* root, bool root_is_new) {
  try {
    line_ = form_->Line;
    bool class_fits = false;
    // The form fits when its class name matches, by SameText, the root's class or any of its
    // ancestors, so an ancestor's form may be read into a descendant.
    for (const TClassInfo* c = &root->ClassInfo(); c != nullptr; c = c->Parent()) {
      class_fits = class_fits || SameText(c->Name(), form_->ClassName);
    }
    if (!class_fits) Fail(u"the form is for " + form_->ClassName + u", not " + root->ClassName());
    root->BeginLoading();
    // Listed at once so that Cleanup can abort the loading and, on success, Loaded is called. Root
    // comes first, then the children in the order they are read.
    loading_.push_back(root);
    try {
      if (!form_->Name.empty() && (root_is_new || root->Name().empty())) {
        root->SetName(UniqueRootName(*root, form_->Name));
      }
    } catch (const Exception& e) {
      // Turns a naming failure into an EReadError that carries the line.
      Fail(e.Message());
    }
    ReadProperties(*root, form_->Properties);
    for (const TFormObject& child : form_->Children) ReadChild(child, root);
    // Runs after all children exist, so a reference may name a component stored later in the form.
    ResolveFixups();
  } catch (...) {
    Cleanup(root, root_is_new);
    throw;
  }
  // Reached only when nothing threw; no component hears Loaded after a failed read.
  for (TComponent* component : loading_) component->Loaded();
  RegisterModule(root);
}

void TReader::Cleanup(TComponent* root, bool root_is_new) {
  // Newest first, so components made later go before those made earlier.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
  if (root_is_new) {
    // A new root is deleted whole, so no component in it is given AbortLoading.
    delete root;
    return;
  }
  for (TComponent* component : loading_) {
    // Components made by this read are already deleted; only the root and reused components are
    // told to abort.
    if (std::find(created_.begin(), created_.end(), component) == created_.end()) {
      component->AbortLoading();
    }
  }
}

void TReader::ReadChild(const TFormObject& node, TComponent* parent) {
  line_ = node.Line;
  TComponent* component = nullptr;
  try {
    if (!node.Name.empty()) {
      // A component the root already owns, for instance one made by its constructor, is filled in
      // rather than created again.
      TComponent* existing = root_->FindComponent(node.Name);
      if (existing != nullptr) {
        // Already in loading_ means an earlier node of the form used this name.
        if (std::find(loading_.begin(), loading_.end(), existing) != loading_.end()) {
          Fail(u"a component named " + node.Name + u" is stored twice");
        }
        if (!SameText(existing->ClassName(), node.ClassName)) {
          Fail(u"a component named " + node.Name + u" already exists as a " +
               existing->ClassName());
        }
        component = existing;
      }
    }
    if (component == nullptr) {
      const TClassInfo* cls = GetClass(node.ClassName);
      if (cls == nullptr) Fail(u"class " + node.ClassName + u" not found");
      if (!cls->InheritsFrom(TComponent::StaticClassInfo()) || !cls->CanCreate()) {
        Fail(u"class " + node.ClassName + u" cannot be made as a component");
      }
      // Owned by root_ whatever its parent node; listed in created_ before naming, so a failing
      // SetName still gets it deleted.
      component = dynamic_cast<TComponent*>(cls->Create(root_));
      created_.push_back(component);
      component->SetName(node.Name);
    }
    component->BeginLoading();
    loading_.push_back(component);
    component->SetParentComponent(parent);
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& e) {
    Fail(e.Message());
  }
  // Outside the try because properties and children wrap their own errors.
  ReadProperties(*component, node.Properties);
  for (const TFormObject& child : node.Children) ReadChild(child, component);
}

void TReader::ReadProperties(TObject& instance, const std::vector<TFormProperty>& properties) {
  for (const TFormProperty& property : properties) ReadProperty(instance, property);
}

void TReader::ReadProperty(TObject& instance, const TFormProperty& property) {
  // A property with no line of its own keeps the line of what came before.
  if (property.Line > 0) line_ = property.Line;
  try {
    // "Font.Style": each name before a dot holds the object the rest is read into.
    StringView rest = property.Name;
    TObject* target = &instance;
    for (size_t dot = rest.find(u'.'); dot != StringView::npos; dot = rest.find(u'.')) {
      const StringView part = rest.substr(0, dot);
      const TPropInfo* info = FindProperty(target->ClassInfo(), part);
      if (info == nullptr || info->Kind != TPropKind::Object) {
        Fail(u"property " + String(part) + u" of " + target->ClassName() +
             u" does not hold an object");
      }
      // For "Font.Style" this takes the Font object of instance, and Style is then looked up on
      // that object's class.
      target = info->GetObject(*target);
      if (target == nullptr) Fail(u"property " + String(part) + u" holds no object");
      rest = rest.substr(dot + 1);
    }
    if (const TPropInfo* info = FindProperty(target->ClassInfo(), rest)) {
      SetPropertyValue(*target, *info, property.Value);
    } else {
      // A name with no published property may still be one the object defines itself; if not, this
      // fails.
      ReadCustomProperty(*target, rest, property.Value);
    }
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& e) {
    Fail(u"error reading " + property.Name + u": " + e.Message());
  }
}

int64_t TReader::OrdinalOf(const TPropInfo& info, const TFormValue& value) const {
  auto expect = [&](TValueKind kind) {
    if (value.Kind != kind) Fail(u"invalid value for property " + info.Name);
  };
  switch (info.Kind) {
    case TPropKind::Integer: {
      expect(TValueKind::Integer);
      int64_t v = value.Integer;
      // For a property whose range is exactly that of a 32-bit signed integer, a hex value is read
      // as its 32-bit pattern: 0xFFFFFFFF (4294967295) becomes -1 and passes the range check.
      if (value.Hex && info.Min < 0 && info.Max == INT32_MAX)
        v = static_cast<int32_t>(static_cast<uint32_t>(v));
      if (v < info.Min || v > info.Max)
        Fail(u"value " + IntToStr(v) + u" out of range for property " + info.Name);
      return v;
    }
    case TPropKind::Boolean:
      expect(TValueKind::Boolean);
      return value.Boolean ? 1 : 0;
    case TPropKind::Enumeration: {
      expect(TValueKind::Ident);
      const auto v = info.Enum->ValueOf(value.Text);
      if (!v) Fail(u"'" + value.Text + u"' is not a value of " + info.Enum->TypeName());
      return *v;
    }
    case TPropKind::Set: {
      expect(TValueKind::Set);
      uint64_t bits = 0;
      for (const String& member : value.Members) {
        const auto v = info.Enum->ValueOf(member);
        // Only ordinals 0 to 63 fit the 64-bit mask. Members with ordinals 0 and 2 give bits 5.
        if (!v || *v < 0 || *v > 63)
          Fail(u"'" + member + u"' is not a member of " + info.Enum->TypeName());
        bits |= uint64_t{1} << *v;
      }
      return static_cast<int64_t>(bits);
    }
    case TPropKind::Color: {
      TColor color = 0;
      if (value.Kind == TValueKind::Ident) {
        if (!IdentToColor(value.Text, color)) Fail(u"'" + value.Text + u"' is not a colour");
        return color;
      }
      expect(TValueKind::Integer);
      // Signed and unsigned 32-bit spellings are both allowed: -1 and 4294967295 give the same
      // 32-bit pattern.
      if (value.Integer < INT32_MIN || value.Integer > UINT32_MAX)
        Fail(u"colour value out of range");
      return static_cast<TColor>(static_cast<uint32_t>(value.Integer));
    }
    default:
      // Fail throws, so nothing falls off the end of the function.
      Fail(u"invalid value for property " + info.Name);
  }
}

void TReader::SetPropertyValue(TObject& instance, const TPropInfo& info, const TFormValue& value) {
  switch (info.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Color:
      info.SetOrdinal(instance, OrdinalOf(info, value));
      return;
    case TPropKind::Float:
      // An integer value is accepted for a float property.
      if (value.Kind == TValueKind::Float) {
        info.SetFloat(instance, value.Float);
      } else if (value.Kind == TValueKind::Integer) {
        info.SetFloat(instance, static_cast<double>(value.Integer));
      } else {
        Fail(u"invalid value for property " + info.Name);
      }
      return;
    case TPropKind::String:
      if (value.Kind != TValueKind::String) Fail(u"invalid value for property " + info.Name);
      info.SetString(instance, value.Text);
      return;
    case TPropKind::Object:
      // Only collections are stored as a value; a plain object's properties come in as dotted
      // names.
      if (value.Kind != TValueKind::Collection) {
        Fail(u"property " + info.Name + u" holds an object; store its properties as " + info.Name +
             u".Name");
      }
      ReadCollection(*info.GetObject(instance), value);
      return;
    case TPropKind::Reference:
      if (value.Kind == TValueKind::Nil) {
        info.SetReference(instance, nullptr);
      } else if (value.Kind == TValueKind::Ident) {
        // Kept with the current line so an unresolved name is reported where it was written.
        fixups_.push_back({&instance, &info, value.Text, line_});
      } else {
        Fail(u"invalid value for property " + info.Name);
      }
      return;
    case TPropKind::Event: {
      auto* component = dynamic_cast<TComponent*>(&instance);
      if (value.Kind == TValueKind::Nil) {
        // Nil clears both the handler and the method name the component records.
        info.SetEvent(instance, std::any());
        if (component != nullptr) component->SetEventMethodName(info.Name, u"");
        return;
      }
      if (value.Kind != TValueKind::Ident) Fail(u"invalid value for property " + info.Name);
      // Methods are looked up on the root's class and its ancestors, not on the component that
      // owns the event.
      const TMethodInfo* method = FindMethod(root_->ClassInfo(), value.Text);
      if (method == nullptr) Fail(u"method " + value.Text + u" not found in " + root_->ClassName());
      // The handler types must match exactly; there is no conversion between event signatures.
      if (method->EventType != info.EventType) {
        Fail(u"method " + value.Text + u" does not fit event " + info.Name);
      }
      info.SetEvent(instance, method->Bind(*root_));
      if (component != nullptr) component->SetEventMethodName(info.Name, method->Name);
      return;
    }
  }
}

void TReader::ReadCollection(TObject& object, const TFormValue& value) {
  auto* collection = dynamic_cast<TCollection*>(&object);
  if (collection == nullptr) Fail(u"a collection value for an object that is not a collection");
  // Pending references may point into items made here, so a collection is read once.
  if (std::find(collections_read_.begin(), collections_read_.end(), collection) !=
      collections_read_.end()) {
    Fail(u"a collection is stored twice");
  }
  collections_read_.push_back(collection);
  // EndUpdate is paired with BeginUpdate on both paths, including when an item fails.
  collection->BeginUpdate();
  try {
    // Items already in the collection are dropped, so the stored list replaces them rather than
    // adding to them.
    collection->Clear();
    for (const TFormItem& item : value.Entries) {
      if (item.Line > 0) line_ = item.Line;
      ReadProperties(*collection->Add(), item.Properties);
    }
  } catch (...) {
    collection->EndUpdate();
    throw;
  }
  collection->EndUpdate();
}

void TReader::ReadCustomProperty(TObject& instance, StringView name, const TFormValue& value) {
  auto* persistent = dynamic_cast<TPersistent*>(&instance);
  if (persistent != nullptr) {
    // DefineProperties calls back DefineProperty or DefineBinaryProperty for each name it knows.
    // Only the one matching custom_name_ acts and sets custom_found_.
    custom_name_ = name;
    custom_value_ = &value;
    custom_found_ = false;
    persistent->DefineProperties(*this);
    // Cleared so that DefineProperty calls made outside this lookup do nothing.
    custom_value_ = nullptr;
  }
  if (persistent == nullptr || !custom_found_) {
    Fail(u"property " + String(name) + u" does not exist in " + instance.ClassName());
  }
}

TComponent* TReader::FindReference(StringView name) const {
  const size_t dot = name.find(u'.');
  if (dot != StringView::npos) {
    const StringView module_name = name.substr(0, dot);
    // "Main.Button1" looks in the root when the root is named Main, and otherwise in a module of
    // that name.
    TComponent* module = SameText(module_name, root_->Name()) ? root_ : FindModule(module_name);
    return module == nullptr ? nullptr : module->FindComponent(name.substr(dot + 1));
  }
  // Unqualified names try the root's own components first, then the root itself, then a module; a
  // component wins over a module of the same name.
  if (TComponent* own = root_->FindComponent(name)) return own;
  if (SameText(name, root_->Name())) return root_;
  return FindModule(name);
}

void TReader::ResolveFixups() {
  for (const Fixup& fixup : fixups_) {
    line_ = fixup.Line;
    TComponent* target = FindReference(fixup.Target);
    if (target == nullptr) Fail(u"unresolved reference to " + fixup.Target);
    // The target must belong to the class the property declares, or to one derived from it.
    if (!target->ClassInfo().InheritsFrom(*fixup.Info->ReferenceClass)) {
      Fail(fixup.Target + u" is not a " + fixup.Info->ReferenceClass->Name());
    }
    try {
      fixup.Info->SetReference(*fixup.Instance, target);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(u"error setting " + fixup.Info->Name + u": " + e.Message());
    }
  }
}

// ---- TReader: custom property values

void TReader::DefineProperty(StringView name, const TReaderProc& read, const TWriterProc&, bool) {
  // Acts only during a lookup, only for the first definition of the sought name.
  if (custom_value_ == nullptr || custom_found_ || !SameText(name, custom_name_)) return;
  custom_found_ = true;
  // A name defined without a read proc counts as found, and its value is skipped.
  if (!read) return;
  // The stored value is the single item of the base cursor: count 1, index 0.
  cursors_.assign(1, Cursor{custom_value_, 1, 0});
  read(*this);
  // Complete means every list read was ended and the one value taken. A read proc that reads
  // nothing leaves the index at 0 and fails.
  const bool complete = cursors_.size() == 1 && cursors_[0].Index == 1;
  cursors_.clear();
  if (!complete) Fail(u"property " + String(name) + u" holds more or other values than expected");
}

void TReader::DefineBinaryProperty(StringView name, const TStreamProc& read, const TStreamProc&,
                                   bool) {
  if (custom_value_ == nullptr || custom_found_ || !SameText(name, custom_name_)) return;
  custom_found_ = true;
  if (!read) return;
  // Binary data is read only from a binary value; the read proc sees a memory stream over its
  // bytes.
  if (custom_value_->Kind != TValueKind::Binary)
    Fail(u"property " + String(name) + u" holds no binary data");
  TMemoryStream stream(custom_value_->Bytes);
  read(stream);
}

const TFormValue& TReader::Take(TValueKind kind) {
  if (cursors_.empty()) Fail(u"no value to read here");
  Cursor& cursor = cursors_.back();
  // Read procs take values in order from the innermost open list, or from the base cursor when no
  // list is open.
  if (cursor.Index >= cursor.Count) Fail(u"a value is missing");
  const TFormValue& value = cursor.Values[cursor.Index];
  if (value.Kind != kind) Fail(u"a value of another kind expected");
  ++cursor.Index;
  return value;
}

TValueKind TReader::NextValue() const {
  if (cursors_.empty() || cursors_.back().Index >= cursors_.back().Count)
    Fail(u"no value to read here");
  return cursors_.back().Values[cursors_.back().Index].Kind;
}

int64_t TReader::ReadInteger() {
  return Take(TValueKind::Integer).Integer;
}

double TReader::ReadFloat() {
  // Peeks without advancing, so an integer can be read as a float.
  if (NextValue() == TValueKind::Integer) return static_cast<double>(ReadInteger());
  return Take(TValueKind::Float).Float;
}

String TReader::ReadString() {
  return Take(TValueKind::String).Text;
}
String TReader::ReadIdent() {
  return Take(TValueKind::Ident).Text;
}
bool TReader::ReadBoolean() {
  return Take(TValueKind::Boolean).Boolean;
}
std::vector<uint8_t> TReader::ReadBinary() {
  return Take(TValueKind::Binary).Bytes;
}

void TReader::ReadListBegin() {
  const TFormValue& list = Take(TValueKind::List);
  // Values are then taken from the list's items until ReadListEnd.
  cursors_.push_back(Cursor{list.Items.data(), list.Items.size(), 0});
}

bool TReader::EndOfList() const {
  // Also true when no cursor is open, so a loop on it stops at once.
  return cursors_.empty() || cursors_.back().Index >= cursors_.back().Count;
}

void TReader::ReadListEnd() {
  // The base cursor is never popped; at least one list must be open.
  if (cursors_.size() < 2) Fail(u"the end of a list that was not begun");
  if (!EndOfList()) Fail(u"a list holds more values than expected");
  cursors_.pop_back();
}

}  // namespace vcl
