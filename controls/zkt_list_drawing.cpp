/*
 * Draws or copies one picture of an image list. Lists that are the pack's TZKTCustomImageList do
 * the work themselves and are addressed by list and image index. Any other list is checked by
 * image index alone. Drawing then goes through a bitmap copy, and copying fills a key colour
 * behind the picture.
 */
#include "controls/zkt_list_drawing.h"

#include "core/zkt_custom_image_list.h"
#include "core/zkt_graph_fills.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

namespace zkt {

namespace {

const TZKTCustomImageList* PackList(const vcl::TCustomImageList* list) {
  // For a platform list that is not one of the pack's, the result is null, which selects the
  // fallback path.
  return dynamic_cast<const TZKTCustomImageList*>(list);
}

}  // namespace

bool IsValidListImage(const vcl::TCustomImageList* imageList, int listIndex, int imageIndex) {
  if (imageList == nullptr) return false;
  if (const TZKTCustomImageList* pack = PackList(imageList))
    return pack->IsValidItem(listIndex, imageIndex);
  // listIndex plays no part for platform lists.
  return imageIndex >= 0 && imageIndex < imageList->Count();
}

void DrawListImage(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned flags, int imageIndex,
                   int listIndex, const vcl::TCustomImageList* imageList) {
  if (imageList == nullptr) return;
  if (const TZKTCustomImageList* pack = PackList(imageList)) {
    // The pack's list does its own validity check, so no separate check comes first.
    pack->ClipDraw(canvas, rect, flags, {0, 0}, vcl::clNone, listIndex, imageIndex);
    return;
  }
  if (!IsValidListImage(imageList, listIndex, imageIndex)) return;
  vcl::TBitmap image;
  // Platform pictures are copied into a bitmap first, so DrawBitmapInRect can place them by the
  // flags.
  imageList->GetBitmap(imageIndex, &image);
  vcl::TRect drawn;
  DrawBitmapInRect(canvas, rect, image, drawn, 0, flags);
}

bool LoadListBitmap(const vcl::TCustomImageList* imageList, int listIndex, int imageIndex,
                    vcl::TColor transparentColor, vcl::TBitmap* bitmap) {
  if (imageList == nullptr || bitmap == nullptr) return false;
  if (const TZKTCustomImageList* pack = PackList(imageList))
    return pack->GetBitmapItem(listIndex, imageIndex, bitmap);
  if (!IsValidListImage(imageList, listIndex, imageIndex)) return false;
  const vcl::TColor key =
      transparentColor == vcl::clNone ? kListTransparentColor : transparentColor;
  // The bitmap takes the list's picture size and is filled with the key colour before drawing, so
  // every pixel the picture leaves untouched is then keyed out.
  bitmap->SetSize(imageList->Width(), imageList->Height());
  bitmap->SetTransparentColor(key);
  bitmap->Fill(vcl::RGBToPixel(key));
  imageList->Draw(*bitmap->Canvas(), 0, 0, imageIndex, vcl::dsTransparent, vcl::itImage);
  return true;
}

}  // namespace zkt
