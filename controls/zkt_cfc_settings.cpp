/*
 * Implements the three small setting classes and the table that maps each of the nine setting
 * class names to a kind and a factory. It also implements the owning list of named setting
 * objects. SettingObjectKind and CreateSettingObject both search that table by exact class name.
 * The list forwards the change notices of each TZKTObject it holds to its own OnChange, and
 * detaches those forwarders when it is destroyed.
 */
#include "controls/zkt_cfc_settings.h"

#include <algorithm>

#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTColorObject, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTCtlSettings, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTStyleObject, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTCFCSettingObjects, TComponent)

VCL_PUBLISH(TZKTColorObject, p) {
  p.Color(u"Color", &TZKTColorObject::Color, &TZKTColorObject::SetColor).Default(vcl::clBtnFace);
}

VCL_PUBLISH(TZKTCtlSettings, p) {
  p.Bool(u"Transparent", &TZKTCtlSettings::Transparent, &TZKTCtlSettings::SetTransparent)
      .Default(false);
  p.Bool(u"CtlXP", &TZKTCtlSettings::CtlXP, &TZKTCtlSettings::SetCtlXP).Default(true);
}

VCL_PUBLISH(TZKTStyleObject, p) {
  p.Str(u"StyleName", &TZKTStyleObject::StyleName, &TZKTStyleObject::SetStyleName);
}

void TZKTColorObject::Assign(const TPersistent* source) {
  // Copies the colour through the setter rather than the field.
  if (const auto* other = dynamic_cast<const TZKTColorObject*>(source))
    return SetColor(other->color_);
  TZKTObject::Assign(source);
}

void TZKTCtlSettings::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTCtlSettings*>(source)) {
    BeginUpdate();
    SetTransparent(other->transparent_);
    SetCtlXP(other->ctl_xp_);
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTStyleObject::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTStyleObject*>(source))
    return SetStyleName(other->style_name_);
  TZKTObject::Assign(source);
}

namespace {

struct SettingClass {
  const char16_t* name;
  TZKTCFCSettingObjectKind kind;
  std::unique_ptr<TPersistent> (*make)();
};

// Builds T with no arguments when it can; otherwise it passes a null owner.
template <typename T>
std::unique_ptr<TPersistent> Make() {
  if constexpr (std::is_constructible_v<T>)
    return std::make_unique<T>();
  else
    return std::make_unique<T>(nullptr);
}

// Most derived first, so a fx caption is not taken for a 3D caption.
const SettingClass kSettingClasses[] = {
    {u"TFont", cfcFont, &Make<vcl::TFont>},
    {u"TZKTFxCaption", cfcFontFX, &Make<TZKTFxCaption>},
    {u"TZKT3DCaption", cfcFont3D, &Make<TZKT3DCaption>},
    {u"TZKTFillObject", cfcFillObject, &Make<TZKTFillObject>},
    {u"TZKTBitmapEffectObject", cfcBitmapEffect, &Make<TZKTBitmapEffectObject>},
    {u"TZKTBevel", cfcBevel, &Make<TZKTBevel>},
    {u"TZKTColorObject", cfcColor, &Make<TZKTColorObject>},
    {u"TZKTCtlSettings", cfcCtlSettings, &Make<TZKTCtlSettings>},
    {u"TZKTStyleObject", cfcStyle, &Make<TZKTStyleObject>},
};

}  // namespace

TZKTCFCSettingObjectKind SettingObjectKind(const TPersistent* object) {
  if (object == nullptr) return cfcUnknown;
  // Matches the class name exactly, so an object of a class derived from a setting class is
  // cfcUnknown.
  for (const SettingClass& c : kSettingClasses)
    if (object->ClassName() == c.name) return c.kind;
  return cfcUnknown;
}

std::unique_ptr<TPersistent> CreateSettingObject(vcl::StringView className) {
  for (const SettingClass& c : kSettingClasses)
    if (className == c.name) return c.make();
  return nullptr;
}

TZKTCFCSettingObjects::TZKTCFCSettingObjects(vcl::TComponent* owner) : TComponent(owner) {}

TZKTCFCSettingObjects::~TZKTCFCSettingObjects() {
  // Detaches the forwarders, whose lambdas capture this list, before the entries are destroyed
  // with it.
  for (Entry& entry : entries_)
    if (auto* object = dynamic_cast<TZKTObject*>(entry.object.get())) object->SetOnChange(nullptr);
}

int TZKTCFCSettingObjects::IndexOf(vcl::StringView name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (vcl::SameText(entries_[i].name, name)) return static_cast<int>(i);
  return -1;
}

TPersistent* TZKTCFCSettingObjects::Find(vcl::StringView name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : Objects(index);
}

String TZKTCFCSettingObjects::Add(const String& name, std::unique_ptr<TPersistent> object) {
  // Only the nine table classes are accepted. A null object is cfcUnknown and is refused the same
  // way.
  if (SettingObjectKind(object.get()) == cfcUnknown)
    throw vcl::EListError(u"A face controller keeps only its setting classes");
  String used = name;
  if (used.empty()) {
    // Numbers count from 0: with TZKTBevel0 taken, an unnamed bevel becomes TZKTBevel1.
    for (int n = 0;; ++n) {
      used = object->ClassName() + vcl::IntToStr(n);
      if (IndexOf(used) < 0) break;
    }
  } else if (IndexOf(used) >= 0) {
    throw vcl::EListError(u"Setting object '" + used + u"' exists already");
  }
  // Any change inside the object is reported as a change of the list.
  if (auto* changing = dynamic_cast<TZKTObject*>(object.get()))
    changing->SetOnChange([this](vcl::TObject*) { Changed(); });
  entries_.push_back({used, std::move(object)});
  Changed();
  return used;
}

void TZKTCFCSettingObjects::Remove(vcl::StringView name) {
  const int index = IndexOf(name);
  // An unknown name is ignored without notifying.
  if (index < 0) return;
  entries_.erase(entries_.begin() + index);
  Changed();
}

void TZKTCFCSettingObjects::Clear() {
  // Clearing an empty list sends no notification.
  if (entries_.empty()) return;
  entries_.clear();
  Changed();
}

void TZKTCFCSettingObjects::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace zkt
