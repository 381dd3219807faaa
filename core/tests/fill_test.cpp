/*
 * Paints with the fill object and with DrawBitmapInRect into small silver surfaces, then compares
 * the pixels with character grids whose letters map to colours through kLegend. A fill is set up
 * through its setters, and then FillCanvas or ClipFill paints a rectangle over a given background
 * colour and reports whether anything was painted. UnchangedOutside checks that the silver around
 * the rectangle is left alone. Counting OnChange calls shows which setters notify and that Assign
 * notifies only once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tests/core_test_support.h"
#include "core/zkt_fill.h"
#include "core/zkt_graph_fills.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::clBlue;
using vcl::clRed;
using vcl::clWhite;
using vcl::clYellow;
using vcl::Rect;
using vcl::TBitmap;
using vcl::TRect;
using vcl::testing::MatchesGrid;
using vcl::testing::UnchangedOutside;

// Silver is the untouched background, so every '.' in a grid is a pixel that no fill reached.
constexpr TColor kBack = vcl::clSilver;
const vcl::testing::Legend kLegend{
    {'.', kBack}, {'R', clRed}, {'B', clBlue}, {'Y', clYellow}, {'W', clWhite}};

// Fixes the background to kBack, so every surface here starts silver.
struct Surface : testing::Surface {
  Surface(int w, int h) : testing::Surface(w, h, kBack) {}
};

// A 2x2 picture: red and blue on top, blue and red below.
void LoadChecker(TBitmap& bitmap) {
  bitmap.SetSize(2, 2);
  // Chained assignments give the diagonals the same colour, so the picture tiles as a
  // checkerboard.
  bitmap.ScanLine(0)[0] = bitmap.ScanLine(1)[1] = vcl::RGBToPixel(clRed);
  bitmap.ScanLine(0)[1] = bitmap.ScanLine(1)[0] = vcl::RGBToPixel(clBlue);
}

TEST(FillObject, StartsEmptyWithoutNotifying) {
  int changes = 0;
  TZKTFillObject fill;
  fill.SetOnChange([&](vcl::TObject*) { ++changes; });
  EXPECT_EQ(fill.Style(), sfNone);
  EXPECT_TRUE(fill.Empty());
  EXPECT_TRUE(fill.Transparent());
  EXPECT_EQ(fill.Options(), (TZKTFillOptions{foFillInner, foGrUseBitmap}));
  // 5 = 1 + 4: the two default options are bits 0 and 2 of the set.
  EXPECT_EQ(fill.Options().Bits(), 5u);
  Surface s(3, 3);
  // With style sfNone nothing is painted, not even the yellow background, and FillCanvas returns
  // false.
  EXPECT_FALSE(fill.FillCanvas(s.canvas(), Rect(0, 0, 3, 3), clYellow));
  EXPECT_TRUE(UnchangedOutside(s.bitmap, {}, kBack));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(fill.GetSetStr(), u"(None)");
}

TEST(FillObject, PlacementNotifiesOnlyForAnUnscaledPicture) {
  TZKTFillObject fill;
  int changes = 0;
  fill.SetOnChange([&](vcl::TObject*) { ++changes; });
  fill.SetStyle(sfBrush);
  EXPECT_EQ(changes, 1);
  // Under a brush style, changing the alignment and the offset raises no notification.
  fill.SetAlignment(agCenter);
  fill.SetOffsetX(3);
  EXPECT_EQ(changes, 1);
  fill.SetStyle(sfBitmap);
  fill.SetTileMode(tmNone);
  fill.SetOffsetY(2);
  // Under sfBitmap with tmNone, the style, the tile mode and the offset each notify: 1 + 3 = 4.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(fill.Alignment(), agCenter);
}

TEST(FillObject, EmptyPictureFillsTheBackgroundAndReportsNothingPainted) {
  TZKTFillObject fill;
  fill.SetStyle(sfBitmap);
  Surface s(4, 3);
  // An empty picture still gets the yellow background painted into its rectangle, but the call
  // reports false.
  EXPECT_FALSE(fill.FillCanvas(s.canvas(), Rect(1, 1, 3, 3), clYellow));
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0, {"....", ".YY.", ".YY."}, kLegend));
}

TEST(FillObject, PicturePlacements) {
  struct Case {
    TZKTTileMode mode;
    TZKTAlignment alignment;
    int offset_x;
    vcl::testing::Grid expected;
  };
  const Case cases[] = {
      {tmNone, agTopLeft, 0, {"RBYYY", "BRYYY", "YYYYY"}},
      {tmNone, agCenter, 0, {"YRBYY", "YBRYY", "YYYYY"}},       // (5-2) div 2 = 1, (3-2) div 2 = 0
      {tmNone, agBottomRight, 1, {"YYYYY", "YYYYR", "YYYYB"}},  // moved right, cut at the edge
      {tmCenter, agTopLeft, 0, {"YRBYY", "YBRYY", "YYYYY"}},
      {tmTile, agTopLeft, 0, {"RBRBR", "BRBRB", "RBRBR"}},
      // Each pixel takes the source pixel under its centre.
      {tmStretch, agTopLeft, 0, {"RRBBB", "BBRRR", "BBRRR"}},
  };
  // The rectangle (1,1)-(6,4) is 5 x 3 and the grids start at its top-left. For tmStretch, column
  // x samples source column floor((x + 0.5) x 2 / 5): 0, 0, 1, 1, 1, giving RRBBB. Rows give 0, 1,
  // 1 the same way.
  for (const auto& c : cases) {
    TZKTFillObject fill;
    LoadChecker(*fill.Bitmap());
    fill.SetStyle(sfBitmap);
    fill.SetTileMode(c.mode);
    fill.SetAlignment(c.alignment);
    fill.SetOffsetX(c.offset_x);
    Surface s(7, 5);
    EXPECT_TRUE(fill.FillCanvas(s.canvas(), Rect(1, 1, 6, 4), clYellow));
    EXPECT_TRUE(MatchesGrid(s.bitmap, 1, 1, c.expected, kLegend)) << "mode " << c.mode;
    EXPECT_TRUE(UnchangedOutside(s.bitmap, Rect(1, 1, 6, 4), kBack)) << "mode " << c.mode;
  }
}

TEST(FillObject, HalfStrengthBrushBlendsOverTheBackground) {
  TZKTFillObject fill;
  fill.SetStyle(sfBrush);
  fill.Brush()->SetColor(clRed);
  fill.SetAlphaLevel(128);
  Surface s(2, 1);
  s.bitmap.Fill(vcl::RGBToPixel(clWhite));
  EXPECT_TRUE(fill.FillCanvas(s.canvas(), Rect(0, 0, 1, 1), clWhite));
  // (128 * 255 + 128 * 0) >> 8 = 127 for green and blue; red stays 255.
  EXPECT_EQ(s.canvas().Pixel(0, 0), vcl::RGB(255, 127, 127));
  // The second pixel is outside the rectangle and stays white.
  EXPECT_EQ(s.canvas().Pixel(1, 0), clWhite);
}

TEST(FillObject, HalfStrengthHatchKeepsTheGapsAsTheyWere) {
  TZKTFillObject fill;
  fill.SetStyle(sfBrush);
  fill.SetOptions({});
  fill.Brush()->SetColor(clRed);
  fill.Brush()->SetStyle(vcl::bsVertical);
  fill.SetAlphaLevel(128);
  Surface s(8, 1);
  s.bitmap.Fill(vcl::RGBToPixel(clBlue));
  // Pixel 0 stays blue, which shows that the yellow background is not laid under the hatch when
  // the options are cleared.
  EXPECT_TRUE(fill.FillCanvas(s.canvas(), Rect(0, 0, 8, 1), clYellow));
  EXPECT_EQ(s.canvas().Pixel(0, 0), clBlue);                 // a gap blends with itself
  EXPECT_EQ(s.canvas().Pixel(7, 0), vcl::RGB(127, 0, 127));  // 128 * 255 >> 8 either way
}

TEST(FillObject, PngTilesPaintNothingButReportPainted) {
  TZKTFillObject fill;
  fill.SetStyle(sfPng);
  fill.SetTileMode(tmTile);
  TBitmap source(2, 2);
  source.Fill(vcl::RGBToPixel(clRed));
  fill.Png()->Assign(&source);
  Surface s(3, 3);
  EXPECT_TRUE(fill.FillCanvas(s.canvas(), Rect(0, 0, 3, 3), clYellow));
  EXPECT_TRUE(UnchangedOutside(s.bitmap, {}, kBack));
}

TEST(FillObject, ClipFillRestoresTheCallersClip) {
  TZKTFillObject fill;
  fill.SetStyle(sfBrush);
  fill.Brush()->SetColor(clRed);
  Surface s(6, 2);
  s.canvas().IntersectClipRect(Rect(0, 0, 5, 2));
  EXPECT_TRUE(fill.ClipFill(s.canvas(), Rect(0, 0, 6, 2), clYellow, 2));  // clip moved right 2
  // Only columns 2 to 4 turn red: the shifted clip starts at 2, and the caller's clip still ends
  // at 5.
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0, {"..RRR.", "..RRR."}, kLegend));
  EXPECT_EQ(s.canvas().ClipRect(), Rect(0, 0, 5, 2));
}

TEST(FillObject, AssignCopiesEverythingWithOneNotification) {
  TZKTFillObject source;
  source.SetStyle(sfGradient);
  source.Gradient()->SetStyle(gstSquare);
  source.Brush()->SetColor(clBlue);
  source.SetAlphaLevel(9);
  TZKTFillObject copy;
  int changes = 0;
  copy.SetOnChange([&](vcl::TObject*) { ++changes; });
  copy.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(copy.Style(), sfGradient);
  EXPECT_EQ(copy.Gradient()->Style(), gstSquare);
  EXPECT_EQ(copy.Brush()->Color(), clBlue);
  EXPECT_EQ(copy.AlphaLevel(), 9);
  // The copy, with its square gradient fill, reports SizeDependent.
  EXPECT_TRUE(copy.SizeDependent());
}

// A picture of rows of characters in the colours of kLegend.
std::unique_ptr<TBitmap> PictureOf(const vcl::testing::Grid& rows) {
  // The width comes from the first row, so every row must be that long; a letter that is not in
  // kLegend makes at() throw std::out_of_range.
  auto bitmap =
      std::make_unique<TBitmap>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      bitmap->ScanLine(static_cast<int>(y))[x] = vcl::RGBToPixel(kLegend.at(rows[y][x]));
  return bitmap;
}

// Stretching a 2 x 1 picture "RB" into the 6 x 2 rectangle at (1, 1): by width the height
// follows, round(6 / 2 x 1) = 3, one row past the rectangle; by height the width follows,
// round(2 / 1 x 2) = 4; by both the smaller scale, 2, at the top-left. Each pixel takes the
// source pixel under its centre.
TEST(DrawBitmapInRect, StretchingKeepsTheAspectItIsAskedFor) {
  const auto picture = PictureOf({"RB"});
  struct Case {
    unsigned flags;
    TRect drawn;
    vcl::testing::Grid expected;
  };
  const Case cases[] = {
      {kDrawStretch, Rect(1, 1, 7, 3), {"........", ".RRRBBB.", ".RRRBBB.", "........"}},
      {kDrawStretch | kDrawAspectWidth,
       Rect(1, 1, 7, 4),
       {"........", ".RRRBBB.", ".RRRBBB.", ".RRRBBB."}},
      {kDrawStretch | kDrawAspectHeight,
       Rect(1, 1, 5, 3),
       {"........", ".RRBB...", ".RRBB...", "........"}},
      {kDrawStretch | kDrawAspectWidth | kDrawAspectHeight,
       Rect(1, 1, 5, 3),
       {"........", ".RRBB...", ".RRBB...", "........"}},
  };
  for (const auto& c : cases) {
    Surface s(8, 5);
    TRect drawn;
    // Every case asks for (1,1)-(7,3), which is 6 x 2; drawn reports where the picture actually
    // went.
    DrawBitmapInRect(s.canvas(), Rect(1, 1, 7, 3), *picture, drawn, 0, c.flags);
    EXPECT_EQ(drawn, c.drawn) << "flags " << c.flags;
    EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0, c.expected, kLegend)) << "flags " << c.flags;
  }
}

// The picture's transparent colour is its bottom-left pixel, white here.
TEST(DrawBitmapInRect, BrushCopyMaskAndTiles) {
  const auto picture = PictureOf({"RY", "WR"});
  Surface s(6, 4);
  TRect drawn;
  s.canvas().Brush()->SetColor(clBlue);
  DrawBitmapInRect(s.canvas(), Rect(1, 1, 3, 3), *picture, drawn, 0, kDrawBrushCopy);
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0, {"......", ".RY...", ".BR...", "......"}, kLegend))
      << "the brush shows where the picture is white";

  // A mask: white keeps the target, black takes the picture (black where the mask is white).
  const auto masked = PictureOf({"RW", "WB"});
  // The picture's white pixels become black, so the picture is black where the mask is white.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      if (masked->ScanLine(y)[x] == vcl::RGBToPixel(clWhite))
        masked->ScanLine(y)[x] = vcl::RGBToPixel(vcl::clBlack);
  TBitmap mask(2, 2);
  mask.Fill(vcl::RGBToPixel(vcl::clBlack));
  // The mask is white on the anti-diagonal, so those two cells keep the silver target, while R and
  // B come from the picture.
  mask.ScanLine(0)[1] = mask.ScanLine(1)[0] = vcl::RGBToPixel(clWhite);
  Surface m(4, 4);
  DrawBitmapInRect(m.canvas(), Rect(1, 1, 3, 3), *masked, drawn, 0, kDrawMask, {&mask});
  EXPECT_TRUE(MatchesGrid(m.bitmap, 0, 0, {"....", ".R..", "..B.", "...."}, kLegend));

  // Tiles start at the rectangle's top-left and stop at its edges.
  Surface t(7, 5);
  // The 2 x 1 tile repeats from x = 1 and is cut after 5 columns, over three rows.
  DrawBitmapInRect(t.canvas(), Rect(1, 1, 6, 4), *PictureOf({"RB"}), drawn, 0, kDrawTile);
  EXPECT_TRUE(MatchesGrid(t.bitmap, 0, 0, {".......", ".RBRBR.", ".RBRBR.", ".RBRBR.", "......."},
                          kLegend));
}

}  // namespace
}  // namespace zkt
