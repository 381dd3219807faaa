#pragma once
// The root of every class of the platform and the pack, with run-time class information.

#include <functional>

#include "platform/base/ustring.h"

namespace vcl {

class TObject;
class TFiler;

// Static description of a class: its name and its parent. One instance per class.
class TClassInfo {
 public:
  TClassInfo(String name, const TClassInfo* parent) : name_(std::move(name)), parent_(parent) {}
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const String& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& ancestor) const;

 private:
  String name_;
  const TClassInfo* parent_;
};

// Declares the class information of a class; the matching VCL_IMPLEMENT_CLASS goes in
// its source file. Leaves the class body in public access.
#define VCL_DECLARE_CLASS(Class)                        \
 public:                                                \
  static const ::vcl::TClassInfo& StaticClassInfo();    \
  const ::vcl::TClassInfo& ClassInfo() const override { \
    return StaticClassInfo();                           \
  }

#define VCL_IMPLEMENT_CLASS(Class, Parent)                                                         \
  const ::vcl::TClassInfo& Class::StaticClassInfo() {                                              \
    static const ::vcl::TClassInfo info(::vcl::AsciiToString(#Class), &Parent::StaticClassInfo()); \
    return info;                                                                                   \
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
