#pragma once
// One bitmap pixel: a 32-bit value whose bytes in memory are blue, green, red, alpha.

#include <cstdint>

#include "platform/base/color.h"

namespace vcl {

using TPixel = uint32_t;

constexpr TPixel kAlphaMask = 0xFF000000u;
constexpr TPixel kColorMask = 0x00FFFFFFu;

// An opaque pixel of an RGB colour value (system colours must be resolved first).
constexpr TPixel RGBToPixel(TColor rgb) {
  const auto c = static_cast<uint32_t>(rgb);
  return kAlphaMask | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor PixelToRGB(TPixel p) {
  return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
constexpr int PixelAlpha(TPixel p) {
  return static_cast<int>(p >> 24);
}
constexpr TPixel MakePixel(int r, int g, int b, int a = 255) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
         (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

}  // namespace vcl
