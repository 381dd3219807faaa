#pragma once
// The small pictures the bitmap list's demo keeps, drawn in code. A picture's bottom-left pixel
// names the colour left out when it is drawn: two stand on a magenta ground, the others have a
// one-pixel frame of their own.

#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace panoshow {

struct TDemoPicture {
  const char16_t* Name;
  std::unique_ptr<vcl::TBitmap> Bitmap;
};

std::vector<TDemoPicture> MakeDemoPictures();

}  // namespace panoshow
