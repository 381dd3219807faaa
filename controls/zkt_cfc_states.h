#pragma once
// The states of a face controller: seven state attributes, the named states they match (tried
// in a fixed order), and the collection of state items that name the setting objects used in
// each state.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/collection.h"
#include "platform/base/strings.h"

namespace zkt {

class TZKTCFCSettingObjects;

// Attributes in this order: focused, hot, pressed, modified, read-only, error, disabled; each
// 0 (any), 1 (true) or 2 (false).
enum TZKTStateAttribute {
  saFocused,
  saHot,
  saPressed,
  saModified,
  saReadOnly,
  saError,
  saDisabled,
};
constexpr int kStateAttributeCount = 7;
using TZKTStateList = std::array<uint8_t, kStateAttributeCount>;
constexpr uint8_t kStateAny = 0;
constexpr uint8_t kStateTrue = 1;
constexpr uint8_t kStateFalse = 2;

struct TZKTNamedState {
  const char16_t* Name;
  TZKTStateList Kind;
};

// The named states in the order they are tried; the last one is "Normal".
const std::array<TZKTNamedState, 8>& NamedStates();
// The first named state whose attributes are "any" or equal to the control's; Normal when none
// matches. attributes holds only 1 and 2.
const TZKTNamedState& MatchNamedState(const TZKTStateList& attributes);
// The named state with exactly these attributes, or nullptr.
const TZKTNamedState* FindNamedState(const TZKTStateList& kind);
const TZKTNamedState& NormalState();

class TZKTCFCStateObjects;

class TZKTCFCStateObject : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTCFCStateObject)
  explicit TZKTCFCStateObject(vcl::TCollection* collection);
  ~TZKTCFCStateObject() override;

  const TZKTStateList& Kind() const { return kind_; }
  // An unknown combination becomes Normal.
  void SetKind(const TZKTStateList& value);
  // The names of the setting objects used in this state, each with the object attached.
  vcl::TStringList* Settings() const { return settings_.get(); }
  // Where the state is linked into the controller's setting objects: the index of the first
  // object it uses, -1 while it uses none (set by Synchronize).
  int LinkIndex() const { return link_index_; }
  void SetLinkIndex(int value) { link_index_ = value; }
  // The state changes how a control looks.
  bool Paint() const { return link_index_ != -1; }

  // Attaches each name to its object and links the state; names that no longer exist are
  // dropped.
  void Synchronize(const TZKTCFCSettingObjects& objects);
  // The first attached object of class T.
  template <typename T>
  T* FirstSetting() const {
    for (int i = 0; i < settings_->Count(); ++i)
      if (auto* object = dynamic_cast<T*>(settings_->Objects(i))) return object;
    return nullptr;
  }

  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;

 private:
  TZKTStateList kind_;
  std::unique_ptr<vcl::TStringList> settings_;
  int link_index_ = -1;
};

class TZKTCFCStateObjects : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTCFCStateObjects)
  TZKTCFCStateObjects(vcl::TPersistent* owner, const TZKTCFCSettingObjects* settings);

  TZKTCFCStateObject* Items(int index) const { return ItemsAs<TZKTCFCStateObject>(index); }
  TZKTCFCStateObject* Add() { return static_cast<TZKTCFCStateObject*>(TCollection::Add()); }
  // The item whose Kind equals kind exactly, or nullptr.
  TZKTCFCStateObject* FindKind(const TZKTStateList& kind) const;
  void Synchronize();
  void SetSettings(const TZKTCFCSettingObjects* settings) { settings_ = settings; }

 private:
  const TZKTCFCSettingObjects* settings_;
};

}  // namespace zkt
