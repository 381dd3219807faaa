#pragma once
// The four small pictures of the image list pages, drawn in code at any size: a sun, a leaf, a
// drop and a house, each on a ground of clFuchsia that is left out when drawn.

#include "platform/graphics/bitmap.h"

namespace panoshow {

inline constexpr int kImageSymbolCount = 4;

// Symbol kind (0 to 3) on a size x size picture.
void DrawImageSymbol(vcl::TBitmap& picture, int kind);

}  // namespace panoshow
