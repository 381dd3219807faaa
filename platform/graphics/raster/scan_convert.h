#pragma once
// Scan conversion of the canvas shapes into horizontal spans, exact in integers.

#include <climits>
#include <cmath>
#include <functional>
#include <span>

#include "platform/base/geometry.h"

namespace vcl::raster {

// Receives the pixels [x0, x1) of row y. Rows arrive top to bottom, spans of a row left to
// right, never touching.
using SpanSink = std::function<void(int y, int x0, int x1)>;
// Receives a point of a line and its step number from the start of the line.
using PointSink = std::function<void(int x, int y, int step)>;

// Only rows top .. bottom-1 are produced (the rest are skipped without work).
struct RowWindow {
  int top = INT_MIN;
  int bottom = INT_MAX;
};

// The span [x0, x1) of row y of the ellipse in box; false when the row misses it.
bool EllipseRow(const TRect& box, int y, int& x0, int& x1);
// EllipseRow for many rows of one box, with the box's sums and squares kept and a floating
// square root, corrected to the exact answer, in place of a division and an integer root.
class EllipseRows {
 public:
  explicit EllipseRows(const TRect& box);
  bool Row(int y, int& x0, int& x1) const {
    if (!narrow_) return EllipseRow(box_, y, x0, x1);
    const long long dy = 2LL * y + 1 - rows_;
    if (dy < -height_ || dy > height_) return false;
    // The largest m with m^2 b^2 <= a^2 (b^2 - dy^2), as EllipseRow finds it.
    const long long rest = a2_ * (b2_ - dy * dy);
    auto m = static_cast<long long>(std::sqrt(static_cast<double>(rest) * reciprocal_b2_));
    while (m > 0 && m * m * b2_ > rest) --m;
    while ((m + 1) * (m + 1) * b2_ <= rest) ++m;
    // The pixels within m / 2 of the centre column: ceil((columns - m) / 2) to
    // floor((columns + m) / 2).
    const long long lo = (columns_ - m + 1) >> 1, hi = (columns_ + m) >> 1;
    if (hi < lo) return false;
    x0 = static_cast<int>(lo);
    x1 = static_cast<int>(hi + 1);
    return true;
  }

 private:
  TRect box_;
  bool narrow_;  // both sides below 2^15: every product fits in 64 bits
  // Where narrow_: Top + Bottom, Left + Right - 1, the height and the squared sides.
  long long rows_ = 0, columns_ = 0, height_ = 0, a2_ = 0, b2_ = 0;
  double reciprocal_b2_ = 0;
};

bool RoundRectRow(const TRect& box, int ellipseWidth, int ellipseHeight, int y, int& x0, int& x1);

// The pixels whose centre lies inside the ellipse inscribed in box: one span per row.
void EllipseSpans(const TRect& box, RowWindow window, const SpanSink& sink);
// The rectangle box with its corners rounded by quarters of the ellipse of size
// ellipseWidth x ellipseHeight (clamped to the box); one span per row.
void RoundRectSpans(const TRect& box, int ellipseWidth, int ellipseHeight, RowWindow window,
                    const SpanSink& sink);
// Pixels (x, y) whose point (x, y) is inside the polygon (left and top edges inside).
void PolygonSpans(std::span<const TPoint> points, bool winding, RowWindow window,
                  const SpanSink& sink);
// The pixels of the line from a to b, b excluded: at each step along the longer axis the
// other coordinate is the ideal one rounded; where the ideal line passes exactly between two
// pixels the one with the larger coordinate is taken, so a line drawn backwards covers the same
// pixels (but for its end points). Only points inside window are produced, in time
// proportional to the part of the line inside it.
void LinePoints(TPoint a, TPoint b, const TRect& window, const PointSink& sink);

// Floor and ceiling of n / d for d > 0.
constexpr long long FloorDiv(long long n, long long d) {
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}
constexpr long long CeilDiv(long long n, long long d) {
  return -FloorDiv(-n, d);
}

}  // namespace vcl::raster
