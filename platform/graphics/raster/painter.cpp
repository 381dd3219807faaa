/*
 * Writes clipped runs of pixels into the target bitmap. Span splits a row into the clip's visible
 * pieces, and Column walks the clip rectangles down a single column. Both end in WriteVisible,
 * which combines source and destination through the stored Rop2 table. The clip must lie inside
 * the bitmap, because no further bounds checks are made.
 */
#include "platform/graphics/raster/painter.h"

#include <algorithm>
#include <cwchar>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/raster/rop.h"

namespace vcl::raster {

Painter::Painter(TBitmap& target, const TRegion& clip, unsigned rop2)
    : target_(target), clip_(clip), rop2_(rop2) {}

void Painter::Span(int y, int x0, int x1, const PaintSource& source) {
  // Table 10 is binary 1010: bit (2P + D) equals D for all four pairs, so every colour bit would
  // stay as it is.
  if (source.IsNone() || rop2_ == 10) return;  // 10: the destination unchanged
  ForEachVisible(y, x0, x1, [&](int a, int b) { WriteVisible(y, a, b, source); });
}

void Painter::Point(int x, int y, const PaintSource& source) {
  Column(x, y, y + 1, source);
}

void Painter::Column(int x, int y0, int y1, const PaintSource& source) {
  if (source.IsNone() || rop2_ == 10 || y1 <= y0) return;
  const TRect& bounds = clip_.Bounds();
  if (x < bounds.Left || x >= bounds.Right) return;
  // A band holds x in at most one of its rectangles.
  const auto& rects = clip_.Rects();
  // Binary search for the first rectangle whose bottom lies below y0, relying on the rectangles
  // being stored in band order.
  auto it = std::partition_point(rects.begin(), rects.end(),
                                 [y0](const TRect& r) { return r.Bottom <= y0; });
  for (; it != rects.end() && it->Top < y1; ++it) {
    if (x < it->Left || x >= it->Right) continue;
    const int bottom = std::min(y1, it->Bottom);
    for (int y = std::max(y0, it->Top); y < bottom; ++y) WriteVisible(y, x, x + 1, source);
  }
}

void Painter::WriteVisible(int y, int x0, int x1, const PaintSource& source) {
  TPixel* row = target_.ScanLine(y);
  if (source.IsSolid()) {
    const TPixel p = source.SolidPixel() | kAlphaMask;
    if (rop2_ == kRop2Copy) {
      // wmemset fills 32-bit units with the C library's vectorised code.
      static_assert(sizeof(wchar_t) == sizeof(TPixel));
      std::wmemset(reinterpret_cast<wchar_t*>(row + x0), static_cast<wchar_t>(p),
                   static_cast<size_t>(x1 - x0));
    } else {
      for (int x = x0; x < x1; ++x) row[x] = Rop2(rop2_, p, row[x]);
    }
    return;
  }
  TPixel p;
  for (int x = x0; x < x1; ++x)
    if (source.Sample(x, y, p)) row[x] = Rop2(rop2_, p, row[x]);
}

}  // namespace vcl::raster
