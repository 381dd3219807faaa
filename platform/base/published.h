#pragma once
// Published properties: per class, a table of the properties that form files store, with
// their kinds, accessors and defaults, and the methods a form offers to event properties.
//
// A class fills its table once, in its source file:
//
//   VCL_IMPLEMENT_CLASS(TZKTPanel, TZKTCustomControl)
//   VCL_PUBLISH(TZKTPanel, p) {
//     p.Int(u"BorderWidth", &TZKTPanel::BorderWidth, &TZKTPanel::SetBorderWidth).Default(0);
//     p.Enum(u"Align", &TZKTPanel::Align, &TZKTPanel::SetAlign).Default(alNone);
//     p.Color(u"Color", &TZKTPanel::Color, &TZKTPanel::SetColor).Default(clBtnFace);
//     p.Object(u"Bevel", &TZKTPanel::Bevel);
//     p.Reference(u"PopupMenu", &TZKTPanel::PopupMenu, &TZKTPanel::SetPopupMenu);
//     p.Event(u"OnClick", &TZKTPanel::OnClick);
//   }
//
// VCL_PUBLISH also registers the class by name. A form publishes the methods its event
// properties may name: p.Method(u"Button1Click", &TForm1::Button1Click).
//
// Defaults: a property with a Default is written only when its value differs. Without one,
// strings are written when not empty, references when set, events when bound, and every
// other kind always. Stored(predicate) can hold a property back entirely.

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/base/class_registry.h"
#include "platform/base/color.h"
#include "platform/base/component.h"
#include "platform/base/enum_info.h"
#include "platform/base/exceptions.h"
#include "platform/base/set.h"

namespace vcl {

enum class TPropKind {
  Integer,
  Boolean,
  Enumeration,
  Set,
  Float,
  String,
  Color,
  Object,
  Reference,
  Event
};

struct TPropInfo {
  String Name;
  TPropKind Kind = TPropKind::Integer;
  const TEnumInfo* Enum = nullptr;                    // Enumeration, Set
  const TClassInfo* ReferenceClass = nullptr;         // Reference: the class a target must have
  int64_t Min = std::numeric_limits<int64_t>::min();  // Integer: the setter's range
  int64_t Max = std::numeric_limits<int64_t>::max();
  std::type_index EventType = typeid(void);  // Event: the handler's std::function type

  bool HasDefault = false;
  int64_t DefaultOrdinal = 0;
  double DefaultFloat = 0;
  String DefaultString;
  std::function<bool(const TObject&)> Stored;  // empty: always stored

  // Integer, Boolean, Enumeration, Set (bits), Color
  std::function<int64_t(const TObject&)> GetOrdinal;
  std::function<void(TObject&, int64_t)> SetOrdinal;
  std::function<double(const TObject&)> GetFloat;
  std::function<void(TObject&, double)> SetFloat;
  std::function<String(const TObject&)> GetString;
  std::function<void(TObject&, const String&)> SetString;
  std::function<TPersistent*(const TObject&)> GetObject;
  std::function<TComponent*(const TObject&)> GetReference;
  std::function<void(TObject&, TComponent*)> SetReference;
  std::function<bool(const TObject&)> EventAssigned;
  // Takes a std::function of EventType in handler (empty: clears the event).
  std::function<void(TObject&, const std::any& handler)> SetEvent;
  // A handler of EventType, for SetEvent, that runs action whatever the event passes and
  // answers its result type's default: lets tools bind any event without knowing its type.
  std::function<std::any(std::function<void()> action)> MakeHandler;
};

// A method a form offers by name: Bind makes a handler of EventType calling it on root.
struct TMethodInfo {
  String Name;
  std::type_index EventType = typeid(void);
  std::function<std::any(TObject& root)> Bind;
};

// The properties and methods one class adds to its parent's.
struct TClassProperties {
  std::vector<std::unique_ptr<TPropInfo>> Properties;
  std::vector<TMethodInfo> Methods;
};

// Lookups walk from cls up through its ancestors; a class may publish a name again to change
// its default. Tables are built on first use.
const TPropInfo* FindProperty(const TClassInfo& cls, StringView name);
// Ancestors' properties first, each name once.
std::vector<const TPropInfo*> PublishedProperties(const TClassInfo& cls);
const TMethodInfo* FindMethod(const TClassInfo& cls, StringView name);
void RegisterPublisher(const TClassInfo& cls, std::function<void(TClassProperties&)> publish);

namespace detail {

template <typename T>
T& As(TObject& object) {
  auto* typed = dynamic_cast<T*>(&object);
  if (typed == nullptr) throw EInvalidCast(object.ClassName() + u" has no such property");
  return *typed;
}

template <typename T>
const T& As(const TObject& object) {
  return As<T>(const_cast<TObject&>(object));
}

template <typename T, typename Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;

template <typename V>
int64_t ToOrdinal(const V& value) {
  if constexpr (requires { value.Bits(); }) {
    return static_cast<int64_t>(value.Bits());
  } else {
    return static_cast<int64_t>(value);
  }
}

template <typename V>
struct SetTraits;
template <typename E>
struct SetTraits<Set<E>> {
  using Enum = E;
};

}  // namespace detail

// Chained options of one property: p.Int(…).Default(1).Stored(&T::IsWidthStored).
template <typename T, typename V>
class TPropOptions {
 public:
  explicit TPropOptions(TPropInfo& info) : info_(&info) {}

  TPropOptions& Default(const V& value) {
    info_->HasDefault = true;
    if constexpr (std::is_floating_point_v<V>) {
      info_->DefaultFloat = static_cast<double>(value);
    } else if constexpr (std::is_same_v<V, String>) {
      info_->DefaultString = value;
    } else {
      info_->DefaultOrdinal = detail::ToOrdinal(value);
    }
    return *this;
  }
  // Writes the property whatever its value.
  TPropOptions& NoDefault() {
    info_->HasDefault = false;
    info_->DefaultString.clear();
    return *this;
  }
  template <typename Pred>
  TPropOptions& Stored(Pred predicate) {
    info_->Stored = [predicate](const TObject& o) {
      return static_cast<bool>(std::invoke(predicate, detail::As<T>(o)));
    };
    return *this;
  }

 private:
  TPropInfo* info_;
};

template <typename T>
class TPublisher {
 public:
  explicit TPublisher(TClassProperties& table) : table_(&table) {}

  template <typename Get, typename Put>
  auto Int(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    static_assert(std::is_integral_v<V> && !std::is_same_v<V, bool>);
    TPropInfo& info = Ordinal(name, TPropKind::Integer, get, put);
    info.Min = static_cast<int64_t>(std::numeric_limits<V>::min());
    info.Max =
        std::numeric_limits<V>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
            ? std::numeric_limits<int64_t>::max()
            : static_cast<int64_t>(std::numeric_limits<V>::max());
    return TPropOptions<T, V>(info);
  }

  template <typename Get, typename Put>
  auto Bool(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    static_assert(std::is_same_v<V, bool>);
    return TPropOptions<T, V>(Ordinal(name, TPropKind::Boolean, get, put));
  }

  template <typename Get, typename Put>
  auto Enum(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    static_assert(std::is_enum_v<V>);
    TPropInfo& info = Ordinal(name, TPropKind::Enumeration, get, put);
    info.Enum = &EnumInfo<V>();
    return TPropOptions<T, V>(info);
  }

  template <typename Get, typename Put>
  auto SetOf(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    TPropInfo& info = Add(name, TPropKind::Set);
    info.Enum = &EnumInfo<typename detail::SetTraits<V>::Enum>();
    info.GetOrdinal = [get](const TObject& o) {
      return detail::ToOrdinal(std::invoke(get, detail::As<T>(o)));
    };
    info.SetOrdinal = [put](TObject& o, int64_t bits) {
      std::invoke(put, detail::As<T>(o), V::FromBits(static_cast<uint64_t>(bits)));
    };
    return TPropOptions<T, V>(info);
  }

  template <typename Get, typename Put>
  auto Color(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    static_assert(std::is_same_v<V, TColor>);
    return TPropOptions<T, V>(Ordinal(name, TPropKind::Color, get, put));
  }

  template <typename Get, typename Put>
  auto Float(StringView name, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    static_assert(std::is_floating_point_v<V>);
    TPropInfo& info = Add(name, TPropKind::Float);
    info.GetFloat = [get](const TObject& o) {
      return static_cast<double>(std::invoke(get, detail::As<T>(o)));
    };
    info.SetFloat = [put](TObject& o, double v) {
      if (std::fabs(v) > static_cast<double>(std::numeric_limits<V>::max())) {
        throw EConvertError(u"Float value out of range");
      }
      std::invoke(put, detail::As<T>(o), static_cast<V>(v));
    };
    return TPropOptions<T, V>(info);
  }

  template <typename Get, typename Put>
  auto Str(StringView name, Get get, Put put) {
    TPropInfo& info = Add(name, TPropKind::String);
    info.HasDefault = true;  // empty unless told otherwise
    info.GetString = [get](const TObject& o) { return String(std::invoke(get, detail::As<T>(o))); };
    info.SetString = [put](TObject& o, const String& v) { std::invoke(put, detail::As<T>(o), v); };
    return TPropOptions<T, String>(info);
  }

  // A property object owned by the instance (font, bevel, string list, collection): its own
  // properties are stored under "Name.".
  template <typename Get>
  auto Object(StringView name, Get get) {
    TPropInfo& info = Add(name, TPropKind::Object);
    info.GetObject = [get](const TObject& o) -> TPersistent* {
      return std::invoke(get, detail::As<T>(o));
    };
    return TPropOptions<T, TPersistent*>(info);
  }

  // A plain reference to a component, stored by name and resolved after reading.
  template <typename Get, typename Put>
  auto Reference(StringView name, Get get, Put put) {
    using Target = std::remove_pointer_t<detail::ValueOf<T, Get>>;
    TPropInfo& info = Add(name, TPropKind::Reference);
    info.ReferenceClass = &Target::StaticClassInfo();
    info.GetReference = [get](const TObject& o) -> TComponent* {
      return std::invoke(get, detail::As<T>(o));
    };
    info.SetReference = [put](TObject& o, TComponent* c) {
      std::invoke(put, detail::As<T>(o), static_cast<Target*>(c));
    };
    return TPropOptions<T, TComponent*>(info);
  }

  // An event held in a std::function member.
  template <typename E>
  void Event(StringView name, E T::*field) {
    Event(
        name, [field](const T& o) -> const E& { return o.*field; },
        [field](T& o, E handler) { o.*field = std::move(handler); });
  }

  // An event behind a getter and a setter.
  template <typename Get, typename Put>
  void Event(StringView name, Get get, Put put) {
    using E = detail::ValueOf<T, Get>;
    TPropInfo& info = Add(name, TPropKind::Event);
    info.EventType = typeid(E);
    info.EventAssigned = [get](const TObject& o) {
      return static_cast<bool>(std::invoke(get, detail::As<T>(o)));
    };
    info.SetEvent = [put](TObject& o, const std::any& handler) {
      std::invoke(put, detail::As<T>(o), handler.has_value() ? std::any_cast<E>(handler) : E());
    };
    info.MakeHandler = [](std::function<void()> action) -> std::any {
      return E([action = std::move(action)](auto&&...) -> typename E::result_type {
        action();
        if constexpr (!std::is_void_v<typename E::result_type>) return {};
      });
    };
  }

  // A method event properties of the form's components may name.
  template <typename R, typename... Args>
  void Method(StringView name, R (T::*method)(Args...)) {
    using E = std::function<R(Args...)>;
    table_->Methods.push_back(
        TMethodInfo{String(name), typeid(E), [method](TObject& root) -> std::any {
                      T* self = &detail::As<T>(root);
                      return E([self, method](Args... args) -> R {
                        return (self->*method)(std::forward<Args>(args)...);
                      });
                    }});
  }

 private:
  TPropInfo& Add(StringView name, TPropKind kind) {
    auto info = std::make_unique<TPropInfo>();
    info->Name = String(name);
    info->Kind = kind;
    table_->Properties.push_back(std::move(info));
    return *table_->Properties.back();
  }

  template <typename Get, typename Put>
  TPropInfo& Ordinal(StringView name, TPropKind kind, Get get, Put put) {
    using V = detail::ValueOf<T, Get>;
    TPropInfo& info = Add(name, kind);
    info.GetOrdinal = [get](const TObject& o) {
      return detail::ToOrdinal(std::invoke(get, detail::As<T>(o)));
    };
    info.SetOrdinal = [put](TObject& o, int64_t v) {
      std::invoke(put, detail::As<T>(o), static_cast<V>(v));
    };
    return info;
  }

  TClassProperties* table_;
};

template <typename T>
bool RegisterPublisher(void (*publish)(TPublisher<T>&)) {
  RegisterClass(T::StaticClassInfo());
  RegisterPublisher(T::StaticClassInfo(), [publish](TClassProperties& table) {
    TPublisher<T> publisher(table);
    publish(publisher);
  });
  return true;
}

// Defines the function that fills Class's table; the class must be named without qualification
// inside its namespace.
#define VCL_PUBLISH(Class, p)                               \
  static void VclPublish##Class(::vcl::TPublisher<Class>&); \
  [[maybe_unused]] static const bool kVclPublished##Class = \
      ::vcl::RegisterPublisher<Class>(&VclPublish##Class);  \
  static void VclPublish##Class([[maybe_unused]] ::vcl::TPublisher<Class>& p)

}  // namespace vcl
