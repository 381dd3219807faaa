// Lines and filled shapes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/canvas_path.h"
#include "platform/graphics/raster/coverage.h"
#include "platform/graphics/raster/scan_convert.h"
#include "platform/graphics/raster/stroke.h"

namespace vcl {

namespace {

using raster::Coverage;
using raster::Ink;
using raster::PaintSource;

// Draws lines, rectangles, ellipses, arcs, pies, chords, polygons and region fills on a TCanvas,
// or adds them to the canvas path while one is recording. Shapes are converted from logical to
// device coordinates through CanvasPainter. Then either of two routes paints them. PaintRowShape,
// FillRect and the solid-outline polygon case paint row spans straight through a raster::Painter.
// The other shapes first label pixels in a Coverage: brush labels are written first and pen or gap
// labels after. PaintCoverage then paints those labels. Most painting methods open a CanvasChange
// before they touch pixels.
TRect Normalized(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

// Paints the labels of a coverage with the pen, the gap colour and the brush.
void PaintCoverage(const CanvasPainter& canvas, const Coverage& coverage) {
  raster::Painter painter = canvas.ShapePainter();
  // The array is indexed by the integer value of Ink, so its order must follow the Ink
  // enumerators: None, Brush, Pen, PenGap.
  const PaintSource sources[] = {PaintSource::None(), canvas.BrushSource(), canvas.PenSource(),
                                 canvas.GapSource()};
  const TRect& area = coverage.Area();
  for (int y = area.Top; y < area.Bottom; ++y) {
    const Ink* row = coverage.Row(y);
    for (int x = area.Left; x < area.Right;) {
      const Ink ink = row[x - area.Left];
      // The loop steps from run to run: [x, end) is painted with the ink read at x, and x then
      // jumps to end.
      const int end = coverage.RunEnd(y, x);
      if (ink != Ink::None) painter.Span(y, x, end, sources[static_cast<int>(ink)]);
      x = end;
    }
  }
}

// The rows worth computing for a shape with device bounds.
raster::RowWindow VisibleRows(const CanvasPainter& canvas, const TRect& bounds) {
  const TRect& clip = canvas.Clip().Bounds();
  // The result is empty when the shape lies above or below the clip, and callers' row loops then
  // do nothing. For example, bounds rows 10..50 and clip rows 0..30 give rows 10..30.
  return {std::max(bounds.Top, clip.Top), std::min(bounds.Bottom, clip.Bottom)};
}

TRect CoverageArea(const CanvasPainter& canvas, const TRect& bounds) {
  // Sizing the coverage to the visible part keeps its memory in proportion to what can be painted.
  return IntersectRect(bounds, canvas.Clip().Bounds());
}

raster::Stroker CoverageStroker(const TCanvas& canvas, Coverage& coverage) {
  // The callback holds coverage by reference, so the stroker must not outlive it. Dash gaps are
  // labelled PenGap and drawn dashes are labelled Pen.
  return raster::Stroker(canvas.Pen()->Style(), canvas.Pen()->Width(), coverage.Area(),
                         [&coverage](int y, int x0, int x1, bool gap) {
                           coverage.Span(y, x0, x1, gap ? Ink::PenGap : Ink::Pen);
                         });
}

// The span [x0, x1) of row y of a closed shape; false when the row misses it.
using RowSpans = std::function<bool(int y, int& x0, int& x1)>;
// Makes the row spans of a closed shape inside a box (ellipse or rounded rectangle).
using RowShape = std::function<RowSpans(const TRect& box)>;

// Fills a closed row shape: the outline with the pen and the interior with the brush, by the
// rules of canvas.h. box is in device coordinates.
void PaintRowShape(const TCanvas& canvas, const TRect& box, const RowShape& shape) {
  const CanvasPainter access(canvas);
  const TPen& pen = *canvas.Pen();
  raster::Painter painter = access.ShapePainter();
  const PaintSource brush = access.BrushSource();
  // With no outline, the interior uses the box shrunk by one pixel on the right and bottom. For a
  // rectangle 0,0,10,10 that fills columns 0..8 of rows 0..8.
  if (pen.Style() == psClear) {
    const TRect inner{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    const RowSpans spans = shape(inner);
    const raster::RowWindow rows = VisibleRows(access, inner);
    for (int y = rows.top; y < rows.bottom; ++y) {
      int x0, x1;
      if (spans(y, x0, x1)) painter.Span(y, x0, x1, brush);
    }
    return;
  }
  const PaintSource penSource = access.PenSource();
  const int w = access.PenWidth();
  TRect outer = box;
  // A wide pen is centred on the outline, growing the box by w/2 on the top left and by w - w/2 -
  // 1 on the bottom right. For example, w = 4 and left/right 10/20 give 8/21, with the pen band in
  // columns 8..11 and 18..20. psInsideFrame keeps the box, so the pen stays inside it.
  if (w > 1 && pen.Style() != psInsideFrame)
    outer = {box.Left - w / 2, box.Top - w / 2, box.Right - w / 2 - 1 + w,
             box.Bottom - w / 2 - 1 + w};
  const raster::RowWindow rows = VisibleRows(access, outer);
  // Rows outside this window are never asked for, so clipped rows cost nothing.
  const RowSpans outerSpans = shape(outer);
  if (w == 1) {
    // The outline is the set of shape pixels with a four-neighbour outside the shape; each row
    // is worked out once and looked at as the row above, the row and the row below.
    struct Row {
      bool in;
      int x0, x1;
    };
    const auto rowAt = [&](int y) {
      Row r{};
      r.in = outerSpans(y, r.x0, r.x1);
      if (!r.in) r.x0 = r.x1 = 0;
      return r;
    };
    if (rows.bottom <= rows.top) return;
    // The window starts with the row above the first visible one, so the top visible row still
    // sees its real neighbour when the shape is clipped from above.
    Row above = rowAt(rows.top - 1), row = rowAt(rows.top);
    for (int y = rows.top; y < rows.bottom; ++y) {
      const Row below = rowAt(y + 1);
      if (row.in) {
        // The interior drops the two end pixels of the row and any pixel whose row above or below
        // does not cover it. For example, row [5,15), above [7,13) and below [6,14) give the
        // interior [7,13): pen on 5..6 and 13..14, brush on 7..12.
        int i0 = row.x0 + 1, i1 = row.x1 - 1;
        // The first and last rows of the shape have no interior, so the whole row gets the pen.
        if (!above.in || !below.in) i0 = i1;
        i0 = std::max({i0, above.x0, below.x0});
        i1 = std::min({i1, above.x1, below.x1});
        if (i1 <= i0) {
          painter.Span(y, row.x0, row.x1, penSource);
        } else {
          painter.Span(y, row.x0, i0, penSource);
          painter.Span(y, i0, i1, brush);
          painter.Span(y, i1, row.x1, penSource);
        }
      }
      above = row;
      row = below;
    }
    return;
  }
  // For wide pens the interior is the same shape shrunk by w on every side. Rows where it is
  // missing or empty are all pen.
  const RowSpans innerSpans = shape(InflateRect(outer, -w, -w));
  for (int y = rows.top; y < rows.bottom; ++y) {
    int x0, x1, i0, i1;
    if (!outerSpans(y, x0, x1)) continue;
    if (!innerSpans(y, i0, i1) || i1 <= i0) {
      painter.Span(y, x0, x1, penSource);
      continue;
    }
    painter.Span(y, x0, i0, penSource);
    painter.Span(y, i0, i1, brush);
    painter.Span(y, i1, x1, penSource);
  }
}

RowSpans EllipseSpansOf(const TRect& box) {
  // The EllipseRows are built once per box and captured by value, so each row query reuses them.
  return [rows = raster::EllipseRows(box)](int y, int& x0, int& x1) { return rows.Row(y, x0, x1); };
}

struct ArcGeometry {
  // Angles are measured with y flipped, so that positive angles turn counter-clockwise on screen.
  double cx, cy;        // centre, device coordinates of the unit-square corners
  double start, sweep;  // radians, counter-clockwise on screen
  TPoint startPoint, endPoint;

  bool InSector(int x, int y) const {
    // The angle is taken at the pixel centre and normalized into [0, 2π). The pixel is in the
    // sector when that angle is at most sweep.
    double angle = std::atan2(-(y + 0.5 - cy), x + 0.5 - cx) - start;
    while (angle < 0) angle += 2 * std::numbers::pi;
    while (angle >= 2 * std::numbers::pi) angle -= 2 * std::numbers::pi;
    return angle <= sweep;
  }
};

// The start and end angles are those of the rays from the centre through p3 and p4. The sweep is
// normalized into (0, 2π], so equal angles give a whole ellipse.
ArcGeometry MakeArc(const TRect& box, TPoint p3, TPoint p4) {
  ArcGeometry g;
  g.cx = (box.Left + box.Right) / 2.0;
  g.cy = (box.Top + box.Bottom) / 2.0;
  const double a = box.Width() / 2.0, b = box.Height() / 2.0;
  auto angleTo = [&](TPoint p) { return std::atan2(-(p.Y - g.cy), p.X - g.cx); };
  // The pixel holding the point where the ray meets the ellipse, kept inside the box.
  auto onEllipse = [&](double angle) {
    const double dx = std::cos(angle), dy = -std::sin(angle);
    // t is the distance along the unit direction to the ellipse, which solves (t dx / a)² + (t dy
    // / b)² = 1. With a = b = 5, t is 5 in every direction.
    const double t = 1.0 / std::sqrt(dx * dx / (a * a) + dy * dy / (b * b));
    auto pixel = [](double v, int low, int high) {
      // Rounding to 1e-6 first keeps trig noise such as 14.9999999 from flooring to 14. The clamp
      // moves an exact right or bottom edge, such as cx + a = box.Right, onto the last pixel
      // inside the box.
      const double snapped = std::round(v * 1e6) / 1e6;
      return std::clamp(static_cast<int>(std::floor(snapped)), low, high);
    };
    return TPoint{pixel(g.cx + t * dx, box.Left, box.Right - 1),
                  pixel(g.cy + t * dy, box.Top, box.Bottom - 1)};
  };
  g.start = angleTo(p3);
  double end = angleTo(p4);
  g.sweep = end - g.start;
  while (g.sweep <= 0) g.sweep += 2 * std::numbers::pi;
  g.startPoint = onEllipse(g.start);
  g.endPoint = onEllipse(end);
  return g;
}

enum class ArcKind { Arc, Pie, Chord };

void PaintArcShape(TCanvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                   ArcKind kind) {
  const CanvasPainter access(canvas);
  // A box with no area draws nothing, not even the radial lines.
  const TRect box = access.DeviceRect(Normalized(x1, y1, x2, y2));
  if (box.IsEmpty()) return;
  const ArcGeometry g = MakeArc(box, access.ToDevice({x3, y3}), access.ToDevice({x4, y4}));
  const int w = access.PenWidth();
  const bool hasPen = canvas.Pen()->Style() != psClear;
  // The coverage is grown by the pen width so that wide outlines and the radial lines fit before
  // clipping.
  Coverage coverage(CoverageArea(access, InflateRect(box, w, w)));
  // Without a pen the filled interior loses one pixel on the right and bottom, as in
  // PaintRowShape.
  const TRect shapeBox = hasPen ? box : TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
  // The test is a cross product with y flipped. It keeps pixels on the chord line or to its right
  // when walking from start to end, which is the side the counter-clockwise arc lies on.
  auto chordSide = [&](int x, int y) {
    const double dx = g.endPoint.X - g.startPoint.X, dy = -(g.endPoint.Y - g.startPoint.Y);
    const double px = x - g.startPoint.X, py = -(y - g.startPoint.Y);
    return dx * py - dy * px <= 0;
  };
  if (kind != ArcKind::Arc) {
    // Each ellipse pixel is tested on its own, against the sector for a pie or the chord side for
    // a chord.
    const raster::EllipseRows shapeRows(shapeBox);
    for (int y = coverage.Top(); y < coverage.Bottom(); ++y) {
      int x0, x1;
      if (!shapeRows.Row(y, x0, x1)) continue;
      x0 = std::max(x0, coverage.Area().Left);
      x1 = std::min(x1, coverage.Area().Right);
      for (int x = x0; x < x1; ++x)
        if (kind == ArcKind::Pie ? g.InSector(x, y) : chordSide(x, y))
          coverage.Span(y, x, x + 1, Ink::Brush);
    }
  }
  if (hasPen) {
    // The arc: outline pixels of the ellipse inside the sector.
    const raster::EllipseRows outerRows(box), innerRows(InflateRect(box, -w, -w));
    for (int y = coverage.Top(); y < coverage.Bottom(); ++y) {
      int x0, x1;
      if (!outerRows.Row(y, x0, x1)) continue;
      // The pixels [k0, k1) of the row lie inside the outline.
      int k0 = 0, k1 = 0;
      // The rule is the one PaintRowShape uses: a ring for wide pens, and for a one-pixel pen the
      // four-neighbour rule. For a one-pixel pen, a missing row above or below leaves [k0, k1)
      // empty, so the whole row is outline.
      if (w > 1) {
        if (!innerRows.Row(y, k0, k1)) k0 = k1 = 0;
      } else if (int a0, a1, b0, b1; outerRows.Row(y - 1, a0, a1) && outerRows.Row(y + 1, b0, b1)) {
        k0 = std::max({x0 + 1, a0, b0});
        k1 = std::min({x1 - 1, a1, b1});
      }
      const int first = std::max(x0, coverage.Area().Left);
      const int last = std::min(x1, coverage.Area().Right);
      for (int x = first; x < last; ++x)
        if ((x < k0 || x >= k1) && g.InSector(x, y)) coverage.Span(y, x, x + 1, Ink::Pen);
    }
    raster::Stroker stroker = CoverageStroker(canvas, coverage);
    // The centre is floored to a pixel, so a box 0..11 gives centre pixel 5.
    const TPoint centre{static_cast<int>(std::floor(g.cx)), static_cast<int>(std::floor(g.cy))};
    if (kind == ArcKind::Pie) {
      // The pie outline runs from the end of the arc to the centre and back out to the start, as
      // an open polyline.
      const TPoint lines[] = {g.endPoint, centre, g.startPoint};
      stroker.Lines(lines, false);
    } else if (kind == ArcKind::Chord) {
      stroker.Line(g.endPoint, g.startPoint);
    }
    if (kind != ArcKind::Arc)  // the closed outline includes the start of the arc
      coverage.Span(g.startPoint.Y, g.startPoint.X, g.startPoint.X + 1, Ink::Pen);
  }
  PaintCoverage(access, coverage);
}

}  // namespace

// --- Lines ---

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
  // While recording, each MoveTo starts a new figure that holds only this point.
  if (path_ && path_->Recording) path_->Figures.push_back({{penPos_}, false});
}

void TCanvas::LineTo(int x, int y) {
  const TPoint points[] = {penPos_, {x, y}};
  Polyline(points);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  // The pen position moves whether the points are recorded or drawn.
  penPos_ = points.back();
  if (path_ && path_->Recording) {
    PathFigure& figure = path_->OpenFigure(points.front());
    // The first point only starts a figure when none is open. LineTo passes the pen position as
    // its first point, so that point is the end of the open figure.
    figure.Points.insert(figure.Points.end(), points.begin() + 1, points.end());
    return;
  }
  // A single point moves the pen but draws nothing.
  if (points.size() < 2) return;
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter = access.ShapePainter();
  const PaintSource pen = access.PenSource(), gap = access.GapSource();
  if (pen.IsNone()) return;
  raster::Stroker stroker(
      pen_->Style(), pen_->Width(), access.Clip().Bounds(),
      [&](int y, int x0, int x1, bool isGap) { painter.Span(y, x0, x1, isGap ? gap : pen); });
  // Points become device coordinates only after the recording check, because paths are kept in
  // logical coordinates.
  std::vector<TPoint> device(points.begin(), points.end());
  for (TPoint& p : device) p = access.ToDevice(p);
  stroker.Lines(device, false);
}

void TCanvas::PolyBezier(std::span<const TPoint> points) {
  // The input is cubic segments sharing end points: 0..3, 3..6 and so on. Points after the last
  // full group of three are ignored.
  if (points.size() < 4) return;
  std::vector<TPoint> flat{points.front()};
  for (size_t i = 0; i + 3 < points.size(); i += 3) {
    const TPoint p0 = points[i], p1 = points[i + 1], p2 = points[i + 2], p3 = points[i + 3];
    const int length = std::abs(p1.X - p0.X) + std::abs(p1.Y - p0.Y) + std::abs(p2.X - p1.X) +
                       std::abs(p2.Y - p1.Y) + std::abs(p3.X - p2.X) + std::abs(p3.Y - p2.Y);
    // The step count is a quarter of the Manhattan length of the control polygon, clamped to
    // 1..256. For example, (0,0) (40,0) (40,40) (0,40) has length 120, which gives 30 steps.
    const int steps = std::clamp(length / 4, 1, 256);
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps, u = 1 - t;
      // These are the Bernstein weights; the sample at t = 1 lands exactly on p3, the start of the
      // next segment.
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      flat.push_back({static_cast<int>(std::lround(a * p0.X + b * p1.X + c * p2.X + d * p3.X)),
                      static_cast<int>(std::lround(a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y))});
    }
  }
  // The flattened points go through Polyline, so a recording path receives them too.
  Polyline(flat);
}

// --- Rectangles ---

void TCanvas::FillRect(const TRect& rect) {
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  const TRect r = access.DeviceRect(rect);
  raster::Painter painter = access.CopyPainter();
  const PaintSource brush = access.BrushSource();
  const raster::RowWindow rows = VisibleRows(access, r);
  for (int y = rows.top; y < rows.bottom; ++y) painter.Span(y, r.Left, r.Right, brush);
  // Only a solid brush updates lastFill_; other brushes leave the previous record in place.
  if (brush.IsSolid()) lastFill_ = SolidFill{r, brush.SolidPixel()};
}

bool TCanvas::FillWouldRepeat(const TRect& rect) const {
  if (!lastFill_) return false;
  const CanvasPainter access(*this);
  const PaintSource brush = access.BrushSource();
  if (!brush.IsSolid() || brush.SolidPixel() != lastFill_->pixel) return false;
  const TRect r = access.DeviceRect(rect);
  // The fill repeats when the brush is the same solid pixel and the rectangle lies inside the last
  // filled device rectangle. For example, after filling 0,0,100,100, the rectangle 10,10,20,20
  // repeats. An empty rectangle always counts as a repeat.
  return r.IsEmpty() || IntersectRect(r, lastFill_->device) == r;
}

void TCanvas::FrameRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  const TRect r = access.DeviceRect(rect);
  raster::Painter painter = access.CopyPainter();
  const PaintSource brush = access.BrushSource();
  painter.Span(r.Top, r.Left, r.Right, brush);
  // The columns skip the top and bottom rows, so no pixel is painted twice.
  painter.Column(r.Left, r.Top + 1, r.Bottom - 1, brush);
  painter.Column(r.Right - 1, r.Top + 1, r.Bottom - 1, brush);
  // A rectangle one row high has its bottom row already drawn as the top row.
  if (r.Bottom - 1 > r.Top) painter.Span(r.Bottom - 1, r.Left, r.Right, brush);
}

void TCanvas::InvertRect(const TRect& rect) {
  PatBlt(rect, DSTINVERT);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  const TRect box = Normalized(left, top, right, bottom);
  if (path_ && path_->Recording) {
    // The corners are the inclusive last pixels, Right - 1 and Bottom - 1, of the box.
    path_->AddClosed({{box.Left, box.Top},
                      {box.Right - 1, box.Top},
                      {box.Right - 1, box.Bottom - 1},
                      {box.Left, box.Bottom - 1}});
    return;
  }
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  const TRect device = access.DeviceRect(box);
  // These pens are painted by the row-shape route. Only thin patterned pens take the coverage
  // route below, so that their gaps get the gap colour.
  if (pen_->Style() == psClear || pen_->Width() > 1 || pen_->Style() == psSolid ||
      pen_->Style() == psInsideFrame) {
    PaintRowShape(*this, device, [](const TRect& b) -> RowSpans {
      // Each row of the box is covered across its full width.
      return [b](int y, int& x0, int& x1) {
        if (b.IsEmpty() || y < b.Top || y >= b.Bottom) return false;
        x0 = b.Left;
        x1 = b.Right;
        return true;
      };
    });
    return;
  }
  // Dashed frame: the pattern runs clockwise from the top-left corner.
  Coverage coverage(CoverageArea(access, device));
  // The brush fills only inside the one-pixel border; the stroker then labels the border itself.
  for (int y = device.Top + 1; y < device.Bottom - 1; ++y)
    coverage.Span(y, device.Left + 1, device.Right - 1, Ink::Brush);
  const TPoint corners[] = {{device.Left, device.Top},
                            {device.Right - 1, device.Top},
                            {device.Right - 1, device.Bottom - 1},
                            {device.Left, device.Bottom - 1}};
  CoverageStroker(*this, coverage).Lines(corners, true);
  PaintCoverage(access, coverage);
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
  const TRect box = Normalized(left, top, right, bottom);
  CanvasChange change(*this);
  PaintRowShape(*this, CanvasPainter(*this).DeviceRect(box), [&, box](const TRect& b) -> RowSpans {
    // Corners grow and shrink with the box so that rings keep their width.
    const int cornerWidth = ellipseWidth - (box.Width() - b.Width());
    const int cornerHeight = ellipseHeight - (box.Height() - b.Height());
    return [b, cornerWidth, cornerHeight](int y, int& x0, int& x1) {
      return raster::RoundRectRow(b, cornerWidth, cornerHeight, y, x0, x1);
    };
  });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  const TRect box = Normalized(left, top, right, bottom);
  if (path_ && path_->Recording) {
    std::vector<TPoint> points;
    // The outline is sampled at 64 angles, π/32 apart, around an ellipse through the centres of
    // the inclusive pixels. A box 0,0,11,11 has centre 5 and radius 5, and its first point is
    // (10,5).
    const double cx = (box.Left + box.Right - 1) / 2.0, cy = (box.Top + box.Bottom - 1) / 2.0;
    const double a = (box.Width() - 1) / 2.0, b = (box.Height() - 1) / 2.0;
    for (int i = 0; i < 64; ++i) {
      const double t = i * std::numbers::pi / 32;
      points.push_back({static_cast<int>(std::lround(cx + a * std::cos(t))),
                        static_cast<int>(std::lround(cy - b * std::sin(t)))});
    }
    path_->AddClosed(std::move(points));
    return;
  }
  CanvasChange change(*this);
  // EllipseSpansOf is called once for each box PaintRowShape needs: outer, inner or clear-pen.
  PaintRowShape(*this, CanvasPainter(*this).DeviceRect(box), EllipseSpansOf);
}

// Points 3 and 4 only set the directions of the start and end rays from the centre, read
// counter-clockwise.
void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  CanvasChange change(*this);
  PaintArcShape(*this, x1, y1, x2, y2, x3, y3, x4, y4, ArcKind::Arc);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  CanvasChange change(*this);
  PaintArcShape(*this, x1, y1, x2, y2, x3, y3, x4, y4, ArcKind::Pie);
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  CanvasChange change(*this);
  PaintArcShape(*this, x1, y1, x2, y2, x3, y3, x4, y4, ArcKind::Chord);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  if (path_ && path_->Recording) {
    path_->AddClosed({points.begin(), points.end()});
    return;
  }
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  std::vector<TPoint> device(points.begin(), points.end());
  for (TPoint& p : device) p = access.ToDevice(p);
  TRect bounds{device[0].X, device[0].Y, device[0].X + 1, device[0].Y + 1};
  // The bounds are the union of one-pixel boxes around every vertex.
  for (const TPoint& p : device) bounds = UnionRect(bounds, {p.X, p.Y, p.X + 1, p.Y + 1});
  // With a copy ROP and no gaps, painting the outline straight over the filled interior gives the
  // same pixels as the coverage route. This route skips allocating a coverage.
  if (access.PenRop() == raster::kRop2Copy &&
      !raster::Stroker::HasGaps(pen_->Style(), pen_->Width())) {
    // Copied over the interior, an outline without gaps leaves each pixel as the coverage
    // would: the outline wins.
    raster::Painter painter = access.ShapePainter();
    const PaintSource brush = access.BrushSource(), pen = access.PenSource();
    const TRect& clip = access.Clip().Bounds();
    // fmWinding selects the nonzero winding rule; any other fill mode takes the other rule of
    // PolygonSpans.
    raster::PolygonSpans(device, fillMode_ == fmWinding, {clip.Top, clip.Bottom},
                         [&](int y, int x0, int x1) { painter.Span(y, x0, x1, brush); });
    if (pen.IsNone()) return;
    raster::Stroker(pen_->Style(), pen_->Width(), clip, [&](int y, int x0, int x1, bool) {
      painter.Span(y, x0, x1, pen);
    }).Lines(device, true);
    return;
  }
  const int w = access.PenWidth();
  // The coverage is grown by the pen width so that a wide outline around the bounds still fits.
  Coverage coverage(CoverageArea(access, InflateRect(bounds, w, w)));
  raster::PolygonSpans(device, fillMode_ == fmWinding, {coverage.Top(), coverage.Bottom()},
                       [&](int y, int x0, int x1) { coverage.Span(y, x0, x1, Ink::Brush); });
  if (pen_->Style() != psClear) CoverageStroker(*this, coverage).Lines(device, true);
  PaintCoverage(access, coverage);
}

// --- Regions ---

void TCanvas::FillRegion(const TRegion& region) {
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter = access.CopyPainter();
  const PaintSource brush = access.BrushSource();
  for (const TRect& logical : region.Rects()) {
    // Each rectangle of the region is converted to device coordinates and filled on its own.
    const TRect r = access.DeviceRect(logical);
    for (int y = r.Top; y < r.Bottom; ++y) painter.Span(y, r.Left, r.Right, brush);
  }
}

void TCanvas::FrameRegion(const TRegion& region, int width, int height) {
  // The frame is the region minus the region shrunk by width and height on every side.
  TRegion narrowed = region;
  // ANDing the region with copies shifted by every dx in [-width, width] keeps only pixels whose
  // whole horizontal neighbourhood is inside. For a region 10 wide and width 2, that leaves
  // columns 2..7, and the frame becomes columns 0, 1, 8 and 9.
  for (int dx = -width; dx <= width; ++dx)
    narrowed = TRegion::Combine(narrowed, region.Offsetted(dx, 0), RGN_AND);
  TRegion inner = narrowed;
  // Shifting the narrowed region vertically in the same way trims height rows from the top and
  // bottom.
  for (int dy = -height; dy <= height; ++dy)
    inner = TRegion::Combine(inner, narrowed.Offsetted(0, dy), RGN_AND);
  FillRegion(TRegion::Combine(region, inner, RGN_DIFF));
}

}  // namespace vcl
