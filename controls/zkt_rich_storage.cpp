/*
 * Keeps named rich text documents as items of a collection that the storage creates on first
 * access and owns. Each item's line list has an OnChange handler that walks from item to
 * collection to storage and calls ItemChanged. ItemChanged then calls Change on every registered
 * change link, which fires that link's OnChange with the storage as sender. Links join through
 * RegisterChanges, which sets their sender. They leave through UnRegisterChanges, which their
 * destructor and the storage's destructor both call, so neither side is left holding a pointer to
 * the other.
 */
#include "controls/zkt_rich_storage.h"

#include <algorithm>

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/stream.h"
#include "platform/richtext/rich_edit_strings.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichComponent, TZKTCustomComponent)
VCL_IMPLEMENT_CLASS(TZKTRichStorageItem, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTRichStorageItems, vcl::TCollection)
VCL_IMPLEMENT_CLASS(TZKTRTFChangeLink, vcl::TObject)
VCL_IMPLEMENT_CLASS(TZKTRichStorage, TZKTRichComponent)

VCL_PUBLISH(TZKTRichComponent, p) {
  p.Str(u"About", &TZKTRichComponent::About, &TZKTRichComponent::SetAbout);
}

VCL_PUBLISH(TZKTRichStorageItem, p) {
  p.Str(u"Name", &TZKTRichStorageItem::Name, &TZKTRichStorageItem::SetName);
  p.Object(u"Lines", &TZKTRichStorageItem::Lines);
  p.Event<TZKTRichURLClickEvent>(u"OnURLClick", &TZKTRichStorageItem::OnURLClick);
  p.Event<TZKTRichURLClickEvent>(u"OnLinkClick", &TZKTRichStorageItem::OnLinkClick);
}

VCL_PUBLISH(TZKTRichStorage, p) {
  p.Object(u"Items", &TZKTRichStorage::Items);
}

void AssignRichLines(vcl::TStrings& dest, const vcl::TPersistent* source) {
  // A rich edit's lines are saved to a stream and loaded back, so dest receives the rich text
  // rather than the plain text. The rewind to position 0 is needed, or the load would start at the
  // end of what was just written.
  if (const auto* rich = dynamic_cast<const vcl::TRichEditStrings*>(source)) {
    vcl::TMemoryStream stream;
    rich->SaveToStream(stream);
    stream.SetPosition(0);
    dest.LoadFromStream(stream);
    return;
  }
  // Any other source takes the ordinary Assign path.
  dest.Assign(source);
}

// ---- item

TZKTRichStorageItem::TZKTRichStorageItem(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection), lines_(std::make_unique<vcl::TStringList>()) {
  // An item whose collection has no storage notifies nobody.
  lines_->OnChange = [this](vcl::TObject*) {
    if (TZKTRichStorage* storage = Storage()) storage->ItemChanged();
  };
}

TZKTRichStorageItem::~TZKTRichStorageItem() {
  // The handler is dropped before lines_ is freed, so the list cannot call back into this item
  // while it goes.
  lines_->OnChange = nullptr;
}

void TZKTRichStorageItem::SetName(const String& value) {
  name_ = value;
}

String TZKTRichStorageItem::DisplayName() const {
  // An item without a name shows the collection item's default display name.
  return name_.empty() ? vcl::TCollectionItem::DisplayName() : name_;
}

void TZKTRichStorageItem::Assign(const vcl::TPersistent* source) {
  if (const auto* item = dynamic_cast<const TZKTRichStorageItem*>(source)) {
    name_ = item->name_;
    lines_->Assign(item->lines_.get());
  } else if (dynamic_cast<const vcl::TStrings*>(source)) {
    AssignRichLines(*lines_, source);
  } else {
    vcl::TCollectionItem::Assign(source);
  }
}

void TZKTRichStorageItem::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // The writer is null, so "Text" is only ever read, and whatever it holds is stored into Lines.
  filer.DefineProperty(
      u"Text", [this](vcl::TReader& reader) { lines_->SetText(reader.ReadString()); }, nullptr,
      false);
}

TZKTRichStorage* TZKTRichStorageItem::Storage() const {
  // A collection of any other class yields no storage.
  auto* items = dynamic_cast<TZKTRichStorageItems*>(Collection());
  return items ? items->Storage() : nullptr;
}

void TZKTRichStorageItem::DoLinkClick(vcl::TObject* sender, const String& urlText,
                                      vcl::TMouseButton button) {
  if (OnLinkClick) OnLinkClick(sender, urlText, button);
}

vcl::TPersistent* TZKTRichStorageItems::GetOwner() const {
  // The owner is the storage, which is null for a collection made with the default constructor.
  return storage_;
}

// ---- change link

TZKTRTFChangeLink::~TZKTRTFChangeLink() {
  // UnRegisterChanges clears sender_, so a link the storage already dropped does nothing here.
  if (sender_) sender_->UnRegisterChanges(this);
}

void TZKTRTFChangeLink::Change() {
  if (OnChange) OnChange(sender_);
}

// ---- store

TZKTRichStorage::TZKTRichStorage(TComponent* owner) : TZKTRichComponent(owner) {}

TZKTRichStorage::~TZKTRichStorage() {
  while (!clients_.empty()) UnRegisterChanges(clients_.back());
}

TZKTRichStorageItems* TZKTRichStorage::Items() const {
  // Items is created on the first call, even from const code, through the mutable field; Count
  // reports 0 without creating it.
  if (!items_)
    items_ =
        std::make_unique<TZKTRichStorageItems>(const_cast<TZKTRichStorage*>(this), ItemClass());
  return items_.get();
}

void TZKTRichStorage::RegisterChanges(TZKTRTFChangeLink* link) {
  // Null links and links already in the list are ignored.
  if (!link || std::find(clients_.begin(), clients_.end(), link) != clients_.end()) return;
  link->SetSender(this);
  clients_.push_back(link);
}

void TZKTRichStorage::UnRegisterChanges(TZKTRTFChangeLink* link) {
  auto it = std::find(clients_.begin(), clients_.end(), link);
  if (it == clients_.end()) return;
  link->SetSender(nullptr);
  clients_.erase(it);
}

void TZKTRichStorage::ItemChanged() {
  // No client hears of changes made while the storage is loading.
  if (ComponentState().Contains(vcl::csLoading)) return;
  // A client may unregister while it hears of the change.
  const std::vector<TZKTRTFChangeLink*> clients = clients_;
  for (TZKTRTFChangeLink* link : clients) {
    // The loop walks a copy, and each link is checked against the live list before it is called. A
    // link removed by an earlier client's handler is therefore skipped.
    if (std::find(clients_.begin(), clients_.end(), link) != clients_.end()) link->Change();
  }
}

}  // namespace zkt
