#pragma once
// How a true-colour X visual stores a pixel, and the conversion of rows of our pixels (words
// 0xAARRGGBB) into it: a plain copy where the layouts agree, quick paths for the common 16-bit
// and 30-bit layouts, and a general path for any other mask layout and byte order.

#include <cstdint>

#include "platform/graphics/pixel.h"

namespace vcl {

struct TX11PixelFormat {
  int Depth = 24;
  int BitsPerPixel = 32;  // 8, 16, 24 or 32
  uint32_t RedMask = 0xFF0000;
  uint32_t GreenMask = 0xFF00;
  uint32_t BlueMask = 0xFF;
  bool MostSignificantByteFirst = false;
  // Where our alpha byte goes in a visual with alpha, for a window the desktop shows through
  // (its colours premultiplied); 0: bits outside the colour masks are set, the window opaque.
  uint32_t AlphaMask = 0;
};

enum class TX11PixelPath { Copy, Rgb565, Rgb555, Rgb30, General };

// The quickest way to write pixels of this format. Copy: our words as they stand.
TX11PixelPath PixelPathOf(const TX11PixelFormat& format);

// Writes `count` pixels of `row` into `out` (format.BitsPerPixel / 8 bytes each). Channels
// narrower than 8 bits keep their top bits; wider ones repeat their bits downwards, so white
// stays white. Bits of the depth outside the colour masks (a visual's alpha) are set, unless
// AlphaMask takes our alpha there.
void ConvertPixels(const TX11PixelFormat& format, TX11PixelPath path, const TPixel* row, int count,
                   uint8_t* out);

}  // namespace vcl
