#pragma once
// The BMP data of image and bitmap items: written in the item's pixel format, whose flag bits
// travel in the item's flags byte, and pixel cells copied between strips.

#include <cstdint>
#include <vector>

#include "core/zkt_list_types.h"
#include "platform/base/stream.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

unsigned PixelFormatFlags(TZKTSavePixelFormat format);
// spfDefault when no (or more than one) format bit is set.
TZKTSavePixelFormat PixelFormatFromFlags(unsigned flags);

// A BMP file of bitmap: its own form with spfDefault, else at 1, 4, 8 or 16 bits per pixel.
std::vector<uint8_t> BmpBytes(const vcl::TBitmap& bitmap, TZKTSavePixelFormat format);
// A picture may declare as many pixels for each byte it takes in the list (compressed or not)
// as a run-length BMP may for each byte of its file. A compressed picture that packs better is
// written in stored blocks.
constexpr int64_t kListPixelsPerByte = 256;

// Item data holding a BMP file. ReadBitmapData raises EReadError for data that is no readable BMP
// or that declares more than kListPixelsPerByte pixels for each byte it takes in the stream.
void WriteBitmapData(vcl::TStream& stream, const vcl::TBitmap& bitmap, TZKTSavePixelFormat format,
                     bool compressed);
void ReadBitmapData(vcl::TStream& stream, bool compressed, vcl::TBitmap& bitmap);

// Copies a width x height block of pixels; both blocks must lie inside their bitmaps.
void CopyPixels(const vcl::TBitmap& source, int sx, int sy, vcl::TBitmap& dest, int dx, int dy,
                int width, int height);

}  // namespace zkt
