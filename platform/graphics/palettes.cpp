/*
 * Builds each standard palette once as a function-local static and maps pixels to palette entries
 * by trying every entry, caching each answer per map.
 */
#include "platform/graphics/palettes.h"

#include <cstddef>

namespace vcl {

namespace {

std::vector<TColor> SixteenColors() {
  return {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
          clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
}

std::vector<TColor> EightBitColors() {
  std::vector<TColor> colors = SixteenColors();
  // The cube steps by 51, so each channel takes 0, 51, 102, 153, 204 or 255: 216 entries.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) colors.push_back(RGB(r * 51, g * 51, b * 51));
  // Greys run from 10 to 240 in steps of 10, which makes 16 + 216 + 24 = 256 entries in all.
  for (int i = 1; i <= 24; ++i) colors.push_back(RGB(i * 10, i * 10, i * 10));
  return colors;
}

}  // namespace

const std::vector<TColor>& StandardPalette(int bitsPerPixel) {
  static const std::vector<TColor> mono = {clBlack, clWhite};
  static const std::vector<TColor> sixteen = SixteenColors();
  static const std::vector<TColor> full = EightBitColors();
  // Depths up to 1 get black and white, 2 to 4 the sixteen colours, and anything above 4 the full
  // table.
  if (bitsPerPixel <= 1) return mono;
  return bitsPerPixel <= 4 ? sixteen : full;
}

int NearestColorMap::IndexOf(TPixel pixel) {
  // Alpha is stripped, so pixels that differ only in alpha share one cache entry.
  pixel &= kColorMask;
  if (auto it = cache_.find(pixel); it != cache_.end()) return it->second;
  const TColor rgb = PixelToRGB(pixel);
  int best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    const long dr = GetRValue(rgb) - GetRValue(palette_[i]);
    const long dg = GetGValue(rgb) - GetGValue(palette_[i]);
    const long db = GetBValue(rgb) - GetBValue(palette_[i]);
    const long distance = dr * dr + dg * dg + db * db;
    // The -1 seed makes entry 0 the first candidate, and the strict comparison keeps the earlier
    // entry on ties.
    if (bestDistance < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  cache_.emplace(pixel, best);
  return best;
}

}  // namespace vcl
