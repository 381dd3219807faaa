/*
 * Implements the stream form shared by every list item: a flags byte, the description and ident
 * only when they are set, then the data that each item class reads and writes. The item keeps a
 * pointer to the list holding it. It takes itself out of that list when destroyed, and it names
 * the list's host as its parent so that form streaming stores it inside that host.
 */
#include "core/zkt_list_item.h"

#include "core/zkt_item_list.h"
#include "core/zkt_list_io.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTListItem, TZKTCustomComponent)

TZKTListItem::~TZKTListItem() {
  // Removing itself keeps the list from holding a pointer to a destroyed item.
  if (list_ != nullptr) list_->Extract(this);
}

int TZKTListItem::ListIndex() const {
  return list_ == nullptr ? -1 : list_->IndexOf(this);
}

void TZKTListItem::LoadFromStream(vcl::TStream& stream) {
  // Description and ident are stored only after the data has been read, so a read error leaves
  // them unchanged, while compressed_ is already set.
  const unsigned flags = ReadUInt8(stream);
  String description = (flags & kItemDescription) != 0 ? ReadShortString(stream) : String();
  const uint16_t ident =
      (flags & kItemIdent) != 0 ? static_cast<uint16_t>(ReadUInt32(stream)) : uint16_t{0};
  compressed_ = (flags & kItemCompressed) != 0;
  ReadData(stream, flags);
  description_ = std::move(description);
  ident_ = ident;
}

void TZKTListItem::SaveToStream(vcl::TStream& stream) const {
  // The flags are chosen by the same tests as the fields written below, so LoadFromStream reads
  // exactly what is written.
  unsigned flags = DataFlags();
  if (compressed_) flags |= kItemCompressed;
  if (!description_.empty()) flags |= kItemDescription;
  if (ident_ != 0) flags |= kItemIdent;
  WriteUInt8(stream, static_cast<uint8_t>(flags));
  if (!description_.empty()) WriteShortString(stream, description_);
  if (ident_ != 0) WriteUInt32(stream, ident_);
  WriteData(stream);
}

void TZKTListItem::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTListItem*>(source);
  // Only the exact same class copies fields; a subclass or another item class goes to the base
  // Assign.
  if (other == nullptr || &other->ClassInfo() != &ClassInfo()) {
    TZKTCustomComponent::Assign(source);
    return;
  }
  compressed_ = other->compressed_;
  description_ = other->description_;
  ident_ = other->ident_;
  AssignData(*other);
}

TComponent* TZKTListItem::GetParentComponent() const {
  return list_ == nullptr ? nullptr : &list_->Host();
}

void TZKTListItem::SetParentComponent(TComponent* parent) {
  auto* host = dynamic_cast<IZKTItemListHost*>(parent);
  if (host != nullptr) host->ItemList().Add(this);
}

void TZKTListItem::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomComponent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      u"Internal", [this](vcl::TStream& s) { LoadFromStream(s); },
      [this](vcl::TStream& s) { SaveToStream(s); }, true);
}

}  // namespace zkt
