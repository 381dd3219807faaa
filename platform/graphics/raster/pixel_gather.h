#pragma once
// Copying pixels through a column map, as stretched and mirrored transfers do.

#include "platform/graphics/pixel.h"

namespace vcl::raster {

// dest[i] = source[columns[i]] for i below count; every column must index a pixel of source,
// and source and dest must not overlap.
void GatherPixels(const TPixel* source, const int* columns, TPixel* dest, int count);

}  // namespace vcl::raster
