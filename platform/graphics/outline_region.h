#pragma once
// Regions from a closed outline: what the path encloses joined with the widened path, the
// pixels a one-pixel pen covers when it strokes the outline, so the pen lies inside.

#include <span>

#include "platform/base/geometry.h"
#include "platform/graphics/region.h"

namespace vcl {

// The pixels a one-pixel pen covers when it joins the points and closes the figure.
TRegion StrokedOutlineRegion(std::span<const TPoint> outline);
// The enclosed area (winding) joined with StrokedOutlineRegion; empty for fewer than 2 points.
TRegion OutlineRegion(std::span<const TPoint> outline);

}  // namespace vcl
