#pragma once
// The behaviour both list families share: the items in order, lookups, editing with change
// notification, list streams and list files with their signature and offset table.

#include <functional>
#include <vector>

#include "core/zkt_list_item.h"

namespace zkt {

class TZKTItemList;

// A component that holds a list of items (the lists of both families).
class IZKTItemListHost {
 public:
  virtual TZKTItemList& ItemList() const = 0;

 protected:
  ~IZKTItemListHost() = default;
};

// The eight characters after the length byte of a list file.
String ListSignature(TZKTListItemClassType type);

class TZKTItemList {
 public:
  // host owns the items; changed runs after each change outside an update bracket; prepare
  // gives a newly made item the list's defaults.
  TZKTItemList(TComponent& host, const vcl::TClassInfo& item_class, TZKTListItemClassType type,
               std::function<void()> changed, std::function<void(TZKTListItem&)> prepare);
  ~TZKTItemList();
  TZKTItemList(const TZKTItemList&) = delete;
  TZKTItemList& operator=(const TZKTItemList&) = delete;

  TComponent& Host() const { return *host_; }
  const vcl::TClassInfo& ItemClass() const { return *item_class_; }
  TZKTListItemClassType ListType() const { return type_; }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Raises EListError outside 0..Count-1.
  TZKTListItem* GetItem(int index) const;
  // The first item whose Description equals name exactly, or nullptr.
  TZKTListItem* GetItemByName(StringView name) const;
  int IndexOf(const TZKTListItem* item) const;

  // nullptr makes a new item of the item class; an item of another class raises
  // EInvalidCast; an item held by another list moves here.
  int Add(TZKTListItem* item);
  void Insert(int index, TZKTListItem* item);
  // Appends copies of the other list's items.
  void AddList(const TZKTItemList& other);
  void Delete(int index);
  void Move(int old_index, int new_index);
  void Clear();
  // Takes the item out without freeing it and without notification.
  void Extract(TZKTListItem* item);

  void BeginUpdate() { ++update_count_; }
  void EndUpdate(bool notify);
  bool IsUpdating() const { return update_count_ > 0; }
  void Changed();

  bool DefaultCompressed() const { return default_compressed_; }
  void SetDefaultCompressed(bool value) { default_compressed_ = value; }
  TZKTPathPrefix FilePrefix() const { return file_prefix_; }
  void SetFilePrefix(TZKTPathPrefix value) { file_prefix_ = value; }
  TZKTContainerSource Source() const { return source_; }
  // Outside loading, a new source drops the data of every item first.
  void SetSource(TZKTContainerSource value);
  const String& FileName() const { return file_name_; }
  void SetFileName(const String& value) { file_name_ = value; }

  // The list stream: a count, then the item streams. Reading is all or nothing: on an error
  // the list keeps its items.
  void SaveToStream(vcl::TStream& stream) const;
  void LoadFromStream(vcl::TStream& stream);
  // The list file: signature, count, offset table, item streams. A wrong signature raises
  // EReadError naming the file and the list class and leaves the list as it was.
  void SaveToFile(const String& file_name) const;
  void LoadFromFile(const String& file_name);
  // Reads item index of a list file of type into item, through the offset table.
  static void LoadItemFromFile(const String& file_name, TZKTListItemClassType type, int index,
                               TZKTListItem& item);

  void GetChildren(const std::function<void(TComponent*)>& proc) const;

 private:
  TZKTListItem* NewItem();
  TZKTListItem* Adopt(TZKTListItem* item);
  void CheckIndex(int index, int limit) const;

  TComponent* host_;
  const vcl::TClassInfo* item_class_;
  TZKTListItemClassType type_;
  std::function<void()> changed_;
  std::function<void(TZKTListItem&)> prepare_;
  std::vector<TZKTListItem*> items_;
  int update_count_ = 0;
  bool default_compressed_ = false;
  TZKTPathPrefix file_prefix_ = ppProgram;
  TZKTContainerSource source_ = sdComponent;
  String file_name_;
};

// The list interface of a host class, forwarded to its item list.
template <typename Base>
class TZKTItemListHost : public Base, public IZKTItemListHost {
 public:
  using Base::Base;

  int Count() const { return ItemList().Count(); }
  bool Empty() const { return ItemList().Empty(); }
  TZKTListItem* GetItem(int index) const { return ItemList().GetItem(index); }
  TZKTListItem* GetItemByName(StringView name) const { return ItemList().GetItemByName(name); }
  int IndexOf(const TZKTListItem* item) const { return ItemList().IndexOf(item); }
  int Add(TZKTListItem* item) { return ItemList().Add(item); }
  void Insert(int index, TZKTListItem* item) { ItemList().Insert(index, item); }
  void AddList(const IZKTItemListHost& other) { ItemList().AddList(other.ItemList()); }
  void Delete(int index) { ItemList().Delete(index); }
  void Move(int old_index, int new_index) { ItemList().Move(old_index, new_index); }
  void Clear() { ItemList().Clear(); }
  void BeginUpdate() { ItemList().BeginUpdate(); }
  void EndUpdate(bool notify = true) { ItemList().EndUpdate(notify); }
  bool IsUpdating() const { return ItemList().IsUpdating(); }
  void SaveToStream(vcl::TStream& stream) const { ItemList().SaveToStream(stream); }
  void LoadFromStream(vcl::TStream& stream) { ItemList().LoadFromStream(stream); }
  void SaveToFile(const String& file_name) const { ItemList().SaveToFile(file_name); }
  void LoadFromFile(const String& file_name) { ItemList().LoadFromFile(file_name); }

  bool DefaultCompressed() const { return ItemList().DefaultCompressed(); }
  void SetDefaultCompressed(bool value) { ItemList().SetDefaultCompressed(value); }
  TZKTPathPrefix FilePrefix() const { return ItemList().FilePrefix(); }
  void SetFilePrefix(TZKTPathPrefix value) { ItemList().SetFilePrefix(value); }
  TZKTContainerSource Source() const { return ItemList().Source(); }
  void SetSource(TZKTContainerSource value) { ItemList().SetSource(value); }
  const String& FileName() const { return ItemList().FileName(); }
  void SetFileName(const String& value) { ItemList().SetFileName(value); }
  TZKTListItemClassType ListType() const { return ItemList().ListType(); }

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const override {
    ItemList().GetChildren(proc);
  }
};

}  // namespace zkt
