// Our pixels in the layouts of X visuals, and the choice of the visual to draw with.

#include "platform/backend/x11/x11_pixels.h"

#include <gtest/gtest.h>

#include <vector>

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_connection.h"

namespace vcl {
namespace {

constexpr TPixel kSample = 0xFF123456;  // red 0x12, green 0x34, blue 0x56
constexpr TPixel kWhite = 0xFFFFFFFF;

std::vector<uint8_t> Converted(const TX11PixelFormat& format, TX11PixelPath path, TPixel pixel) {
  std::vector<uint8_t> out(static_cast<size_t>(format.BitsPerPixel / 8));
  ConvertPixels(format, path, &pixel, 1, out.data());
  return out;
}

struct TFormatCase {
  const char* Name;
  TX11PixelFormat Format;
  TX11PixelPath Path;
  std::vector<uint8_t> Sample;  // the bytes of kSample
  std::vector<uint8_t> White;
};

TEST(X11Pixels, EachLayoutKeepsTheTopBitsOfEachChannel) {
  const std::vector<TFormatCase> cases = {
      {"24 in 32",
       {24, 32, 0xFF0000, 0xFF00, 0xFF, false},
       TX11PixelPath::Copy,
       {0x56, 0x34, 0x12, 0xFF},
       {0xFF, 0xFF, 0xFF, 0xFF}},
      // r 00010, g 001101, b 01010
      {"565",
       {16, 16, 0xF800, 0x07E0, 0x1F, false},
       TX11PixelPath::Rgb565,
       {0xAA, 0x11},
       {0xFF, 0xFF}},
      // r 00010, g 00110, b 01010
      {"555",
       {15, 16, 0x7C00, 0x03E0, 0x1F, false},
       TX11PixelPath::Rgb555,
       {0xCA, 0x08},
       {0xFF, 0x7F}},
      // Ten bits a channel: r 0x048, g 0x0D0, b 0x159 (the top two bits repeat below).
      {"30",
       {30, 32, 0x3FF00000, 0xFFC00, 0x3FF, false},
       TX11PixelPath::Rgb30,
       {0x59, 0x41, 0x83, 0x04},
       {0xFF, 0xFF, 0xFF, 0x3F}},
      {"24 in 32, blue high",
       {24, 32, 0xFF, 0xFF00, 0xFF0000, false},
       TX11PixelPath::General,
       {0x12, 0x34, 0x56, 0x00},
       {0xFF, 0xFF, 0xFF, 0x00}},
      {"24 packed",
       {24, 24, 0xFF0000, 0xFF00, 0xFF, false},
       TX11PixelPath::General,
       {0x56, 0x34, 0x12},
       {0xFF, 0xFF, 0xFF}},
      {"565, most significant byte first",
       {16, 16, 0xF800, 0x07E0, 0x1F, true},
       TX11PixelPath::General,
       {0x11, 0xAA},
       {0xFF, 0xFF}},
      // Blue 2 bits, green 3, red 3: r 000, g 001, b 01.
      {"8-bit 233", {8, 8, 0x07, 0x38, 0xC0, false}, TX11PixelPath::General, {0x48}, {0xFF}},
      // The alpha bits of a 32-bit visual are set: the window is opaque.
      {"32 with alpha",
       {32, 32, 0xFF0000, 0xFF00, 0xFF, false},
       TX11PixelPath::General,
       {0x56, 0x34, 0x12, 0xFF},
       {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const TFormatCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PixelPathOf(c.Format), c.Path);
    EXPECT_EQ(Converted(c.Format, c.Path, kSample), c.Sample);
    EXPECT_EQ(Converted(c.Format, c.Path, kWhite), c.White);
    // Black is all zeros but for bits outside the colour masks: the copied alpha byte, or a
    // visual's alpha.
    std::vector<uint8_t> black(c.Sample.size(), 0);
    if (c.Path == TX11PixelPath::Copy || c.Format.Depth == 32) black.back() = 0xFF;
    EXPECT_EQ(Converted(c.Format, c.Path, 0xFF000000), black);
  }
}

TEST(X11Pixels, AWindowWithAlphaKeepsOursOthersAreOpaque) {
  struct TAlphaCase {
    const char* Name;
    TX11PixelFormat Format;
    TX11PixelPath Path;
    std::vector<uint8_t> Bytes;  // of a pixel half see-through, its colours premultiplied
  };
  const std::vector<TAlphaCase> cases = {
      {"alpha in the top byte",
       {32, 32, 0xFF0000, 0xFF00, 0xFF, false, 0xFF000000},
       TX11PixelPath::Copy,
       {0x10, 0x20, 0x40, 0x80}},
      {"alpha in the top byte, most significant byte first",
       {32, 32, 0xFF0000, 0xFF00, 0xFF, true, 0xFF000000},
       TX11PixelPath::General,
       {0x80, 0x40, 0x20, 0x10}},
      {"alpha in the low byte",
       {32, 32, 0xFF000000, 0xFF0000, 0xFF00, false, 0xFF},
       TX11PixelPath::General,
       {0x80, 0x10, 0x20, 0x40}},
      {"a visual with alpha for an opaque window",
       {32, 32, 0xFF0000, 0xFF00, 0xFF, false},
       TX11PixelPath::General,
       {0x10, 0x20, 0x40, 0xFF}},
  };
  for (const TAlphaCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PixelPathOf(c.Format), c.Path);
    EXPECT_EQ(Converted(c.Format, c.Path, 0x80402010), c.Bytes);
  }
}

TEST(X11Pixels, QuickPathsWriteWhatTheGeneralPathWrites) {
  const std::vector<TX11PixelFormat> formats = {
      {24, 32, 0xFF0000, 0xFF00, 0xFF, false},
      {16, 16, 0xF800, 0x07E0, 0x1F, false},
      {15, 16, 0x7C00, 0x03E0, 0x1F, false},
      {30, 32, 0x3FF00000, 0xFFC00, 0x3FF, false},
      {32, 32, 0xFF0000, 0xFF00, 0xFF, false, 0xFF000000}};
  std::vector<TPixel> colours;
  for (uint32_t v = 0; v < (1u << 24); v += 0x010307) colours.push_back(v);
  for (const TX11PixelFormat& format : formats) {
    SCOPED_TRACE(format.Depth);
    std::vector<TPixel> row = colours;
    // A window with alpha also gets see-through pixels, their colours within their alpha.
    if (format.AlphaMask)
      for (uint32_t a = 0; a < 256; a += 17)
        row.push_back(a << 24 | (a / 2) << 16 | (a / 3) << 8 | a);
    const size_t bytes = row.size() * static_cast<size_t>(format.BitsPerPixel / 8);
    std::vector<uint8_t> quick(bytes), general(bytes);
    ConvertPixels(format, PixelPathOf(format), row.data(), static_cast<int>(row.size()),
                  quick.data());
    ConvertPixels(format, TX11PixelPath::General, row.data(), static_cast<int>(row.size()),
                  general.data());
    EXPECT_EQ(quick, general);
  }
}

XVisualInfo VisualOf(VisualID id, int c_class, int depth) {
  XVisualInfo v{};
  v.visualid = id;
  v.c_class = c_class;
  v.depth = depth;
  return v;
}

TEST(X11Pixels, TheDefaultTrueColourVisualElseTheDeepestWithoutAlpha) {
  struct TCase {
    const char* Name;
    std::vector<XVisualInfo> Visuals;
    VisualID Default;
    VisualID Chosen;  // 0: none
  };
  const std::vector<TCase> cases = {
      {"default 16-bit true colour",
       {VisualOf(1, TrueColor, 32), VisualOf(2, TrueColor, 16), VisualOf(3, DirectColor, 16)},
       2,
       2},
      {"default palette, true colour beside it",
       {VisualOf(1, PseudoColor, 8), VisualOf(2, TrueColor, 8), VisualOf(3, TrueColor, 32),
        VisualOf(4, TrueColor, 24)},
       1,
       4},
      {"only a visual with alpha", {VisualOf(1, PseudoColor, 8), VisualOf(2, TrueColor, 32)}, 1, 2},
      {"no true colour",
       {VisualOf(1, PseudoColor, 8), VisualOf(2, StaticGray, 8), VisualOf(3, DirectColor, 24)},
       1,
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const XVisualInfo* chosen = ChooseTrueColourVisual(c.Visuals, c.Default);
    EXPECT_EQ(chosen ? chosen->visualid : 0, c.Chosen);
  }
}

}  // namespace
}  // namespace vcl
