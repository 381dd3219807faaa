// Text on the canvas with the box test font: every glyph is the frame of its cell.
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {
namespace {

using testing::Legend;
using testing::MatchesGrid;
using testing::UnchangedOutside;

const Legend kLegend = {{'.', clWhite}, {'#', clBlack}, {'Y', clYellow}, {'R', clRed}};

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmap.SetSize(9, 8);
    canvas = bitmap.Canvas();
    canvas->Font()->SetName(u"ZKT Box Test");
    canvas->Font()->SetHeight(6);  // cells 3 wide and 6 high
    canvas->Font()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsClear);
  }
  TBitmap bitmap;
  TCanvas* canvas = nullptr;
};

TEST_F(TextTest, TextOutDrawsCellsFromTheReferencePoint) {
  canvas->TextOut(1, 1, u"AB");
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {".........", ".######..", ".#.##.#..", ".#.##.#..", ".#.##.#..",
                           ".#.##.#..", ".######..", "........."},
                          kLegend));
  EXPECT_EQ(canvas->TextExtent(u"AB"), (TSize{6, 6}));
  canvas->SetTextCharacterExtra(1);
  EXPECT_EQ(canvas->TextWidth(u"AB"), 8);
}

TEST_F(TextTest, AlignmentMovesTheReferencePoint) {
  canvas->SetTextAlign(TA_RIGHT | TA_BOTTOM);
  canvas->TextOut(7, 7, u"A");
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {".........", "....###..", "....#.#..", "....#.#..", "....#.#..",
                           "....#.#..", "....###..", "........."},
                          kLegend));
}

TEST_F(TextTest, OpaqueBackgroundFillsTheCells) {
  canvas->Brush()->SetColor(clYellow);  // solid: opaque background in yellow
  canvas->TextOut(0, 0, u" A");
  EXPECT_TRUE(MatchesGrid(
      bitmap, 0, 0,
      {"YYY###...", "YYY#Y#...", "YYY#Y#...", "YYY#Y#...", "YYY#Y#...", "YYY###...", "........."},
      kLegend));
}

TEST_F(TextTest, TextRectClipsToItsRectangle) {
  canvas->TextRect({1, 1, 3, 7}, 1, 1, u"AB");
  EXPECT_TRUE(UnchangedOutside(bitmap, {1, 1, 3, 7}, clWhite));
  EXPECT_TRUE(MatchesGrid(bitmap, 1, 1, {"##", "#.", "#.", "#.", "#.", "##"}, kLegend));
}

TEST_F(TextTest, DrawTextCentresMeasuresAndUnderlinesThePrefix) {
  TRect measure{0, 0, 9, 8};
  EXPECT_EQ(canvas->DrawText(u"AB", measure, DT_CALCRECT | DT_SINGLELINE), 6);
  EXPECT_EQ(measure, (TRect{0, 0, 6, 6}));
  EXPECT_TRUE(UnchangedOutside(bitmap, {}, clWhite));

  TRect rect{0, 0, 9, 8};
  canvas->DrawText(u"A", rect, DT_CENTER | DT_SINGLELINE);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"...###...", "...#.#..."}, kLegend));

  // Cells 4 x 8 with the ascent 6: the prefix underline runs along row 6, under the cell.
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Font()->SetHeight(8);
  canvas->Font()->SetColor(clRed);
  rect = {0, 0, 9, 8};
  canvas->DrawText(u"&A", rect, DT_SINGLELINE);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 5, {"R..R.....", "RRRR.....", "RRRR....."}, kLegend));
}

TEST_F(TextTest, TextInAPathIsOutlinedOrFilled) {
  bitmap.SetSize(5, 8);
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Font()->SetHeight(8);  // one 4 x 8 frame
  canvas->BeginPath();
  canvas->TextOut(0, 0, u"A");
  canvas->EndPath();
  EXPECT_TRUE(UnchangedOutside(bitmap, {}, clWhite));  // recorded, not drawn
  canvas->Brush()->SetColor(clYellow);
  canvas->FillPath();
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"YYYY.", "Y..Y.", "Y..Y."}, kLegend));
  // Stroking draws the border pixels of the glyphs: here the one-pixel frame itself.
  canvas->SetOrigin({1, 0});
  canvas->BeginPath();
  canvas->TextOut(0, 0, u"A");
  canvas->EndPath();
  canvas->StrokePath();
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"Y####", "Y#.Y#", "Y#.Y#"}, kLegend));
}

// A glyph inside one clip rectangle is blended whole, any other run by run: a clip of three
// rectangles cutting through the text leaves exactly the unclipped pixels inside it. The text
// covers a pattern, so every blended pixel shows its coverage.
TEST(TextClipTest, ClippedGlyphsKeepThePixelsOfWholeOnes) {
  constexpr int kWidth = 64, kHeight = 30;
  const TRegion clip = TRegion::Combine(
      TRegion::Combine(TRegion({0, 0, kWidth, 7}), TRegion({0, 10, 25, kHeight}), RGN_OR),
      TRegion({30, 10, kWidth, kHeight}), RGN_OR);
  const auto pattern = [](int x, int y) { return MakePixel(x * 4, y * 8, 128, 255); };
  const auto draw = [&](const TRegion* region) {
    auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) bitmap->ScanLine(y)[x] = pattern(x, y);
    TCanvas& canvas = *bitmap->Canvas();
    canvas.Font()->SetName(u"Arial");
    canvas.Font()->SetHeight(-12);
    canvas.Font()->SetColor(RGB(200, 20, 60));
    canvas.Font()->SetStyle({fsUnderline});
    canvas.Brush()->SetStyle(bsClear);
    if (region != nullptr) canvas.SelectClipRegion(region);
    canvas.TextOut(1, 0, u"Wag 42");          // crosses the gap of rows 7 to 9
    canvas.TextOut(1, 14, u"Wag 42 Wag 42");  // crosses the gap of columns 25 to 29 and the edge
    return bitmap;
  };
  const auto whole = draw(nullptr);
  const auto clipped = draw(&clip);
  int inkInside = 0, inkOutside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool inked = whole->ScanLine(y)[x] != pattern(x, y);
      const TPixel want = clip.PtInRegion(x, y) ? whole->ScanLine(y)[x] : pattern(x, y);
      ASSERT_EQ(clipped->ScanLine(y)[x], want) << "at " << x << "," << y;
      (clip.PtInRegion(x, y) ? inkInside : inkOutside) += inked ? 1 : 0;
    }
  EXPECT_GT(inkInside, 100);
  EXPECT_GT(inkOutside, 10);
}

}  // namespace
}  // namespace vcl
