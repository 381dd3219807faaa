#pragma once
// Gradients of nested shapes (square, elliptic, corner and diagonal styles) and of strips side
// by side (horizontal style) painted with each pixel written once.

#include <array>

#include "core/zkt_fill_types.h"
#include "core/zkt_graph_fills.h"

namespace zkt {

// Shape i of the n shapes of a square, elliptic, corner or diagonal gradient of w x h at
// origin: the box of a rectangle or an ellipse, or a four-cornered polygon. Larger i, larger
// shape.
struct RampShape {
  enum Kind { kRectangle, kEllipse, kPolygon };
  Kind kind = kRectangle;
  vcl::TRect box;
  std::array<vcl::TPoint, 4> points{};
};
RampShape NestedRampShape(vcl::TPoint origin, int w, int h, int n, TZKTGradientStyle style, int i);

// Paints the ramp's shapes, largest first, as one picture: each pixel takes the colour of the
// smallest shape that holds it, and pixels outside every shape keep what was there. origin is
// the logical top-left of the w x h gradient. Answers false, having painted nothing, where the
// shapes do not nest as expected; the caller then paints them one over the other.
//
// width kWidest lets it use the widest vectors the processor has; kBaseline keeps to those every
// processor of the architecture has. Both paint the same pixels.
enum class VectorWidth { kBaseline, kWidest };
bool PaintNestedShapes(vcl::TCanvas& canvas, vcl::TPoint origin, int w, int h,
                       TZKTGradientStyle style, const TZKTColorList& list,
                       VectorWidth width = VectorWidth::kWidest);

}  // namespace zkt
