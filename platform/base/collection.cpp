/*
 * Implements collections whose items link themselves in and out. An item's constructor,
 * SetCollection and destructor call the collection's private InsertItem and RemoveItem, which keep
 * items_, each item's back pointer and its ID in step, then report through Notify and Changed. Add
 * builds an item through the item class with this collection as owner, so the item joins during
 * its own construction. update_count_ holds back Update calls between BeginUpdate and EndUpdate,
 * and the last EndUpdate sends one Update(nullptr).
 */
#include "platform/base/collection.h"

#include <algorithm>
#include <iterator>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TCollectionItem, TPersistent)
VCL_IMPLEMENT_CLASS(TCollection, TPersistent)
VCL_IMPLEMENT_CLASS(TOwnedCollection, TCollection)

TCollection* detail::OwnerAsCollection(TObject* owner) {
  // A null owner gives an item that belongs to no collection; any other owner that is not a
  // collection throws rather than being ignored.
  if (owner == nullptr) return nullptr;
  auto* collection = dynamic_cast<TCollection*>(owner);
  if (collection == nullptr)
    throw EInvalidCast(u"The owner of a collection item must be a collection");
  return collection;
}

// ---- TCollectionItem

TCollectionItem::TCollectionItem(TCollection* collection) {
  SetCollection(collection);
}

TCollectionItem::~TCollectionItem() {
  if (collection_ != nullptr) collection_->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  // Leaving the old collection before joining the new one keeps an item from being listed in two
  // collections.
  if (collection_ != nullptr) collection_->RemoveItem(this);
  if (collection != nullptr) collection->InsertItem(this);
}

TPersistent* TCollectionItem::GetOwner() const {
  return collection_;
}

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  const auto& items = collection_->items_;
  // InsertItem and RemoveItem set collection_ together with the list, so the search finds the item
  // whenever collection_ is set.
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  if (current < 0 || index == current) return;
  auto& items = collection_->items_;
  // Targets outside the list are clamped to its ends: with 3 items, SetIndex(9) moves the item to
  // the last place.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, this);
  Changed(true);
}

void TCollectionItem::Changed(bool all_items) {
  // Changes made inside an update bracket are dropped here, because the closing EndUpdate sends
  // one Update(nullptr) for all of them.
  if (collection_ != nullptr && collection_->update_count_ == 0) {
    collection_->Update(all_items ? nullptr : this);
  }
}

// ---- TCollection

TCollection::TCollection(const TClassInfo& item_class) : item_class_(&item_class) {
  if (!item_class.InheritsFrom(TCollectionItem::StaticClassInfo())) {
    throw EInvalidOperation(item_class.Name() + u" is not a collection item class");
  }
}

TCollection::~TCollection() {
  // The count is raised and never lowered, so the RemoveItem run by each item's destructor sends
  // no Update while the collection is being torn down.
  update_count_ = 1;  // no notifications while going away
  while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
  return items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::Add() {
  TObject* made = item_class_->Create(this);
  auto* item = dynamic_cast<TCollectionItem*>(made);
  // The made object must be a collection item that joined this collection in its constructor;
  // otherwise it is deleted before the error is raised, so it is not left behind.
  if (item == nullptr || item->collection_ != this) {
    delete made;
    throw EInvalidOperation(item_class_->Name() + u" does not join the collection it is made for");
  }
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  if (index < 0 || index > Count()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
  // The bracket turns the add and the move into a single Update(nullptr) at EndUpdate.
  BeginUpdate();
  TCollectionItem* item = Add();
  item->SetIndex(index);
  EndUpdate();
  return item;
}

void TCollection::Delete(int index) {
  TCollectionItem* item = Items(index);
  // Notify sees cnDeleting before the destructor runs; the destructor's RemoveItem then sends
  // cnExtracting.
  Notify(item, cnDeleting);
  delete item;
}

void TCollection::Clear() {
  if (items_.empty()) return;
  // Deleting from the back lets each RemoveItem find its item at the first step of its reverse
  // search.
  BeginUpdate();
  while (!items_.empty()) delete items_.back();
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  const auto hit = std::find_if(items_.begin(), items_.end(),
                                [id](const TCollectionItem* item) { return item->id_ == id; });
  return hit == items_.end() ? nullptr : *hit;
}

void TCollection::BeginUpdate() {
  ++update_count_;
}

void TCollection::EndUpdate() {
  if (update_count_ == 0) return;
  // An EndUpdate without a matching BeginUpdate is ignored, so the counter never goes below zero.
  if (--update_count_ == 0) Changed();
}

void TCollection::Changed() {
  if (update_count_ == 0) Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  // If an Add or an item's Assign throws, the bracket is closed before rethrowing, and the items
  // copied so far stay.
  try {
    Clear();
    for (const TCollectionItem* item : other->items_) Add()->Assign(item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::InsertItem(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  // IDs come from a counter that only grows, so this collection never hands out a deleted item's
  // ID again.
  item->id_ = next_id_++;
  Notify(item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  Notify(item, cnExtracting);
  // Searched from the end, where a clearing collection takes its items from.
  const auto found = std::find(items_.rbegin(), items_.rend(), item);
  // std::next(found).base() turns the reverse iterator into the forward iterator at the same
  // element.
  if (found != items_.rend()) items_.erase(std::next(found).base());
  item->collection_ = nullptr;
  Changed();
}

}  // namespace vcl
