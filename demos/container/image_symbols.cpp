/*
 * Draws one of four flat symbols on a bitmap entirely in code, scaling every shape from the
 * bitmap's width so one call serves any picture size. The whole picture is first filled with
 * clFuchsia, and the shape is then drawn over it with a dark outline. Kinds 0 to 2 pick the sun,
 * leaf and drop, and any other kind draws the house.
 */
#include "demos/container/image_symbols.h"

#include "platform/graphics/canvas.h"

namespace panoshow {

void DrawImageSymbol(vcl::TBitmap& picture, int kind) {
  vcl::TCanvas& canvas = *picture.Canvas();
  // Coordinates are fractions of the width: on a 16 pixel picture the sun spans 2 to 14. The
  // height is used only for the ground fill.
  const int s = picture.Width();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clFuchsia);
  canvas.FillRect(vcl::Rect(0, 0, s, picture.Height()));
  canvas.Pen()->SetColor(vcl::TColor(0x00303030));
  switch (kind) {
    case 0:  // sun
      canvas.Brush()->SetColor(vcl::TColor(0x0020C8FF));
      canvas.Ellipse(s / 6, s / 6, s - s / 6, s - s / 6);
      break;
    case 1:  // leaf
      canvas.Brush()->SetColor(vcl::TColor(0x0040A040));
      {
        const vcl::TPoint leaf[] = {{s / 2, 1}, {s - 2, s / 2}, {s / 2, s - 2}, {1, s / 2}};
        canvas.Polygon(leaf);
        break;
      }
    case 2:  // drop
      canvas.Brush()->SetColor(vcl::TColor(0x00E09040));
      canvas.Ellipse(s / 5, s / 3, s - s / 5, s - 1);
      {
        const vcl::TPoint tip[] = {{s / 2, 1}, {s - s / 4, s / 2}, {s / 4, s / 2}};
        canvas.Polygon(tip);
        break;
      }
    default:  // house
      canvas.Brush()->SetColor(vcl::TColor(0x002040C0));
      {
        const vcl::TPoint roof[] = {{s / 2, 1}, {s - 2, s / 2}, {1, s / 2}};
        canvas.Polygon(roof);
        canvas.Brush()->SetColor(vcl::TColor(0x00D0E8F0));
        canvas.Rectangle(s / 5, s / 2, s - s / 5, s - 1);
        break;
      }
  }
}

}  // namespace panoshow
