#include "platform/graphics/bitmap_region.h"

#include "platform/graphics/system_colors.h"

namespace vcl {

TRegion RegionFromBitmap(const TBitmap& bitmap, TColor transparentColor) {
  const TPixel key = RGBToPixel(ColorToRGB(transparentColor)) & kColorMask;
  TRegionBuilder builder;
  const int width = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    builder.BeginRow(y);
    const TPixel* row = bitmap.ScanLine(y);
    for (int x = 0; x < width;) {
      while (x < width && (row[x] & kColorMask) == key) ++x;
      const int start = x;
      while (x < width && (row[x] & kColorMask) != key) ++x;
      builder.AddSpan(start, x);
    }
  }
  return builder.Finish();
}

}  // namespace vcl
