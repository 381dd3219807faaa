#include "platform/graphics/outline_region.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/canvas.h"

namespace vcl {

TRegion StrokedOutlineRegion(std::span<const TPoint> outline) {
  if (outline.empty()) return {};
  int left = outline[0].X, top = outline[0].Y, right = left, bottom = top;
  for (const TPoint& p : outline) {
    left = std::min(left, p.X);
    top = std::min(top, p.Y);
    right = std::max(right, p.X);
    bottom = std::max(bottom, p.Y);
  }
  // The outline is drawn black on white into a bitmap one pixel larger on every side.
  TBitmap mask(right - left + 3, bottom - top + 3);
  TCanvas& canvas = *mask.Canvas();
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(Rect(0, 0, mask.Width(), mask.Height()));
  canvas.Pen()->SetColor(clBlack);
  std::vector<TPoint> shifted;
  shifted.reserve(outline.size() + 1);
  for (const TPoint& p : outline) shifted.push_back({p.X - left + 1, p.Y - top + 1});
  shifted.push_back(shifted.front());
  // A line leaves out its last point; the closing point is the first one, drawn already.
  canvas.Polyline(shifted);
  return RegionFromBitmap(mask, clWhite).Offsetted(left - 1, top - 1);
}

TRegion OutlineRegion(std::span<const TPoint> outline) {
  if (outline.size() < 2) return {};
  return TRegion::Combine(TRegion::CreatePolygon(outline, WINDING), StrokedOutlineRegion(outline),
                          RGN_OR);
}

}  // namespace vcl
