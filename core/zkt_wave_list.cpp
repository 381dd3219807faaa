/*
 * Keeps each item's wave sound as the raw bytes of its file in a memory stream. The bytes move
 * between that stream, files on disk and the list's stored data through the shared list I/O
 * helpers.
 */
#include "core/zkt_wave_list.h"

#include "core/zkt_list_io.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTWaveListItem, TZKTListItem)
VCL_PUBLISH(TZKTWaveListItem, p) {
  p.Str(u"Description", &TZKTWaveListItem::Description, &TZKTWaveListItem::SetDescription);
  p.Int(u"Ident", &TZKTWaveListItem::Ident, &TZKTWaveListItem::SetIdent).Default(0);
}

VCL_IMPLEMENT_CLASS(TZKTWaveList, TZKTCustomContainer)
VCL_PUBLISH(TZKTWaveList, p) {}

TZKTWaveListItem::TZKTWaveListItem(TComponent* owner)
    : TZKTListItem(owner), wave_(std::make_unique<vcl::TMemoryStream>()) {}

bool TZKTWaveListItem::Empty() const {
  return wave_->Size() == 0;
}

void TZKTWaveListItem::FreeData() {
  wave_->Clear();
}

void TZKTWaveListItem::LoadFromFile(const String& file_name) {
  wave_->LoadFromFile(file_name);
}

void TZKTWaveListItem::SaveToFile(const String& file_name) const {
  wave_->SaveToFile(file_name);
}

void TZKTWaveListItem::ReadData(vcl::TStream& stream, unsigned flags) {
  // An item read without the data flag ends up as an empty sound.
  if ((flags & kItemData) == 0) {
    wave_->Clear();
    return;
  }
  SetStreamBytes(*wave_, zkt::ReadData(stream, Compressed()));
}

void TZKTWaveListItem::WriteData(vcl::TStream& stream) const {
  // An empty sound writes no bytes at all.
  if (!Empty()) zkt::WriteData(stream, StreamBytes(*wave_), Compressed());
}

void TZKTWaveListItem::AssignData(const TZKTListItem& source) {
  // The source must be a TZKTWaveListItem.
  SetStreamBytes(*wave_, StreamBytes(*static_cast<const TZKTWaveListItem&>(source).wave_));
}

TZKTWaveList::TZKTWaveList(TComponent* owner)
    : TZKTCustomContainer(owner, TZKTWaveListItem::StaticClassInfo(), icWave) {}

}  // namespace zkt
