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

#ifdef __SSE2__
#include <immintrin.h>
#endif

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
  bool wide;  // may use the widest vectors the processor has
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

// Writes colour from p to at least p + count (count > 0), and up to kFillStep - 1 pixels beyond:
// runs written left to right overwrite what the previous one wrote too far. Short runs take no
// decision.
constexpr int kFillStep = 16;
inline void FillPast(vcl::TPixel* p, int count, vcl::TPixel colour) {
  std::fill_n(p, kFillStep, colour);
  for (int k = kFillStep; k < count; k += kFillStep) std::fill_n(p + k, kFillStep, colour);
}
// The same from p - count backwards, up to kFillStep - 1 pixels before it.
inline void FillPastBefore(vcl::TPixel* p, int count, vcl::TPixel colour) {
  std::fill_n(p - kFillStep, kFillStep, colour);
  for (int k = kFillStep; k < count; k += kFillStep)
    std::fill_n(p - k - kFillStep, kFillStep, colour);
}

#ifdef __SSE2__
// Four ellipses' half widths at a time where the processor has AVX2; the scalar code does the
// rest, with the same correctly rounded operations and so the same answers.
#define ZKT_AVX2 __attribute__((target("avx2")))

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// Answers how many ellipses it did, a multiple of four.
ZKT_AVX2 size_t HalfWidths4(const double* a2, const double* b2, const double* reciprocal_b2,
                            double dy2, size_t count, int* halves) {
  const __m256d distance = _mm256_set1_pd(dy2);
  const __m256d one = _mm256_set1_pd(1.0);
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256d b = _mm256_loadu_pd(b2 + i);
    const __m256d rest = _mm256_mul_pd(_mm256_loadu_pd(a2 + i), _mm256_sub_pd(b, distance));
    __m256d m =
        _mm256_round_pd(_mm256_sqrt_pd(_mm256_mul_pd(rest, _mm256_loadu_pd(reciprocal_b2 + i))),
                        _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d over = _mm256_cmp_pd(_mm256_mul_pd(_mm256_mul_pd(m, m), b), rest, _CMP_GT_OQ);
    m = _mm256_sub_pd(m, _mm256_and_pd(over, one));
    const __m256d next = _mm256_add_pd(m, one);
    const __m256d fits =
        _mm256_cmp_pd(_mm256_mul_pd(_mm256_mul_pd(next, next), b), rest, _CMP_LE_OQ);
    m = _mm256_add_pd(m, _mm256_and_pd(fits, one));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(halves + i), _mm256_cvttpd_epi32(m));
  }
  return i;
}
#endif

// The spans of concentric ellipses on one row, many at once. Ellipse i holds the pixels within
// m / 2 of the centre column for the largest m with m^2 b^2 <= a^2 (b^2 - dy^2) (a and b its
// box's width and height, dy the row's doubled distance from the centre), as EllipseRows finds
// it. Here a square root in doubles, corrected by one either way, takes no branch, so that many
// ellipses are done at once; every product stays below 2^53, exact in a double, while the sides
// are below 2^13. Larger ellipses take EllipseRows.
class ConcentricSpans {
 public:
  // boxes grow around one centre, doubled: Left + Right and Top + Bottom of each box.
  ConcentricSpans(const std::vector<TRect>& boxes, TPoint centre, bool wide)
      : halves_(boxes.size()), columns_(centre.X - 1), rows_(centre.Y), exact_(true), wide_(wide) {
    for (const TRect& box : boxes) {
      ellipses_.emplace_back(box);
      const double a = box.Width(), b = box.Height();
      a2_.push_back(a * a);
      b2_.push_back(b * b);
      reciprocal_b2_.push_back(box.IsEmpty() ? 0.0 : 1.0 / (b * b));
      exact_ = exact_ && box.Width() < kExactSide && box.Height() < kExactSide;
    }
  }

  // Whether ellipse i has pixels on row y.
  bool Reaches(size_t i, int y) const {
    int x0, x1;
    return ellipses_[i].Row(y, x0, x1);
  }

  // The spans of ellipses [from, to), which all reach row y, clipped to [left, right).
  void Spans(int y, size_t from, size_t to, int left, int right, int* lefts, int* rights) {
    if (!exact_) {
      for (size_t i = from; i < to; ++i) {
        int x0 = 0, x1 = 0;
        ellipses_[i].Row(y, x0, x1);
        lefts[i] = std::clamp(x0, left, right);
        rights[i] = std::clamp(x1, left, right);
      }
      return;
    }
    const double dy = 2.0 * y + 1 - rows_;
    const double dy2 = dy * dy;
    size_t i = from;
#ifdef __SSE2__
    if (wide_) {
      i += HalfWidths4(&a2_[i], &b2_[i], &reciprocal_b2_[i], dy2, to - from, &halves_[i]);
    }
#endif
    for (; i < to; ++i) {
      const double b2 = b2_[i], rest = a2_[i] * (b2 - dy2);
      double m = static_cast<int>(std::sqrt(rest * reciprocal_b2_[i]));
      m -= m * m * b2 > rest;
      m += (m + 1) * (m + 1) * b2 <= rest;
      halves_[i] = static_cast<int>(m);
    }
    for (i = from; i < to; ++i) {
      lefts[i] = std::clamp((columns_ - halves_[i] + 1) >> 1, left, right);
      rights[i] = std::clamp(((columns_ + halves_[i]) >> 1) + 1, left, right);
    }
  }

 private:
  static constexpr int kExactSide = 1 << 13;
  std::vector<vcl::raster::EllipseRows> ellipses_;
  std::vector<double> a2_, b2_, reciprocal_b2_;
  std::vector<int> halves_;
  int columns_, rows_;
  bool exact_;
  bool wide_;
};

// Concentric ellipses: on every row each ellipse's span holds the smaller ones', and the rows at
// one distance above and below the centre look alike. A row is a run of each ellipse's colour
// on either side of the smallest one's span, written left to right; ellipses from the first one
// covering the whole visible row outwards take no work, and once one does, the larger ones
// never do again (rows are composed from the farthest distance inwards).
bool PaintEllipses(vcl::TCanvas& canvas, const Ramp& ramp, const TZKTColorList& list) {
  const TRect visible = canvas.ClipRect();
  if (visible.IsEmpty()) return true;
  std::vector<TRect> boxes;
  std::optional<TPoint> centre;  // doubled, as Left + Right and Top + Bottom of the boxes
  for (int i = 0; i < ramp.n; ++i) {
    const TRect filled = Filled(ramp.Shape(gstElliptic, i).box);
    if (i > 0 &&
        (filled.Width() < boxes.back().Width() || filled.Height() < boxes.back().Height())) {
      return false;
    }
    if (!filled.IsEmpty()) {
      const TPoint doubled{filled.Left + filled.Right, filled.Top + filled.Bottom};
      if (centre && *centre != doubled) return false;
      centre = doubled;
    }
    boxes.push_back(filled);
  }
  if (!centre) return true;
#ifdef __SSE2__
  ConcentricSpans ellipses(boxes, *centre, ramp.wide && HasAvx2());
#else
  ConcentricSpans ellipses(boxes, *centre, false);
#endif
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
  std::vector<vcl::TPixel> pixels(static_cast<size_t>(visible.Width() + kFillStep));
  vcl::TPixel* const row = pixels.data() - visible.Left;
  std::vector<int> lefts(boxes.size()), rights(boxes.size());
  const auto run = [&](int from, int to, size_t i) {
    if (from < to) FillPast(row + from, to - from, colours[i]);
  };
  const auto n = static_cast<size_t>(ramp.n);
  size_t whole = n;     // the first ellipse covering the visible row
  size_t smallest = n;  // the first ellipse reaching the row
  for (int d = far; d >= near; d -= 2) {
    const int above = (axis - d) / 2, below = (axis + d) / 2;
    const int y = above >= visible.Top ? above : below;
    while (smallest > 0 && ellipses.Reaches(smallest - 1, y)) --smallest;
    if (smallest == n) continue;
    smallest = std::min(smallest, whole);
    ellipses.Spans(y, smallest, whole, visible.Left, visible.Right, lefts.data(), rights.data());
    while (whole > smallest && lefts[whole - 1] == visible.Left &&
           rights[whole - 1] == visible.Right) {
      --whole;
    }
    const size_t outer = std::min(whole, n - 1), s = smallest;
    for (size_t i = outer; i > s; --i) run(lefts[i], lefts[i - 1], i);
    run(lefts[s], rights[s], s);
    for (size_t i = s + 1; i <= outer; ++i) run(rights[i - 1], rights[i], i);
    const int left = lefts[outer], right = rights[outer];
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
// x0 dy + (y - y0) dx). A band is placed on its first row with a division and stepped from row
// to row without one: numerator = x dy - rest with 0 <= rest < dy, and dx = step dy + carry with
// 0 <= carry < dy.
class SlantedBands {
 public:
  struct Band {
    int top = 0, bottom = 0, width = 0;
    int x = 0, rest = 0, step = 0, carry = 0, dy = 1;
    TPoint corner;  // the left side's upper end
    long long side_dx = 0;

    bool Holds(int y) const { return top <= y && y < bottom; }
    // To row y, from any row.
    void PlaceOn(int y) {
      using vcl::raster::CeilDiv;
      const long long numerator =
          static_cast<long long>(corner.X) * dy + (static_cast<long long>(y) - corner.Y) * side_dx;
      const long long ceiling = CeilDiv(numerator, dy);
      x = static_cast<int>(ceiling);
      rest = static_cast<int>(ceiling * dy - numerator);
    }
    // To the next row.
    void Step() {
      rest -= carry;
      const int borrow = rest >> 31;  // -1 where the side reaches one more column
      rest += dy & borrow;
      x += step - borrow;
    }
  };

  // Adds the band of polygon points, answering false where they are no such parallelogram.
  bool Add(std::span<const TPoint> points) {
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
      bands_.push_back({});
      return true;
    }
    if (sides.size() != 2) return false;
    const Side& s = sides[0].top.X <= sides[1].top.X ? sides[0] : sides[1];
    const Side& t = &s == &sides[0] ? sides[1] : sides[0];
    if (s.top.Y != t.top.Y || s.bottom != t.bottom || s.dx != t.dx || s.dy != t.dy) return false;
    const long long step = vcl::raster::FloorDiv(s.dx, s.dy);
    Band band;
    band.top = s.top.Y;
    band.bottom = s.bottom;
    band.width = t.top.X - s.top.X;
    band.step = static_cast<int>(step);
    band.carry = static_cast<int>(s.dx - step * s.dy);
    band.dy = static_cast<int>(s.dy);
    band.corner = s.top;
    band.side_dx = s.dx;
    bands_.push_back(band);
    return true;
  }

  std::span<Band> Bands() { return bands_; }

 private:
  std::vector<Band> bands_;
};

// Composes and draws the rows of the bands, which grow each row from its left end (kFromLeft)
// or from its right end. The bands a row needs are a window that only moves up: the bands below
// it have ended above the row, and those above it start where the row is complete already.
// Bands are placed on a row when they join the window and stepped while in it.
template <bool kFromLeft>
void PaintBandRows(vcl::TCanvas& canvas, const TRect& visible, std::span<SlantedBands::Band> bands,
                   const std::vector<vcl::TPixel>& colours) {
  std::vector<vcl::TPixel> pixels(static_cast<size_t>(visible.Width() + 2 * kFillStep));
  vcl::TPixel* const row = pixels.data() + kFillStep - visible.Left;
  size_t first = 0, placed = 0;  // the window [first, placed)
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    while (first < bands.size() && bands[first].bottom <= y) ++first;
    placed = std::max(placed, first);
    int left = kFromLeft ? visible.Left : visible.Right, right = left;
    const auto paint = [&](size_t i) {
      const SlantedBands::Band& band = bands[i];
      if (!band.Holds(y)) return;
      if constexpr (kFromLeft) {
        const int to = std::min(band.x + band.width, visible.Right);
        if (to <= right) return;
        FillPast(row + right, to - right, colours[i]);
        right = to;
      } else {
        const int from = std::max(band.x, visible.Left);
        if (from >= left || from >= band.x + band.width) return;
        FillPastBefore(row + left, left - from, colours[i]);
        left = from;
      }
    };
    for (size_t i = first; i < placed; ++i) {
      bands[i].Step();
      paint(i);
    }
    for (; placed < bands.size() && (kFromLeft ? right < visible.Right : left > visible.Left);
         ++placed) {
      bands[placed].PlaceOn(y);
      paint(placed);
    }
    if (left >= right) continue;
    canvas.DrawPixelRow(left, y, std::span(row + left, static_cast<size_t>(right - left)));
  }
}

#ifdef __SSE2__
bool HasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}

// The same with the runs written a register of sixteen pixels at a time.
template <bool kFromLeft>
__attribute__((target("avx512f,prefer-vector-width=512"), flatten)) void PaintBandRowsAvx512(
    vcl::TCanvas& canvas, const TRect& visible, std::span<SlantedBands::Band> bands,
    const std::vector<vcl::TPixel>& colours) {
  PaintBandRows<kFromLeft>(canvas, visible, bands, colours);
}
#endif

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
    if (!bands.Add(ramp.Shape(style, i).points)) return false;
  }
  const bool from_left = style == gstTopLeftDiagonal;
#ifdef __SSE2__
  if (ramp.wide && HasAvx512()) {
    (from_left ? PaintBandRowsAvx512<true>
               : PaintBandRowsAvx512<false>)(canvas, visible, bands.Bands(), Pixels(list));
    return true;
  }
#endif
  (from_left ? PaintBandRows<true> : PaintBandRows<false>)(canvas, visible, bands.Bands(),
                                                           Pixels(list));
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
                       const TZKTColorList& list, VectorWidth width) {
  // Other pen modes combine each shape with what lies under it, so every layer counts.
  if (canvas.Pen()->Mode() != vcl::pmCopy) return false;
  const Ramp ramp{origin, w, h, static_cast<int>(list.size()), width == VectorWidth::kWidest};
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
