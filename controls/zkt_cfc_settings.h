#pragma once
// The setting objects a face controller swaps in by state, and the named list that owns them.

#include <memory>
#include <vector>

#include "core/zkt_object.h"
#include "platform/base/color.h"
#include "platform/base/component.h"

namespace zkt {

enum TZKTCFCSettingObjectKind {
  cfcUnknown,
  cfcFont,
  cfcFont3D,
  cfcFontFX,
  cfcFillObject,
  cfcBitmapEffect,
  cfcBevel,
  cfcColor,
  cfcCtlSettings,
  cfcStyle,
};

// A background colour for a state.
class TZKTColorObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTColorObject)
  explicit TZKTColorObject(TPersistent* owner = nullptr) : TZKTObject(owner) {}
  void Assign(const TPersistent* source) override;
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Store(color_, value); }

 private:
  vcl::TColor color_ = vcl::clBtnFace;
};

// Transparency and theming of the control's border for a state.
class TZKTCtlSettings : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCtlSettings)
  explicit TZKTCtlSettings(TPersistent* owner = nullptr) : TZKTObject(owner) {}
  void Assign(const TPersistent* source) override;
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Store(transparent_, value); }
  bool CtlXP() const { return ctl_xp_; }
  void SetCtlXP(bool value) { Store(ctl_xp_, value); }

 private:
  bool transparent_ = false;
  bool ctl_xp_ = true;
};

// The style of the style manager that qualifies the controller's style in a state.
class TZKTStyleObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTStyleObject)
  explicit TZKTStyleObject(TPersistent* owner = nullptr) : TZKTObject(owner) {}
  void Assign(const TPersistent* source) override;
  const String& StyleName() const { return style_name_; }
  void SetStyleName(const String& value) { Store(style_name_, value); }

 private:
  String style_name_;
};

// The kind of a setting object; cfcUnknown for any other class.
TZKTCFCSettingObjectKind SettingObjectKind(const TPersistent* object);
// A new setting object of one of the nine setting classes; nullptr for any other name.
std::unique_ptr<TPersistent> CreateSettingObject(vcl::StringView className);

// Named setting objects, in the order they were added; the list owns them.
class TZKTCFCSettingObjects : public vcl::TComponent {
  VCL_DECLARE_CLASS(TZKTCFCSettingObjects)
  explicit TZKTCFCSettingObjects(vcl::TComponent* owner);
  ~TZKTCFCSettingObjects() override;

  int Count() const { return static_cast<int>(entries_.size()); }
  const String& Names(int index) const { return entries_.at(static_cast<size_t>(index)).name; }
  TPersistent* Objects(int index) const {
    return entries_.at(static_cast<size_t>(index)).object.get();
  }
  int IndexOf(vcl::StringView name) const;
  TPersistent* Find(vcl::StringView name) const;
  // Adds object under name; an empty name becomes the class name plus the first unused
  // number counted from 0. Raises EListError for a name already there or a class that is no
  // setting class. Answers the name used.
  String Add(const String& name, std::unique_ptr<TPersistent> object);
  void Remove(vcl::StringView name);
  void Clear();

  // Fired after an object was added, removed or changed.
  TNotifyEvent OnChange;

 private:
  struct Entry {
    String name;
    std::unique_ptr<TPersistent> object;
  };
  void Changed();

  std::vector<Entry> entries_;
};

}  // namespace zkt
