/*
 * Turns pen lines into row spans for a sink. Each line is walked with LinePoints inside the clip
 * window grown by the pen width, and every point becomes pixels marked as pen or as dash gap.
 * One-pixel pens gather neighbouring pixels of a row into a run, which is flushed when the row or
 * gap flag changes and at the end of each line. Wider pens emit width_ pixels across the line per
 * point and never dash. A step counter kept across calls lets the dash pattern continue from one
 * line into the next.
 */
#include "platform/graphics/raster/stroke.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/raster/scan_convert.h"

namespace vcl::raster {

namespace {

constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
// Lengths in steps, alternating dash and gap: even positions are drawn, odd positions are gaps.
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

std::span<const int> DashesOf(TPenStyle style) {
  switch (style) {
    case psDash:
      return kDash;
    case psDot:
      return kDot;
    case psDashDot:
      return kDashDot;
    case psDashDotDot:
      return kDashDotDot;
    default:
      return {};
  }
}

}  // namespace

bool Stroker::HasGaps(TPenStyle style, int width) {
  return width <= 1 && !DashesOf(style).empty();
}

Stroker::Stroker(TPenStyle style, int width, const TRect& window, StrokeSink sink)
    : width_(std::max(1, width)),
      dashes_(width_ == 1 ? DashesOf(style) : std::span<const int>()),
      window_(InflateRect(window, width_, width_)),
      sink_(std::move(sink)) {
  for (int d : dashes_) patternLength_ += d;
}

bool Stroker::InGap(long long step) const {
  if (dashes_.empty()) return false;
  // Example with {9, 6, 3, 6} (length 24): step 33 gives position 9, which is past the first dash
  // and inside the 6-step gap, so the result is true.
  long long position = step % patternLength_;
  for (size_t i = 0; i < dashes_.size(); ++i) {
    if (position < dashes_[i]) return i % 2 == 1;
    position -= dashes_[i];
  }
  return false;
}

void Stroker::Plot(int x, int y, bool xMajor, bool gap) {
  const int before = width_ / 2;
  if (width_ == 1) {
    // x == x1 extends the run to the right and x + 1 == x0 extends it to the left, so lines drawn
    // in either direction merge.
    if (run_ && run_->y == y && run_->gap == gap && (x == run_->x1 || x + 1 == run_->x0)) {
      run_->x0 = std::min(run_->x0, x);
      run_->x1 = std::max(run_->x1, x + 1);
      return;
    }
    Flush();
    run_ = Run{y, x, x + 1, gap};
    return;
  }
  if (xMajor) {
    // An x-major line gets a vertical stroke starting `before` pixels above the point; width 3
    // covers y - 1 to y + 1.
    for (int i = 0; i < width_; ++i) sink_(y - before + i, x, x + 1, gap);
  } else {
    sink_(y, x - before, x - before + width_, gap);
  }
}

void Stroker::Line(TPoint a, TPoint b) {
  const long long dx = std::abs(static_cast<long long>(b.X) - a.X);
  const long long dy = std::abs(static_cast<long long>(b.Y) - a.Y);
  const bool xMajor = dx >= dy;
  LinePoints(a, b, window_,
             [&](int x, int y, int step) { Plot(x, y, xMajor, InGap(steps_ + step)); });
  Flush();
  // Advancing by the longer axis's step count makes the next line's dashes resume where this one
  // stopped.
  steps_ += std::max(dx, dy);
}

void Stroker::Flush() {
  if (!run_) return;
  sink_(run_->y, run_->x0, run_->x1, run_->gap);
  run_.reset();
}

void Stroker::Lines(std::span<const TPoint> points, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1]);
  if (closed && points.size() > 1) Line(points.back(), points.front());
}

}  // namespace vcl::raster
