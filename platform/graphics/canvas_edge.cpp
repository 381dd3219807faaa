// DrawEdge: one-pixel rings of two colours.
//
// Ring colours (top-left / bottom-right): raised outer cl3DLight / cl3DDkShadow, raised inner
// clBtnHighlight / clBtnShadow, sunken outer clBtnShadow / clBtnHighlight, sunken inner
// cl3DDkShadow / cl3DLight. BF_SOFT swaps the top-left colours of the two rings of the same
// kind (raised outer clBtnHighlight, raised inner cl3DLight, sunken outer cl3DDkShadow, sunken
// inner clBtnShadow). BF_FLAT draws the outer ring in clBtnShadow and the inner ring in
// clBtnFace on every side; BF_MONO draws them in clWindowFrame and clWindow and wins over
// BF_FLAT. BF_MIDDLE fills what lies inside the rings with clBtnFace (clWindow with FLAT or
// MONO).
//
// A ring draws its left side over the full height and its top side over the full width in the
// top-left colour, then its right side over the full height and its bottom side over the full
// width in the bottom-right colour: the top-left corner pixel is top-left's, the other three
// corners are bottom-right's. The inner ring lies one pixel inside the outer ring on each
// side that was drawn.
//
// Diagonal edges draw a 45-degree line across the square of side min(width, height) that shares
// the corner named by the end flags, ending in that corner; the inner ring is the parallel line
// one pixel further into the edge's area, and BF_MIDDLE fills the rest of the area up to the
// square's sides. The area is the half of the square below the line for ENDTOPLEFT and
// ENDTOPRIGHT and above it for ENDBOTTOMLEFT and ENDBOTTOMRIGHT; the line takes the top-left
// colour when the area lies to its right (ENDTOPRIGHT, ENDBOTTOMRIGHT) and the bottom-right
// colour otherwise.
#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

namespace {

struct RingColors {
  TColor topLeft = clNone, bottomRight = clNone;
  bool Present() const { return topLeft != clNone; }
};

RingColors OuterRing(unsigned edge, unsigned flags) {
  if (!(edge & BDR_OUTER)) return {};
  if (flags & BF_MONO) return {clWindowFrame, clWindowFrame};
  if (flags & BF_FLAT) return {clBtnShadow, clBtnShadow};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_RAISEDOUTER) return {soft ? clBtnHighlight : cl3DLight, cl3DDkShadow};
  return {soft ? cl3DDkShadow : clBtnShadow, clBtnHighlight};
}

RingColors InnerRing(unsigned edge, unsigned flags) {
  if (!(edge & BDR_INNER)) return {};
  if (flags & BF_MONO) return {clWindow, clWindow};
  if (flags & BF_FLAT) return {clBtnFace, clBtnFace};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_RAISEDINNER) return {soft ? cl3DLight : clBtnHighlight, clBtnShadow};
  return {soft ? clBtnShadow : cl3DDkShadow, cl3DLight};
}

TPixel PixelOf(TColor color) {
  return RGBToPixel(ColorToRGB(color));
}

void DrawRing(raster::Painter& painter, const TRect& r, const RingColors& colors, unsigned sides) {
  const auto lt = raster::PaintSource::Solid(PixelOf(colors.topLeft));
  const auto rb = raster::PaintSource::Solid(PixelOf(colors.bottomRight));
  if (sides & BF_LEFT) painter.Column(r.Left, r.Top, r.Bottom, lt);
  if (sides & BF_TOP) painter.Span(r.Top, r.Left, r.Right, lt);
  if (sides & BF_RIGHT) painter.Column(r.Right - 1, r.Top, r.Bottom, rb);
  if (sides & BF_BOTTOM) painter.Span(r.Bottom - 1, r.Left, r.Right, rb);
}

TRect Inset(const TRect& r, unsigned sides) {
  return {r.Left + ((sides & BF_LEFT) ? 1 : 0), r.Top + ((sides & BF_TOP) ? 1 : 0),
          r.Right - ((sides & BF_RIGHT) ? 1 : 0), r.Bottom - ((sides & BF_BOTTOM) ? 1 : 0)};
}

void DrawDiagonal(raster::Painter& painter, const TRect& r, const RingColors& outer,
                  const RingColors& inner, unsigned flags, TColor middle) {
  const int n = std::min(r.Width(), r.Height());
  if (n <= 0) return;
  const bool top = flags & BF_TOP, left = flags & BF_LEFT;
  const TRect square{left ? r.Left : r.Right - n, top ? r.Top : r.Bottom - n,
                     left ? r.Left + n : r.Right, top ? r.Top + n : r.Bottom};
  // Distance of a square pixel into the edge's area: 0 on the line, 1 on the inner line.
  auto distance = [&](int u, int v) {
    if (top) return left ? v - u : u + v - (n - 1);
    return left ? (n - 1) - (u + v) : u - v;
  };
  const bool areaRight = !left;
  auto colorOf = [&](const RingColors& ring) {
    return ring.Present()
               ? raster::PaintSource::Solid(PixelOf(areaRight ? ring.topLeft : ring.bottomRight))
               : raster::PaintSource::None();
  };
  const raster::PaintSource sources[] = {colorOf(outer), colorOf(inner)};
  const auto fill = (flags & BF_MIDDLE) ? raster::PaintSource::Solid(PixelOf(middle))
                                        : raster::PaintSource::None();
  // Without an outer ring the inner line takes the line's place.
  const int firstRing = outer.Present() ? 0 : 1;
  for (int v = 0; v < n; ++v)
    for (int u = 0; u < n; ++u) {
      const int d = distance(u, v) + firstRing;
      const raster::PaintSource& source = d < 2 ? sources[d < 0 ? 0 : d] : fill;
      if (d >= 0) painter.Point(square.Left + u, square.Top + v, source);
    }
}

}  // namespace

bool TCanvas::DrawEdge(TRect& rect, unsigned edge, unsigned flags) {
  CanvasChange change(*this);
  const CanvasPainter access(*this);
  raster::Painter painter = access.CopyPainter();
  const RingColors outer = OuterRing(edge, flags), inner = InnerRing(edge, flags);
  const TColor middle = (flags & (BF_FLAT | BF_MONO)) ? clWindow : clBtnFace;
  TRect r = access.DeviceRect(rect);
  if (flags & BF_DIAGONAL) {
    DrawDiagonal(painter, r, outer, inner, flags, middle);
    return true;
  }
  for (const RingColors& ring : {outer, inner}) {
    if (!ring.Present()) continue;
    DrawRing(painter, r, ring, flags);
    r = Inset(r, flags);
  }
  if (flags & BF_MIDDLE) {
    const auto fill = raster::PaintSource::Solid(PixelOf(middle));
    for (int y = r.Top; y < r.Bottom; ++y) painter.Span(y, r.Left, r.Right, fill);
  }
  if (flags & BF_ADJUST) rect = OffsetRect(r, -Origin().X, -Origin().Y);
  return true;
}

}  // namespace vcl
