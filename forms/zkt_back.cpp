#include "forms/zkt_back.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill_types.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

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
  constexpr unsigned kFlags = kDrawTile | kDrawPalette;
  if (!BackCoversClient()) {
    DrawListImage(canvas, client, kFlags, ImageIndex(), ListIndex(), ImageList());
    return;
  }
  // The tiles repeat every picture height from the client's top: one band of them is drawn
  // into a bitmap of its own (a copy within one bitmap would copy the whole bitmap first) and
  // copied down the client.
  const int pitch = ImageList()->Height();
  vcl::TBitmap band(client.Width(), std::min(pitch, client.Height()));
  DrawListImage(*band.Canvas(), vcl::Rect(0, 0, band.Width(), band.Height()), kFlags, ImageIndex(),
                ListIndex(), ImageList());
  for (int y = client.Top; y < client.Bottom; y += pitch) canvas.Draw(client.Left, y, band);
}

}  // namespace zkt
