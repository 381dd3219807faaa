#pragma once
// Raster operations as truth tables, applied to the colour bits of a pixel.

#include "platform/graphics/pixel.h"

namespace vcl::raster {

// Binary operation over pen (or brush) P and destination D: bit (2P + D) of table4 is the
// result for that pair of input bits. The classic mix-mode code is table4 + 1.
inline TPixel Rop2(unsigned table4, TPixel p, TPixel d) {
  TPixel r = 0;
  if (table4 & 1) r |= ~p & ~d;
  if (table4 & 2) r |= ~p & d;
  if (table4 & 4) r |= p & ~d;
  if (table4 & 8) r |= p & d;
  return (r & kColorMask) | kAlphaMask;
}

// Ternary operation over pattern P, source S and destination D: bit (4P + 2S + D) of table8.
inline TPixel Rop3(unsigned table8, TPixel p, TPixel s, TPixel d) {
  TPixel r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(table8 & (1u << i))) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return (r & kColorMask) | kAlphaMask;
}

constexpr bool Rop3UsesPattern(unsigned t) {
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}
constexpr bool Rop3UsesSource(unsigned t) {
  return ((t >> 2) & 0x33) != (t & 0x33);
}
constexpr bool Rop3UsesDest(unsigned t) {
  return ((t >> 1) & 0x55) != (t & 0x55);
}

// round(x / 255) for x in 0 .. 255 * 255.
constexpr unsigned Div255(unsigned x) {
  return (x + 128 + ((x + 128) >> 8)) >> 8;
}

}  // namespace vcl::raster
