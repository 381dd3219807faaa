#pragma once
// Keeps chosen published properties of chosen components in a file and puts them back: each
// entry of Objects names a component and, optionally, which of its properties to keep (all of
// its plain ones otherwise: numbers, truths, names of values, sets, colours and texts). The
// file is a form file, as text or binary (Format).
//
// Loading creates nothing and touches nothing it was not told of: a stored component that no
// entry lists, a property the entry does not list, one the component does not publish or a
// value that does not fit is skipped and named in Skipped(). Save and Load report a file that
// cannot be written or read, or that is no stored object file, through OnError and answer
// false. AutoLoad loads once the owner is loaded; AutoSave saves when the owner form or data
// module is destroyed (its OnDestroy), or when the storage goes first. A handler may free the
// storage.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/collection.h"
#include "platform/base/enum_info.h"
#include "system/zkt_form_event_chain.h"

namespace zkt {

class TZKTObjectStorage;

enum TZKTStorageFormat { sfText, sfBinary };
VCL_ENUM_IDENTS(TZKTStorageFormat, sfText, sfBinary)

// One entry of Objects: a component and the names of its properties to keep.
class TZKTStoredObject : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTStoredObject)

  explicit TZKTStoredObject(vcl::TCollection* collection) : vcl::TCollectionItem(collection) {}

  vcl::TComponent* Component() const { return component_; }
  void SetComponent(vcl::TComponent* value);
  // Comma-separated property names; empty: every plain published property.
  const String& Properties() const { return properties_; }
  void SetProperties(const String& value) { properties_ = value; }
  // Whether name is one of Properties (always, when Properties is empty).
  bool Lists(const String& name) const;

 private:
  friend class TZKTObjectStorage;
  TZKTObjectStorage* Storage() const;

  vcl::TComponent* component_ = nullptr;
  String properties_;
};

class TZKTStoredObjects : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTStoredObjects)

  explicit TZKTStoredObjects(TZKTObjectStorage* storage);

  TZKTObjectStorage* Storage() const { return storage_; }
  TZKTStoredObject* Add() { return static_cast<TZKTStoredObject*>(vcl::TCollection::Add()); }
  TZKTStoredObject* Item(int index) const { return ItemsAs<TZKTStoredObject>(index); }

 private:
  TZKTObjectStorage* storage_;
};

using TZKTStorageErrorEvent = std::function<void(vcl::TObject* sender, const String& message)>;

class TZKTObjectStorage : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTObjectStorage)

  explicit TZKTObjectStorage(vcl::TComponent* owner);
  ~TZKTObjectStorage() override;

  TZKTStoredObjects* Objects() const { return objects_.get(); }
  const String& FileName() const { return file_name_; }
  void SetFileName(const String& value) { file_name_ = value; }
  TZKTStorageFormat Format() const { return format_; }
  void SetFormat(TZKTStorageFormat value) { format_ = value; }
  bool AutoLoad() const { return auto_load_; }
  void SetAutoLoad(bool value) { auto_load_ = value; }
  bool AutoSave() const { return auto_save_; }
  void SetAutoSave(bool value) { auto_save_ = value; }

  // Writes the listed properties to FileName; false (after OnError) when it cannot.
  bool Save();
  // Sets what FileName holds on the listed components; false (after OnError) when the file
  // cannot be read or is no stored object file, nothing being set then.
  bool Load();
  // What the last Load left out, one line each ("Panel2: not listed").
  const std::vector<String>& Skipped() const { return skipped_; }

  // The stored form of the listed properties, and its reading; Load and Save use these.
  std::vector<uint8_t> SaveToBytes() const;
  // Raises EReadError for bytes that are no stored object file, nothing being set then.
  void LoadFromBytes(std::span<const uint8_t> bytes);

  TZKTStorageErrorEvent OnError;

  void Loaded() override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  friend class TZKTStoredObject;
  // Hears when component goes.
  void Follow(vcl::TComponent* component);
  // Saves once, when AutoSave asks for it.
  void SaveOnLeaving();
  void Fail(const String& message);

  std::unique_ptr<TZKTStoredObjects> objects_;
  String file_name_;
  TZKTStorageFormat format_ = sfText;
  bool auto_load_ = false;
  bool auto_save_ = false;
  bool left_ = false;
  TZKTEventChain chain_;
  std::vector<String> skipped_;
};

}  // namespace zkt
