/*
 * Computes the geometry of shaped hint windows in whole pixels, in the order a window uses it.
 * GrowForShape turns a measured text block into the size a style needs, and PlaceHint picks the
 * first of the four positions around the hinted point whose window fits the desktop. BodyShape and
 * ShadowShape then lay out the body rectangle and the nose apex, with its base point or ellipse
 * angle, in window coordinates. BodyOutline gives the polygon a one-pixel pen draws, and
 * BodyRegion and ShadowRegion give the regions the window clips itself to.
 */
#include "dialogs/zkt_hint_geometry.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/outline_region.h"

namespace zkt {

using vcl::TRegion;

// Each style adds the shadow depth d and its own margin. An ellipse grows by a third of each side
// so the text clears the curve: a 90 by 30 block with d 0 becomes 120 by 40. Nose rectangles first
// widen to NoseWidth + RoundRectWidth so the nose fits beside a corner; with the defaults a
// 30-wide block becomes 43, then 77 wide, and grows 34 taller.
TRect GrowForShape(TRect r, TZKTHintStyle style, const TZKTHintMetrics& m) {
  const int d = m.ShadowOffset;
  const int w = r.Width();
  const int h = r.Height();
  switch (style) {
    case hsRect:
      r.Right += d + 4;
      r.Bottom += d;
      break;
    case hsRoundRect:
      r.Right += d + m.RoundRectWidth / 2;
      r.Bottom += d + 4;
      break;
    case hsEllipse:
      r.Right += d + w / 3;
      r.Bottom += d + h / 3;
      break;
    case hsNoseEllipse:
      r.Right += d + w / 2 + m.NoseLength;
      r.Bottom += d + h / 2 + m.NoseLength;
      break;
    case hsNoseRect:
    case hsNoseRoundRect:
      r.Right = std::max(r.Right, r.Left + m.NoseWidth + m.RoundRectWidth);
      r.Right += m.NoseLength + d + m.RoundRectWidth / 2;
      r.Bottom += m.NoseLength + d + 9;
      break;
  }
  return r;
}

// The left positions end d short of origin (3d below), and the right ones start d past it (6d
// below). With d 1, a 100 by 40 window and origin (500,300), hpAboveLeft gives (399,259) and
// hpBelowRight gives (506,301). hpBelowRight reaches the final return, as does any value outside
// the enumeration.
TPoint PlacementCandidate(TZKTHintPosition position, TPoint o, TSize s, int d) {
  switch (position) {
    case hpAboveLeft:
      return {o.X - d - s.cx, o.Y - d - s.cy};
    case hpAboveRight:
      return {o.X + d, o.Y - d - s.cy};
    case hpBelowLeft:
      return {o.X - 3 * d - s.cx, o.Y + d};
    case hpBelowRight:
      break;
  }
  return {o.X + 6 * d, o.Y + d};
}

namespace {

bool Inside(const TRect& r, const TRect& desktop) {
  return r.Left >= desktop.Left && r.Top >= desktop.Top && r.Right <= desktop.Right &&
         r.Bottom <= desktop.Bottom;
}

TRect At(TPoint p, TSize s) {
  return vcl::Rect(p.X, p.Y, p.X + s.cx, p.Y + s.cy);
}

}  // namespace

TZKTHintPlacement PlaceHint(TPoint origin, TSize size, TZKTHintPosition wanted,
                            const TRect& desktop, TZKTHintStyle style, const TZKTHintMetrics& m) {
  TZKTHintPlacement placement{wanted,
                              At(PlacementCandidate(wanted, origin, size, m.Distance), size)};
  auto position = wanted;
  // Four tries visit each position once with wrap-around. Wanting hpBelowLeft tries hpBelowLeft,
  // hpBelowRight, hpAboveLeft, then hpAboveRight.
  for (int tries = 0; tries < 4; ++tries) {
    const TRect candidate = At(PlacementCandidate(position, origin, size, m.Distance), size);
    if (Inside(candidate, desktop)) {
      placement = {position, candidate};
      break;
    }
    position = position == hpBelowRight ? hpAboveLeft : static_cast<TZKTHintPosition>(position + 1);
  }
  if (m.RightAngledNose && IsNoseRectStyle(style)) {
    const bool left = placement.Position == hpAboveLeft || placement.Position == hpBelowLeft;
    const int shift = (m.NoseLength + 20) * (left ? 1 : -1);
    placement.Bounds = vcl::OffsetRect(placement.Bounds, shift, 0);
  }
  return placement;
}

// The body gives up D pixels at the right and bottom to the shadow. Nose styles give up L more on
// the nose side: at the bottom for the above positions, on the right for the left ones. With W
// 200, H 100, D 0 and the defaults, hpAboveLeft gives body (1,0,175,75), apex (200,100) and base
// (130,75). A right-angled apex moves to x 156, the base's far end B.X + NW + 1 in the outline, so
// that nose edge stands upright.
TZKTHintShape BodyShapeUnadjusted(TZKTHintStyle style, TZKTHintPosition position, int W, int H,
                                  const TZKTHintMetrics& m) {
  const int D = m.ShadowOffset, L = m.NoseLength, NW = m.NoseWidth;
  const bool R = m.RightAngledNose;
  TZKTHintShape s;
  switch (style) {
    case hsRect:
    case hsRoundRect:
      s.Body = vcl::Rect(1, 0, W - D, H - D);
      return s;
    case hsEllipse:
      s.Body = vcl::Rect(0, 0, W - D, H - D);
      return s;
    case hsNoseRect:
    case hsNoseRoundRect:
      s.HasNose = true;
      switch (position) {
        case hpAboveLeft:
          s.Body = vcl::Rect(1, 0, W - D - L, H - D - L);
          s.Apex = {R ? W - L - D - 19 : W - D, H - D};
          s.Base = {W - L - D - NW - 20, H - D - L};
          break;
        case hpAboveRight:
          s.Body = vcl::Rect(L, 0, W - D, H - D - L);
          s.Apex = {R ? L + 20 : 0, H - D};
          s.Base = {L + 20, H - L - D};
          break;
        case hpBelowLeft:
          s.Body = vcl::Rect(1, L, W - D - L, H - D);
          s.Apex = {R ? W - L - D - NW - 20 : W, 1};
          s.Base = {W - L - D - NW - 20, L + 1};
          break;
        case hpBelowRight:
          s.Body = vcl::Rect(L, L, W - D, H - D);
          s.Apex = {R ? L - NW + 20 : 0, 0};
          s.Base = {L + 20, L + 1};
          break;
      }
      return s;
    case hsNoseEllipse:
      s.HasNose = true;
      switch (position) {
        case hpAboveLeft:
          s.Body = vcl::Rect(0, 0, W - D - L, H - D - L);
          s.Apex = {W - D, H - D};
          s.Theta = 305;
          break;
        case hpAboveRight:
          s.Body = vcl::Rect(L, 0, W - D, H - D - L);
          s.Apex = {0, H - D};
          s.Theta = 225;
          break;
        case hpBelowLeft:
          s.Body = vcl::Rect(0, L, W - D - L, H - D - 1);
          s.Apex = {W, 0};
          s.Theta = 45;
          break;
        case hpBelowRight:
          s.Body = vcl::Rect(L, L, W - D, H - D - 1);
          s.Apex = {0, 0};
          s.Theta = 125;
          break;
      }
      return s;
  }
  return s;
}

// The top moves down a pixel. An ellipse's bottom also drops one, while any other body's right
// edge comes in one, so (1,0,175,75) becomes (1,1,174,75).
TZKTHintShape BodyShape(TZKTHintStyle style, TZKTHintPosition position, int W, int H,
                        const TZKTHintMetrics& m) {
  TZKTHintShape s = BodyShapeUnadjusted(style, position, W, H, m);
  s.Body.Top += 1;
  if (style == hsNoseEllipse) {
    s.Body.Bottom += 1;
  } else {
    s.Body.Right -= 1;
  }
  return s;
}

// The shadow is the body pushed D right and down to the window's far edges, keeping the L-pixel
// cut on the nose side. For the above positions an ellipse's apex is the window corner itself, and
// a rectangle's apex is one row higher (H - 1).
TZKTHintShape ShadowShape(TZKTHintStyle style, TZKTHintPosition position, int W, int H,
                          const TZKTHintMetrics& m) {
  const int D = m.ShadowOffset, L = m.NoseLength, NW = m.NoseWidth;
  const bool R = m.RightAngledNose;
  TZKTHintShape s;
  const bool ellipse = IsEllipseStyle(style);
  if (!IsNoseStyle(style)) {
    s.Body = ellipse ? vcl::Rect(D, D, W, H) : vcl::Rect(D, D, W, H - 1);
    return s;
  }
  switch (position) {
    case hpAboveLeft:
      s.Body = vcl::Rect(D, D, W - L, H - L);
      s.HasNose = true;
      s.Apex = ellipse ? TPoint{W, H} : TPoint{R ? W - L - 19 : W - D, H - 1};
      s.Base = {W - L - NW - 20, H - L - 2};
      s.Theta = 305;
      break;
    case hpAboveRight:
      s.Body = vcl::Rect(D + L, D, W, H - L);
      s.HasNose = true;
      s.Apex = ellipse ? TPoint{0, H} : TPoint{R ? D + L + 20 : 0, H - 1};
      s.Base = {D + L + 20, H - L - 2};
      s.Theta = 225;
      break;
    case hpBelowLeft:
      s.Body = vcl::Rect(D, D + L, W - L, H - 1);
      s.HasNose = true;
      s.Apex = ellipse ? TPoint{W, D} : TPoint{R ? W - L - NW - 20 : W, D};
      s.Base = {W - L - NW - 20, D + L};
      s.Theta = 45;
      break;
    case hpBelowRight:
      // The nose of the shadow would lie under the body: there is none.
      s.Body = vcl::Rect(D + L, D + L, W, H - 1);
      break;
  }
  return s;
}

TPoint EllipsePoint(const TRect& r, double degrees, int inset) {
  const int cx = (r.Left + r.Right) / 2;
  const int cy = (r.Top + r.Bottom) / 2;
  const double a = degrees * std::numbers::pi / 180.0;
  // Sines and cosines of whole degrees land a hair below exact values (sin 150 degrees is
  // 0.49999999999999994): truncate what the exact value would give.
  const auto truncate = [](double v) {
    return static_cast<int>(std::trunc(v + (v >= 0 ? 1e-9 : -1e-9)));
  };
  return {cx + truncate(std::cos(a) * (r.Right - cx - inset)),
          cy - truncate(std::sin(a) * (r.Bottom - cy - inset))};
}

namespace {

// Appends the points of a quarter (or any part) of the ellipse inscribed in box, from angle
// from to angle to (degrees, counter-clockwise when to > from).
void AppendArc(std::vector<TPoint>& points, const TRect& box, double from, double to) {
  // Each step covers six degrees, with at least four steps: a quarter arc takes 15 steps and 16
  // points, a full circle 60. Radii of (size - 1) / 2 put the extreme points on the box's last
  // pixel row and column. A point equal to the one before is dropped, so tiny corners add no
  // repeats.
  const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 6));
  const double rx = (box.Width() - 1) / 2.0;
  const double ry = (box.Height() - 1) / 2.0;
  const double cx = box.Left + rx;
  const double cy = box.Top + ry;
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180.0;
    const TPoint p{static_cast<int>(std::lround(cx + std::cos(a) * rx)),
                   static_cast<int>(std::lround(cy - std::sin(a) * ry))};
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  }
}

// The nose of a right-angled nose on top starts at the base so its upright edge stays upright.
int NoseShift(TZKTHintPosition position, const TZKTHintMetrics& m) {
  // For hpBelowRight with the defaults, the apex x of L - NW + 20 = 20 becomes 45, the base start
  // L + 20. For hpBelowLeft the apex moves to the base's far end.
  return m.RightAngledNose && IsBelow(position) ? m.NoseWidth : 0;
}

std::vector<TPoint> NoseRectOutline(TZKTHintPosition position, const TZKTHintShape& s,
                                    const TZKTHintMetrics& m) {
  const auto [l, t, r, b] = s.Body;
  const TPoint A = s.Apex, B = s.Base;
  const int NW = m.NoseWidth;
  // Above positions run along the bottom from the left to the base, down to the apex, back to the
  // base's far end, then round the right, top and left sides. The polygon closes to the first
  // point.
  if (!IsBelow(position)) {
    return {{l, b}, B, {A.X, A.Y + 1}, {B.X + NW + 1, B.Y}, {r, b}, {r, t}, {l, t}};
  }
  const int k = NoseShift(position, m);
  // The hpBelowRight apex lies on row 0; this puts it on row 1, where the hpBelowLeft apex already
  // is.
  const TPoint apex{A.X + k, position == hpBelowRight ? A.Y + 1 : A.Y};
  return {B, {l, t}, {l, b - 1}, {r, b - 1}, {r, t}, {B.X + NW, B.Y}, apex};
}

// Corner arcs sit in RR-square boxes with rising angles. The walk therefore goes along the bottom
// to the right, up, along the top to the left and down. Each straight edge is the join between one
// arc's end, the listed edge point and the next arc's start.
std::vector<TPoint> NoseRoundRectOutline(TZKTHintPosition position, const TZKTHintShape& s,
                                         const TZKTHintMetrics& m) {
  const auto [l, t, r, b] = s.Body;
  const TPoint A = s.Apex, B = s.Base;
  const int NW = m.NoseWidth, RR = m.RoundRectWidth, c = RR / 2;
  std::vector<TPoint> p;
  const TRect topLeft = vcl::Rect(l, t, l + RR, t + RR);
  const TRect topRight = vcl::Rect(r - RR, t, r, t + RR);
  if (!IsBelow(position)) {
    const int y = B.Y - 1;
    const TRect bottomRight = vcl::Rect(r - RR, y - RR + 1, r, y + 1);
    const TRect bottomLeft = vcl::Rect(l, y - RR + 1, l + RR, y + 1);
    p = {{B.X, y}, A, {B.X + NW + 1, y}, {r - c - 1, y}};
    AppendArc(p, bottomRight, 270, 360);
    p.push_back({r - 1, t + c});
    AppendArc(p, topRight, 0, 90);
    p.push_back({l + c - 1, t});
    AppendArc(p, topLeft, 90, 180);
    p.push_back({l, b - c - 1});
    AppendArc(p, bottomLeft, 180, 270);
    return p;
  }
  const int k = NoseShift(position, m);
  const TRect bottomLeft = vcl::Rect(l, b - RR, l + RR, b);
  const TRect bottomRight = vcl::Rect(r - RR, b - RR, r, b);
  p = {{B.X + NW, B.Y - 1}, {A.X + k, A.Y}, B};
  AppendArc(p, topLeft, 90, 180);
  p.push_back({l, b - c - 1});
  AppendArc(p, bottomLeft, 180, 270);
  p.push_back({r - c - 1, b - 1});
  AppendArc(p, bottomRight, 270, 360);
  p.push_back({r - 1, t + c});
  AppendArc(p, topRight, 0, 90);
  return p;
}

// With the defaults and Theta 305, the outline runs from the apex to the point at 330 degrees. The
// arc then goes from 330 round to 665, a full turn past 305, and ends at the point at 305 before
// closing to the apex. The 25 degrees between 305 and 330 belong to the nose.
std::vector<TPoint> EllipseOutline(const TZKTHintShape& s, const TZKTHintMetrics& m) {
  std::vector<TPoint> p;
  if (!s.HasNose) {
    AppendArc(p, s.Body, 0, 360);
    return p;
  }
  p.push_back(s.Apex);
  p.push_back(EllipsePoint(s.Body, s.Theta + m.NoseAngleWidth, 0));
  AppendArc(p, s.Body, s.Theta + m.NoseAngleWidth, s.Theta + 360);
  p.push_back(EllipsePoint(s.Body, s.Theta, 0));
  return p;
}

std::vector<TPoint> RectOutline(const TRect& r) {
  return {
      {r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
}

std::vector<TPoint> RoundRectOutline(const TRect& r, int rr) {
  std::vector<TPoint> p;
  AppendArc(p, vcl::Rect(r.Right - rr, r.Top, r.Right, r.Top + rr), 0, 90);
  AppendArc(p, vcl::Rect(r.Left, r.Top, r.Left + rr, r.Top + rr), 90, 180);
  AppendArc(p, vcl::Rect(r.Left, r.Bottom - rr, r.Left + rr, r.Bottom), 180, 270);
  AppendArc(p, vcl::Rect(r.Right - rr, r.Bottom - rr, r.Right, r.Bottom), 270, 360);
  return p;
}

}  // namespace

std::vector<TPoint> BodyOutline(TZKTHintStyle style, TZKTHintPosition position,
                                const TZKTHintShape& body, const TZKTHintMetrics& m) {
  switch (style) {
    case hsRect:
      return RectOutline(body.Body);
    case hsRoundRect:
      return RoundRectOutline(body.Body, m.RoundRectWidth);
    case hsNoseRect:
      return NoseRectOutline(position, body, m);
    case hsNoseRoundRect:
      return NoseRoundRectOutline(position, body, m);
    case hsEllipse:
    case hsNoseEllipse:
      break;
  }
  return EllipseOutline(body, m);
}

TRegion BodyRegion(TZKTHintStyle style, TZKTHintPosition position, const TZKTHintShape& body,
                   const TZKTHintMetrics& m) {
  return vcl::OutlineRegion(BodyOutline(style, position, body, m));
}

TRegion ShadowRegion(TZKTHintStyle style, TZKTHintPosition position, const TZKTHintShape& shadow,
                     const TZKTHintMetrics& m) {
  TRegion region;
  switch (style) {
    case hsRect:
    case hsNoseRect:
      region = TRegion::CreateRect(shadow.Body);
      break;
    case hsRoundRect:
    case hsNoseRoundRect:
      region = TRegion::CreateRoundRect(shadow.Body, m.RoundRectWidth, m.RoundRectWidth);
      break;
    case hsEllipse:
    case hsNoseEllipse:
      region = TRegion::CreateEllipse(shadow.Body);
      break;
  }
  // Shapes without a nose, including the hpBelowRight shadow, keep the plain region.
  if (!shadow.HasNose) return region;
  std::vector<TPoint> nose;
  if (IsEllipseStyle(style)) {
    // The ellipse nose corners are pulled 3 pixels toward the centre, so the triangle starts
    // inside the ellipse.
    nose = {EllipsePoint(shadow.Body, shadow.Theta, 3), shadow.Apex,
            EllipsePoint(shadow.Body, shadow.Theta + m.NoseAngleWidth, 3)};
  } else {
    const int k = NoseShift(position, m);
    nose = {shadow.Base,
            {shadow.Apex.X + k, shadow.Apex.Y},
            {shadow.Base.X + m.NoseWidth, shadow.Base.Y}};
  }
  return TRegion::Combine(region, TRegion::CreatePolygon(nose, vcl::WINDING), vcl::RGN_OR);
}

}  // namespace zkt
