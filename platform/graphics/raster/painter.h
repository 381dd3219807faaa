#pragma once
// Writes spans and points into a bitmap through a clip region and a binary raster operation.

#include "platform/graphics/raster/paint_source.h"
#include "platform/graphics/region.h"

namespace vcl {
class TBitmap;
}

namespace vcl::raster {

// The truth table of plain copy for Rop2.
constexpr unsigned kRop2Copy = 12;

class Painter {
 public:
  // clip is in device coordinates and must lie inside the bitmap.
  Painter(TBitmap& target, const TRegion& clip, unsigned rop2 = kRop2Copy);

  void Span(int y, int x0, int x1, const PaintSource& source);
  void Point(int x, int y, const PaintSource& source);
  // The pixels (x, y0) .. (x, y1 - 1).
  void Column(int x, int y0, int y1, const PaintSource& source);
  // Calls visit(x0, x1) for each visible part of the span [x0, x1) of row y.
  template <typename Visit>
  void ForEachVisible(int y, int x0, int x1, Visit&& visit) const;

  TBitmap& Target() const { return target_; }
  const TRegion& Clip() const { return clip_; }

 private:
  void WriteVisible(int y, int x0, int x1, const PaintSource& source);

  TBitmap& target_;
  const TRegion& clip_;
  unsigned rop2_;
};

template <typename Visit>
void Painter::ForEachVisible(int y, int x0, int x1, Visit&& visit) const {
  if (x1 <= x0) return;
  const TRect& bounds = clip_.Bounds();
  if (y < bounds.Top || y >= bounds.Bottom || x1 <= bounds.Left || x0 >= bounds.Right) return;
  const auto& rects = clip_.Rects();
  if (rects.size() == 1) {
    visit(std::max(x0, bounds.Left), std::min(x1, bounds.Right));
    return;
  }
  auto it = std::partition_point(rects.begin(), rects.end(),
                                 [y](const TRect& r) { return r.Bottom <= y; });
  for (; it != rects.end() && it->Top <= y && it->Left < x1; ++it) {
    const int a = std::max(x0, it->Left), b = std::min(x1, it->Right);
    if (a < b) visit(a, b);
  }
}

}  // namespace vcl::raster
