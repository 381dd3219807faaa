#pragma once
// Collections: an owned, ordered list of items of one class, each of which reports its
// changes to the collection.

#include <vector>

#include "platform/base/object.h"

namespace vcl {

class TCollection;

class TCollectionItem : public TPersistent {
  VCL_DECLARE_CLASS(TCollectionItem)

  // Joins collection (when given) at its end.
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Leaves the current collection and joins the new one (or none).
  void SetCollection(TCollection* collection);
  TPersistent* GetOwner() const override;

  int Index() const;
  void SetIndex(int index);
  // Unique within the collection for its whole life; never reused.
  int ID() const { return id_; }
  virtual String DisplayName() const { return ClassName(); }

 protected:
  // Reports a change of this item (or of every item's layout) to the collection.
  void Changed(bool all_items);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

// Owns its items and frees them with itself. Update(item) runs after a change of one item,
// Update(nullptr) after a change of the set of items or of all of them; inside a
// BeginUpdate/EndUpdate bracket the notifications are held and one Update(nullptr) follows.
class TCollection : public TPersistent {
  VCL_DECLARE_CLASS(TCollection)

  // item_class must be creatable from a collection (a constructor taking TCollection*).
  explicit TCollection(const TClassInfo& item_class);
  ~TCollection() override;

  const TClassInfo& ItemClass() const { return *item_class_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError outside 0..Count-1.
  TCollectionItem* Items(int index) const;
  template <typename Item>
  Item* ItemsAs(int index) const {
    return static_cast<Item*>(Items(index));
  }

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  // Copies another collection of the same item class: as many items, each assigned.
  void Assign(const TPersistent* source) override;

 protected:
  virtual void Update(TCollectionItem* item);
  virtual void Notify(TCollectionItem* item, TCollectionNotification action);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);

  const TClassInfo* item_class_;
  std::vector<TCollectionItem*> items_;
  int next_id_ = 0;
  int update_count_ = 0;
};

// A collection that names its owner for streaming and name paths.
class TOwnedCollection : public TCollection {
  VCL_DECLARE_CLASS(TOwnedCollection)

  TOwnedCollection(TPersistent* owner, const TClassInfo& item_class)
      : TCollection(item_class), owner_(owner) {}
  TPersistent* GetOwner() const override { return owner_; }

 private:
  TPersistent* owner_;
};

}  // namespace vcl
