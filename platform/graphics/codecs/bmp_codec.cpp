// BMP files: the file header, an info header (core, info or later), masks, a colour table and
// rows of pixels, bottom-up unless the height is negative.
#include <algorithm>
#include <bit>

#include "platform/graphics/codecs/byte_reader.h"
#include "platform/graphics/codecs/image_codecs.h"
#include "platform/graphics/palettes.h"

namespace vcl::codecs {

namespace {

// Decodes BMP data into a DecodedImage and encodes a TBitmap as BMP. DecodeBmp reads the headers,
// checks that the data can hold the image, and fills the pixels. Uncompressed and bit-field data
// go through DecodeRows, and RLE4/RLE8 data through DecodeRle. For 32-bit images it then decides
// whether the fourth byte is a real alpha channel. EncodeBmp writes a 40-byte info header, 5-6-5
// masks for pf16bit, a palette for depths up to 8, and bottom-up rows padded to four bytes.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// The info header starts right after the 14-byte file header, so its size field is read at offset
// 14.
constexpr uint64_t kFileHeaderSize = 14;

// One channel of a bit-field pixel, widened to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;

  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    // The mask is shifted down to bit 0, so that max is the channel's largest raw value.
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  unsigned Read(uint32_t v, unsigned fallback) const {
    if (!mask) return fallback;
    // max + 1 must be a power of two, which means one run of bits. The case max + 1 == 0, a full
    // 32-bit mask, passes too.
    if (max + 1 != 0 && (max & (max + 1)) != 0) return fallback;  // not one run of bits
    const uint64_t value = (v & mask) >> shift;
    // The raw value is scaled to 0..255 with rounding. For example, mask 0x7C00 gives shift 10 and
    // max 31, so a raw 16 becomes (4080 + 15) / 31 = 132. Working in 64 bits keeps value * 255
    // from overflowing.
    return static_cast<unsigned>((value * 255 + max / 2) / max);
  }
};

struct BmpInfo {
  // The height is stored as a positive number, with its sign kept in topDown. The 64-bit width
  // lets a negative I32 be caught below.
  int64_t width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  uint32_t compression = kRgb;
  Channel red, green, blue, alpha;
  std::vector<TColor> palette;
  uint64_t pixelOffset = 0;
};

BmpInfo ReadHeaders(const ByteReader& in) {
  if (in.Size() < kFileHeaderSize || in.U8(0) != 'B' || in.U8(1) != 'M') in.Fail(u"not a BMP file");
  BmpInfo info;
  info.pixelOffset = in.U32(10);
  const uint64_t headerSize = in.U32(kFileHeaderSize);
  const uint64_t h = kFileHeaderSize;
  uint64_t afterHeader = h + headerSize;
  int paletteEntrySize = 4;
  uint32_t colorsUsed = 0;
  // The 12-byte core header has 16-bit sizes, 3-byte palette entries and no compression field.
  if (headerSize == 12) {
    info.width = in.U16(h + 4);
    info.height = in.U16(h + 6);
    if (in.U16(h + 8) != 1) in.Fail(u"plane count is not 1");
    info.bits = in.U16(h + 10);
    paletteEntrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 1024) {
    // The whole declared header must be present before any of its fields are read.
    in.Require(h, headerSize);
    info.width = in.I32(h + 4);
    const int64_t height = in.I32(h + 8);
    info.topDown = height < 0;
    info.height = height < 0 ? -height : height;
    if (in.U16(h + 12) != 1) in.Fail(u"plane count is not 1");
    info.bits = in.U16(h + 14);
    info.compression = in.U32(h + 16);
    colorsUsed = in.U32(h + 32);
    if (info.compression == kBitFields || info.compression == kAlphaBitFields) {
      // An alpha mask is read for compression 6, or when the header is large enough to hold one.
      const bool withAlpha = info.compression == kAlphaBitFields || headerSize >= 56;
      // Headers of 52 bytes or more hold the masks at offset 40 of the header. Smaller headers
      // have the masks after the header, so the palette then starts after them.
      const uint64_t masks = headerSize >= 52 ? h + 40 : afterHeader;
      info.red = Channel(in.U32(masks));
      info.green = Channel(in.U32(masks + 4));
      info.blue = Channel(in.U32(masks + 8));
      if (withAlpha) info.alpha = Channel(in.U32(masks + 12));
      if (headerSize < 52) afterHeader += withAlpha ? 16 : 12;
    } else if (headerSize >= 56) {
      // Without bit fields, a large header may still carry an alpha mask, which DecodeRows uses
      // only for 32-bit bit-field data.
      info.alpha = Channel(in.U32(h + 52));
    }
  } else {
    in.Fail(u"unknown header size");
  }
  if (info.width <= 0 || info.height <= 0) in.Fail(u"empty or negative size");
  CheckImageSize(info.width, info.height);
  switch (info.bits) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (info.compression == kBitFields || info.compression == kAlphaBitFields)
        in.Fail(u"bit fields need 16 or 32 bits per pixel");
      break;
    case 16:
    case 32:
      if (info.compression != kRgb && info.compression != kBitFields &&
          info.compression != kAlphaBitFields)
        in.Fail(u"unsupported compression");
      break;
    default:
      in.Fail(u"unsupported bits per pixel");
  }
  if ((info.compression == kRle8 && info.bits != 8) ||
      (info.compression == kRle4 && info.bits != 4))
    in.Fail(u"run-length compression does not match the depth");
  if (info.compression > kBitFields && info.compression != kAlphaBitFields)
    in.Fail(u"unsupported compression");
  if ((info.compression == kRle8 || info.compression == kRle4) && info.topDown)
    in.Fail(u"top-down rows cannot be run-length compressed");
  // 16-bit data without bit fields defaults to 5-5-5 channels.
  if (info.compression == kRgb && info.bits == 16) {
    info.red = Channel(0x7C00);
    info.green = Channel(0x03E0);
    info.blue = Channel(0x001F);
  }
  if (info.bits <= 8) {
    const uint32_t maxColors = 1u << info.bits;
    if (colorsUsed > maxColors) in.Fail(u"colour table larger than the depth allows");
    // A zero colour count means a full table. For example, 4 bits give 16 entries of 4 bytes each,
    // stored blue, green, red.
    const uint32_t count = colorsUsed ? colorsUsed : maxColors;
    const uint8_t* table = in.At(afterHeader, uint64_t{count} * paletteEntrySize);
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* e = table + i * paletteEntrySize;
      info.palette.push_back(RGB(e[2], e[1], e[0]));
    }
  }
  return info;
}

TPixel PaletteColor(const std::vector<TColor>& palette, unsigned index) {
  // An index past the table gives kAlphaMask instead of failing.
  return index < palette.size() ? RGBToPixel(palette[index]) : kAlphaMask;
}

uint64_t RowBytes(int64_t width, int bits) {
  // Rows are padded to 32 bits. For example, width 10 at 24 bits is 240 bits, so (240 + 31) / 32 =
  // 8 words, or 32 bytes.
  return ((uint64_t(width) * bits + 31) / 32) * 4;
}

void DecodeRows(const ByteReader& in, const BmpInfo& info, DecodedImage& image) {
  const uint64_t rowBytes = RowBytes(info.width, info.bits);
  const uint8_t* data = in.At(info.pixelOffset, rowBytes * info.height);
  const int w = image.Width;
  for (int fileRow = 0; fileRow < image.Height; ++fileRow) {
    const uint8_t* src = data + rowBytes * fileRow;
    // Bottom-up files store the last image row first.
    const int y = info.topDown ? fileRow : image.Height - 1 - fileRow;
    TPixel* dst = &image.Pixels[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      switch (info.bits) {
        case 1:
          // 1-bit pixels are read from the high bit down, and 4-bit pixels from the high nibble
          // first.
          dst[x] = PaletteColor(info.palette, (src[x / 8] >> (7 - x % 8)) & 1);
          break;
        case 4:
          dst[x] = PaletteColor(info.palette, (src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
          break;
        case 8:
          dst[x] = PaletteColor(info.palette, src[x]);
          break;
        case 24:
          dst[x] = MakePixel(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
          break;
        case 16: {
          // 16-bit pixels are little-endian.
          const uint32_t v = src[2 * x] | src[2 * x + 1] << 8;
          dst[x] = MakePixel(static_cast<int>(info.red.Read(v, 0)),
                             static_cast<int>(info.green.Read(v, 0)),
                             static_cast<int>(info.blue.Read(v, 0)));
          break;
        }
        case 32: {
          const uint8_t* p = src + 4 * x;
          if (info.compression == kRgb) {
            // Plain 32-bit data copies the fourth byte as alpha; DecodeBmp decides afterwards
            // whether to keep it.
            dst[x] = MakePixel(p[2], p[1], p[0], p[3]);
          } else {
            const uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
            dst[x] = MakePixel(
                static_cast<int>(info.red.Read(v, 0)), static_cast<int>(info.green.Read(v, 0)),
                static_cast<int>(info.blue.Read(v, 0)), static_cast<int>(info.alpha.Read(v, 255)));
          }
          break;
        }
      }
    }
  }
}

// Run-length rows: (count, value) runs, and escapes 0 0 end of line, 0 1 end of picture,
// 0 2 dx dy move, 0 n n literal values padded to a 16-bit boundary. Pixels never written keep
// colour 0 of the table. Data ending early leaves the rest unwritten.
void DecodeRle(const ByteReader& in, const BmpInfo& info, DecodedImage& image) {
  const bool four = info.compression == kRle4;
  const int w = image.Width, h = image.Height;
  // Pixels that no run writes keep colour 0 of the table.
  std::fill(image.Pixels.begin(), image.Pixels.end(), PaletteColor(info.palette, 0));
  uint64_t pos = info.pixelOffset;
  int x = 0, row = 0;  // row counts from the bottom
  auto put = [&](unsigned index) {
    // Pixels past the width or height are dropped, but x still advances, so the later values of a
    // run stay in step.
    if (x < w && row < h)
      image.Pixels[static_cast<size_t>(h - 1 - row) * w + x] = PaletteColor(info.palette, index);
    ++x;
  };
  while (row < h && pos + 2 <= in.Size()) {
    const unsigned count = in.U8(pos), value = in.U8(pos + 1);
    pos += 2;
    if (count > 0) {
      // In RLE4 a run alternates the high and low nibble of its value.
      for (unsigned i = 0; i < count; ++i) put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
      continue;
    }
    if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (pos + 2 > in.Size()) break;
      // A delta moves right by the first byte and up by the second, since rows count from the
      // bottom.
      x += in.U8(pos);
      row += in.U8(pos + 1);
      pos += 2;
    } else {
      // A literal of value pixels takes value bytes in RLE8, or half that rounded up in RLE4. The
      // byte count is padded to an even number: RLE4 with 5 pixels uses 3 bytes and advances by 4.
      const uint64_t bytes = four ? (value + 1) / 2 : value;
      if (pos + bytes > in.Size()) break;
      for (unsigned i = 0; i < value; ++i) {
        const unsigned b = in.U8(pos + (four ? i / 2 : i));
        put(four ? (i % 2 ? b & 0x0F : b >> 4) : b);
      }
      pos += (bytes + 1) & ~uint64_t{1};
    }
  }
}

TPixelFormat FormatOf(int bits, const BmpInfo& info) {
  switch (bits) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    case 8:
      return pf8bit;
    case 16:
      // Only a 5-6-5 green mask reports pf16bit; every other 16-bit layout reports pf15bit.
      return info.green.mask == 0x07E0 ? pf16bit : pf15bit;
    case 24:
      return pf24bit;
    default:
      return pf32bit;
  }
}

void WriteU16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void WriteU32(std::vector<uint8_t>& out, uint32_t v) {
  WriteU16(out, v & 0xFFFF);
  WriteU16(out, v >> 16);
}

}  // namespace

void CheckImageSize(int64_t width, int64_t height) {
  // The product is taken in 64 bits, so two in-range sides cannot overflow it before the pixel
  // limit is checked.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
      width * height > kMaxImagePixels)
    throw EInvalidGraphic(u"Picture size out of range");
}

void CheckDataHoldsImage(int64_t pixels, bool fits) {
  // Images up to kAlwaysAllowedPixels pass whatever the data size; larger ones need fits to be
  // true.
  if (pixels > kAlwaysAllowedPixels && !fits) throw EInvalidGraphic(kOutOfProportion);
}

DecodedImage DecodeBmp(std::span<const uint8_t> data) {
  const ByteReader in(data, u"Invalid BMP file");
  const BmpInfo info = ReadHeaders(in);
  DecodedImage image;
  image.Width = static_cast<int>(info.width);
  image.Height = static_cast<int>(info.height);
  image.Format = FormatOf(info.bits, info);
  image.Palette = info.palette;
  if (info.compression == kRle4 || info.compression == kRle8) {
    // The length of run-length data is not known beforehand, so only the pixel offset is checked
    // here.
    in.Require(info.pixelOffset, 0);
    const int64_t pixels = info.width * info.height;
    // The check rejects a large image whose pixel count exceeds kRlePixelsPerByte times the size
    // of the data.
    CheckDataHoldsImage(pixels, pixels <= kRlePixelsPerByte * static_cast<int64_t>(in.Size()));
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height);
    DecodeRle(in, info, image);
  } else {
    in.Require(info.pixelOffset, RowBytes(info.width, info.bits) * info.height);
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height);
    DecodeRows(in, info, image);
  }
  if (info.bits == 32) {
    // All-zero alpha bytes are an unused fourth byte; mixed values are a real alpha channel.
    const bool anyVisible =
        std::any_of(image.Pixels.begin(), image.Pixels.end(), [](TPixel p) { return p >> 24; });
    const bool anyTranslucent = std::any_of(image.Pixels.begin(), image.Pixels.end(),
                                            [](TPixel p) { return (p >> 24) != 255; });
    // When every alpha byte is zero, the fourth byte was padding, so all pixels are made opaque.
    if (!anyVisible)
      for (TPixel& p : image.Pixels) p |= kAlphaMask;
    // Alpha is reported only when some pixel has a nonzero alpha and some pixel is not fully
    // opaque.
    image.HasAlpha = anyVisible && anyTranslucent;
  }
  return image;
}

std::vector<uint8_t> EncodeBmp(const TBitmap& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height();
  int bits = 32;
  uint32_t compression = kRgb;
  switch (bitmap.PixelFormat()) {
    case pf1bit:
      bits = 1;
      break;
    case pf4bit:
      bits = 4;
      break;
    case pf8bit:
      bits = 8;
      break;
    case pf15bit:
      bits = 16;
      break;
    case pf16bit:
      bits = 16;
      compression = kBitFields;
      break;
    case pf24bit:
    case pfCustom:
      bits = 24;
      break;
    default:
      break;
  }
  std::vector<TColor> palette;
  if (bits <= 8) {
    palette = bitmap.Palette();
    // An empty palette, or one too large for the depth, is replaced by the standard palette for
    // that depth.
    if (palette.empty() || palette.size() > (size_t{1} << bits)) palette = StandardPalette(bits);
  }
  const uint32_t masksSize = compression == kBitFields ? 12 : 0;
  // For example, an 8-bit image with 256 colours gets its pixel offset at 14 + 40 + 1024 = 1078.
  const uint32_t offset =
      static_cast<uint32_t>(kFileHeaderSize + 40 + masksSize + palette.size() * 4);
  const uint64_t rowBytes = RowBytes(w, bits);
  const uint64_t fileSize = offset + rowBytes * h;

  std::vector<uint8_t> out;
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  WriteU32(out, static_cast<uint32_t>(fileSize));
  WriteU32(out, 0);
  WriteU32(out, offset);
  WriteU32(out, 40);
  WriteU32(out, static_cast<uint32_t>(w));
  WriteU32(out, static_cast<uint32_t>(h));
  WriteU16(out, 1);
  WriteU16(out, static_cast<unsigned>(bits));
  WriteU32(out, compression);
  WriteU32(out, static_cast<uint32_t>(rowBytes * h));
  WriteU32(out, 3780);  // 96 dots per inch
  WriteU32(out, 3780);
  WriteU32(out, static_cast<uint32_t>(palette.size()));
  WriteU32(out, 0);
  if (compression == kBitFields) {
    WriteU32(out, 0xF800);
    WriteU32(out, 0x07E0);
    WriteU32(out, 0x001F);
  }
  for (TColor c : palette) {
    out.push_back(static_cast<uint8_t>(GetBValue(c)));
    out.push_back(static_cast<uint8_t>(GetGValue(c)));
    out.push_back(static_cast<uint8_t>(GetRValue(c)));
    out.push_back(0);
  }
  NearestColorMap nearest(palette);
  std::vector<uint8_t> row(rowBytes);
  // Rows are written bottom-up, matching the positive height in the header.
  for (int y = h - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), 0);
    const TPixel* src = bitmap.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const TPixel p = src[x];
      const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      switch (bits) {
        case 1:
          // Indexed depths store the index of the nearest palette colour.
          row[x / 8] |= static_cast<uint8_t>(nearest.IndexOf(p) << (7 - x % 8));
          break;
        case 4:
          row[x / 2] |= static_cast<uint8_t>(nearest.IndexOf(p) << (x % 2 ? 0 : 4));
          break;
        case 8:
          row[x] = static_cast<uint8_t>(nearest.IndexOf(p));
          break;
        case 16: {
          // pf16bit is packed as 5-6-5 to match the masks written above; pf15bit is packed as
          // 5-5-5.
          const unsigned v = compression == kBitFields ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                                       : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
          row[2 * x] = static_cast<uint8_t>(v);
          row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case 24:
          row[3 * x] = static_cast<uint8_t>(b);
          row[3 * x + 1] = static_cast<uint8_t>(g);
          row[3 * x + 2] = static_cast<uint8_t>(r);
          break;
        default:
          // 32-bit pixels are written from the low byte up, which is blue, green, red and then the
          // top byte.
          for (int i = 0; i < 4; ++i) row[4 * x + i] = static_cast<uint8_t>(p >> (8 * i));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace vcl::codecs
