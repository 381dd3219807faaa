#pragma once
// Pixel effects on 24- and 32-bit bitmaps: mirroring, grey, inversion, brightness and blending.
//
// Each routine reads area of its source and writes the result to target with area's top-left
// at targetPoint. The area is limited to the source and to what fits into the target; the
// source may be the target itself. Only the colour bytes are written, alpha stays as it was.
// The target takes the source's pixel format. pfDevice counts as 32-bit: that is what the
// pixels hold. Sources of another format are copied unchanged, except by BlendBitmaps, which
// refuses them.

#include <cstdint>

#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

class EZKTWrongPixelFormat : public vcl::Exception {
 public:
  using Exception::Exception;
};

using TZKTBrightness = int16_t;  // -255..255
inline constexpr int kMaxBrightness = 255;

void FlipBitmapVert(const vcl::TBitmap& source, const vcl::TRect& area, vcl::TBitmap& target,
                    vcl::TPoint targetPoint);
void FlipBitmapHorz(const vcl::TBitmap& source, const vcl::TRect& area, vcl::TBitmap& target,
                    vcl::TPoint targetPoint);
// Each colour byte becomes round(0.3 red) + round(0.59 green) + round(0.11 blue), each
// product rounded half to even.
void GrayBitmap(const vcl::TBitmap& source, const vcl::TRect& area, vcl::TBitmap& target,
                vcl::TPoint targetPoint);
void InvertBitmap(const vcl::TBitmap& source, const vcl::TRect& area, vcl::TBitmap& target,
                  vcl::TPoint targetPoint);
// Adds delta (limited to -255..255) to each colour byte, keeping it within 0..255.
void BrightenBitmap(const vcl::TBitmap& source, const vcl::TRect& area, vcl::TBitmap& target,
                    vcl::TPoint targetPoint, int delta);
// second + round((first - second) strength) per colour byte: strength 1 gives the first
// source, 0 the second; it is limited to 0..1. Raises EZKTWrongPixelFormat unless both sources
// and the target are 24- or 32-bit.
void BlendBitmaps(const vcl::TBitmap& first, const vcl::TBitmap& second, const vcl::TRect& area,
                  vcl::TBitmap& target, vcl::TPoint targetPoint, double strength);
// True for the formats the routines work on.
bool IsTrueColorBitmap(const vcl::TBitmap& bitmap);

}  // namespace zkt
