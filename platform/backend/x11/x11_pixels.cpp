/*
 * Converts rows of 32-bit pixels (alpha in the top byte, then red, green and blue) into the byte
 * layout of an X image format. PixelPathOf picks a fast path for common layouts in this machine's
 * byte order. ConvertPixels runs that path, or builds each pixel from the format's channel masks
 * and writes it byte by byte.
 */
#include "platform/backend/x11/x11_pixels.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace vcl {
namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// One channel's place in a pixel: the lowest bit and the width of its mask.
struct TChannel {
  // Shift is the index of the mask's lowest set bit and Bits its count of set bits, e.g. 0x07E0
  // gives 5 and 6.
  int Shift = 0;
  int Bits = 0;
};

TChannel ChannelOf(uint32_t mask) {
  if (mask == 0) return {};
  return {std::countr_zero(mask), std::popcount(mask)};
}

// An 8-bit value at `bits` bits, in place.
uint32_t Place(uint32_t value, const TChannel& c) {
  if (c.Bits == 0) return 0;
  uint32_t scaled;
  // Narrower channels keep the top bits, e.g. 0xFF at 5 bits is 0x1F.
  if (c.Bits <= 8) {
    scaled = value >> (8 - c.Bits);
  } else {
    scaled = 0;
    // Repeat the eight bits downwards until the channel is filled.
    for (int filled = 0; filled < c.Bits; filled += 8) {
      // E.g. 0xAB at 10 bits: the first pass gives 0xAB << 2 = 0x2AC, the second ORs in 0xAB >> 6
      // = 2, giving 0x2AE.
      const int shift = c.Bits - 8 - filled;
      scaled |= shift >= 0 ? value << shift : value >> -shift;
    }
  }
  return scaled << c.Shift;
}

uint32_t DepthMask(int depth) {
  // Shifting 1u by 32 is undefined, so depth 32 and above take all bits.
  return depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1u;
}

}  // namespace

TX11PixelPath PixelPathOf(const TX11PixelFormat& f) {
  // The fast paths store whole native words, so the format's byte order must match this machine's.
  const bool nativeOrder = f.MostSignificantByteFirst != kLittleEndian;
  if (!nativeOrder) return TX11PixelPath::General;
  const bool ourColourBytes =
      f.BitsPerPixel == 32 && f.RedMask == 0xFF0000 && f.GreenMask == 0xFF00 && f.BlueMask == 0xFF;
  // Copy needs red, green and blue in the low three bytes. At depth 24 the top byte is copied into
  // padding; at depth 32 it is the alpha.
  if (ourColourBytes && f.Depth == 24 && f.AlphaMask == 0) return TX11PixelPath::Copy;
  if (ourColourBytes && f.Depth == 32 && f.AlphaMask == 0xFF000000) return TX11PixelPath::Copy;
  if (f.BitsPerPixel == 16 && f.Depth == 16 && f.RedMask == 0xF800 && f.GreenMask == 0x07E0 &&
      f.BlueMask == 0x1F)
    return TX11PixelPath::Rgb565;
  if (f.BitsPerPixel == 16 && f.Depth == 15 && f.RedMask == 0x7C00 && f.GreenMask == 0x03E0 &&
      f.BlueMask == 0x1F)
    return TX11PixelPath::Rgb555;
  if (f.BitsPerPixel == 32 && f.Depth == 30 && f.RedMask == 0x3FF00000 &&
      f.GreenMask == 0x000FFC00 && f.BlueMask == 0x3FF)
    return TX11PixelPath::Rgb30;
  return TX11PixelPath::General;
}

void ConvertPixels(const TX11PixelFormat& f, TX11PixelPath path, const TPixel* row, int count,
                   uint8_t* out) {
  switch (path) {
    case TX11PixelPath::Copy:
      std::memcpy(out, row, static_cast<size_t>(count) * 4);
      return;
    case TX11PixelPath::Rgb565: {
      auto* to = reinterpret_cast<uint16_t*>(out);
      for (int i = 0; i < count; ++i) {
        const uint32_t p = row[i];
        // E.g. 0x00FF8040 gives 0xF800 | 0x0400 | 0x08 = 0xFC08.
        to[i] =
            static_cast<uint16_t>(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x1F));
      }
      return;
    }
    case TX11PixelPath::Rgb555: {
      auto* to = reinterpret_cast<uint16_t*>(out);
      for (int i = 0; i < count; ++i) {
        const uint32_t p = row[i];
        to[i] =
            static_cast<uint16_t>(((p >> 9) & 0x7C00) | ((p >> 6) & 0x03E0) | ((p >> 3) & 0x1F));
      }
      return;
    }
    case TX11PixelPath::Rgb30: {
      auto* to = reinterpret_cast<uint32_t*>(out);
      for (int i = 0; i < count; ++i) {
        // Each 8-bit channel becomes ten bits with its top two bits repeated below it.
        const uint32_t p = row[i];
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        to[i] = ((r << 2 | r >> 6) << 20) | ((g << 2 | g >> 6) << 10) | (b << 2 | b >> 6);
      }
      return;
    }
    case TX11PixelPath::General:
      break;
  }
  const TChannel red = ChannelOf(f.RedMask), green = ChannelOf(f.GreenMask),
                 blue = ChannelOf(f.BlueMask), alpha = ChannelOf(f.AlphaMask);
  // Depth bits no mask covers are written as ones, e.g. depth 32 with RGB masks and no alpha mask
  // gives 0xFF000000.
  const uint32_t opaque =
      DepthMask(f.Depth) & ~(f.RedMask | f.GreenMask | f.BlueMask | f.AlphaMask);
  const int bytes = f.BitsPerPixel / 8;
  for (int i = 0; i < count; ++i) {
    const uint32_t p = row[i];
    const uint32_t value = Place((p >> 16) & 0xFF, red) | Place((p >> 8) & 0xFF, green) |
                           Place(p & 0xFF, blue) | Place(p >> 24, alpha) | opaque;
    uint8_t* to = out + static_cast<ptrdiff_t>(i) * bytes;
    for (int b = 0; b < bytes; ++b) {
      // Most significant byte first puts the value's top byte at the lowest address, e.g. shifts
      // 16, 8, 0 for three bytes.
      const int shift = f.MostSignificantByteFirst ? 8 * (bytes - 1 - b) : 8 * b;
      to[b] = static_cast<uint8_t>(value >> shift);
    }
  }
}

}  // namespace vcl
