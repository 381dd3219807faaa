#pragma once
// The root of every class of the platform and the pack, with run-time class information.

#include <atomic>
#include <functional>
#include <type_traits>

#include "platform/base/ustring.h"

namespace vcl {

class TObject;
class TFiler;
class TComponent;
class TCollection;
struct TPublishedIndex;

// Static description of a class: its name, its parent and, for classes that can be made by
// name, how to make one. One instance per class.
class TClassInfo {
 public:
  // Makes an instance for owner (a component's owner, a collection item's collection).
  using Creator = TObject* (*)(TObject* owner);

  TClassInfo(String name, const TClassInfo* parent, Creator creator = nullptr)
      : name_(std::move(name)), parent_(parent), creator_(creator) {}
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const String& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& ancestor) const;
  bool CanCreate() const { return creator_ != nullptr; }
  // Raises EClassNotFound when the class cannot be made by name (abstract, or no constructor
  // taking an owner component, a collection or nothing).
  TObject* Create(TObject* owner) const;

  // Where the published-property registry keeps this class's lookup table once built, so a
  // lookup takes no lock.
  std::atomic<const TPublishedIndex*>& PublishedIndexSlot() const { return published_index_; }

 private:
  String name_;
  const TClassInfo* parent_;
  Creator creator_;
  mutable std::atomic<const TPublishedIndex*> published_index_{nullptr};
};

namespace detail {
// Defined with the component and collection classes; raise EInvalidCast for a wrong owner.
TComponent* OwnerAsComponent(TObject* owner);
TCollection* OwnerAsCollection(TObject* owner);

// A class is made by name through its constructor taking an owner component, else one taking
// a collection, else its default constructor. (A constructor taking any pointer, such as one
// taking a bool, does not count as taking an owner.)
template <typename Class, typename Owner>
constexpr bool kOwnedBy =
    std::is_constructible_v<Class, Owner*> && !std::is_constructible_v<Class, void*>;

template <typename Class>
constexpr TClassInfo::Creator CreatorOf() {
  if constexpr (std::is_abstract_v<Class>) {
    return nullptr;
  } else if constexpr (kOwnedBy<Class, TComponent>) {
    return [](TObject* owner) -> TObject* { return new Class(OwnerAsComponent(owner)); };
  } else if constexpr (kOwnedBy<Class, TCollection>) {
    return [](TObject* owner) -> TObject* { return new Class(OwnerAsCollection(owner)); };
  } else if constexpr (std::is_default_constructible_v<Class>) {
    return [](TObject*) -> TObject* { return new Class(); };
  } else {
    return nullptr;
  }
}
}  // namespace detail

// Declares the class information of a class; the matching VCL_IMPLEMENT_CLASS goes in
// its source file. Leaves the class body in public access.
#define VCL_DECLARE_CLASS(Class)                        \
 public:                                                \
  static const ::vcl::TClassInfo& StaticClassInfo();    \
  const ::vcl::TClassInfo& ClassInfo() const override { \
    return StaticClassInfo();                           \
  }

#define VCL_IMPLEMENT_CLASS(Class, Parent)                                                        \
  const ::vcl::TClassInfo& Class::StaticClassInfo() {                                             \
    static const ::vcl::TClassInfo info(::vcl::AsciiToString(#Class), &Parent::StaticClassInfo(), \
                                        ::vcl::detail::CreatorOf<Class>());                       \
    return info;                                                                                  \
  }

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
  const String& ClassName() const { return ClassInfo().Name(); }
  bool InheritsFrom(const TClassInfo& ancestor) const { return ClassInfo().InheritsFrom(ancestor); }
  template <typename T>
  bool Is() const {
    return InheritsFrom(T::StaticClassInfo());
  }
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// An object that can copy another of a compatible class and take part in streaming.
class TPersistent : public TObject {
  VCL_DECLARE_CLASS(TPersistent)

  // Copies source into this object; raises EConvertError when neither side knows how.
  virtual void Assign(const TPersistent* source);
  // The object that owns this one in the streaming tree, or nullptr.
  virtual TPersistent* GetOwner() const { return nullptr; }
  // Hook for binary and custom stream properties (list data, region data, obsolete names).
  virtual void DefineProperties(TFiler& filer);

 protected:
  virtual void AssignTo(TPersistent* dest) const;
};

}  // namespace vcl
