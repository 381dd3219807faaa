#include "platform/graphics/raster/stroke.h"

#include <cstdlib>

#include "platform/graphics/raster/scan_convert.h"

namespace vcl::raster {

namespace {

constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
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

Stroker::Stroker(TPenStyle style, int width, StrokeSink sink)
    : width_(std::max(1, width)),
      dashes_(width_ == 1 ? DashesOf(style) : std::span<const int>()),
      sink_(std::move(sink)) {
  if (!dashes_.empty()) dashLeft_ = dashes_[0];
}

void Stroker::Plot(int x, int y, bool xMajor) {
  bool gap = false;
  if (!dashes_.empty()) {
    gap = (dashIndex_ % 2) == 1;
    if (--dashLeft_ == 0) {
      dashIndex_ = (dashIndex_ + 1) % static_cast<int>(dashes_.size());
      dashLeft_ = dashes_[static_cast<size_t>(dashIndex_)];
    }
  }
  const int before = width_ / 2;
  if (xMajor) {
    for (int i = 0; i < width_; ++i) sink_(y - before + i, x, x + 1, gap);
  } else {
    sink_(y, x - before, x - before + width_, gap);
  }
}

void Stroker::Line(TPoint a, TPoint b) {
  const bool xMajor = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y);
  LinePoints(a, b, [&](int x, int y) { Plot(x, y, xMajor); });
}

void Stroker::Lines(std::span<const TPoint> points, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1]);
  if (closed && points.size() > 1) Line(points.back(), points.front());
}

}  // namespace vcl::raster
