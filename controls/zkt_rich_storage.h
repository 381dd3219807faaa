#pragma once
// The document store of the rich text label: named items each holding a document (as a rule
// rich text) with their own link events, and change links through which its clients hear of
// every change of an item's document.

#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/collection.h"
#include "platform/base/strings.h"
#include "platform/ui/control_types.h"

namespace zkt {

using TZKTRichURLClickEvent =
    std::function<void(vcl::TObject* sender, const String& urlText, vcl::TMouseButton button)>;

// Copies a string list into dest; a rich edit's lines come as rich text, not as their plain
// text.
void AssignRichLines(vcl::TStrings& dest, const vcl::TPersistent* source);

class TZKTRichComponent : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTRichComponent)
  explicit TZKTRichComponent(TComponent* owner) : TZKTCustomComponent(owner) {}
};

class TZKTRichStorage;

class TZKTRichStorageItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTRichStorageItem)

  explicit TZKTRichStorageItem(vcl::TCollection* collection);
  ~TZKTRichStorageItem() override;

  const String& Name() const { return name_; }
  void SetName(const String& value);
  vcl::TStringList* Lines() const { return lines_.get(); }
  void SetLines(const vcl::TStrings* value) { AssignRichLines(*lines_, value); }
  String DisplayName() const override;
  // Another item copies its lines and name; a string list copies its text.
  void Assign(const vcl::TPersistent* source) override;
  // The older single-string "Text" is read into Lines.
  void DefineProperties(vcl::TFiler& filer) override;

  TZKTRichStorage* Storage() const;
  virtual void DoLinkClick(vcl::TObject* sender, const String& urlText, vcl::TMouseButton button);

  TZKTRichURLClickEvent OnURLClick;
  TZKTRichURLClickEvent OnLinkClick;

 private:
  String name_;
  std::unique_ptr<vcl::TStringList> lines_;
};

class TZKTRichStorageItems : public vcl::TCollection {
  VCL_DECLARE_CLASS(TZKTRichStorageItems)

  TZKTRichStorageItems(TZKTRichStorage* storage, const vcl::TClassInfo& item_class)
      : vcl::TCollection(item_class), storage_(storage) {}
  TZKTRichStorageItems() : TZKTRichStorageItems(nullptr, TZKTRichStorageItem::StaticClassInfo()) {}

  TZKTRichStorage* Storage() const { return storage_; }
  TZKTRichStorageItem* Item(int index) const { return ItemsAs<TZKTRichStorageItem>(index); }
  vcl::TPersistent* GetOwner() const override;

 private:
  TZKTRichStorage* storage_;
};

// A client's registration with a store; destroying it unregisters it.
class TZKTRTFChangeLink : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTRTFChangeLink)

  TZKTRTFChangeLink() = default;
  ~TZKTRTFChangeLink() override;

  TZKTRichStorage* Sender() const { return sender_; }
  void SetSender(TZKTRichStorage* value) { sender_ = value; }
  // Fires OnChange with the store as sender.
  virtual void Change();

  vcl::TNotifyEvent OnChange;

 private:
  TZKTRichStorage* sender_ = nullptr;
};

class TZKTRichStorage : public TZKTRichComponent {
  VCL_DECLARE_CLASS(TZKTRichStorage)

  explicit TZKTRichStorage(TComponent* owner);
  ~TZKTRichStorage() override;

  // Created at first access.
  TZKTRichStorageItems* Items() const;
  void SetItems(const TZKTRichStorageItems* value) { Items()->Assign(value); }
  int Count() const { return items_ ? items_->Count() : 0; }
  TZKTRichStorageItem* Item(int index) const { return Items()->Item(index); }
  bool IsValidItem(int index) const { return index >= 0 && index < Count(); }

  void RegisterChanges(TZKTRTFChangeLink* link);
  void UnRegisterChanges(TZKTRTFChangeLink* link);
  // An item's document changed: tells every client, unless the store is loading.
  void ItemChanged();

 protected:
  virtual const vcl::TClassInfo& ItemClass() const {
    return TZKTRichStorageItem::StaticClassInfo();
  }

 private:
  mutable std::unique_ptr<TZKTRichStorageItems> items_;
  std::vector<TZKTRTFChangeLink*> clients_;
};

}  // namespace zkt
