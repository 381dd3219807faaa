#include "core/zkt_string_list.h"

#include <algorithm>

#include "core/zkt_list_io.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTStringListItem, TZKTListItem)
VCL_PUBLISH(TZKTStringListItem, p) {
  // The lines travel in the item's stream; storing them here too would write them twice.
  p.Object(u"Items", &TZKTStringListItem::Items).Stored([](const TZKTStringListItem&) {
    return false;
  });
  p.Str(u"Description", &TZKTStringListItem::Description, &TZKTStringListItem::SetDescription);
  p.Int(u"Ident", &TZKTStringListItem::Ident, &TZKTStringListItem::SetIdent).Default(0);
}

VCL_IMPLEMENT_CLASS(TZKTStringList, TZKTCustomContainer)
VCL_PUBLISH(TZKTStringList, p) {}

TZKTStringListItem::TZKTStringListItem(TComponent* owner)
    : TZKTListItem(owner), items_(std::make_unique<vcl::TStringList>()) {}

void TZKTStringListItem::ReadData(vcl::TStream& stream, unsigned flags) {
  if ((flags & kItemData) == 0) {
    items_->Clear();
    return;
  }
  const int64_t start = stream.Position();
  const String text = vcl::TEncoding::ANSI().GetString(zkt::ReadData(stream, Compressed()));
  // Each line costs the list far more than its line break; unpacked data could otherwise
  // make millions of them from a few bytes.
  const auto breaks =
      std::count_if(text.begin(), text.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; });
  if (breaks > kListLinesPerByte * (stream.Position() - start))
    throw vcl::EReadError(u"List item text holds more lines than its data can");
  items_->SetText(text);
}

void TZKTStringListItem::WriteData(vcl::TStream& stream) const {
  if (Empty()) return;
  zkt::WriteData(stream, vcl::TEncoding::ANSI().GetBytes(items_->Text()), Compressed());
}

void TZKTStringListItem::AssignData(const TZKTListItem& source) {
  items_->Assign(static_cast<const TZKTStringListItem&>(source).items_.get());
}

TZKTStringList::TZKTStringList(TComponent* owner)
    : TZKTCustomContainer(owner, TZKTStringListItem::StaticClassInfo(), icStringList) {}

}  // namespace zkt
