/*
 * Draws rings around a rectangle passed by reference and moves it inward past them, so borders can
 * be stacked and content painted in what remains. Custom bevels come from one-pixel brush outlines
 * or pen-less polygons, drop-shadow frames from filled strips plus outlines, and ready-made
 * borders from the platform edge calls, whose kinds and side flags EdgeKind and SideFlags
 * translate. A ring too wide for the rectangle collapses the rectangle to its centre instead of
 * being drawn.
 */
#include "core/zkt_graph_bevels.h"

#include <algorithm>
#include <array>

#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TColor;
using vcl::TPoint;
using vcl::TRect;

namespace {

// FrameRect outlines with the brush, so only the brush is set here; the caller's pen is left as it
// was.
void Outline(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FrameRect(rect);
}

// Clearing the pen keeps the last pen colour from outlining the face.
void FillPolygonNoOutline(TCanvas& canvas, std::span<const TPoint> points, TColor color) {
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.Polygon(points);
}

void FillRectNoOutline(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(rect);
}

// Width 1 uses two pen polylines; wider bevels use two six-point polygons, the bottom-right one
// first so the top-left one covers it where they touch. Example: r {0,0,10,10}, w 2 gives b 9 and
// inner {2,2,8,7}, and r ends as {2,2,8,8}.
void DrawLineBevel(TCanvas& canvas, TRect& r, int w, TColor top_left, TColor bottom_right) {
  const int b = r.Bottom - 1;
  if (w == 1) {
    const int rr = r.Right - 1;
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(top_left);
    const std::array<TPoint, 3> upper{{{r.Left, b}, {r.Left, r.Top}, {rr, r.Top}}};
    canvas.Polyline(upper);
    canvas.Pen()->SetColor(bottom_right);
    const std::array<TPoint, 3> lower{{{rr, r.Top}, {rr, b}, {r.Left, b}}};
    canvas.Polyline(lower);
  } else {
    TRect inner{r.Left + w, r.Top + w, r.Right - w, b - w};
    const std::array<TPoint, 6> lower{{{r.Left, b + 1},
                                       {inner.Left, inner.Bottom},
                                       {inner.Right, inner.Bottom},
                                       {inner.Right, inner.Top},
                                       {r.Right, r.Top},
                                       {r.Right, b + 1}}};
    FillPolygonNoOutline(canvas, lower, bottom_right);
    inner.Right -= 1;
    const std::array<TPoint, 6> upper{{{r.Left, b},
                                       {inner.Left, inner.Bottom},
                                       {inner.Left, inner.Top},
                                       {inner.Right, inner.Top},
                                       {r.Right - 1, r.Top},
                                       {r.Left, r.Top}}};
    FillPolygonNoOutline(canvas, upper, top_left);
  }
  r = vcl::InflateRect(r, -w, -w);
}

// A ring wider than half the rectangle would turn it inside out: the rectangle collapses to its
// centre instead and nothing is drawn.
bool CollapseWhenTooNarrow(TRect& rect, int reduction) {
  // Example: {0,0,5,20} with reduction 6 fails on width, becomes {2,10,2,10} and reports true.
  if (rect.Width() >= reduction && rect.Height() >= reduction) return false;
  // max puts a rectangle of negative size at its Left or Top rather than outside it.
  const int cx = rect.Left + std::max(rect.Width(), 0) / 2;
  const int cy = rect.Top + std::max(rect.Height(), 0) / 2;
  rect = {cx, cy, cx, cy};
  return true;
}

}  // namespace

// False, with rect unmoved, for width 0, bvNone, bvShadow, bvFlat and bvSpace.
bool DrawBevelStyle(TCanvas& canvas, TRect& rect, TZKTBevelStyle style, int width, TColor light,
                    TColor shadow) {
  if (width == 0 || style == bvNone || style == bvShadow) return false;
  if (style != bvFlat && style != bvSpace) {
    const bool frame = style == bvFrameLowered || style == bvFrameRaised;
    // Frames shrink rect by width + 1 per side and other rings by width, so width 3 needs 8 pixels
    // each way for a frame and 6 for a line bevel.
    if (CollapseWhenTooNarrow(rect, 2 * (frame ? width + 1 : width))) return true;
  }
  const bool lowered = style == bvLowered || style == bvFrameLowered;
  TColor top_left = lowered ? shadow : light;
  TColor bottom_right = lowered ? light : shadow;
  if (style == bvNormal) top_left = bottom_right = vcl::clBlack;

  switch (style) {
    case bvFrameLowered:
    case bvFrameRaised:
      // Each pass outlines in bottom_right shifted i + 1 down-right, then in top_left trimmed i +
      // 1 at its bottom-right, the second covering the first where they cross.
      for (int i = 0; i < width; ++i) {
        Outline(canvas, {rect.Left + i + 1, rect.Top + i + 1, rect.Right, rect.Bottom},
                bottom_right);
        Outline(canvas, {rect.Left, rect.Top, rect.Right - i - 1, rect.Bottom - i - 1}, top_left);
      }
      rect = {rect.Left + width + 1, rect.Top + width + 1, rect.Right - width - 1,
              rect.Bottom - width - 1};
      return true;
    case bvFlat:
      // Draws an outline yet answers false and leaves rect in place.
      Outline(canvas, rect, shadow);
      return false;
    case bvSpace:
      return false;
    default:
      DrawLineBevel(canvas, rect, width, top_left, bottom_right);
      return true;
  }
}

// Example: rect {0,0,100,50}, depth 4, frameWidth 2 give shadow strips {96,4,100,50} and
// {4,46,100,50}, background squares {96,0,100,4} and {0,46,4,50} unless transparent, then rect
// {0,0,96,46}, left as {2,2,94,44} after two outlines.
bool DrawShadowBevel(TCanvas& canvas, TRect& rect, TColor frameColor, bool transparent,
                     int frameWidth, int shadowDepth, TColor backColor, TColor shadowColor) {
  const int d = shadowDepth;
  // The shadow costs depth on one side only, the frame frameWidth on both.
  if (CollapseWhenTooNarrow(rect, d + 2 * frameWidth)) return true;
  FillRectNoOutline(canvas, {rect.Right - d, rect.Top + d, rect.Right, rect.Bottom}, shadowColor);
  FillRectNoOutline(canvas, {rect.Left + d, rect.Bottom - d, rect.Right, rect.Bottom}, shadowColor);
  if (!transparent) {
    FillRectNoOutline(canvas, {rect.Right - d, rect.Top, rect.Right, rect.Top + d}, backColor);
    FillRectNoOutline(canvas, {rect.Left, rect.Bottom - d, rect.Left + d, rect.Bottom}, backColor);
  }
  rect = {rect.Left, rect.Top, rect.Right - d, rect.Bottom - d};
  for (int i = 0; i < frameWidth; ++i) {
    Outline(canvas, rect, frameColor);
    rect = vcl::InflateRect(rect, -1, -1);
  }
  return true;
}

// Styles not named here count as 2.
int StandardBorderWidth(TZKTBorderStyle style) {
  switch (style) {
    case lsNone:
      return 0;
    case lsSingle:
    case lsSingleRaised:
    case lsSingleLowered:
      return 1;
    default:
      return 2;
  }
}

bool DrawStandardBorder(TCanvas& canvas, TRect& rect, TZKTBorderStyle style, uint16_t extraFlags) {
  // rect is captured by reference, so each call in a case sees the rectangle as the previous call
  // and the manual steps below left it.
  const unsigned flags = vcl::BF_ADJUST | extraFlags;
  const auto edge = [&](unsigned kind, unsigned sides) {
    canvas.DrawEdge(rect, kind, sides | flags);
  };
  using namespace vcl;
  switch (style) {
    case lsNone:
      break;
    case lsSingle:
      edge(BDR_SUNKENOUTER, BF_TOPLEFT | BF_SOFT);
      edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      break;
    case lsLowered:
      edge(BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT | BF_SOFT);
      break;
    case lsRaised:
      edge(BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT | BF_SOFT);
      break;
    case lsRaisedspb:
    case lsRaisedExt:
      edge(BDR_RAISEDOUTER, BF_RECT | BF_SOFT);
      edge(BDR_RAISEDINNER, BF_BOTTOMRIGHT);
      // The top-left is trimmed by hand after an inner edge drawn on the bottom-right only.
      rect.Left += 1;
      rect.Top += 1;
      break;
    case lsLoweredspb:
    case lsLoweredExt:
      edge(BDR_SUNKENOUTER, BF_RECT);
      edge(BDR_SUNKENINNER, BF_TOPLEFT);
      rect.Right -= 1;
      rect.Bottom -= 1;
      break;
    case lsFrameInset:
      edge(BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
      break;
    case lsFrameOffset:
      edge(BDR_RAISEDINNER, BF_RECT);
      edge(BDR_SUNKENOUTER, BF_RECT);
      break;
    case lsWindowBorder:
      edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      rect.Left += 1;
      rect.Top += 1;
      edge(BDR_RAISEDINNER, BF_RECT);
      break;
    case lsSingleRaised:
      edge(BDR_RAISEDINNER, BF_RECT);
      break;
    case lsSingleLowered:
      edge(BDR_SUNKENOUTER, BF_RECT);
      break;
    case lsDoubleRaised:
      edge(BDR_RAISEDINNER, BF_RECT);
      edge(BDR_RAISEDINNER, BF_RECT);
      break;
    case lsDoubleLowered:
      edge(BDR_SUNKENOUTER, BF_RECT);
      edge(BDR_SUNKENOUTER, BF_RECT);
      break;
  }
  return true;
}

unsigned SideFlags(TZKTFrameSides sides) {
  unsigned flags = 0;
  if (sides.Contains(fsBottom)) flags |= vcl::BF_BOTTOM;
  if (sides.Contains(fsLeft)) flags |= vcl::BF_LEFT;
  if (sides.Contains(fsRight)) flags |= vcl::BF_RIGHT;
  if (sides.Contains(fsTop)) flags |= vcl::BF_TOP;
  return flags;
}

unsigned EdgeKind(TZKTEdgeStyle style) {
  using namespace vcl;
  switch (style) {
    case etRaisedInner:
      return BDR_RAISEDINNER;
    case etRaisedOuter:
      return BDR_RAISEDOUTER;
    case etSunkenInner:
      return BDR_SUNKENINNER;
    case etSunkenOuter:
      return BDR_SUNKENOUTER;
    case etBump:
      return EDGE_BUMP;
    case etEtched:
      return EDGE_ETCHED;
    case etRaised:
      return EDGE_RAISED;
    case etSunken:
      return EDGE_SUNKEN;
  }
  // Only a value outside the eight listed gets here; it draws as etched.
  return EDGE_ETCHED;
}

// Outline i is inset i pixels, so n outlines fill a band n pixels wide, which the final shrink
// steps over.
void DrawBorderBand(TCanvas& canvas, TRect& rect, int n, TColor color, bool transparent) {
  if (!transparent) {
    for (int i = 0; i < n; ++i) Outline(canvas, vcl::InflateRect(rect, -i, -i), color);
  }
  rect = vcl::InflateRect(rect, -n, -n);
}

}  // namespace zkt
