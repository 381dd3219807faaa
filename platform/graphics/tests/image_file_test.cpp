// Image files: BMP at every depth, hand-made BMP variants, PNG and JPEG, hostile headers, and
// choosing the reader by signature.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/base/exceptions.h"
#include "platform/base/filer.h"
#include "platform/base/stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::Legend;
using testing::MatchesGrid;

// Each grid character below stands for one of these colours when MatchesGrid compares a bitmap
// with an expected grid.
const Legend kLegend = {{'.', clWhite}, {'#', clBlack}, {'R', clRed}, {'G', clLime}, {'B', clBlue}};

// Writes the low byte first, the little-endian order of BMP header fields; Put32 builds on it, so
// Put32(out, 14) appends 0E 00 00 00.
void Put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A BMP file with a 40-byte info header, the colour table (RGB values) and the pixel bytes.
Bytes BmpFile(int32_t width, int32_t height, int bits, uint32_t compression,
              const std::vector<TColor>& palette, const Bytes& pixels) {
  Bytes out = {'B', 'M'};
  // The pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes for
  // each palette entry; with kThreeColors that is 14 + 40 + 12 = 66.
  const uint32_t offset = static_cast<uint32_t>(14 + 40 + 4 * palette.size());
  Put32(out, offset + static_cast<uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(bits));
  // Compression codes used by the tests: 0 uncompressed, 1 RLE8, 2 RLE4, 3 bit fields.
  Put32(out, compression);
  Put32(out, static_cast<uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, 0);
  // Colours used: the palette size, so the reader takes exactly as many table entries as were
  // written.
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  // BMP colour entries are stored blue, green, red, then a zero byte, the reverse of TColor's
  // red-first order.
  for (TColor c : palette) {
    out.push_back(static_cast<uint8_t>(GetBValue(c)));
    out.push_back(static_cast<uint8_t>(GetGValue(c)));
    out.push_back(static_cast<uint8_t>(GetRValue(c)));
    out.push_back(0);
  }
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Palette indices in the run-length files below: 0 black, 1 white, 2 red.
const std::vector<TColor> kThreeColors = {clBlack, clWhite, clRed};

TEST(BmpTest, RoundTripsAtEveryDepth) {
  struct Case {
    TPixelFormat format;
    std::vector<TColor> colors;  // what the depth can hold exactly
  };
  const Case cases[] = {
      {pf1bit, {clBlack, clWhite}},
      {pf4bit, {clBlack, clMaroon, clTeal, clSilver, clRed, clWhite}},
      {pf8bit, {clBlack, clNavy, RGB(51, 102, 153), RGB(240, 240, 240), clWhite}},
      {pf15bit, {clBlack, clRed, clLime, clBlue, clWhite}},
      {pf16bit, {clBlack, clRed, clLime, clBlue, clWhite}},
      {pf24bit, {RGB(1, 2, 3), RGB(250, 128, 7), clWhite}},
      {pf32bit, {RGB(1, 2, 3), RGB(250, 128, 7), clWhite}},
  };
  for (const Case& c : cases) {
    // Seven pixels give rows that are not a multiple of four bytes at most depths, so row padding
    // is exercised.
    TBitmap original(7, 3);  // odd width: rows are padded
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x)
        original.ScanLine(y)[x] = RGBToPixel(c.colors[(x + 2 * y) % c.colors.size()]);
    // The picture is painted first and converted afterwards; each case's colours fit the depth
    // exactly, so the pixel comparison below needs no tolerance.
    original.SetPixelFormat(c.format);
    TBitmap copy;
    copy.LoadFromBytes(original.SaveToBytes());
    ASSERT_EQ(copy.Width(), 7);
    ASSERT_EQ(copy.Height(), 3);
    EXPECT_EQ(copy.PixelFormat(), c.format);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 7; ++x) {
        ASSERT_EQ(PixelToRGB(copy.ScanLine(y)[x]), c.colors[(x + 2 * y) % c.colors.size()])
            << "format " << c.format << " at " << x << "," << y;
      }
    }
    // Relies on the enum order: pf1bit, pf4bit and pf8bit are the indexed formats that carry a
    // palette.
    if (c.format <= pf8bit) {
      EXPECT_EQ(copy.Palette(), original.Palette());
    }
  }
}

TEST(BmpTest, ThirtyTwoBitsKeepTheirAlpha) {
  TBitmap original(2, 1);
  // A pixel with alpha 0 next to one with 128 shows that fully transparent pixels keep their
  // colour bytes as well as their alpha.
  original.ScanLine(0)[0] = MakePixel(10, 20, 30, 0);
  original.ScanLine(0)[1] = MakePixel(40, 50, 60, 128);
  TBitmap copy;
  copy.LoadFromBytes(original.SaveToBytes());
  EXPECT_EQ(copy.ScanLine(0)[0], original.ScanLine(0)[0]);
  EXPECT_EQ(copy.ScanLine(0)[1], original.ScanLine(0)[1]);
  EXPECT_EQ(copy.AlphaFormat(), afDefined);
}

TEST(BmpTest, ReadsTopDownCoreAndRunLengthFiles) {
  TBitmap bitmap;
  // 24 bits, top-down: red green / blue white, rows padded to four bytes.
  bitmap.LoadFromBytes(
      BmpFile(2, -2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}));
  // The negative height makes the first stored row the top one; read bottom-up, this grid would be
  // flipped.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"RG", "B."}, kLegend));

  // Core header: 12 bytes, 3-byte colour entries; 1 bit per pixel.
  Bytes core = {'B', 'M'};
  // File size 36: 14-byte file header, 12-byte core header, two 3-byte colour entries and one
  // 4-byte row.
  Put32(core, 14 + 12 + 6 + 4);
  Put32(core, 0);
  Put32(core, 14 + 12 + 6);
  Put32(core, 12);
  // Core header fields are 16 bits each: width 2, height 1, one plane, 1 bit per pixel.
  Put16(core, 2);
  Put16(core, 1);
  Put16(core, 1);
  Put16(core, 1);
  // Black, then white, as 3-byte entries; the row byte 0x40 is binary 01000000, so the first pixel
  // is index 0 (black) and the second index 1 (white), padded to four bytes.
  core.insert(core.end(), {0, 0, 0, 255, 255, 255, 0x40, 0, 0, 0});
  bitmap.LoadFromBytes(core);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"#."}, kLegend));
  EXPECT_EQ(bitmap.PixelFormat(), pf1bit);

  // RLE8: bottom row a run of four reds; top row three literal values then one red.
  bitmap.LoadFromBytes(
      BmpFile(4, 2, 8, 1, kThreeColors, {4, 2, 0, 0, 0, 3, 1, 0, 1, 0, 1, 2, 0, 1}));
  // Bytes traced: {4,2} four of index 2 on the bottom row, {0,0} end of line, {0,3,1,0,1,0} three
  // literal indices padded to an even count, {1,2} one red, {0,1} end of picture.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".#.R", "RRRR"}, kLegend));
  // RLE8 with a move: pixels never written keep colour 0.
  bitmap.LoadFromBytes(BmpFile(3, 3, 8, 1, kThreeColors, {0, 2, 1, 1, 1, 2, 0, 1}));
  // {0,2,1,1} moves one right and one up from the bottom-left, to the centre; {1,2} paints one red
  // there, and {0,1} ends the picture.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"###", "#R#", "###"}, kLegend));
  // RLE4: a run alternating two values.
  bitmap.LoadFromBytes(BmpFile(4, 1, 4, 2, kThreeColors, {4, 0x12, 0, 1}));
  // In RLE4 a run alternates the high nibble (1, white) and the low nibble (2, red) across its
  // four pixels.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".R.R"}, kLegend));
}

TEST(BmpTest, RejectsDamagedAndHostileHeaders) {
  // 2 x 2 at 24 bits: each row is 6 bytes padded to 8, so 16 pixel bytes.
  const Bytes good = BmpFile(2, 2, 24, 0, {}, Bytes(16, 0));
  // Overwrites bytes at a header offset in a copy of the good file: 10 pixel offset, 14 info
  // header size, 18 width, 22 height, 26 planes, 28 bits, 30 compression.
  auto patched = [&](size_t offset, std::initializer_list<uint8_t> bytes) {
    Bytes copy = good;
    std::copy(bytes.begin(), bytes.end(), copy.begin() + static_cast<long>(offset));
    return copy;
  };
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"signature only", {'B', 'M'}},
      {"cut in the info header", {good.begin(), good.begin() + 30}},
      {"cut in the pixels", {good.begin(), good.end() - 1}},
      {"unknown header size", patched(14, {5, 0, 0, 0})},
      {"zero width", patched(18, {0, 0, 0, 0})},
      {"negative width", patched(18, {0xFD, 0xFF, 0xFF, 0xFF})},
      {"zero height", patched(22, {0, 0, 0, 0})},
      {"huge width", patched(18, {0x70, 0x11, 0x01, 0})},
      {"too many pixels", patched(18, {0x60, 0xEA, 0, 0})},
      {"two planes", patched(26, {2, 0})},
      {"seven bits", patched(28, {7, 0})},
      {"bit fields at 24 bits", patched(30, {3, 0, 0, 0})},
      {"run length at 24 bits", patched(30, {1, 0, 0, 0})},
      {"unknown compression", patched(30, {9, 0, 0, 0})},
      {"pixels beyond the end", patched(10, {0xFF, 0xFF, 0, 0})},
      {"colour table too large", BmpFile(1, 1, 1, 0, std::vector<TColor>(3, clRed), {0, 0, 0, 0})},
      {"colour table cut", BmpFile(1, 1, 8, 0, {}, {})},
      {"top-down run length", BmpFile(2, -2, 8, 1, kThreeColors, {0, 1})},
  };
  // Every case must fail with EInvalidGraphic, not another exception type and not a silent load.
  for (const auto& [name, data] : cases) {
    TBitmap bitmap;  // NOLINT
    EXPECT_THROW(bitmap.LoadFromBytes(data), EInvalidGraphic) << name;
  }
}

TEST(PngTest, RoundTripsWithAlpha) {
  TPngImage png;
  png.Bitmap().SetSize(3, 2);
  png.Bitmap().ScanLine(0)[0] = MakePixel(255, 0, 0, 255);
  png.Bitmap().ScanLine(0)[1] = MakePixel(0, 255, 0, 128);
  png.Bitmap().ScanLine(1)[2] = MakePixel(0, 0, 0, 0);
  png.Bitmap().SetAlphaFormat(afDefined);
  const Bytes data = png.SaveToBytes();
  TPngImage copy;
  copy.LoadFromBytes(data);
  ASSERT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Bitmap().AlphaFormat(), afDefined);
  EXPECT_EQ(copy.Bitmap().ScanLine(0)[0], MakePixel(255, 0, 0, 255));
  EXPECT_EQ(copy.Bitmap().ScanLine(0)[1], MakePixel(0, 255, 0, 128));
  // Only the alpha byte (the top 8 bits) is checked for the fully transparent pixel; its colour
  // bytes are not compared.
  EXPECT_EQ(copy.Bitmap().ScanLine(1)[2] >> 24, 0u);

  // Forty bytes keep the signature and header chunk but lose the image data.
  EXPECT_THROW(copy.LoadFromBytes({data.begin(), data.begin() + 40}), EInvalidGraphic);
  Bytes junk(data.begin(), data.begin() + 8);
  // A valid 8-byte PNG signature followed by filler bytes, so the signature check alone cannot
  // reject it.
  junk.resize(64, 0x5A);
  EXPECT_THROW(copy.LoadFromBytes(junk), EInvalidGraphic);
}

TEST(JpegTest, DecodesWhatItEncodesAndRejectsDamage) {
  TJPEGImage jpeg;
  jpeg.Bitmap().SetSize(16, 16);
  jpeg.Bitmap().Fill(RGBToPixel(RGB(200, 100, 50)));
  jpeg.SetCompressionQuality(95);
  const Bytes data = jpeg.SaveToBytes();
  TJPEGImage copy;
  copy.LoadFromBytes(data);
  ASSERT_EQ(copy.Width(), 16);
  ASSERT_EQ(copy.Height(), 16);
  const TColor c = PixelToRGB(copy.Bitmap().ScanLine(8)[8]);
  // JPEG is lossy, so the centre pixel need only be within 4 of each channel.
  EXPECT_NEAR(GetRValue(c), 200, 4);
  EXPECT_NEAR(GetGValue(c), 100, 4);
  EXPECT_NEAR(GetBValue(c), 50, 4);
  EXPECT_THROW(copy.LoadFromBytes({data.begin(), data.begin() + data.size() / 2}), EInvalidGraphic);
  // Starts like a JPEG but breaks off after one malformed marker.
  EXPECT_THROW(copy.LoadFromBytes(Bytes{0xFF, 0xD8, 0xFF, 0x00, 0x01}), EInvalidGraphic);
}

TEST(PictureTest, ChoosesTheReaderBySignature) {
  TBitmap bitmap(2, 2);
  TPngImage png;
  png.Bitmap().SetSize(1, 1);
  TJPEGImage jpeg;
  jpeg.Bitmap().SetSize(8, 8);
  TPicture picture;
  picture.LoadFromBytes(bitmap.SaveToBytes());
  EXPECT_TRUE(picture.Graphic()->Is<TBitmap>());
  picture.LoadFromBytes(png.SaveToBytes());
  EXPECT_TRUE(picture.Graphic()->Is<TPngImage>());
  picture.LoadFromBytes(jpeg.SaveToBytes());
  EXPECT_TRUE(picture.Graphic()->Is<TJPEGImage>());
  EXPECT_EQ(picture.Width(), 8);
  // No reader recognises this signature, so loading throws instead of keeping the old graphic.
  EXPECT_THROW(picture.LoadFromBytes(Bytes{'G', 'I', 'F', '8'}), EInvalidGraphic);

  // Through a file, and the bitmap view of a picture of another kind.
  const auto path = std::filesystem::temp_directory_path() / "zkt_picture_test.bmp";
  TBitmap saved(3, 1);
  saved.SaveToFile(Utf8ToString(path.string()));
  picture.LoadFromFile(Utf8ToString(path.string()));
  // The file is removed before the checks so a failed expectation does not leave it behind.
  std::filesystem::remove(path);
  EXPECT_EQ(picture.Width(), 3);
  picture.SetGraphic(&png);
  // The picture now holds a PNG, so its bitmap view is empty.
  EXPECT_TRUE(picture.Bitmap()->Empty());
}

// A filer that keeps binary properties as bytes: Write collects them, Read hands them back.
class BytesFiler : public TFiler {
 public:
  // Plain properties are ignored; only binary ones are kept.
  void DefineProperty(StringView, const TReaderProc&, const TWriterProc&, bool) override {}
  void DefineBinaryProperty(StringView name, const TStreamProc& read, const TStreamProc& write,
                            bool hasData) override {
    // When reading, a name never written is skipped, so the reader callback is not called with
    // empty data.
    if (reading) {
      if (!values.count(String(name))) return;
      TMemoryStream stream(values[String(name)]);
      read(stream);
    } else if (hasData) {
      TBytesStream stream;
      write(stream);
      values[String(name)] = stream.Bytes();
    }
  }
  bool reading = false;
  std::map<String, Bytes> values;
};

TEST(PictureTest, StreamsAsBinaryData) {
  TBitmap bitmap(3, 2);
  bitmap.ScanLine(1)[2] = RGBToPixel(clRed);
  TPicture picture;
  picture.SetGraphic(&bitmap);
  BytesFiler filer;
  picture.DefineProperties(filer);
  // The picture stores its graphic under the binary property name Data.
  ASSERT_EQ(filer.values.count(u"Data"), 1u);
  filer.reading = true;
  TPicture copy;
  copy.DefineProperties(filer);
  ASSERT_TRUE(copy.Graphic() && copy.Graphic()->Is<TBitmap>());
  EXPECT_EQ(PixelToRGB(copy.Bitmap()->ScanLine(1)[2]), clRed);

  TBitmap loaded;
  // A TBitmap reads the same Data entry, so the stored bytes must be in a form TBitmap accepts.
  loaded.DefineProperties(filer);
  EXPECT_EQ(loaded.Width(), 3);
  BytesFiler empty;
  TPicture nothing;
  nothing.DefineProperties(empty);
  EXPECT_TRUE(empty.values.empty());
}

}  // namespace
}  // namespace vcl
