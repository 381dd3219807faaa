#pragma once
// The geometry of shaped hints: how the text block grows for each shape, where the window is
// placed around the hinted point, and the body, nose and shadow outlines and regions.

#include <vector>

#include "dialogs/zkt_hint_types.h"
#include "platform/base/geometry.h"
#include "platform/graphics/region.h"

namespace zkt {

using vcl::TPoint;
using vcl::TRect;
using vcl::TSize;

// The sizes the shape is built from.
struct TZKTHintMetrics {
  int ShadowOffset = 0;          // D: the shadow depth when the pack paints a shadow, else 0
  int NoseLength = 25;           // L
  int NoseWidth = 25;            // NW
  int NoseAngleWidth = 25;       // AW, degrees of the ellipse the nose leaves out
  int RoundRectWidth = 18;       // RR
  int Distance = 1;              // d
  bool RightAngledNose = false;  // R
};

// The text block grown to the window size the shape needs (before decorations).
TRect GrowForShape(TRect rect, TZKTHintStyle style, const TZKTHintMetrics& m);

// The top-left of the window of size for a position around origin.
TPoint PlacementCandidate(TZKTHintPosition position, TPoint origin, TSize size, int distance);

struct TZKTHintPlacement {
  TZKTHintPosition Position = hpAboveRight;
  TRect Bounds;
};

// Tries wanted and the positions after it (hpBelowRight wraps to hpAboveLeft) until a window
// of size lies wholly inside desktop. When none fits, the wanted position and its rectangle
// are kept. A right-angled nose of a nose rectangle then moves the window so its apex meets
// origin.
TZKTHintPlacement PlaceHint(TPoint origin, TSize size, TZKTHintPosition wanted,
                            const TRect& desktop, TZKTHintStyle style, const TZKTHintMetrics& m);

// A body or shadow of a shape: its rectangle, and for nose styles the nose apex with either
// the start of the nose base (rectangle styles) or the angle where the nose leaves an ellipse.
struct TZKTHintShape {
  TRect Body;
  bool HasNose = false;
  TPoint Apex;
  TPoint Base;    // rectangle styles
  int Theta = 0;  // ellipse styles, degrees
};

// The body of a window W by H, with the adjustment of its rectangle for the outline applied.
TZKTHintShape BodyShape(TZKTHintStyle style, TZKTHintPosition position, int width, int height,
                        const TZKTHintMetrics& m);
// The body as the geometry table gives it, before the outline adjustment.
TZKTHintShape BodyShapeUnadjusted(TZKTHintStyle style, TZKTHintPosition position, int width,
                                  int height, const TZKTHintMetrics& m);
TZKTHintShape ShadowShape(TZKTHintStyle style, TZKTHintPosition position, int width, int height,
                          const TZKTHintMetrics& m);

// The closed outline of a body, as the points a one-pixel pen joins.
std::vector<TPoint> BodyOutline(TZKTHintStyle style, TZKTHintPosition position,
                                const TZKTHintShape& body, const TZKTHintMetrics& m);
// The window part of a body: what its outline encloses joined with the pixels of its pen.
vcl::TRegion BodyRegion(TZKTHintStyle style, TZKTHintPosition position, const TZKTHintShape& body,
                        const TZKTHintMetrics& m);
// The shadow region: the plain, rounded or elliptic region joined with the nose triangle.
vcl::TRegion ShadowRegion(TZKTHintStyle style, TZKTHintPosition position,
                          const TZKTHintShape& shadow, const TZKTHintMetrics& m);

// A point of the ellipse inscribed in r at angle degrees (counter-clockwise, 0 to the right),
// pulled in by inset.
TPoint EllipsePoint(const TRect& r, double degrees, int inset);

}  // namespace zkt
