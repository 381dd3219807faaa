#pragma once
// Regions made from the pixels of a bitmap, in one pass over the pixels.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/region.h"

namespace vcl {

// The pixels whose colour differs from transparentColor (alpha ignored).
TRegion RegionFromBitmap(const TBitmap& bitmap, TColor transparentColor);

}  // namespace vcl
