// Pixel effects on 24- and 32-bit bitmaps.
#include <gtest/gtest.h>

#include "core/zkt_graph_pixels.h"
#include "platform/graphics/bitmap.h"

namespace zkt {
namespace {

using vcl::MakePixel;
using vcl::TBitmap;
using vcl::TPixel;

// A w x h bitmap of the given pixels, row by row.
void Fill(TBitmap& bitmap, int w, int h, std::initializer_list<TPixel> pixels,
          vcl::TPixelFormat format = vcl::pf32bit) {
  // The size and format are set before the copy, so Bits() points at w x h pixels. The list is
  // copied into it as TPixel values whatever the format, and it must not hold more than w x h
  // entries.
  bitmap.SetSize(w, h);
  bitmap.SetPixelFormat(format);
  std::copy(pixels.begin(), pixels.end(), bitmap.Bits());
}

// Reads Width x Height pixels from Bits(), alpha bytes included, so a comparison covers the whole
// bitmap.
std::vector<TPixel> PixelsOf(const TBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
}

// A source rectangle larger than any bitmap here; the tests expect the routines to keep to the
// bitmaps' own bounds.
const vcl::TRect kAll{0, 0, 100, 100};

// Each expected grey is the sum of three shares of 0.30 red, 0.59 green and 0.11 blue, each share
// rounded on its own with ties to even. For example, white gives 76.5 + 150.45 + 28.05, which
// rounds to 76 + 150 + 28 = 254 rather than 255, while 100 grey gives 30 + 59 + 11 = 100.
TEST(PixelEffects, GreyTakesRoundedSharesWithTiesToEven) {
  struct Case {
    int R, G, B, Grey;
  };
  const Case cases[] = {
      {255, 0, 0, 76},                                           // 76.5
      {0, 255, 0, 150},     {0, 0, 255, 28},      {5, 0, 0, 2},  // 1.5
      {15, 0, 0, 4},                                             // 4.5
      {25, 0, 0, 8},                                             // 7.5
      {0, 50, 0, 30},                                            // 29.5
      {0, 150, 0, 88},                                           // 88.5
      {0, 250, 0, 148},                                          // 147.5
      {0, 0, 50, 6},                                             // 5.5
      {0, 0, 150, 16},                                           // 16.5
      {0, 0, 250, 28},                                           // 27.5
      {255, 255, 255, 254}, {100, 100, 100, 100},
  };
  for (const Case& c : cases) {
    TBitmap bitmap;
    Fill(bitmap, 1, 1, {MakePixel(c.R, c.G, c.B, 0x40)});
    // Source and target are the same bitmap at offset (0, 0), so the effect runs in place; alpha
    // 0x40 must come through unchanged.
    GrayBitmap(bitmap, kAll, bitmap, {0, 0});
    EXPECT_EQ(bitmap.Bits()[0], MakePixel(c.Grey, c.Grey, c.Grey, 0x40))
        << c.R << "," << c.G << "," << c.B;
  }
}

// Each of these routines undoes itself. The nine distinct pixels make the first call show a change
// even though the middle row or column of a 3 x 3 bitmap stays put.
TEST(PixelEffects, FlippingAndInvertingTwiceRestore) {
  TBitmap original;
  Fill(original, 3, 3,
       {MakePixel(1, 2, 3, 10), MakePixel(4, 5, 6, 20), MakePixel(7, 8, 9, 30),
        MakePixel(10, 11, 12, 40), MakePixel(13, 14, 15, 50), MakePixel(16, 17, 18, 60),
        MakePixel(19, 20, 21, 70), MakePixel(22, 23, 24, 80), MakePixel(25, 26, 27, 90)});
  using Routine = void (*)(const TBitmap&, const vcl::TRect&, TBitmap&, vcl::TPoint);
  // All three effects share this signature: source, source rectangle, target and the target's
  // top-left point.
  for (Routine routine :
       {Routine{FlipBitmapVert}, Routine{FlipBitmapHorz}, Routine{InvertBitmap}}) {
    TBitmap bitmap;
    bitmap.Assign(&original);
    routine(bitmap, kAll, bitmap, {0, 0});
    EXPECT_NE(PixelsOf(bitmap), PixelsOf(original));
    routine(bitmap, kAll, bitmap, {0, 0});
    EXPECT_EQ(PixelsOf(bitmap), PixelsOf(original));
  }
}

TEST(PixelEffects, MirroringMovesColoursAndLeavesAlpha) {
  // Odd height: the middle row stays; alpha bytes stay where they were.
  TBitmap bitmap;
  Fill(bitmap, 2, 3,
       {MakePixel(1, 1, 1, 10), MakePixel(2, 2, 2, 20), MakePixel(3, 3, 3, 30),
        MakePixel(4, 4, 4, 40), MakePixel(5, 5, 5, 50), MakePixel(6, 6, 6, 60)});
  // Rows 0 and 2 swap their colours, row 1 stays, and every alpha byte keeps its position: (1, 1,
  // 1) moves to the bottom but alpha 10 stays at the top.
  FlipBitmapVert(bitmap, kAll, bitmap, {0, 0});
  EXPECT_EQ(PixelsOf(bitmap),
            (std::vector<TPixel>{MakePixel(5, 5, 5, 10), MakePixel(6, 6, 6, 20),
                                 MakePixel(3, 3, 3, 30), MakePixel(4, 4, 4, 40),
                                 MakePixel(1, 1, 1, 50), MakePixel(2, 2, 2, 60)}));
  // Then each row's two pixels swap colours, while alpha stays by position as before.
  FlipBitmapHorz(bitmap, kAll, bitmap, {0, 0});
  EXPECT_EQ(PixelsOf(bitmap),
            (std::vector<TPixel>{MakePixel(6, 6, 6, 10), MakePixel(5, 5, 5, 20),
                                 MakePixel(4, 4, 4, 30), MakePixel(3, 3, 3, 40),
                                 MakePixel(2, 2, 2, 50), MakePixel(1, 1, 1, 60)}));
}

// A strength of 100 adds 100 to each channel, clamped to 255: (200, 10, 0) becomes (255, 110,
// 100). With -300 every channel clamps to 0.
TEST(PixelEffects, BrightnessSaturatesAndStaysInsideTheTarget) {
  TBitmap source;
  Fill(source, 2, 2,
       {MakePixel(200, 10, 0), MakePixel(0, 0, 0), MakePixel(255, 255, 255),
        MakePixel(100, 100, 100)},
       vcl::pf24bit);
  // A 2 x 2 target filled with 9s shows which pixels the effect wrote.
  TBitmap target(2, 2);
  target.Fill(MakePixel(9, 9, 9));
  // Only the top-left pixel of the source fits at (1, 1).
  BrightenBitmap(source, kAll, target, {1, 1}, 100);
  EXPECT_EQ(PixelsOf(target), (std::vector<TPixel>{MakePixel(9, 9, 9), MakePixel(9, 9, 9),
                                                   MakePixel(9, 9, 9), MakePixel(255, 110, 100)}));
  EXPECT_EQ(target.PixelFormat(), vcl::pf24bit) << "the target takes the source's format";
  BrightenBitmap(source, kAll, source, {0, 0}, -300);
  EXPECT_EQ(PixelsOf(source), std::vector<TPixel>(4, MakePixel(0, 0, 0)));
}

// The expected results follow second + strength x (first - second), rounded half to even. For the
// right pixel at 0.5 that is 50 + round(-25) = 25. Alpha is 7 in every result even though the
// second source's pixels were made without it.
TEST(PixelEffects, BlendWeighsTheFirstSourceByStrength) {
  TBitmap first;
  Fill(first, 2, 1, {MakePixel(200, 101, 0, 7), MakePixel(0, 0, 0, 7)});
  TBitmap second;
  Fill(second, 2, 1, {MakePixel(100, 100, 255), MakePixel(50, 60, 70)});
  struct Case {
    double Strength;
    TPixel Left, Right;
  };
  const Case cases[] = {
      {1, MakePixel(200, 101, 0, 7), MakePixel(0, 0, 0, 7)},
      {0, MakePixel(100, 100, 255, 7), MakePixel(50, 60, 70, 7)},
      // 100 + round(50), 100 + round(0.5) (half to even: 0), 255 + round(-127.5) (-128)
      {0.5, MakePixel(150, 100, 127, 7), MakePixel(25, 30, 35, 7)},
      {7, MakePixel(200, 101, 0, 7), MakePixel(0, 0, 0, 7)},  // limited to 1
  };
  for (const Case& c : cases) {
    TBitmap target;
    target.Assign(&first);
    BlendBitmaps(first, second, kAll, target, {0, 0}, c.Strength);
    EXPECT_EQ(PixelsOf(target), (std::vector<TPixel>{c.Left, c.Right})) << c.Strength;
  }
}

// A source that is neither 24- nor 32-bit is copied unchanged by InvertBitmap, and the target
// takes its pf8bit format.
TEST(PixelEffects, OtherFormatsAreCopiedOrRefused) {
  TBitmap palette;
  Fill(palette, 1, 1, {MakePixel(0, 0, 0)}, vcl::pf8bit);
  TBitmap colour;
  Fill(colour, 1, 1, {MakePixel(10, 20, 30)});
  TBitmap target;
  Fill(target, 1, 1, {MakePixel(1, 1, 1)});
  // This call leaves target in pf8bit, which is what makes it the wrong-format target in the third
  // case below.
  InvertBitmap(palette, kAll, target, {0, 0});
  EXPECT_EQ(target.Bits()[0], MakePixel(0, 0, 0)) << "copied unchanged";
  EXPECT_EQ(target.PixelFormat(), vcl::pf8bit);

  TBitmap good;
  Fill(good, 1, 1, {MakePixel(1, 1, 1)});
  // The fields are references, so the cases blend the actual bitmaps above without copying them.
  const struct {
    const TBitmap& First;
    const TBitmap& Second;
    TBitmap& Target;
    const char* Message;
  } cases[] = {
      {palette, colour, good, "Wrong PixelFormat in Source 1 bitmap!"},
      {colour, palette, good, "Wrong PixelFormat in Source 2 bitmap!"},
      {colour, colour, target, "Wrong PixelFormat in Target bitmap!"},
  };
  for (const auto& c : cases) {
    try {
      BlendBitmaps(c.First, c.Second, kAll, c.Target, {0, 0}, 0.5);
      // Reached only when BlendBitmaps returns without throwing.
      ADD_FAILURE() << "no exception for " << c.Message;
    } catch (const EZKTWrongPixelFormat& e) {
      // The message names which of the three bitmaps was refused.
      EXPECT_EQ(vcl::StringToUtf8(e.Message()), c.Message);
    }
  }
}

}  // namespace
}  // namespace zkt
