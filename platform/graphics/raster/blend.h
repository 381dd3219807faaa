#pragma once
// Blending runs of pixels; every channel, alpha included, follows the same formula.
// Div255(x) below is x / 255 rounded to nearest.

#include <cstdint>

#include "platform/graphics/pixel.h"

namespace vcl::raster {

// d = Div255(s a + d (255 - a)).
void BlendConstant(const TPixel* source, TPixel* dest, int count, unsigned alpha);
// Source colours premultiplied by their alpha; with s' = Div255(s a) for every channel:
// d = min(255, s' + Div255(d (255 - alpha of s'))).
void BlendPremultiplied(const TPixel* source, TPixel* dest, int count, unsigned alpha);
// As BlendPremultiplied after multiplying the source colours by the source alpha.
void BlendStraight(const TPixel* source, TPixel* dest, int count, unsigned alpha);
// Text: each colour channel d = Div255(c a + d (255 - a)) with a the pixel's coverage, alpha
// opaque; pixels of coverage 0 stay as they are.
void BlendCoverage(const uint8_t* coverage, TPixel colour, TPixel* dest, int count);

}  // namespace vcl::raster
