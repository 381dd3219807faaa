// Regions: band order, combination, tests, offsets, shapes, data layout and building rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/region.h"

namespace vcl {
namespace {

using Rects = std::vector<TRect>;

TEST(RegionTest, CombineKeepsBandOrder) {
  const TRegion a({0, 0, 4, 4}), b({2, 2, 6, 6});
  EXPECT_EQ(TRegion::Combine(a, b, RGN_OR).Rects(),
            (Rects{{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}));
  EXPECT_EQ(TRegion::Combine(a, b, RGN_AND).Rects(), (Rects{{2, 2, 4, 4}}));
  EXPECT_EQ(TRegion::Combine(a, b, RGN_XOR).Rects(),
            (Rects{{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}));
  EXPECT_EQ(TRegion::Combine(a, b, RGN_DIFF).Rects(), (Rects{{0, 0, 4, 2}, {0, 2, 2, 4}}));
  EXPECT_EQ(TRegion::Combine(a, b, RGN_COPY), a);
  EXPECT_TRUE(TRegion::Combine(a, a, RGN_DIFF).IsEmpty());
}

TEST(RegionTest, TouchingPiecesMergeSoEqualSetsAreEqual) {
  const TRegion stacked = TRegion::Combine(TRegion({0, 0, 2, 2}), TRegion({0, 2, 2, 4}), RGN_OR);
  EXPECT_EQ(stacked, TRegion({0, 0, 2, 4}));
  EXPECT_EQ(stacked.Kind(), SIMPLEREGION);
  const TRegion side = TRegion::Combine(TRegion({0, 0, 2, 2}), TRegion({2, 0, 4, 2}), RGN_OR);
  EXPECT_EQ(side, TRegion({0, 0, 4, 2}));
  EXPECT_EQ(TRegion({3, 3, 3, 9}).Kind(), NULLREGION);
}

TEST(RegionTest, CombineMatchesAPixelModel) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 12);
  // Empty regions and single rectangles among them, which take the short ways.
  auto randomRegion = [&] {
    TRegion region;
    const int pieces = coordinate(random) % 5;
    for (int i = 0; i < pieces; ++i) {
      const int x = coordinate(random), y = coordinate(random);
      region = TRegion::Combine(
          region, TRegion({x, y, x + coordinate(random) / 2 + 1, y + coordinate(random) / 2 + 1}),
          i % 2 ? RGN_XOR : RGN_OR);
    }
    return region;
  };
  for (int round = 0; round < 400; ++round) {
    const TRegion a = randomRegion(), b = randomRegion();
    for (TRegionCombineMode mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF}) {
      const TRegion c = TRegion::Combine(a, b, mode);
      for (int y = -1; y < 20; ++y)
        for (int x = -1; x < 20; ++x) {
          const bool inA = a.PtInRegion(x, y), inB = b.PtInRegion(x, y);
          const bool want = mode == RGN_AND   ? inA && inB
                            : mode == RGN_OR  ? inA || inB
                            : mode == RGN_XOR ? inA != inB
                                              : inA && !inB;
          ASSERT_EQ(c.PtInRegion(x, y), want) << "mode " << mode << " at " << x << "," << y;
        }
      // Canonical form: rebuilding from the data gives the same list.
      ASSERT_EQ(TRegion::FromData(c.Data()), c);
    }
  }
}

TEST(RegionTest, PointAndRectangleTestsBoundsAndOffset) {
  TRegion region = TRegion::Combine(TRegion({0, 0, 2, 2}), TRegion({4, 4, 6, 6}), RGN_OR);
  EXPECT_TRUE(region.PtInRegion(1, 1));
  EXPECT_FALSE(region.PtInRegion(2, 1));
  EXPECT_FALSE(region.PtInRegion(3, 3));
  EXPECT_TRUE(region.RectInRegion({1, 1, 5, 5}));
  EXPECT_FALSE(region.RectInRegion({2, 2, 4, 4}));
  EXPECT_TRUE(region.ContainsRect({4, 4, 6, 6}));
  EXPECT_FALSE(region.ContainsRect({0, 0, 6, 6}));
  EXPECT_EQ(region.Bounds(), (TRect{0, 0, 6, 6}));
  region.Offset(10, -1);
  EXPECT_EQ(region.Bounds(), (TRect{10, -1, 16, 5}));
  EXPECT_TRUE(region.PtInRegion(10, -1));
}

TEST(RegionTest, ShapesCoverTheNullPenPixels) {
  // The 6x6 ellipse region is the 5x5 disc: rows 1..3 wide at the top and bottom.
  EXPECT_EQ(TRegion::CreateEllipse({0, 0, 6, 6}).Rects(),
            (Rects{{1, 0, 4, 1}, {0, 1, 5, 4}, {1, 4, 4, 5}}));
  const TPoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  EXPECT_EQ(TRegion::CreatePolygon(triangle, ALTERNATE).Rects(),
            (Rects{{0, 0, 4, 1}, {0, 1, 3, 2}, {0, 2, 2, 3}, {0, 3, 1, 4}}));
  const TPoint twice[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 4}, {1, 4}};
  EXPECT_TRUE(TRegion::CreatePolygon(twice, ALTERNATE).IsEmpty());
  EXPECT_EQ(TRegion::CreatePolygon(twice, WINDING), TRegion({1, 1, 4, 4}));
  EXPECT_EQ(TRegion::CreateRoundRect({0, 0, 5, 5}, 0, 0), TRegion({0, 0, 4, 4}));
}

TEST(RegionTest, DataLayoutRoundTrips) {
  const TRegion region = TRegion::Combine(TRegion({0, 0, 4, 4}), TRegion({2, 2, 6, 6}), RGN_OR);
  const std::vector<uint8_t> data = region.Data();
  ASSERT_EQ(data.size(), 32u + 3 * 16);
  EXPECT_EQ(data[0], 32);  // header size
  EXPECT_EQ(data[4], 1);   // rectangles
  EXPECT_EQ(data[8], 3);   // count
  EXPECT_EQ(data[12], 48);
  EXPECT_EQ(data[16 + 8], 6);  // bounds right
  EXPECT_EQ(TRegion::FromData(data), region);
  EXPECT_TRUE(TRegion::FromData(TRegion().Data()).IsEmpty());
}

TEST(RegionTest, DataReaderRejectsDamage) {
  const std::vector<uint8_t> good =
      TRegion::Combine(TRegion({0, 0, 4, 4}), TRegion({2, 2, 6, 6}), RGN_OR).Data();
  auto damaged = [&](size_t offset, uint8_t value) {
    std::vector<uint8_t> copy = good;
    copy[offset] = value;
    return copy;
  };
  const std::vector<std::vector<uint8_t>> bad = {
      {good.begin(), good.begin() + 20},  // shorter than the header
      {good.begin(), good.end() - 1},     // last rectangle cut
      damaged(0, 40),                     // header size
      damaged(4, 2),                      // not rectangles
      damaged(8, 200),                    // count beyond the data
      damaged(11, 0x80),                  // negative count
      damaged(32 + 8, 0),                 // empty rectangle (right = left = 0)
      damaged(32 + 16 + 4, 0),            // second band starts above the first
  };
  for (const auto& data : bad) EXPECT_THROW(TRegion::FromData(data), EInvalidGraphic);
}

TEST(RegionTest, BuilderMergesIdenticalRows) {
  // A 4x4 mask: a vertical bar over rows 0..2 and a full bottom row.
  const char* mask[] = {".##.", ".##.", ".##.", "####"};
  TRegionBuilder builder;
  for (int y = 0; y < 4; ++y) {
    builder.BeginRow(y);
    for (int x = 0; x < 4;) {
      if (mask[y][x] != '#') {
        ++x;
        continue;
      }
      int end = x;
      while (end < 4 && mask[y][end] == '#') ++end;
      builder.AddSpan(x, end);
      x = end;
    }
  }
  EXPECT_EQ(builder.Finish().Rects(), (Rects{{1, 0, 3, 3}, {0, 3, 4, 4}}));
  TRegionBuilder backwards;
  backwards.BeginRow(5);
  EXPECT_THROW(backwards.BeginRow(5), EInvalidOperation);
}

TEST(RegionTest, FromBitmapKeepsThePixelsOfOtherColours) {
  TBitmap bitmap(4, 3);  // white
  bitmap.ScanLine(0)[1] = RGBToPixel(clRed);
  bitmap.ScanLine(0)[2] = RGBToPixel(clBlue);
  bitmap.ScanLine(1)[1] = RGBToPixel(clRed);
  bitmap.ScanLine(1)[2] = RGBToPixel(clRed);
  bitmap.ScanLine(2)[3] = RGBToPixel(clRed) & kColorMask;  // alpha does not matter
  EXPECT_EQ(RegionFromBitmap(bitmap, clWhite).Rects(), (Rects{{1, 0, 3, 2}, {3, 2, 4, 3}}));
  EXPECT_TRUE(RegionFromBitmap(TBitmap(2, 2), clWhite).IsEmpty());
}

TEST(RegionTest, FromBitmapFindsEveryRunAcrossTheWordsOfARow) {
  // Rows of runs of random lengths (short and long, some starting or ending at a word edge or
  // at the row's end), rows all key and all other colours, key pixels of any alpha and other
  // pixels differing from the key in one channel only; each checked against the region built
  // pixel by pixel.
  std::mt19937 random(5);
  const TPixel key = RGBToPixel(clWhite) & kColorMask;
  const TPixel others[] = {RGBToPixel(clRed), key ^ 0x010000u, key ^ 0x000100u, key ^ 1u};
  for (const int width : {1, 5, 63, 64, 65, 127, 128, 129, 200}) {
    TBitmap bitmap(width, 12);
    for (int y = 0; y < bitmap.Height(); ++y) {
      TPixel* row = bitmap.ScanLine(y);
      const int longest = y < 4 ? 3 : y < 8 ? 40 : 1000;
      bool differs = y % 2 == 0;
      for (int x = 0; x < width;) {
        const int end = std::min(width, x + 1 + static_cast<int>(random() % longest));
        for (; x < end; ++x)
          row[x] = differs ? others[random() % 4] : key | (random() % 2 ? kAlphaMask : 0x7F000000u);
        differs = !differs;
      }
    }
    TRegionBuilder pixelByPixel;
    for (int y = 0; y < bitmap.Height(); ++y) {
      pixelByPixel.BeginRow(y);
      for (int x = 0; x < width; ++x)
        if ((bitmap.ScanLine(y)[x] & kColorMask) != key) pixelByPixel.AddSpan(x, x + 1);
    }
    EXPECT_EQ(RegionFromBitmap(bitmap, clWhite), pixelByPixel.Finish()) << width << " wide";
  }
}

}  // namespace
}  // namespace vcl
