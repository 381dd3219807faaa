/*
 * Keeps an ordered vector of list items owned by a host component, and calls the changed callback
 * after edits unless an update bracket is open. New items come from the item class and then the
 * prepare callback; an adopted item leaves its former list and owner. A list stream is a count
 * followed by each item's stream. A list file puts a length-prefixed signature and a table of
 * absolute item offsets in front, which LoadItemFromFile uses to reach one item alone. Each
 * removal resets the item's list_ back-pointer.
 */
#include "core/zkt_item_list.h"

#include <algorithm>

#include "core/zkt_list_io.h"
#include "platform/base/encoding.h"
#include "platform/base/exceptions.h"

namespace zkt {

namespace {

constexpr size_t kSignatureLength = 8;
// The smallest item stream is its flags byte.
constexpr uint32_t kMinItemBytes = 1;

// Frees the items read so far if loading throws; LoadFromStream empties it once the list has taken
// the items.
struct ItemsOwner {
  std::vector<TZKTListItem*> items;
  ~ItemsOwner() {
    for (TZKTListItem* item : items) delete item;
  }
};

void CheckSignature(vcl::TStream& stream, TZKTListItemClassType type, const String& file_name,
                    const String& class_name) {
  const std::vector<uint8_t> expected = vcl::TEncoding::ANSI().GetBytes(ListSignature(type));
  uint8_t found[kSignatureLength + 1] = {};
  // A short read also fails the check. The first byte must be the length 8, followed by the
  // signature, e.g. 8 then "ZKTIML30" for an image list.
  const bool matches = stream.Read(found, sizeof found) == sizeof found &&
                       found[0] == kSignatureLength &&
                       std::equal(expected.begin(), expected.end(), found + 1);
  if (!matches) {
    throw vcl::EReadError(u"Cannot open file " + file_name + u": not a " + class_name + u" file");
  }
}

}  // namespace

String ListSignature(TZKTListItemClassType type) {
  switch (type) {
    // Image lists and image list items share one signature, so a file of either type passes the
    // other's check.
    case icImageList:
    case icImageListItem:
      return u"ZKTIML30";
    case icBitmap:
      return u"ZKTBML30";
    case icWave:
      return u"ZKTWVL30";
    case icStringList:
      return u"ZKTSLL30";
    case icGeneric:
      return u"ZKTGLL50";
    case icInvalid:
      break;
  }
  return u"ZKTINVAL";
}

TZKTItemList::TZKTItemList(TComponent& host, const vcl::TClassInfo& item_class,
                           TZKTListItemClassType type, std::function<void()> changed,
                           std::function<void(TZKTListItem&)> prepare)
    : host_(&host),
      item_class_(&item_class),
      type_(type),
      changed_(std::move(changed)),
      prepare_(std::move(prepare)) {}

// list_ is reset before each delete so the item being freed no longer points at this list.
TZKTItemList::~TZKTItemList() {
  for (TZKTListItem* item : items_) {
    item->list_ = nullptr;
    delete item;
  }
}

TZKTListItem* TZKTItemList::GetItem(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

TZKTListItem* TZKTItemList::GetItemByName(StringView name) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const TZKTListItem* item) {
    return item->Description() == name;
  });
  return it == items_.end() ? nullptr : *it;
}

int TZKTItemList::IndexOf(const TZKTListItem* item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TZKTListItem* TZKTItemList::NewItem() {
  auto* item = dynamic_cast<TZKTListItem*>(item_class_->Create(host_));
  if (item == nullptr) throw vcl::EInvalidCast(item_class_->Name() + u" is no list item");
  // Compression is set before prepare runs, so prepare can still change it.
  item->SetCompressed(default_compressed_);
  if (prepare_) prepare_(*item);
  return item;
}

// An item already in this list is extracted here too, so Insert puts it back at the new place.
TZKTListItem* TZKTItemList::Adopt(TZKTListItem* item) {
  if (item == nullptr) return NewItem();
  if (!item->ClassInfo().InheritsFrom(*item_class_)) {
    throw vcl::EInvalidCast(item->ClassName() + u" cannot join a list of " + item_class_->Name());
  }
  if (item->list_ != nullptr) item->list_->Extract(item);
  if (item->Owner() != host_) {
    if (item->Owner() != nullptr) item->Owner()->RemoveComponent(item);
    host_->InsertComponent(item);
  }
  return item;
}

int TZKTItemList::Add(TZKTListItem* item) {
  Insert(Count(), item);
  return Count() - 1;
}

void TZKTItemList::Insert(int index, TZKTListItem* item) {
  CheckIndex(index, Count() + 1);
  TZKTListItem* adopted = Adopt(item);
  // Adopt may have taken the item out of this list and shrunk Count. Example: three items,
  // Insert(3, first item) passes CheckIndex (3 < 4), leaves two after Adopt, and min(3, 2) appends
  // it at index 2.
  items_.insert(items_.begin() + std::min(index, Count()), adopted);
  adopted->list_ = this;
  Changed();
}

void TZKTItemList::AddList(const TZKTItemList& other) {
  // Self is skipped: appending to the vector being iterated would break the loop.
  if (&other == this) return;
  BeginUpdate();
  try {
    for (const TZKTListItem* source : other.items_) {
      TZKTListItem* copy = NewItem();
      try {
        copy->Assign(source);
      } catch (...) {
        delete copy;
        throw;
      }
      Add(copy);
    }
  } catch (...) {
    // The bracket is closed with a notification even on error, since items copied before the
    // failure stay.
    EndUpdate(true);
    throw;
  }
  EndUpdate(true);
}

void TZKTItemList::Delete(int index) {
  TZKTListItem* item = GetItem(index);
  items_.erase(items_.begin() + index);
  item->list_ = nullptr;
  delete item;
  Changed();
}

void TZKTItemList::Move(int old_index, int new_index) {
  CheckIndex(old_index, Count());
  CheckIndex(new_index, Count());
  if (old_index == new_index) return;
  TZKTListItem* item = items_[static_cast<size_t>(old_index)];
  // After the erase new_index is the final position: [A,B,C] Move(0,2) gives [B,C] then [B,C,A].
  items_.erase(items_.begin() + old_index);
  items_.insert(items_.begin() + new_index, item);
  Changed();
}

void TZKTItemList::Clear() {
  std::vector<TZKTListItem*> items;
  // Swapping first leaves the list empty while its items are freed.
  items.swap(items_);
  for (TZKTListItem* item : items) {
    item->list_ = nullptr;
    delete item;
  }
  Changed();
}

void TZKTItemList::Extract(TZKTListItem* item) {
  const int index = IndexOf(item);
  // An item not in the list is ignored.
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  item->list_ = nullptr;
}

void TZKTItemList::EndUpdate(bool notify) {
  // Extra calls never drive the count below zero; only the call that closes the outermost bracket
  // notifies, and only with notify set.
  if (update_count_ > 0) --update_count_;
  if (update_count_ == 0 && notify) Changed();
}

void TZKTItemList::Changed() {
  if (!IsUpdating() && changed_) changed_();
}

void TZKTItemList::SetSource(TZKTContainerSource value) {
  if (source_ == value) return;
  // While the host loads, item data is kept.
  if (!host_->ComponentState().Contains(vcl::csLoading)) {
    for (TZKTListItem* item : items_) item->FreeData();
  }
  source_ = value;
}

void TZKTItemList::SaveToStream(vcl::TStream& stream) const {
  WriteUInt32(stream, static_cast<uint32_t>(items_.size()));
  for (const TZKTListItem* item : items_) item->SaveToStream(stream);
}

void TZKTItemList::LoadFromStream(vcl::TStream& stream) {
  const uint32_t count = ReadCount(stream, kMinItemBytes);
  ItemsOwner read;
  for (uint32_t i = 0; i < count; ++i) {
    read.items.push_back(NewItem());
    read.items.back()->LoadFromStream(stream);
  }
  // Clear runs only after every item has been read, so a failure leaves the old items; the bracket
  // turns Clear's and the refill's changes into one notification.
  BeginUpdate();
  Clear();
  for (TZKTListItem* item : read.items) {
    items_.push_back(item);
    item->list_ = this;
  }
  // The list owns the items now, so the guard must not free them.
  read.items.clear();
  EndUpdate(true);
}

void TZKTItemList::SaveToFile(const String& file_name) const {
  vcl::TMemoryStream body;
  std::vector<uint32_t> offsets;
  // Offsets are absolute in the file: 1 length byte, 8 signature bytes, the 4-byte count and 4
  // bytes per item. With two items the header is 21 bytes, so the first item starts at 21 and the
  // second at 21 plus the first item's size.
  const uint32_t header = static_cast<uint32_t>(kSignatureLength + 1 + 4 + 4 * items_.size());
  for (const TZKTListItem* item : items_) {
    offsets.push_back(header + static_cast<uint32_t>(body.Size()));
    item->SaveToStream(body);
  }
  // The file is created only after every item has been written to memory, so a failing item leaves
  // an existing file untouched.
  vcl::TFileStream file(file_name, vcl::fmCreate);
  WriteShortString(file, ListSignature(type_));
  WriteUInt32(file, static_cast<uint32_t>(items_.size()));
  for (uint32_t offset : offsets) WriteUInt32(file, offset);
  body.SaveToStream(file);
}

void TZKTItemList::LoadFromFile(const String& file_name) {
  vcl::TFileStream file(file_name, vcl::fmOpenRead);
  CheckSignature(file, type_, file_name, host_->ClassName());
  // Each item is counted as its 4-byte offset entry plus the smallest item stream.
  const uint32_t count = ReadCount(file, 4 + kMinItemBytes);
  // The offset table is skipped: the rest is rebuilt as a list stream (count, then the item
  // streams in order) and read through LoadFromStream.
  file.Seek(static_cast<int64_t>(count) * 4, vcl::soCurrent);
  vcl::TMemoryStream items;
  WriteUInt32(items, count);
  if (const int64_t rest = file.Remaining(); rest > 0) items.CopyFrom(file, rest);
  items.SetPosition(0);
  LoadFromStream(items);
}

void TZKTItemList::LoadItemFromFile(const String& file_name, TZKTListItemClassType type, int index,
                                    TZKTListItem& item) {
  vcl::TFileStream file(file_name, vcl::fmOpenRead);
  CheckSignature(file, type, file_name, u"list");
  const uint32_t count = ReadCount(file, 4 + kMinItemBytes);
  if (index < 0 || static_cast<uint32_t>(index) >= count) {
    throw vcl::EReadError(u"List file " + file_name + u" holds no item " + vcl::IntToStr(index));
  }
  // The offset table starts right after the count, so entry index lies index * 4 bytes further.
  file.Seek(static_cast<int64_t>(index) * 4, vcl::soCurrent);
  const uint32_t offset = ReadUInt32(file);
  // Only the offset is checked against the file size; the item reads from there with its own
  // checks.
  if (offset >= static_cast<uint64_t>(file.Size())) {
    throw vcl::EReadError(u"List file " + file_name + u" points past its end");
  }
  file.SetPosition(offset);
  item.LoadFromStream(file);
}

void TZKTItemList::GetChildren(const std::function<void(TComponent*)>& proc) const {
  for (TZKTListItem* item : items_) proc(item);
}

void TZKTItemList::CheckIndex(int index, int limit) const {
  // The limit is exclusive; Insert passes Count() + 1 so that appending is allowed.
  if (index < 0 || index >= limit) {
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
  }
}

}  // namespace zkt
