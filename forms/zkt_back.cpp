#include "forms/zkt_back.h"

#include "controls/zkt_list_drawing.h"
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

void TZKTBack::PaintBack(vcl::TCanvas& canvas, const vcl::TRect& client) {
  // Our screens have more than 8 bits a pixel, so the palette is always realized.
  DrawListImage(canvas, client, kDrawTile | kDrawPalette, ImageIndex(), ListIndex(), ImageList());
}

}  // namespace zkt
