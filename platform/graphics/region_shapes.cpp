// Regions of the canvas shapes, from their scan conversion.
#include "platform/graphics/raster/scan_convert.h"
#include "platform/graphics/region.h"

namespace vcl {

namespace {

// Collects the spans of a scan conversion (rows in order) into a region.
class SpanCollector {
 public:
  // Opens a new builder row whenever y changes and joins spans within one row. This relies on the
  // scan conversion giving rows top to bottom, because BeginRow throws on a row that goes back.
  void operator()(int y, int x0, int x1) {
    if (!started_ || y != row_) {
      builder_.BeginRow(y);
      row_ = y;
      started_ = true;
    }
    builder_.AddSpan(x0, x1);
  }
  TRegion Finish() { return builder_.Finish(); }

 private:
  TRegionBuilder builder_;
  int row_ = 0;
  bool started_ = false;
};

// Orders the corners, then takes one pixel off the right and bottom: {0, 0, 10, 6} becomes {0, 0,
// 9, 5}.
TRect NullPenBox(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right) - 1,
          std::max(r.Top, r.Bottom) - 1};
}

}  // namespace

TRegion TRegion::CreateEllipse(const TRect& bounds) {
  SpanCollector collector;
  // std::ref makes the SpanSink call this collector rather than a copy of it, so Finish sees the
  // spans.
  raster::EllipseSpans(NullPenBox(bounds), {}, std::ref(collector));
  return collector.Finish();
}

TRegion TRegion::CreateRoundRect(const TRect& bounds, int ellipseWidth, int ellipseHeight) {
  SpanCollector collector;
  // The corner ellipse sizes are reduced by one, like the box.
  raster::RoundRectSpans(NullPenBox(bounds), ellipseWidth - 1, ellipseHeight - 1, {},
                         std::ref(collector));
  return collector.Finish();
}

TRegion TRegion::CreatePolygon(std::span<const TPoint> points, TPolyFillMode mode) {
  SpanCollector collector;
  // WINDING selects the nonzero rule, ALTERNATE the even-odd rule.
  raster::PolygonSpans(points, mode == WINDING, {}, std::ref(collector));
  return collector.Finish();
}

}  // namespace vcl
