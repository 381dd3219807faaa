#include "platform/graphics/raster/scan_convert.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vcl::raster {

namespace {

__extension__ using Wide = unsigned __int128;

// floor(sqrt(v)) for a 128-bit value.
uint64_t ISqrt(Wide v) {
  if (v == 0) return 0;
  uint64_t x = static_cast<uint64_t>(__builtin_sqrtl(static_cast<long double>(v)));
  while (static_cast<Wide>(x) * x > v) --x;
  while (static_cast<Wide>(x + 1) * (x + 1) <= v) ++x;
  return x;
}

}  // namespace

// With doubled coordinates relative to the centre, X = 2x + 1 - (l + r) and
// Y = 2y + 1 - (t + b), a pixel is inside when X^2 B^2 + Y^2 A^2 <= A^2 B^2 (A, B the box width and
// height).
bool EllipseRow(const TRect& box, int y, int& x0, int& x1) {
  if (box.IsEmpty()) return false;
  const long long a = box.Width(), b = box.Height();
  const long long dy = 2LL * y + 1 - (static_cast<long long>(box.Top) + box.Bottom);
  const Wide dy2 = static_cast<Wide>(dy < 0 ? -dy : dy) * static_cast<Wide>(dy < 0 ? -dy : dy);
  const Wide b2 = static_cast<Wide>(b) * static_cast<Wide>(b);
  if (dy2 > b2) return false;
  const Wide rest = static_cast<Wide>(a) * static_cast<Wide>(a) * (b2 - dy2);
  const uint64_t m = ISqrt(rest / b2);
  const long long sum = static_cast<long long>(box.Left) + box.Right - 1;
  const long long lo = CeilDiv(sum - static_cast<long long>(m), 2);
  const long long hi = FloorDiv(sum + static_cast<long long>(m), 2);
  if (hi < lo) return false;
  x0 = static_cast<int>(lo);
  x1 = static_cast<int>(hi + 1);
  return true;
}

EllipseRows::EllipseRows(const TRect& box)
    : box_(box), narrow_(!box.IsEmpty() && box.Width() < (1 << 15) && box.Height() < (1 << 15)) {
  if (!narrow_) return;
  rows_ = static_cast<long long>(box.Top) + box.Bottom;
  columns_ = static_cast<long long>(box.Left) + box.Right - 1;
  height_ = box.Height();
  a2_ = static_cast<long long>(box.Width()) * box.Width();
  b2_ = height_ * height_;
  reciprocal_b2_ = 1.0 / static_cast<double>(b2_);
}

namespace {

struct Edge {
  int yTop, yBottom;         // rows yTop .. yBottom-1 cross this edge
  long long x0, y0, dx, dy;  // dy > 0
  int direction;
  // Where the edge crosses the row at hand: crossing = ceil(n / dy) for n = x0 dy + (y - y0) dx,
  // kept as n = crossing dy - rest with 0 <= rest < dy and stepped from row to row, where n
  // grows by dx = whole dy + part (0 <= part < dy).
  long long crossing = 0, rest = 0, whole = 0, part = 0;

  void StartAt(int y) {
    const long long n = x0 * dy + (y - y0) * dx;
    crossing = CeilDiv(n, dy);
    rest = crossing * dy - n;
    whole = FloorDiv(dx, dy);
    part = dx - whole * dy;
  }
  void Step() {
    crossing += whole;
    if (part > rest) {
      ++crossing;
      rest += dy - part;
    } else {
      rest -= part;
    }
  }
};

}  // namespace

void EllipseSpans(const TRect& box, RowWindow window, const SpanSink& sink) {
  if (box.IsEmpty()) return;
  const int top = std::max(box.Top, window.top), bottom = std::min(box.Bottom, window.bottom);
  const EllipseRows rows(box);
  for (int y = top; y < bottom; ++y) {
    int x0, x1;
    if (rows.Row(y, x0, x1)) sink(y, x0, x1);
  }
}

bool RoundRectRow(const TRect& box, int ellipseWidth, int ellipseHeight, int y, int& x0, int& x1) {
  if (box.IsEmpty() || y < box.Top || y >= box.Bottom) return false;
  const int ew = std::clamp(ellipseWidth, 0, box.Width());
  const int eh = std::clamp(ellipseHeight, 0, box.Height());
  const TRect* corner = nullptr;
  const TRect upper{box.Left, box.Top, box.Left + ew, box.Top + eh};
  const TRect lower{box.Left, box.Bottom - eh, box.Left + ew, box.Bottom};
  if (ew > 0 && eh > 0) {
    if (y < box.Top + eh / 2)
      corner = &upper;
    else if (y >= box.Bottom - eh / 2)
      corner = &lower;
  }
  if (!corner) {
    x0 = box.Left;
    x1 = box.Right;
    return true;
  }
  if (!EllipseRow(*corner, y, x0, x1)) return false;
  x1 += box.Width() - ew;
  return true;
}

void RoundRectSpans(const TRect& box, int ellipseWidth, int ellipseHeight, RowWindow window,
                    const SpanSink& sink) {
  const int top = std::max(box.Top, window.top), bottom = std::min(box.Bottom, window.bottom);
  for (int y = top; y < bottom; ++y) {
    int x0, x1;
    if (RoundRectRow(box, ellipseWidth, ellipseHeight, y, x0, x1)) sink(y, x0, x1);
  }
}

void PolygonSpans(std::span<const TPoint> points, bool winding, RowWindow window,
                  const SpanSink& sink) {
  if (points.size() < 3) return;
  std::vector<Edge> edges;
  int yMin = INT_MAX, yMax = INT_MIN;
  for (size_t i = 0; i < points.size(); ++i) {
    TPoint a = points[i], b = points[(i + 1) % points.size()];
    if (a.Y == b.Y) continue;
    int direction = 1;
    if (a.Y > b.Y) {
      std::swap(a, b);
      direction = -1;
    }
    edges.push_back({a.Y, b.Y, a.X, a.Y, static_cast<long long>(b.X) - a.X,
                     static_cast<long long>(b.Y) - a.Y, direction});
    yMin = std::min(yMin, a.Y);
    yMax = std::max(yMax, b.Y);
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(),
            [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
  const int top = std::max(yMin, window.top), bottom = std::min(yMax, window.bottom);
  struct Crossing {
    long long x;  // first pixel column at or right of the crossing
    int direction;
  };
  std::vector<Edge*> active;
  std::vector<Crossing> crossings;
  size_t nextEdge = 0;
  for (int y = top; y < bottom; ++y) {
    while (nextEdge < edges.size() && edges[nextEdge].yTop <= y) {
      edges[nextEdge].StartAt(y);
      active.push_back(&edges[nextEdge++]);
    }
    std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
    crossings.clear();
    for (Edge* e : active) {
      crossings.push_back({e->crossing, e->direction});
      e->Step();
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int count = 0;
    long long spanStart = 0, lastEnd = LLONG_MIN;
    auto emit = [&](long long x0, long long x1) {
      if (x1 <= x0) return;
      if (x0 <= lastEnd) {  // joins the previous span: widen it by re-emitting later
        lastEnd = std::max(lastEnd, x1);
        return;
      }
      if (lastEnd != LLONG_MIN) sink(y, static_cast<int>(spanStart), static_cast<int>(lastEnd));
      spanStart = x0;
      lastEnd = x1;
    };
    long long openedAt = 0;
    for (const Crossing& c : crossings) {
      const bool wasInside = winding ? count != 0 : (count & 1) != 0;
      count += winding ? c.direction : 1;
      const bool inside = winding ? count != 0 : (count & 1) != 0;
      if (!wasInside && inside) openedAt = c.x;
      if (wasInside && !inside) emit(openedAt, c.x);
    }
    if (lastEnd != LLONG_MIN) sink(y, static_cast<int>(spanStart), static_cast<int>(lastEnd));
  }
}

namespace {

// The steps i in [0, length) whose major coordinate start + direction * i lies in [low, high).
void StepRange(int start, int direction, long long length, int low, int high, long long& first,
               long long& end) {
  if (direction > 0) {
    first = std::max<long long>(0, static_cast<long long>(low) - start);
    end = std::min<long long>(length, static_cast<long long>(high) - start);
  } else {
    first = std::max<long long>(0, static_cast<long long>(start) - high + 1);
    end = std::min<long long>(length, static_cast<long long>(start) - low + 1);
  }
}

}  // namespace

void LinePoints(TPoint a, TPoint b, const TRect& window, const PointSink& sink) {
  const long long dx = std::abs(static_cast<long long>(b.X) - a.X);
  const long long dy = std::abs(static_cast<long long>(b.Y) - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  const bool xMajor = dx >= dy;
  const long long length = xMajor ? dx : dy;
  long long first, end;
  if (xMajor)
    StepRange(a.X, sx, length, window.Left, window.Right, first, end);
  else
    StepRange(a.Y, sy, length, window.Top, window.Bottom, first, end);
  if (first >= end) return;
  // The minor offset at step i is the ideal one rounded: floor((2 i minor + c) / (2 length)),
  // c = length where halves round up and length - 1 where they round down. It is carried from
  // step to step as a quotient and a remainder.
  const long long minor = xMajor ? dy : dx;
  const bool halvesUp = (xMajor ? sy : sx) > 0;
  const long long denominator = 2 * length, increment = 2 * minor;
  const long long numerator = 2 * first * minor + (halvesUp ? length : length - 1);
  long long offset = numerator / denominator, rest = numerator % denominator;
  for (long long i = first; i < end; ++i) {
    const long long x = xMajor ? a.X + sx * i : a.X + sx * offset;
    const long long y = xMajor ? a.Y + sy * offset : a.Y + sy * i;
    rest += increment;  // minor <= length: at most one carry
    if (rest >= denominator) {
      rest -= denominator;
      ++offset;
    }
    if (x < window.Left || x >= window.Right || y < window.Top || y >= window.Bottom) continue;
    sink(static_cast<int>(x), static_cast<int>(y), static_cast<int>(i));
  }
}

}  // namespace vcl::raster
