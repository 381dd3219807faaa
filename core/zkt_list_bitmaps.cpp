#include "core/zkt_list_bitmaps.h"

#include <algorithm>
#include <cstring>

#include "core/zkt_list_io.h"
#include "platform/base/exceptions.h"

namespace zkt {

namespace {

struct FormatBits {
  TZKTSavePixelFormat format;
  unsigned flag;
  vcl::TPixelFormat pixel_format;
};
constexpr FormatBits kFormats[] = {
    {spfMono, 0x10, vcl::pf1bit},
    {spf4bit, 0x20, vcl::pf4bit},
    {spf8bit, 0x40, vcl::pf8bit},
    {spf16bit, 0x80, vcl::pf16bit},
};

}  // namespace

unsigned PixelFormatFlags(TZKTSavePixelFormat format) {
  for (const FormatBits& f : kFormats) {
    if (f.format == format) return f.flag;
  }
  return 0;
}

TZKTSavePixelFormat PixelFormatFromFlags(unsigned flags) {
  for (const FormatBits& f : kFormats) {
    if ((flags & kItemPixelFormatMask) == f.flag) return f.format;
  }
  return spfDefault;
}

std::vector<uint8_t> BmpBytes(const vcl::TBitmap& bitmap, TZKTSavePixelFormat format) {
  const auto it = std::find_if(std::begin(kFormats), std::end(kFormats),
                               [&](const FormatBits& f) { return f.format == format; });
  if (it == std::end(kFormats)) return bitmap.SaveToBytes();
  vcl::TBitmap reduced;
  reduced.Assign(&bitmap);
  reduced.SetPixelFormat(it->pixel_format);
  return reduced.SaveToBytes();
}

void WriteBitmapData(vcl::TStream& stream, const vcl::TBitmap& bitmap, TZKTSavePixelFormat format,
                     bool compressed) {
  WriteData(stream, BmpBytes(bitmap, format), compressed);
}

void ReadBitmapData(vcl::TStream& stream, bool compressed, vcl::TBitmap& bitmap) {
  const std::vector<uint8_t> bytes = ReadData(stream, compressed);
  try {
    bitmap.LoadFromBytes(bytes);
  } catch (const vcl::Exception& e) {
    throw vcl::EReadError(u"List item holds a broken bitmap: " + e.Message());
  }
}

void CopyPixels(const vcl::TBitmap& source, int sx, int sy, vcl::TBitmap& dest, int dx, int dy,
                int width, int height) {
  for (int row = 0; row < height; ++row) {
    std::memmove(dest.ScanLine(dy + row) + dx, source.ScanLine(sy + row) + sx,
                 static_cast<size_t>(width) * sizeof(vcl::TPixel));
  }
}

}  // namespace zkt
