// PNG through libpng's memory interface.
#include <png.h>

#include <cstring>
#include <memory>

#include "platform/graphics/codecs/image_codecs.h"

namespace vcl::codecs {

namespace {

// Frees libpng's state whatever way the function leaves.
struct PngImageGuard {
  png_image& image;
  ~PngImageGuard() { png_image_free(&image); }
};

[[noreturn]] void Fail(const png_image& image) {
  throw EInvalidGraphic(u"Invalid PNG file: " + AsciiToString(image.message));
}

// libpng sets aside a chunk's declared length before it reads the chunk, so a few bytes could
// ask for gigabytes: a chunk running past the end of the data is refused before libpng starts.
void RequireWholeChunks(std::span<const uint8_t> data) {
  constexpr size_t kSignature = 8, kHead = 8, kCheckSum = 4;  // head: length and type
  if (data.size() < kSignature || png_sig_cmp(data.data(), 0, kSignature) != 0) return;
  for (size_t pos = kSignature; pos + kHead <= data.size();) {
    const uint32_t length = png_get_uint_32(&data[pos]);
    if (length > data.size() - pos - kHead)
      throw EInvalidGraphic(u"Invalid PNG file: a chunk runs past the end of the data");
    if (std::memcmp(&data[pos + 4], "IEND", 4) == 0) return;
    pos += kHead + length + kCheckSum;
  }
}

// Bytes of filtered rows the picture inflates to, read from the header chunk that libpng has
// already accepted (it always comes first): a filter byte and the packed samples per row.
// Interlaced pictures inflate to a little more, so this never overstates what they need.
int64_t FilteredRowBytes(std::span<const uint8_t> data, int64_t width, int64_t height) {
  const int bitDepth = data[24];
  int channels = 1;  // grey and palette
  switch (data[25]) {
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
  }
  return height * (1 + (width * channels * bitDepth + 7) / 8);
}

}  // namespace

DecodedImage DecodePng(std::span<const uint8_t> data) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  PngImageGuard guard{image};
  RequireWholeChunks(data);
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) Fail(image);
  CheckImageSize(image.width, image.height);
  CheckDataHoldsImage(int64_t{image.width} * image.height,
                      FilteredRowBytes(data, image.width, image.height) <=
                          kDeflateMaxRatio * static_cast<int64_t>(data.size()));
  DecodedImage result;
  result.HasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  result.Width = static_cast<int>(image.width);
  result.Height = static_cast<int>(image.height);
  result.Format = result.HasAlpha ? pf32bit : pf24bit;
  image.format = PNG_FORMAT_BGRA;
  result.Pixels.resize(static_cast<size_t>(result.Width) * result.Height);
  if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, nullptr)) Fail(image);
  return result;
}

std::vector<uint8_t> EncodePng(const TBitmap& bitmap, bool withAlpha) {
  if (bitmap.Empty()) throw EInvalidGraphicOperation(u"Cannot save an empty picture as PNG");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = withAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  std::vector<uint8_t> pixels;
  const void* buffer = bitmap.Bits();
  if (!withAlpha) {
    pixels.reserve(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 3);
    for (int y = 0; y < bitmap.Height(); ++y) {
      const TPixel* row = bitmap.ScanLine(y);
      for (int x = 0; x < bitmap.Width(); ++x)
        for (int i = 0; i < 3; ++i) pixels.push_back(static_cast<uint8_t>(row[x] >> (8 * i)));
    }
    buffer = pixels.data();
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer, 0, nullptr))
    throw EInvalidGraphicOperation(u"PNG writing failed");
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, buffer, 0, nullptr))
    throw EInvalidGraphicOperation(u"PNG writing failed");
  out.resize(size);
  return out;
}

}  // namespace vcl::codecs
