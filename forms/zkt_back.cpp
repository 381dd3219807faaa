#include "forms/zkt_back.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_fill_types.h"
#include "platform/base/published.h"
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
  // The tiles repeat every picture height from the client's top: one band of them is drawn,
  // then the rows drawn so far are copied below themselves until the client is full.
  const int band = std::min(ImageList()->Height(), client.Height());
  DrawListImage(canvas, vcl::Bounds(client.Left, client.Top, client.Width(), band), kFlags,
                ImageIndex(), ListIndex(), ImageList());
  for (int done = band; done < client.Height(); done *= 2) {
    const int rows = std::min(done, client.Height() - done);
    canvas.CopyRect(vcl::Bounds(client.Left, client.Top + done, client.Width(), rows), canvas,
                    vcl::Bounds(client.Left, client.Top, client.Width(), rows));
  }
}

}  // namespace zkt
