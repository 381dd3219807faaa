// Paths: figures recorded between BeginPath and EndPath, then stroked, filled or turned into
// a region.
#include "platform/graphics/canvas_path.h"

#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/raster/stroke.h"

namespace vcl {

// Extends the last figure while it is open, ignoring start. A new figure beginning at start is
// added only when there is none or the last one is closed.
PathFigure& CanvasPath::OpenFigure(TPoint start) {
  if (Figures.empty() || Figures.back().Closed) Figures.push_back({{start}, false});
  return Figures.back();
}

void CanvasPath::AddClosed(std::vector<TPoint> points) {
  Figures.push_back({std::move(points), true});
}

namespace {

// The area of the path, figures closed: alternate mode keeps the pixels an odd number of
// figures cover, winding mode every covered pixel.
TRegion PathArea(const CanvasPath& path, TFillMode mode) {
  // Each figure is closed into its own polygon. Alternate mode XORs the figures, so two
  // overlapping squares lose their overlap. Winding mode unions them. The glyph region is always
  // added on top.
  TRegion area;
  for (const PathFigure& figure : path.Figures)
    area = TRegion::Combine(area, TRegion::CreatePolygon(figure.Points, ALTERNATE),
                            mode == fmAlternate ? RGN_XOR : RGN_OR);
  return TRegion::Combine(area, path.Glyphs, RGN_OR);
}

// The pixels of region with a four-neighbour outside it.
TRegion Border(const TRegion& region) {
  // AND-ing the region with its four shifted copies keeps only pixels whose four neighbours are
  // all inside. Subtracting those leaves the outline; for a 3x3 square, that is the eight pixels
  // around the centre.
  TRegion inner = region;
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    inner = TRegion::Combine(inner, region.Offsetted(dx, dy), RGN_AND);
  return TRegion::Combine(region, inner, RGN_DIFF);
}

}  // namespace

// Replaces any earlier path, whether it was still recording or already ended.
void TCanvas::BeginPath() {
  path_ = std::make_unique<CanvasPath>();
}

void TCanvas::EndPath() {
  if (path_) path_->Recording = false;
}

void TCanvas::AbortPath() {
  path_.reset();
}

// Only the figure being recorded can be closed, and the next OpenFigure then starts a new one.
void TCanvas::CloseFigure() {
  if (path_ && path_->Recording && !path_->Figures.empty()) path_->Figures.back().Closed = true;
}

// Moving the path out makes the stroke consume it, so path_ is empty afterwards. Figure points are
// converted to device coordinates for the stroker, which sends spans to the painter. Dash gaps use
// the gap source.
void TCanvas::StrokePath() {
  if (!path_ || path_->Recording) return;
  const std::unique_ptr<CanvasPath> path = std::move(path_);
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter = access.ShapePainter();
  const raster::PaintSource pen = access.PenSource(), gap = access.GapSource();
  raster::Stroker stroker(
      pen_->Style(), pen_->Width(), access.Clip().Bounds(),
      [&](int y, int x0, int x1, bool isGap) { painter.Span(y, x0, x1, isGap ? gap : pen); });
  for (const PathFigure& figure : path->Figures) {
    std::vector<TPoint> device(figure.Points);
    for (TPoint& p : device) p = access.ToDevice(p);
    stroker.Lines(device, figure.Closed);
  }
  // Glyphs are outlined by their one-pixel border, drawn with the pen source whatever the pen
  // width, after offsetting by Origin().
  const TRegion glyphBorder = Border(path->Glyphs).Offsetted(Origin().X, Origin().Y);
  for (const TRect& r : glyphBorder.Rects())
    for (int y = r.Top; y < r.Bottom; ++y) painter.Span(y, r.Left, r.Right, pen);
}

void TCanvas::FillPath() {
  if (!path_ || path_->Recording) return;
  const TRegion area = PathArea(*path_, fillMode_);
  path_.reset();
  FillRegion(area);
}

// The fill runs first and leaves the path in place, because StrokePath returns early without one.
// The outline is then drawn over the fill, and the stroke consumes the path.
void TCanvas::StrokeAndFillPath() {
  if (!path_ || path_->Recording) return;
  FillRegion(PathArea(*path_, fillMode_));
  StrokePath();
}

// Unlike the other consumers, this one does not check Recording, so it can take a path that is
// still being recorded. Without a path it returns an empty region.
TRegion TCanvas::PathToRegion() {
  if (!path_) return {};
  TRegion area = PathArea(*path_, fillMode_);
  path_.reset();
  return area;
}

}  // namespace vcl
