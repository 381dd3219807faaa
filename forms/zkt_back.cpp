#include "forms/zkt_back.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill_types.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBack, TZKTCustomFormFill)

VCL_PUBLISH(TZKTBack, p) {}

bool TZKTBack::EraseBackground(vcl::TCanvas& canvas) {
  if (PaintMode() != pcControl || !PictureValid()) return OwnerDrawBackground(canvas);
  // Through the buffer like the form fill, so transparent controls on the form show the tiles
  // too (docs/design-choices.md).
  DrawBuffered(canvas);
  return true;
}

bool TZKTBack::BackCoversClient() const {
  // A plain list's picture is copied tile by tile over the whole client; the pack's lists may
  // leave pixels of a masked picture alone.
  const vcl::TCustomImageList* list = ImageList();
  return PictureValid() && dynamic_cast<const TZKTCustomImageList*>(list) == nullptr &&
         list->Width() > 0 && list->Height() > 0;
}

void TZKTBack::PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) {
  // Our screens have more than 8 bits a pixel, so the palette is always realized.
  DrawListImage(canvas, client, kDrawTile | kDrawPalette, ImageIndex(), ListIndex(), ImageList());
}

}  // namespace zkt
