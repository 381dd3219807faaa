#include "core/zkt_gradient_shapes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/arith.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/scan_convert.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

namespace {

using vcl::MulDiv;
using vcl::TPoint;
using vcl::TRect;

struct Ramp {
  TPoint origin;
  int w;
  int h;
  int n;
  RampShape Shape(TZKTGradientStyle style, int i) const {
    return NestedRampShape(origin, w, h, n, style, i);
  }
};

// What a Rectangle or Ellipse call with the pen off fills: its box less the last column and row.
TRect Filled(const TRect& box) {
  return {box.Left, box.Top, box.Right - 1, box.Bottom - 1};
}

// Where a pixel lies outside every shape.
constexpr int kOutside = INT_MAX;

// For each position of [first, last), the index of the smallest interval holding it.
// Intervals must grow around each other; answers false where they do not.
bool SmallestHolding(const std::vector<std::pair<int, int>>& intervals, int first, int last,
                     std::vector<int>& index) {
  index.assign(static_cast<size_t>(std::max(0, last - first)), kOutside);
  int lo = 0, hi = 0;
  bool started = false;
  for (size_t i = 0; i < intervals.size(); ++i) {
    const auto [a, b] = intervals[i];
    if (a >= b) continue;
    if (started && (a > lo || b < hi)) return false;
    const auto mark = [&](int from, int to) {
      for (int p = std::max(from, first); p < std::min(to, last); ++p) {
        index[static_cast<size_t>(p - first)] = static_cast<int>(i);
      }
    };
    if (!started) {
      mark(a, b);
    } else {
      mark(a, lo);
      mark(hi, b);
    }
    lo = a;
    hi = b;
    started = true;
  }
  return true;
}

std::vector<vcl::TPixel> Pixels(const TZKTColorList& list) {
  std::vector<vcl::TPixel> pixels;
  for (const vcl::TColor c : list) pixels.push_back(vcl::RGBToPixel(vcl::ColorToRGB(c)));
  return pixels;
}

// The strips of the horizontal style lie side by side over the full height.
void StripIndex(const Ramp& ramp, const TRect& visible, std::vector<int>& column_index,
                std::vector<int>& row_index) {
  column_index.assign(static_cast<size_t>(visible.Width()), kOutside);
  for (int i = 0; i < ramp.n; ++i) {
    const int x0 = std::max(ramp.origin.X + MulDiv(i, ramp.w, ramp.n), visible.Left);
    const int x1 = std::min(ramp.origin.X + MulDiv(i + 1, ramp.w, ramp.n), visible.Right);
    for (int x = x0; x < x1; ++x) column_index[static_cast<size_t>(x - visible.Left)] = i;
  }
  row_index.assign(static_cast<size_t>(visible.Height()), kOutside);
  const int y0 = std::max(ramp.origin.Y, visible.Top);
  const int y1 = std::min(ramp.origin.Y + ramp.h, visible.Bottom);
  for (int y = y0; y < y1; ++y) row_index[static_cast<size_t>(y - visible.Top)] = 0;
}

// Styles made of rectangles or strips: the smallest shape holding (x, y) is the later of the
// smallest holding column x and the smallest holding row y, so runs of rows look alike and
// each run is painted from one row of pixels.
bool PaintSeparable(vcl::TCanvas& canvas, const Ramp& ramp, TZKTGradientStyle style,
                    const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  std::vector<int> column_index, row_index;
  if (style == gstHorizontal) {
    StripIndex(ramp, visible, column_index, row_index);
  } else {
    std::vector<std::pair<int, int>> columns, rows;
    for (int i = 0; i < ramp.n; ++i) {
      const TRect r = Filled(ramp.Shape(style, i).box);
      const bool empty = r.IsEmpty();
      columns.emplace_back(empty ? 0 : r.Left, empty ? 0 : r.Right);
      rows.emplace_back(empty ? 0 : r.Top, empty ? 0 : r.Bottom);
    }
    if (!SmallestHolding(columns, visible.Left, visible.Right, column_index) ||
        !SmallestHolding(rows, visible.Top, visible.Bottom, row_index)) {
      return false;
    }
  }
  // The columns some shape covers; the others keep what is there.
  const int width = visible.Width();
  std::vector<std::pair<int, int>> covered;
  for (int x = 0; x < width;) {
    const bool inside = column_index[static_cast<size_t>(x)] != kOutside;
    int end = x + 1;
    while (end < width && (column_index[static_cast<size_t>(end)] != kOutside) == inside) ++end;
    if (inside) covered.emplace_back(x, end);
    x = end;
  }
  // On a row of shape k the columns of shapes up to k take colour k and the others their own;
  // as the shapes nest, the columns of shapes up to k are one interval, middle[k].
  const std::vector<vcl::TPixel> colours = Pixels(list);
  std::vector<vcl::TPixel> own(static_cast<size_t>(width));
  std::vector<std::pair<int, int>> middle(colours.size(), {width, 0});
  for (int x = 0; x < width; ++x) {
    const int i = column_index[static_cast<size_t>(x)];
    if (i == kOutside) continue;
    own[static_cast<size_t>(x)] = colours[static_cast<size_t>(i)];
    auto& [lo, hi] = middle[static_cast<size_t>(i)];
    lo = std::min(lo, x);
    hi = std::max(hi, x + 1);
  }
  for (size_t k = 1; k < middle.size(); ++k) {
    middle[k] = {std::min(middle[k].first, middle[k - 1].first),
                 std::max(middle[k].second, middle[k - 1].second)};
  }
  // The row holds the columns' own colours but for one interval filled with a shape's colour;
  // moving that interval restores only the columns it leaves.
  std::vector<vcl::TPixel> row = own;
  int filled_lo = 0, filled_hi = 0;
  const auto restore = [&](int from, int to) {
    if (from < to) std::copy(own.begin() + from, own.begin() + to, row.begin() + from);
  };
  for (int y = visible.Top; y < visible.Bottom;) {
    const int k = row_index[static_cast<size_t>(y - visible.Top)];
    int end = y + 1;
    while (end < visible.Bottom && row_index[static_cast<size_t>(end - visible.Top)] == k) ++end;
    if (k != kOutside) {
      const auto [lo, hi] = middle[static_cast<size_t>(k)];
      restore(filled_lo, std::min(filled_hi, lo));
      restore(std::max(filled_lo, hi), filled_hi);
      if (lo < hi) std::fill(row.begin() + lo, row.begin() + hi, colours[static_cast<size_t>(k)]);
      filled_lo = lo;
      filled_hi = hi;
      for (const auto& [a, b] : covered) {
        canvas.DrawPixelRow(visible.Left + a, y, std::span(row).subspan(a, b - a), end - y);
      }
    }
    y = end;
  }
  return true;
}

// Concentric ellipses: on every row each ellipse's span holds the smaller ones', and the rows at
// one distance above and below the centre look alike. Rows are composed from the farthest
// distance inwards, so every span only grows and only the pixels an ellipse gains are written;
// once an ellipse covers the whole visible row, it and the larger ones are left alone.
bool PaintEllipses(vcl::TCanvas& canvas, const Ramp& ramp, const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  std::vector<vcl::raster::EllipseRows> ellipses;
  TRect smaller;
  std::optional<TPoint> centre;  // doubled, as Left + Right and Top + Bottom of the boxes
  for (int i = 0; i < ramp.n; ++i) {
    const TRect filled = Filled(ramp.Shape(gstElliptic, i).box);
    if (i > 0 && (filled.Width() < smaller.Width() || filled.Height() < smaller.Height())) {
      return false;
    }
    if (!filled.IsEmpty()) {
      const TPoint doubled{filled.Left + filled.Right, filled.Top + filled.Bottom};
      if (centre && *centre != doubled) return false;
      centre = doubled;
    }
    ellipses.emplace_back(filled);
    smaller = filled;
  }
  if (!centre) return true;
  // Row y lies at doubled distance |2y + 1 - centre->Y| from the centre; its mirror is
  // centre->Y - 1 - y.
  const int axis = centre->Y - 1;
  const auto distance = [axis](int y) { return std::abs(2 * y - axis); };
  const int last = visible.Bottom - 1;
  const int far = std::max(distance(visible.Top), distance(last));
  const int near = 2 * visible.Top <= axis && axis <= 2 * last
                       ? (axis & 1)
                       : std::min(distance(visible.Top), distance(last));
  const std::vector<vcl::TPixel> colours = Pixels(list);
  std::vector<vcl::TPixel> pixels(static_cast<size_t>(visible.Width()));
  vcl::TPixel* const row = pixels.data() - visible.Left;
  const auto fill = [&](int from, int to, vcl::TPixel colour) {
    from = std::max(from, visible.Left);
    to = std::min(to, visible.Right);
    if (from < to) std::fill(row + from, row + to, colour);
  };
  // Each ellipse's span on the last row composed, and on the row at hand (found first, apart
  // from the filling, so that the square roots of many ellipses overlap).
  std::vector<std::pair<int, int>> spans(ellipses.size(), {0, 0}), now(ellipses.size());
  int whole = ramp.n;  // ellipses from here on cover the visible row
  int left = visible.Right, right = visible.Left;
  for (int d = far; d >= near; d -= 2) {
    const int above = (axis - d) / 2, below = (axis + d) / 2;
    const int y = above >= visible.Top ? above : below;
    int smallest = whole;
    while (smallest > 0) {
      auto& [x0, x1] = now[static_cast<size_t>(smallest - 1)];
      if (!ellipses[static_cast<size_t>(smallest - 1)].Row(y, x0, x1)) break;
      --smallest;
    }
    for (int i = whole - 1; i >= smallest; --i) {
      const auto [x0, x1] = now[static_cast<size_t>(i)];
      auto& [was0, was1] = spans[static_cast<size_t>(i)];
      const vcl::TPixel colour = colours[static_cast<size_t>(i)];
      if (was0 < was1) {
        fill(x0, was0, colour);
        fill(was1, x1, colour);
      } else {
        fill(x0, x1, colour);
      }
      was0 = x0;
      was1 = x1;
      if (x0 <= visible.Left && x1 >= visible.Right) whole = i;
    }
    if (smallest < ramp.n) {
      const auto [x0, x1] = spans[static_cast<size_t>(ramp.n - 1)];
      left = std::max(x0, visible.Left);
      right = std::min(x1, visible.Right);
    }
    if (left >= right) continue;
    const auto drawn = std::span(pixels).subspan(static_cast<size_t>(left - visible.Left),
                                                 static_cast<size_t>(right - left));
    if (above >= visible.Top) canvas.DrawPixelRow(left, above, drawn);
    if (below != above && below <= last) canvas.DrawPixelRow(left, below, drawn);
  }
  return true;
}

// The bands of a picture of parallelograms whose top and bottom sides lie on rows: on each row y
// of [top, bottom) band i holds [x, x + width). x is the first column at or right of the left
// slanted side, as the polygon filler finds it (the ceiling of numerator / dy, numerator =
// x0 dy + (y - y0) dx), stepped from row to row without a division: numerator = x dy - rest
// with 0 <= rest < dy, and dx = step dy + carry with 0 <= carry < dy.
class SlantedBands {
 public:
  // Adds the band of polygon points, answering false where they are no such parallelogram.
  // Each band starts at row before_first, the row before the first one painted.
  bool Add(std::span<const TPoint> points, int before_first) {
    struct Side {
      TPoint top;
      long long dx, dy;
      int bottom;
    };
    std::vector<Side> sides;
    for (size_t k = 0; k < points.size(); ++k) {
      TPoint a = points[k], b = points[(k + 1) % points.size()];
      if (a.Y == b.Y) continue;
      if (a.Y > b.Y) std::swap(a, b);
      sides.push_back(
          {a, static_cast<long long>(b.X) - a.X, static_cast<long long>(b.Y) - a.Y, b.Y});
    }
    if (sides.empty()) {  // flat: no pixels
      Push(0, 0, 0, 0, 0, 0, 0, 1);
      return true;
    }
    if (sides.size() != 2) return false;
    const Side& s = sides[0].top.X <= sides[1].top.X ? sides[0] : sides[1];
    const Side& t = &s == &sides[0] ? sides[1] : sides[0];
    if (s.top.Y != t.top.Y || s.bottom != t.bottom || s.dx != t.dx || s.dy != t.dy) return false;
    using vcl::raster::CeilDiv;
    using vcl::raster::FloorDiv;
    const long long numerator = s.top.X * s.dy + (before_first - s.top.Y) * s.dx;
    const long long x = CeilDiv(numerator, s.dy);
    const long long step = FloorDiv(s.dx, s.dy);
    Push(s.top.Y, s.bottom, t.top.X - s.top.X, static_cast<int>(x),
         static_cast<int>(x * s.dy - numerator), static_cast<int>(step),
         static_cast<int>(s.dx - step * s.dy), static_cast<int>(s.dy));
    return true;
  }

  size_t Size() const { return x_.size(); }
  // Each band's pixels on the current row within [left, right): empty where it has none.
  const std::vector<int>& From() const { return from_; }
  const std::vector<int>& To() const { return to_; }

  // Steps to row y, the row after the last one (the first time, the row after the one given to
  // Add), and clips the bands' spans to it.
  void StepTo(int y, int left, int right) {
    const size_t n = x_.size();
    from_.resize(n);
    to_.resize(n);
    // Apart, so that the loop runs on several bands at once.
    int* __restrict x = x_.data();
    int* __restrict rest = rest_.data();
    int* __restrict from = from_.data();
    int* __restrict to = to_.data();
    const int* __restrict top = top_.data();
    const int* __restrict bottom = bottom_.data();
    const int* __restrict width = width_.data();
    const int* __restrict step = step_.data();
    const int* __restrict carry = carry_.data();
    const int* __restrict dy = dy_.data();
    for (size_t i = 0; i < n; ++i) {
      const int r = rest[i] - carry[i];
      const int borrow = r >> 31;  // -1 where the side reaches one more column
      rest[i] = r + (dy[i] & borrow);
      x[i] += step[i] - borrow;
      const int end = x[i] + width[i];
      from[i] = x[i] > left ? x[i] : left;
      // Off its rows a band ends where it starts: no pixels.
      const int off = -static_cast<int>((y < top[i]) | (y >= bottom[i]));
      to[i] = ((end < right ? end : right) & ~off) | (left & off);
    }
  }

 private:
  void Push(int top, int bottom, int width, int x, int rest, int step, int carry, int dy) {
    top_.push_back(top);
    bottom_.push_back(bottom);
    width_.push_back(width);
    x_.push_back(x);
    rest_.push_back(rest);
    step_.push_back(step);
    carry_.push_back(carry);
    dy_.push_back(dy);
  }

  std::vector<int> top_, bottom_, width_, x_, rest_, step_, carry_, dy_;
  std::vector<int> from_, to_;
};

// Writes colour from p to at least p + count (count > 0), and up to 15 pixels beyond: runs
// written away from the first one overwrite what the previous one wrote too far. Short runs take
// no decision.
constexpr int kFillStep = 16;
inline void FillPast(vcl::TPixel* p, int count, vcl::TPixel colour) {
  std::fill_n(p, kFillStep, colour);
  for (int k = kFillStep; k < count; k += kFillStep) std::fill_n(p + k, kFillStep, colour);
}
// The same from p - count backwards, up to 15 pixels before it.
inline void FillPastBefore(vcl::TPixel* p, int count, vcl::TPixel colour) {
  std::fill_n(p - kFillStep, kFillStep, colour);
  for (int k = kFillStep; k < count; k += kFillStep)
    std::fill_n(p - k - kFillStep, kFillStep, colour);
}

// The diagonal styles' parallelograms. Inside the gradient's rectangle every band reaches past
// the same side of it (the left one for the top-left style, the right one for the other), so the
// bands of a row grow one interval from the smallest up; a clip reaching outside the rectangle
// is left to the layered painting.
bool PaintParallelograms(vcl::TCanvas& canvas, const Ramp& ramp, TZKTGradientStyle style,
                         const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  const TRect area = vcl::Bounds(ramp.origin.X, ramp.origin.Y, ramp.w, ramp.h);
  if (vcl::IntersectRect(visible, area) != visible) return false;
  SlantedBands bands;
  for (int i = 0; i < ramp.n; ++i) {
    if (!bands.Add(ramp.Shape(style, i).points, visible.Top - 1)) return false;
  }
  const std::vector<vcl::TPixel> colours = Pixels(list);
  std::vector<vcl::TPixel> pixels(static_cast<size_t>(visible.Width() + 2 * kFillStep));
  vcl::TPixel* const row = pixels.data() + kFillStep - visible.Left;
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    bands.StepTo(y, visible.Left, visible.Right);
    const int* from = bands.From().data();
    const int* to = bands.To().data();
    // Every band with pixels on the row holds its left end (top-left style) or its right end
    // (the other), so the row grows from that end only.
    int left = visible.Left, right = visible.Left;
    if (style == gstTopLeftDiagonal) {
      for (size_t i = 0; i < bands.Size() && right < visible.Right; ++i) {
        if (to[i] <= right) continue;
        FillPast(row + right, to[i] - right, colours[i]);
        right = to[i];
      }
    } else {
      left = right = visible.Right;
      for (size_t i = 0; i < bands.Size() && left > visible.Left; ++i) {
        if (from[i] >= left || from[i] >= to[i]) continue;
        FillPastBefore(row + left, left - from[i], colours[i]);
        left = from[i];
      }
    }
    if (left >= right) continue;
    canvas.DrawPixelRow(left, y, std::span(row + left, static_cast<size_t>(right - left)));
  }
  return true;
}

}  // namespace

RampShape NestedRampShape(TPoint origin, int w, int h, int n, TZKTGradientStyle style, int i) {
  const int dx = MulDiv(i + 1, w, n), dy = MulDiv(i + 1, h, n);
  const int ex = 2 * dx, ey = 2 * dy, cx = w / 2, cy = h / 2;
  const auto box = [&](int l, int t, int r, int b) {
    return TRect{origin.X + std::min(l, r), origin.Y + std::min(t, b), origin.X + std::max(l, r),
                 origin.Y + std::max(t, b)};
  };
  const auto at = [&](int x, int y) { return TPoint{origin.X + x, origin.Y + y}; };
  switch (style) {
    case gstSquare:
      return {RampShape::kRectangle,
              box(cx - dx / 2, cy - dy / 2, cx + dx / 2 + 2, cy + dy / 2 + 2)};
    case gstElliptic: {
      const auto rx = static_cast<int>(vcl::RoundHalfEven(MulDiv(i + 1, w + 1, n) / 1.4));
      const auto ry = static_cast<int>(vcl::RoundHalfEven(MulDiv(i + 1, h + 1, n) / 1.4));
      return {RampShape::kEllipse, box(cx - rx, cy - ry, cx + rx, cy + ry)};
    }
    case gstTopLeft:
      return {RampShape::kRectangle, box(0, 0, 1 + dx, 1 + dy)};
    case gstTopRight:
      return {RampShape::kRectangle, box(w - dx, 0, w + 1, 1 + dy)};
    case gstBottomLeft:
      return {RampShape::kRectangle, box(0, h - dy, 1 + dx, h + 1)};
    case gstBottomRight:
      return {RampShape::kRectangle, box(w - dx, h - dy, w + 1, h + 1)};
    case gstTopLeftDiagonal:
      return {RampShape::kPolygon, {}, {at(0, 0), at(ex, 0), at(0, 1 + ey), at(-ex, 1 + ey)}};
    default:
      return {RampShape::kPolygon,
              {},
              {at(w + 1, 0), at(w + 1 - ex, 0), at(w + 1, ey), at(w + 1 + ex, ey)}};
  }
}

bool PaintNestedShapes(vcl::TCanvas& canvas, TPoint origin, int w, int h, TZKTGradientStyle style,
                       const TZKTColorList& list) {
  // Other pen modes combine each shape with what lies under it, so every layer counts.
  if (canvas.Pen()->Mode() != vcl::pmCopy) return false;
  const Ramp ramp{origin, w, h, static_cast<int>(list.size())};
  switch (style) {
    case gstHorizontal:
    case gstSquare:
    case gstTopLeft:
    case gstTopRight:
    case gstBottomLeft:
    case gstBottomRight:
      return PaintSeparable(canvas, ramp, style, list);
    case gstElliptic:
      return PaintEllipses(canvas, ramp, list);
    case gstTopLeftDiagonal:
    case gstTopRightDiagonal:
      return PaintParallelograms(canvas, ramp, style, list);
    default:
      return false;
  }
}

}  // namespace zkt
