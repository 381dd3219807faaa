// Decompression bombs: each image reader refuses a picture that its data cannot honestly hold
// before allocating it, and still reads large genuine pictures close to its bound.
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/codecs/image_codecs.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using Bytes = std::vector<uint8_t>;
using codecs::kDeflateMaxRatio;
using codecs::kRlePixelsPerByte;
using testing::MatchesGrid;

void Put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 4-bit run-length BMP: file header, 40-byte info header, 16 colours (black, red, lime, then
// white) and the runs.
Bytes Rle4Bmp(int32_t width, int32_t height, const Bytes& runs) {
  Bytes out = {'B', 'M'};
  const uint32_t offset = 14 + 40 + 16 * 4;
  Put32(out, offset + static_cast<uint32_t>(runs.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 2);
  Put32(out, static_cast<uint32_t>(runs.size()));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  Put32(out, 0x000000);
  Put32(out, 0xFF0000);
  Put32(out, 0x00FF00);
  for (int i = 3; i < 16; ++i) Put32(out, 0xFFFFFF);
  out.insert(out.end(), runs.begin(), runs.end());
  return out;
}

// Runs that paint every pixel: rows alternately lime (the bottom one) and red, each as runs of
// 255 pixels and a shorter last one, ended by an end-of-line escape.
Bytes FullRuns(int width, int height) {
  Bytes runs;
  for (int row = 0; row < height; ++row) {
    const uint8_t value = row % 2 ? 0x11 : 0x22;
    for (int left = width; left > 0; left -= 255) {
      runs.push_back(static_cast<uint8_t>(std::min(left, 255)));
      runs.push_back(value);
    }
    runs.insert(runs.end(), {0, 0});
  }
  runs.insert(runs.end(), {0, 1});
  return runs;
}

bool RefusedForProportion(TGraphic& graphic, const Bytes& data) {
  try {
    graphic.LoadFromBytes(data);
  } catch (const EInvalidGraphic& e) {
    return e.Message() == codecs::kOutOfProportion;
  }
  return false;
}

TEST(ImageBoundsTest, RefusesTheRunLengthBombAndReadsAGenuinePictureOfItsSize) {
  // 1056 x 16386 declared; the runs move to the far corner and end the picture.
  const Bytes bomb = Rle4Bmp(1056, 16386, {0, 2, 255, 255, 0, 1, 0});
  ASSERT_EQ(bomb.size(), 125u);
  TBitmap bitmap;
  EXPECT_TRUE(RefusedForProportion(bitmap, bomb));

  const Bytes genuine = Rle4Bmp(1056, 16386, FullRuns(1056, 16386));
  ASSERT_NO_THROW(bitmap.LoadFromBytes(genuine));
  ASSERT_EQ(bitmap.Width(), 1056);
  ASSERT_EQ(bitmap.Height(), 16386);
  const testing::Legend legend = {{'R', clRed}, {'G', clLime}};
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"RRRR", "GGGG"}, legend));
  EXPECT_TRUE(MatchesGrid(bitmap, 1052, 16384, {"RRRR", "GGGG"}, legend));
}

TEST(ImageBoundsTest, RunLengthPicturesMayDeclareTheirRatioAndSmallOnesAnySize) {
  // 4096 bytes of file: 118 of headers and 1989 end-of-line escapes.
  Bytes endsOfLine;
  for (int i = 0; i < 1989; ++i) endsOfLine.insert(endsOfLine.end(), {0, 0});
  ASSERT_EQ(Rle4Bmp(1, 1, endsOfLine).size() * kRlePixelsPerByte, 1024u * 1024u);
  const struct {
    const char* name;
    Bytes data;
    bool refused;
  } cases[] = {
      {"at the ratio", Rle4Bmp(1024, 1024, endsOfLine), false},
      {"a row beyond the ratio", Rle4Bmp(1024, 1025, endsOfLine), true},
      {"a blank 512 x 512 from nothing", Rle4Bmp(512, 512, {0, 1}), false},
      {"a column more", Rle4Bmp(513, 512, {0, 1}), true},
  };
  for (const auto& c : cases) {
    TBitmap bitmap;
    if (c.refused) {
      EXPECT_TRUE(RefusedForProportion(bitmap, c.data)) << c.name;
    } else {
      EXPECT_NO_THROW(bitmap.LoadFromBytes(c.data)) << c.name;
    }
  }
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

// The file with the header chunk's size replaced (and its check sum made right again).
Bytes WithPngSize(Bytes png, uint32_t width, uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  const uint32_t crc = Crc32(&png[12], 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return png;
}

TEST(ImageBoundsTest, PngMayInflateAsFarAsDeflateCan) {
  // A flat picture compresses about as well as deflate allows, yet it is genuine and loads.
  TPngImage flat;
  flat.Bitmap().SetSize(1024, 1024);
  flat.Bitmap().Fill(RGBToPixel(clWhite));
  const Bytes genuine = flat.SaveToBytes();
  TPngImage copy;
  ASSERT_NO_THROW(copy.LoadFromBytes(genuine));
  EXPECT_EQ(copy.Height(), 1024);

  // Three bytes a pixel and a filter byte a row: the tallest picture the file can hold.
  const uint32_t rowBytes = 1 + 3 * 1024;
  const auto tallest = static_cast<uint32_t>(kDeflateMaxRatio * genuine.size() / rowBytes);
  EXPECT_FALSE(RefusedForProportion(copy, WithPngSize(genuine, 1024, tallest)));
  EXPECT_TRUE(RefusedForProportion(copy, WithPngSize(genuine, 1024, tallest + 1)));
  EXPECT_TRUE(RefusedForProportion(copy, WithPngSize(genuine, 8192, 8192)));
}

TEST(ImageBoundsTest, PngChunkLongerThanTheFileIsRefusedBeforeItIsSetAside) {
  TPngImage small;
  small.Bitmap().SetSize(3, 1);
  Bytes data = small.SaveToBytes();
  // After the header chunk: a chunk that says it holds 1.2 GB.
  const uint8_t huge[] = {0x49, 0x44, 0x41, 0x54, 's', 'P', 'L', 'T'};
  data.insert(data.begin() + 33, std::begin(huge), std::end(huge));
  // The same with the file ending right after that chunk's head.
  const Bytes cut(data.begin(), data.begin() + 33 + 8);
  for (const Bytes& file : {data, cut}) {
    try {
      small.LoadFromBytes(file);
      ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(u"past the end"), String::npos) << e.what();
    }
  }
}

// The file with its frame header's size replaced.
Bytes WithJpegSize(Bytes jpeg, unsigned width, unsigned height) {
  for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(ImageBoundsTest, JpegNeedsABitForEveryBlock) {
  TJPEGImage flat;
  flat.Bitmap().SetSize(1024, 1024);
  flat.Bitmap().Fill(RGBToPixel(RGB(90, 140, 200)));
  const Bytes genuine = flat.SaveToBytes();
  TJPEGImage copy;
  ASSERT_NO_THROW(copy.LoadFromBytes(genuine));
  EXPECT_EQ(copy.Width(), 1024);

  EXPECT_TRUE(RefusedForProportion(copy, WithJpegSize(genuine, 8192, 8192)));

  // A 16 x 16 file holds too few bits for 512 x 512, but a quarter of a megapixel is never
  // refused for that: its missing data is an ordinary error.
  TJPEGImage small;
  small.Bitmap().SetSize(16, 16);
  const Bytes tiny = small.SaveToBytes();
  // Brightness in 8x8 blocks, both colours in quarter-size ones.
  ASSERT_LT(tiny.size() * codecs::kJpegBlocksPerByte, 512u * 512 / 64 * 3 / 2);
  EXPECT_FALSE(RefusedForProportion(copy, WithJpegSize(tiny, 512, 512)));
  EXPECT_TRUE(RefusedForProportion(copy, WithJpegSize(tiny, 513, 512)));
}

// A progressive grey JPEG with a diagonal pattern: the DC scan, then AC coefficients 1 to
// `bands` each in a band of its own, sent from bit 4 and refined bit by bit (five scans a band).
Bytes ProgressiveJpeg(int width, int height, int bands) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  std::vector<jpeg_scan_info> scans = {{1, {0}, 0, 0, 0, 0}};
  for (int k = 1; k <= bands; ++k) {
    scans.push_back({1, {0}, k, k, 0, 4});
    for (int bit = 3; bit >= 0; --bit) scans.push_back({1, {0}, k, k, bit + 1, bit});
  }
  info.scan_info = scans.data();
  info.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width));
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x)
      row[static_cast<size_t>(x)] = static_cast<JSAMPLE>((7 * x + 3 * info.next_scanline) & 255);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

TEST(ImageBoundsTest, JpegScansAreCountedAndMultiScanPicturesLoad) {
  TJPEGImage jpeg;
  ASSERT_NO_THROW(jpeg.LoadFromBytes(ProgressiveJpeg(1024, 1024, 2)));  // 11 scans
  EXPECT_EQ(jpeg.Width(), 1024);
  ASSERT_NO_THROW(jpeg.LoadFromBytes(ProgressiveJpeg(64, 64, 51)));  // 256 scans
  try {
    jpeg.LoadFromBytes(ProgressiveJpeg(64, 64, 52));  // 261 scans
    ADD_FAILURE() << "loaded";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(e.Message().find(u"more than 256 scans"), String::npos) << e.what();
  }
}

}  // namespace
}  // namespace vcl
