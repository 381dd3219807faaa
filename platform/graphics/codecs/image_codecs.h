#pragma once
// Image file readers and writers over byte buffers. Readers raise EInvalidGraphic for any
// data they cannot read and never allocate more than the declared picture, which is bounded
// by kMaxImagePixels and by what the data can honestly hold (see CheckDataHoldsImage).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"

namespace vcl::codecs {

constexpr int64_t kMaxImagePixels = int64_t{1} << 26;
constexpr int kMaxImageSide = 1 << 16;

// How much picture a byte of compressed data may declare. Run-length BMP: counted runs give at
// most 128 pixels a byte; twice that leaves room for rows ended early and moves over background.
constexpr int64_t kRlePixelsPerByte = 256;
// PNG: deflate turns a byte into at most 1032 bytes of filtered rows.
constexpr int64_t kDeflateMaxRatio = 1032;
// JPEG: every 8x8 block of every component costs at least one bit of Huffman code.
constexpr int64_t kJpegBlocksPerByte = 8;
// Pictures up to this many pixels (1 MB of pixels) are never refused for their proportion.
constexpr int64_t kAlwaysAllowedPixels = int64_t{1} << 18;

struct DecodedImage {
  int Width = 0;
  int Height = 0;
  std::vector<TPixel> Pixels;  // top-down rows
  TPixelFormat Format = pf32bit;
  std::vector<TColor> Palette;
  bool HasAlpha = false;
};

// BMP: 1, 4, 8, 16, 24 and 32 bits; bottom-up and top-down; RLE4 and RLE8; bit-field masks;
// core (12-byte) and later info headers.
DecodedImage DecodeBmp(std::span<const uint8_t> data);
// Written at the bitmap's PixelFormat (see TPixelFormat), bottom-up, uncompressed.
std::vector<uint8_t> EncodeBmp(const TBitmap& bitmap);

DecodedImage DecodePng(std::span<const uint8_t> data);
std::vector<uint8_t> EncodePng(const TBitmap& bitmap, bool withAlpha);

DecodedImage DecodeJpeg(std::span<const uint8_t> data);
std::vector<uint8_t> EncodeJpeg(const TBitmap& bitmap, int quality);

// Raises EInvalidGraphic unless width x height is a picture the readers accept.
void CheckImageSize(int64_t width, int64_t height);
// Raises EInvalidGraphic(kOutOfProportion) for a picture of more than kAlwaysAllowedPixels that
// its data cannot hold (`fits` false): a decompression bomb, refused before its pixels exist.
void CheckDataHoldsImage(int64_t pixels, bool fits);
inline constexpr char16_t kOutOfProportion[] = u"Picture size out of proportion to its data";

}  // namespace vcl::codecs
