#pragma once
// Scan conversion of the canvas shapes into horizontal spans, exact in integers.

#include <climits>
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
// EllipseRow for many rows of one box: each row starts from the last row's answer, so rows
// taken in order cost a few multiplications each instead of a division and a square root.
class EllipseRowWalker {
 public:
  explicit EllipseRowWalker(const TRect& box) : box_(box) {}
  bool Row(int y, int& x0, int& x1);

 private:
  TRect box_;
  unsigned long long half_width_ = 0;  // the last row's half width, in doubled coordinates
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
