/*
 * Builds a TFormObject tree from a root component. Each component contributes its class name, its
 * name, the published properties that differ from their defaults, the custom properties from
 * DefineProperties and then its stored children, recursively. WriteProperty turns each property
 * into a TFormValue according to its kind; nested persistent objects are flattened into dotted
 * names, and collections become item lists. Custom properties arrive through DefineProperty and
 * DefineBinaryProperty, whose callbacks call the Write* methods. Put gathers those values in
 * finished_ or in the innermost open list, and custom_out_ and custom_prefix_ say where the
 * finished value is stored.
 */
#include "platform/base/writer.h"

#include <cmath>
#include <functional>

#include "platform/base/collection.h"
#include "platform/base/color_names.h"
#include "platform/base/module_registry.h"
#include "platform/base/stream.h"

namespace vcl {
namespace {

// The components stored inside component. A transient one (a window made at run time, such as
// a docked control's float window) is not stored itself; what it holds is stored in its place.
void ForEachStoredChild(const TComponent& component, TComponent* root,
                        const std::function<void(TComponent*)>& proc) {
  component.GetChildren(
      [&](TComponent* child) {
        if (child->ComponentStyle().Contains(csTransient))
          ForEachStoredChild(*child, root, proc);
        else
          proc(child);
      },
      root);
}

}  // namespace

TFormObject TWriter::WriteRootComponent() {
  return WriteComponent(root_, 0);
}

TFormObject TWriter::WriteComponent(TComponent* component, int depth) {
  // Depth is 0 at the root, so a chain more than kMaxFormNesting levels deep raises EWriteError
  // instead of recursing further.
  if (depth > kMaxFormNesting) throw EWriteError(u"Components are nested too deeply to be stored");
  TFormObject object;
  object.ClassName = component->ClassName();
  object.Name = component->Name();
  WriteProperties(*component, u"", object.Properties);
  // Children come after the component's own properties, in the order GetChildren reports them,
  // each written one level deeper.
  ForEachStoredChild(*component, root_, [&](TComponent* child) {
    object.Children.push_back(WriteComponent(child, depth + 1));
  });
  return object;
}

void TWriter::WriteProperties(const TObject& instance, const String& prefix,
                              std::vector<TFormProperty>& out) {
  // Published properties come first and custom ones after, so both land in out in that order.
  for (const TPropInfo* info : PublishedProperties(instance.ClassInfo())) {
    WriteProperty(instance, *info, prefix, out);
  }
  if (const auto* persistent = dynamic_cast<const TPersistent*>(&instance)) {
    // Saving and restoring scopes the custom targets to this call. After the outermost call
    // custom_out_ is null again, so a DefineProperty call made outside writing stores nothing and
    // never touches a vector that no longer exists.
    const String saved_prefix = custom_prefix_;
    std::vector<TFormProperty>* saved_out = custom_out_;
    custom_prefix_ = prefix;
    custom_out_ = &out;
    // DefineProperties is non-const, hence the cast. It calls DefineProperty or
    // DefineBinaryProperty back on this writer for each custom property.
    const_cast<TPersistent*>(persistent)->DefineProperties(*this);
    custom_prefix_ = saved_prefix;
    custom_out_ = saved_out;
  }
}

void TWriter::WriteProperty(const TObject& instance, const TPropInfo& info, const String& prefix,
                            std::vector<TFormProperty>& out) {
  // A Stored predicate that returns false drops the property, whether or not it has a default.
  if (info.Stored && !info.Stored(instance)) return;
  const String name = prefix + info.Name;
  // Every value is stored under the prefixed name, such as Font.Size for Size inside a nested Font
  // object.
  auto put = [&](TFormValue value) { out.push_back({name, std::move(value), 0}); };
  switch (info.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Color: {
      const int64_t v = info.GetOrdinal(instance);
      // All ordinal kinds share one default test on the raw integer, made before the value is
      // converted.
      if (info.HasDefault && v == info.DefaultOrdinal) return;
      if (info.Kind == TPropKind::Integer) {
        put(TFormValue::OfInteger(v));
      } else if (info.Kind == TPropKind::Boolean) {
        put(TFormValue::OfBoolean(v != 0));
      } else if (info.Kind == TPropKind::Enumeration) {
        // An enumeration value without a name cannot be written as an identifier, so it raises
        // EWriteError.
        const String* ident = info.Enum->NameOf(v);
        if (ident == nullptr)
          throw EWriteError(u"Value " + IntToStr(v) + u" of " + name + u" has no identifier");
        put(TFormValue::OfIdent(*ident));
      } else if (info.Kind == TPropKind::Set) {
        TFormValue set = TFormValue::OfKind(TValueKind::Set);
        // Each member whose value is a bit index from 0 to 63 that is set in v is listed by name.
        // With v = 5, the members valued 0 and 2 are listed; members outside 0-63 are never
        // written.
        for (const TEnumInfo::Member& member : info.Enum->Members()) {
          if (member.Value >= 0 && member.Value < 64 &&
              (static_cast<uint64_t>(v) >> member.Value & 1) != 0) {
            set.Members.push_back(member.Name);
          }
        }
        put(std::move(set));
      } else {
        // A colour with a name is written as that identifier; otherwise it is written as its
        // 32-bit value, flagged as hex.
        String ident;
        put(ColorToIdent(static_cast<TColor>(v), ident)
                ? TFormValue::OfIdent(ident)
                : TFormValue::OfInteger(static_cast<uint32_t>(v), true));
      }
      return;
    }
    case TPropKind::Float: {
      const double v = info.GetFloat(instance);
      // The finiteness check comes before the default test, so NaN or an infinity raises
      // EWriteError even when a default exists.
      if (!std::isfinite(v)) throw EWriteError(u"Property " + name + u" holds no finite number");
      if (info.HasDefault && v == info.DefaultFloat) return;
      put(TFormValue::OfFloat(v));
      return;
    }
    case TPropKind::String: {
      String v = info.GetString(instance);
      if (info.HasDefault && v == info.DefaultString) return;
      put(TFormValue::OfString(std::move(v)));
      return;
    }
    case TPropKind::Object: {
      const TPersistent* nested = info.GetObject(instance);
      // A null object and an empty collection write nothing.
      if (nested == nullptr) return;
      if (const auto* collection = dynamic_cast<const TCollection*>(nested)) {
        if (collection->Count() == 0) return;
        TFormValue value = TFormValue::OfKind(TValueKind::Collection);
        WriteCollectionItems(*collection, value);
        put(std::move(value));
      } else {
        // Any other persistent object is flattened into the same list, with its name and a dot as
        // prefix; the recursion does the same for deeper objects.
        WriteProperties(*nested, name + u".", out);
      }
      return;
    }
    case TPropKind::Reference: {
      const TComponent* target = info.GetReference(instance);
      if (target == nullptr) return;
      // A target that ReferenceName cannot name is skipped without error.
      const String reference = ReferenceName(target);
      if (!reference.empty()) put(TFormValue::OfIdent(reference));
      return;
    }
    case TPropKind::Event: {
      const auto* component = dynamic_cast<const TComponent*>(&instance);
      // Events are written only for components with a handler assigned, and by the method name the
      // component reports.
      if (component == nullptr || !info.EventAssigned(instance)) return;
      const String method = component->EventMethodName(info.Name);
      if (!method.empty()) put(TFormValue::OfIdent(method));
      return;
    }
  }
}

void TWriter::WriteCollectionItems(const TObject& object, TFormValue& value) {
  // The reference cast throws std::bad_cast for anything other than a TCollection; WriteProperty
  // passes only collections.
  const auto& collection = dynamic_cast<const TCollection&>(object);
  for (int i = 0; i < collection.Count(); ++i) {
    TFormItem item;
    // Item properties take no prefix, because each item has its own property list.
    WriteProperties(*collection.Items(i), u"", item.Properties);
    value.Entries.push_back(std::move(item));
  }
}

// Gives the root its own name, a component owned by the root its name, one owned by a registered
// module Module.Name, and a registered module its name. Anything else, including any unnamed
// component other than the root, gives an empty string.
String TWriter::ReferenceName(const TComponent* target) const {
  if (target == root_) return root_->Name();
  const TComponent* owner = target->Owner();
  if (target->Name().empty()) return {};
  if (owner == root_) return target->Name();
  // The owner must be the very object FindModule returns for its name; sharing the name is not
  // enough.
  if (owner != nullptr && !owner->Name().empty() && FindModule(owner->Name()) == owner) {
    return owner->Name() + u"." + target->Name();
  }
  if (FindModule(target->Name()) == target) return target->Name();
  return {};
}

void TWriter::DefineProperty(StringView name, const TReaderProc&, const TWriterProc& write,
                             bool has_data) {
  // Nothing is stored when there is no data, no write callback, or no WriteProperties call in
  // progress.
  if (!has_data || !write || custom_out_ == nullptr) return;
  // Reset for each property, so the callback starts with no open list and no finished value.
  lists_.clear();
  finished_.clear();
  write(*this);
  // The callback must close every list it opens and leave exactly one top-level value.
  // WriteListBegin, WriteInteger(1), WriteInteger(2), WriteListEnd gives one list, while two bare
  // WriteInteger calls raise EWriteError.
  if (!lists_.empty() || finished_.size() != 1) {
    throw EWriteError(u"Property " + String(name) + u" must store exactly one value");
  }
  custom_out_->push_back({custom_prefix_ + String(name), std::move(finished_.front()), 0});
  finished_.clear();
}

void TWriter::DefineBinaryProperty(StringView name, const TStreamProc&, const TStreamProc& write,
                                   bool has_data) {
  // Same conditions as DefineProperty. Here the callback writes raw bytes into a memory stream,
  // and the stream is stored whole as one binary value.
  if (!has_data || !write || custom_out_ == nullptr) return;
  TBytesStream stream;
  write(stream);
  custom_out_->push_back({custom_prefix_ + String(name), TFormValue::OfBinary(stream.Bytes()), 0});
}

void TWriter::Put(TFormValue value) {
  // With no list open, the value is top-level; otherwise it becomes an item of the innermost open
  // list.
  if (lists_.empty()) {
    finished_.push_back(std::move(value));
  } else {
    lists_.back().Items.push_back(std::move(value));
  }
}

void TWriter::WriteInteger(int64_t value, bool hex) {
  Put(TFormValue::OfInteger(value, hex));
}

void TWriter::WriteFloat(double value) {
  // A non-finite value raises EWriteError instead of reaching the form.
  if (!std::isfinite(value)) throw EWriteError(u"A float value must be finite");
  Put(TFormValue::OfFloat(value));
}

void TWriter::WriteString(StringView value) {
  Put(TFormValue::OfString(String(value)));
}
void TWriter::WriteIdent(StringView value) {
  Put(TFormValue::OfIdent(String(value)));
}
void TWriter::WriteBoolean(bool value) {
  Put(TFormValue::OfBoolean(value));
}
void TWriter::WriteBinary(std::vector<uint8_t> bytes) {
  Put(TFormValue::OfBinary(std::move(bytes)));
}
void TWriter::WriteListBegin() {
  lists_.push_back(TFormValue::OfKind(TValueKind::List));
}

void TWriter::WriteListEnd() {
  // The closed list is Put like any other value, so it nests into the enclosing open list or
  // becomes the finished value.
  if (lists_.empty()) throw EWriteError(u"The end of a list that was not begun");
  TFormValue list = std::move(lists_.back());
  lists_.pop_back();
  Put(std::move(list));
}

}  // namespace vcl
