#include "core/zkt_list_bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/zkt_list_io.h"
#include "core/zkt_lz_payload.h"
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

// The pixels a BMP file's header declares; 0 for a header cut short, which the reader refuses.
int64_t DeclaredPixels(const std::vector<uint8_t>& bmp) {
  const auto field = [&](size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | bmp[at + i];
    return value;
  };
  if (bmp.size() < 26) return 0;
  if (field(14, 4) == 12) return int64_t{field(18, 2)} * field(20, 2);
  const auto side = [](uint32_t raw) { return std::abs(int64_t{static_cast<int32_t>(raw)}); };
  return bmp.size() < 30 ? 0 : side(field(18, 4)) * side(field(22, 4));
}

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
  const std::vector<uint8_t> bmp = BmpBytes(bitmap, format);
  if (!compressed) return WriteData(stream, bmp, false);
  vcl::TMemoryStream packed;
  LZWritePayload(packed, bmp);
  // A flat picture may pack into fewer bytes than the readers let it declare; it is stored
  // unpacked then, so that every picture written reads back.
  if (DeclaredPixels(bmp) > kListPixelsPerByte * packed.Size()) {
    LZWriteStoredPayload(stream, bmp);
  } else {
    stream.WriteBuffer(packed.Memory(), packed.Size());
  }
}

void ReadBitmapData(vcl::TStream& stream, bool compressed, vcl::TBitmap& bitmap) {
  const int64_t start = stream.Position();
  const std::vector<uint8_t> bytes = ReadData(stream, compressed);
  // Measured against what the picture takes in the list, so that neither unpacking nor the
  // BMP reader's allowance for small pictures lets a few bytes declare a large picture.
  if (DeclaredPixels(bytes) > kListPixelsPerByte * (stream.Position() - start))
    throw vcl::EReadError(u"List item picture out of proportion to its data");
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
