#pragma once
// Colour tables of the palette formats and nearest-colour lookup.

#include <unordered_map>
#include <vector>

#include "platform/base/color.h"
#include "platform/graphics/pixel.h"

namespace vcl {

// The default table of a depth: 1 bit black and white; 4 bits the sixteen standard colours;
// 8 bits the sixteen standard colours, a 6x6x6 colour cube and 24 greys.
const std::vector<TColor>& StandardPalette(int bitsPerPixel);

// Maps pixels to their nearest palette entry (least squared distance, first entry on ties),
// remembering answers.
class NearestColorMap {
 public:
  explicit NearestColorMap(const std::vector<TColor>& palette) : palette_(palette) {}
  int IndexOf(TPixel pixel);

 private:
  const std::vector<TColor>& palette_;
  std::unordered_map<TPixel, int> cache_;
};

}  // namespace vcl
