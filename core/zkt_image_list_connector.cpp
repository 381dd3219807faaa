/*
 * Shows one item of a connected TZKTImageList as an image list of its own. Every override ignores
 * its list index argument and asks the link for the item, giving nullptr, 0, -1 or false when
 * there is none. Changes the link reports reach users through Change, and Notification forwards to
 * the link so that a freed list empties the connector.
 */
#include "core/zkt_image_list_connector.h"

#include "core/zkt_image_list.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTImageListConnector;

VCL_IMPLEMENT_CLASS(TZKTImageListConnector, TZKTCustomImageList)

VCL_PUBLISH(TZKTImageListConnector, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  // The default of 0 matches the link's initial list index.
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
}

TZKTImageListConnector::TZKTImageListConnector(TComponent* owner)
    : TZKTCustomImageList(owner, TZKTImageListItem::StaticClassInfo(), icImageList) {}

void TZKTImageListConnector::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomImageList::Notification(component, operation);
  // Forwarding lets the link drop a list being removed, so Item returns nullptr afterwards instead
  // of a dangling item.
  link_.Notification(component, operation);
}

TCanvas* TZKTImageListConnector::BmpCanvas(int) {
  TZKTImageListItem* item = Item();
  return item == nullptr ? nullptr : item->StripCanvas();
}

int TZKTImageListConnector::Dimensions(int, int tp) const {
  const TZKTImageListItem* item = Item();
  if (item == nullptr) return 0;
  // tp 0 gives the width, tp 1 the height, and any other value 0.
  return tp == 0 ? item->Width() : tp == 1 ? item->Height() : 0;
}

int TZKTImageListConnector::ItemCount(int) const {
  const TZKTImageListItem* item = Item();
  return item == nullptr ? -1 : item->Count();
}

bool TZKTImageListConnector::IsValidItem(int, int index) const {
  const TZKTImageListItem* item = Item();
  return item != nullptr && index >= 0 && index < item->Count();
}

bool TZKTImageListConnector::Masked(int) const {
  const TZKTImageListItem* item = Item();
  return item != nullptr && item->Masked();
}

void TZKTImageListConnector::Draw(TCanvas& canvas, int x, int y, int list_index, int index) const {
  // The validity check comes first, so Item() is non-null here and index lies within its Count.
  if (IsValidItem(list_index, index)) Item()->Draw(canvas, x, y, index);
}

bool TZKTImageListConnector::Cell(int list_index, int index, TZKTPictureCell& cell) const {
  if (!IsValidItem(list_index, index)) return false;
  const TZKTImageListItem* item = Item();
  // The cell points at the item's own strip and mask bitmaps, with Rect choosing the image inside
  // the strip.
  cell.Bitmap = &item->Strip();
  cell.Rect = item->GetImageRect(index);
  cell.Mask = item->Masked() ? &item->MaskStrip() : nullptr;
  return true;
}

}  // namespace zkt
