#include "core/zkt_gradient_shapes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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
  const std::vector<vcl::TPixel> colours = Pixels(list);
  std::vector<vcl::TPixel> row(static_cast<size_t>(width));
  for (int y = visible.Top; y < visible.Bottom;) {
    const int k = row_index[static_cast<size_t>(y - visible.Top)];
    int end = y + 1;
    while (end < visible.Bottom && row_index[static_cast<size_t>(end - visible.Top)] == k) ++end;
    if (k != kOutside) {
      for (const auto& [a, b] : covered) {
        for (int x = a; x < b; ++x) {
          row[static_cast<size_t>(x)] =
              colours[static_cast<size_t>(std::max(column_index[static_cast<size_t>(x)], k))];
        }
        canvas.DrawPixelRow(visible.Left + a, y, std::span(row).subspan(a, b - a), end - y);
      }
    }
    y = end;
  }
  return true;
}

// One row of a picture of shapes given as spans: the spans come from the smallest shape up and
// cover one interval [left, right) together; a later span only writes its pixels outside it.
class RowOfSpans {
 public:
  explicit RowOfSpans(const TRect& visible)
      : visible_(visible), pixels_(static_cast<size_t>(visible.Width())) {}

  void Begin() {
    left_ = INT_MAX;
    right_ = INT_MIN;
  }

  void Add(int x0, int x1, vcl::TPixel colour) {
    const int a = std::max(x0, visible_.Left), b = std::min(x1, visible_.Right);
    if (a >= b) return;
    vcl::TPixel* pixels = pixels_.data() - visible_.Left;
    if (left_ == INT_MAX) {
      std::fill(pixels + a, pixels + b, colour);
      left_ = a;
      right_ = b;
      return;
    }
    if (a < left_) std::fill(pixels + a, pixels + left_, colour);
    if (b > right_) std::fill(pixels + right_, pixels + b, colour);
    left_ = std::min(left_, a);
    right_ = std::max(right_, b);
  }

  void PaintOn(vcl::TCanvas& canvas, int y) const {
    if (left_ >= right_) return;
    canvas.DrawPixelRow(left_, y,
                        std::span(pixels_).subspan(static_cast<size_t>(left_ - visible_.Left),
                                                   static_cast<size_t>(right_ - left_)));
  }

 private:
  TRect visible_;
  std::vector<vcl::TPixel> pixels_;
  int left_ = INT_MAX;
  int right_ = INT_MIN;
};

// Concentric ellipses: each holds the smaller ones, so the spans of a row nest.
bool PaintEllipses(vcl::TCanvas& canvas, const Ramp& ramp, const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  std::vector<vcl::raster::EllipseRowWalker> ellipses;
  TRect smaller;
  for (int i = 0; i < ramp.n; ++i) {
    const TRect filled = Filled(ramp.Shape(gstElliptic, i).box);
    if (i > 0 && (filled.Width() < smaller.Width() || filled.Height() < smaller.Height())) {
      return false;
    }
    ellipses.emplace_back(filled);
    smaller = filled;
  }
  const std::vector<vcl::TPixel> colours = Pixels(list);
  RowOfSpans row(visible);
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    row.Begin();
    for (int i = 0; i < ramp.n; ++i) {
      int x0, x1;
      if (ellipses[static_cast<size_t>(i)].Row(y, x0, x1)) row.Add(x0, x1, colours[i]);
    }
    row.PaintOn(canvas, y);
  }
  return true;
}

// The diagonal styles' parallelograms. Their spans are gathered first, so a row where a span
// would leave a gap is found before anything is painted.
bool PaintParallelograms(vcl::TCanvas& canvas, const Ramp& ramp, TZKTGradientStyle style,
                         const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  const auto rows = static_cast<size_t>(visible.Height());
  const auto n = static_cast<size_t>(ramp.n);
  std::vector<std::pair<int, int>> spans(n * rows, {0, 0});
  std::vector<int> left(rows, INT_MAX), right(rows, INT_MIN);
  for (size_t i = 0; i < n; ++i) {
    const RampShape shape = ramp.Shape(style, static_cast<int>(i));
    bool nested = true;
    vcl::raster::PolygonSpans(
        shape.points, false, {visible.Top, visible.Bottom}, [&](int y, int x0, int x1) {
          const int a = std::max(x0, visible.Left), b = std::min(x1, visible.Right);
          if (a >= b) return;
          const auto r = static_cast<size_t>(y - visible.Top);
          auto& span = spans[i * rows + r];
          if (span.first < span.second || (left[r] != INT_MAX && (b < left[r] || a > right[r]))) {
            nested = false;
            return;
          }
          span = {a, b};
          left[r] = std::min(left[r], a);
          right[r] = std::max(right[r], b);
        });
    if (!nested) return false;
  }
  const std::vector<vcl::TPixel> colours = Pixels(list);
  RowOfSpans row(visible);
  for (size_t r = 0; r < rows; ++r) {
    row.Begin();
    for (size_t i = 0; i < n; ++i) {
      const auto [a, b] = spans[i * rows + r];
      row.Add(a, b, colours[i]);
    }
    row.PaintOn(canvas, visible.Top + static_cast<int>(r));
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
