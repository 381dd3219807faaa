/*
 * Keeps this platform image list equal to one item of a pack image list. The link is built with
 * Mirror as its callback, and Mirror rebuilds the pictures with mirroring_ set, so the Change
 * calls its own edits raise pass through. Any other Change is checked with MatchesItem. A mismatch
 * restores the item's pictures and raises EZKTImageListError.
 */
#include "core/zkt_image_list_vcl_connector.h"

#include "core/zkt_image_list.h"
#include "platform/base/published.h"
#include "platform/graphics/pixel.h"

namespace zkt {

using P = TZKTImageListVCLConnector;

VCL_IMPLEMENT_CLASS(TZKTImageListVCLConnector, vcl::TCustomImageList)

VCL_PUBLISH(TZKTImageListVCLConnector, p) {
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
}

TZKTImageListVCLConnector::TZKTImageListVCLConnector(vcl::TComponent* owner)
    : vcl::TCustomImageList(owner) {}

void TZKTImageListVCLConnector::Notification(vcl::TComponent* component,
                                             vcl::TOperation operation) {
  vcl::TCustomImageList::Notification(component, operation);
  // Each notification also reaches the link, after the base list has handled it.
  link_.Notification(component, operation);
}

void TZKTImageListVCLConnector::Change() {
  // Settings such as the background colour leave the pictures as they are and may change.
  if (mirroring_ || MatchesItem()) return vcl::TCustomImageList::Change();
  // Someone else changed the pictures: put the connected item's back, then refuse.
  Mirror();
  // Mirror's own edits take the first branch because it sets mirroring_, so the list holds the
  // item's pictures again before the error leaves.
  throw EZKTImageListError(u"The images belong to the connected list");
}

bool TZKTImageListVCLConnector::MatchesItem() const {
  const TZKTImageListItem* item = Item();
  // With no item, only an empty list matches, so the list Mirror clears for a missing item passes.
  if (item == nullptr) return Count() == 0;
  if (Count() != item->Count() || Width() != item->Width() || Height() != item->Height())
    return false;
  vcl::TBitmap own_picture, own_mask, picture, mask;
  for (int index = 0; index < Count(); ++index) {
    GetBitmap(index, &own_picture);
    GetMask(index, &own_mask);
    item->GetBitmap(index, &picture);
    item->GetMaskBitmap(index, &mask);
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) {
        const bool own_shown = vcl::PixelToRGB(own_mask.ScanLine(y)[x]) == vcl::clBlack;
        // Colours are compared only where a pixel is shown. For an unmasked item every pixel
        // counts as shown, so this list's mask must then be black everywhere to match.
        const bool shown = !item->Masked() || vcl::PixelToRGB(mask.ScanLine(y)[x]) == vcl::clBlack;
        if (own_shown != shown) return false;
        if (shown &&
            vcl::PixelToRGB(own_picture.ScanLine(y)[x]) != vcl::PixelToRGB(picture.ScanLine(y)[x]))
          return false;
      }
  }
  return true;
}

void TZKTImageListVCLConnector::Mirror() {
  const TZKTImageListItem* item = Item();
  // The list's own edits, told to its users once at the end.
  struct MirrorScope {
    explicit MirrorScope(TZKTImageListVCLConnector& list) : list(list) {
      list.mirroring_ = true;
      list.BeginUpdate();
    }
    // This also runs when Add throws, so the update is closed and mirroring_ cleared either way.
    ~MirrorScope() {
      list.EndUpdate();
      list.mirroring_ = false;
    }
    TZKTImageListVCLConnector& list;
  } scope(*this);
  Clear();
  if (item == nullptr) return;
  SetSize(item->Width(), item->Height());
  vcl::TBitmap picture;
  vcl::TBitmap mask;
  for (int index = 0; index < item->Count(); ++index) {
    item->GetBitmap(index, &picture);
    item->GetMaskBitmap(index, &mask);
    Add(&picture, item->Masked() ? &mask : nullptr);
  }
}

}  // namespace zkt
