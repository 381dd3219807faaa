// Glyph strips and their state pictures, glyph-and-caption layout with the box test font, and
// the drop-down arrow.
#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_glyph.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::MakePixel;
using vcl::TBitmap;
using vcl::TRect;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// A strip of 2 x 2 cells, one solid colour each.
std::unique_ptr<TBitmap> Strip(std::initializer_list<TColor> colors) {
  // Cells run left to right, 2 pixels each, so cell i covers x = 2i and 2i + 1.
  auto strip = std::make_unique<TBitmap>(2 * static_cast<int>(colors.size()), 2);
  int x = 0;
  for (TColor c : colors) {
    strip->Canvas()->Brush()->SetColor(c);
    strip->Canvas()->FillRect({x, 0, x + 2, 2});
    x += 2;
  }
  return strip;
}

// White with a black 2 x 2 square at (1, 1).
std::unique_ptr<TBitmap> Square() {
  auto glyph = std::make_unique<TBitmap>(4, 4);
  glyph->Canvas()->Brush()->SetColor(vcl::clBlack);
  glyph->Canvas()->FillRect({1, 1, 3, 3});
  return glyph;
}

TEST(Glyph, NumGlyphsIsGuessedFromTheProportions) {
  const struct {
    int W, H, Expected;
  } cases[] = {{64, 16, 4}, {96, 16, 1}, {80, 16, 5}, {16, 16, 1}, {50, 16, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    TZKTGlyph glyph;
    glyph.SetNumGlyphs(3);
    const TBitmap picture(c.W, c.H);
    glyph.SetGlyph(&picture);
    EXPECT_EQ(glyph.NumGlyphs(), c.Expected) << c.W << " x " << c.H;
  }
  TZKTGlyph glyph;
  glyph.SetNumGlyphs(0);
  // Counts are kept within 1..5, so 0 becomes 1 and 9 becomes 5.
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  glyph.SetNumGlyphs(9);
  EXPECT_EQ(glyph.NumGlyphs(), 5);
}

// The strip is made from the picture source when a picture is needed, not at each change: the
// source is asked once and gives what it holds by then; a count set after a new glyph stands.
TEST(Glyph, StripIsMadeWhenFirstNeeded) {
  TZKTGlyph glyph;
  int asked = 0;
  TColor colour = vcl::clRed;
  glyph.OnGetBitmap = [&](vcl::TObject*, TBitmap* bitmap, bool& handled) {
    ++asked;
    bitmap->Assign(Strip({colour, vcl::clBlue}).get());
    handled = true;
  };
  // Calling Changed does not ask the source, so the colour can still change before the strip is
  // first needed.
  glyph.Changed(true);
  colour = vcl::clLime;
  glyph.Changed(false);
  EXPECT_EQ(asked, 0);
  // The strip holds lime, the colour when the source was first asked, not the red it held at the
  // first Changed. Across NumGlyphs and StateImage the source is asked once.
  EXPECT_EQ(glyph.NumGlyphs(), 2);
  EXPECT_EQ(vcl::PixelToRGB(glyph.StateImage(bsUp)->Bits()[0]), vcl::clLime);
  EXPECT_EQ(asked, 1);

  glyph.OnGetBitmap = nullptr;
  const TBitmap picture(64, 16);
  glyph.SetGlyph(&picture);
  // A count set after SetGlyph overrides the 4 that the 64 x 16 proportions give, so the up cell
  // is 64 / 2 = 32 wide.
  glyph.SetNumGlyphs(2);
  EXPECT_EQ(glyph.NumGlyphs(), 2);
  EXPECT_EQ(glyph.StateImage(bsUp)->Width(), 32);
}

TEST(Glyph, StatesWithoutACellFallBack) {
  const TColor c0 = vcl::clRed, c1 = vcl::clLime, c2 = vcl::clBlue;
  // The strip has four cells, but the count is set to 3 below, so the yellow fourth cell is never
  // used.
  const auto strip = Strip({c0, c1, c2, vcl::clYellow});
  const struct {
    TZKTGlyphStyle Style;
    TColor Expected[kButtonStateCount];
  } cases[] = {
      {gsStandard, {c0, c1, c2, c0, c0, c0, c0, c1, c0}},
      // The explorer up picture of a one-colour cell is all background: left as it is.
      {gsExplorer, {c0, c1, c2, c2, c2, c2, c0, c1, c2}},
  };
  // Expected values are indexed by button state. With three cells, the first three states take
  // their own cells and the others fall back as listed, never to the unused fourth cell.
  for (const auto& c : cases) {
    TZKTGlyph glyph;
    glyph.SetGlyph(strip.get());
    glyph.SetNumGlyphs(3);
    glyph.SetStyle(c.Style);
    for (int state = 0; state < kButtonStateCount; ++state) {
      const TBitmap* image = glyph.StateImage(static_cast<TZKTButtonState>(state));
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->Width(), 2) << "one cell, never the strip";
      EXPECT_EQ(vcl::PixelToRGB(image->Bits()[0]), c.Expected[state])
          << "style " << c.Style << " state " << state;
    }
  }
  TZKTGlyph empty;
  // A glyph with no picture has no state image, and GetStateBitmap reports failure.
  EXPECT_EQ(empty.StateImage(bsUp), nullptr);
  TBitmap copy;
  EXPECT_FALSE(empty.GetStateBitmap(bsDown, copy));
}

TEST(Glyph, DisabledStatesOfASingleCellAreEmbossed) {
  TZKTGlyph glyph;
  const auto square = Square();
  glyph.SetGlyph(square.get());
  const TBitmap* up = glyph.StateImage(bsUp);
  const TBitmap* disabled = glyph.StateImage(bsDisabledDown);
  EXPECT_EQ(disabled, glyph.StateImage(bsDisabledUp)) << "one cached picture for both";
  // Ink (the dark pixels) in the shadow colour over its copy one pixel down and right in the
  // highlight; the rest in a key colour unlike both, here magenta since the glyph's white is
  // the highlight.
  const Legend legend = {{'M', vcl::RGB(255, 0, 255)},
                         {'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                         {'W', vcl::ColorToRGB(vcl::clBtnHighlight)}};
  // The shadow square stays at (1,1)-(2,2). Its highlight copy at (2,2)-(3,3) shows only where the
  // shadow does not cover it: (3,2), (2,3) and (3,3).
  EXPECT_TRUE(MatchesGrid(*disabled, 0, 0, {"MMMM", "MSSM", "MSSW", "MMWW"}, legend));
  EXPECT_EQ(disabled->TransparentColor(), vcl::RGB(255, 0, 255));
  EXPECT_EQ(vcl::PixelToRGB(up->ScanLine(1)[1]), vcl::clBlack);
  // The down state hands back the up picture object itself.
  EXPECT_EQ(glyph.StateImage(bsDown), up);
}

// Installs a system colour table with a highlight unlike white for the test's lifetime.
class DistinctHighlight {
 public:
  DistinctHighlight() : saved_(vcl::SystemColors()) {
    vcl::TSystemColorTable table = saved_;
    // The low byte of clBtnHighlight indexes its entry in the table.
    table[vcl::clBtnHighlight & 0xFF] = vcl::RGB(255, 255, 200);
    vcl::SetSystemColors(table);
  }
  // Restores the saved table, so later tests see the usual colours.
  ~DistinctHighlight() { vcl::SetSystemColors(saved_); }

 private:
  vcl::TSystemColorTable saved_;
};

TEST(Glyph, ExplorerPictureHasFourLevelsAroundTheAverage) {
  DistinctHighlight highlight;
  // Colour sums 250, 260, 450 / 460, 751, 229 beside the white background: average 400, so
  // the limits are 750 (white), 450 (highlight) and 250 (shadow).
  TBitmap image(4, 2);
  vcl::TPixel* p = image.Bits();
  p[1] = MakePixel(250, 0, 0), p[2] = MakePixel(255, 5, 0), p[3] = MakePixel(255, 195, 0);
  p[4] = MakePixel(255, 205, 0), p[5] = MakePixel(255, 255, 241), p[6] = MakePixel(229, 0, 0);
  const Legend legend = {{'W', vcl::clWhite},
                         {'H', vcl::RGB(255, 255, 200)},
                         {'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                         {'K', vcl::clBlack}};
  TZKTGlyph glyph;
  glyph.SetGlyph(&image);
  glyph.SetNumGlyphs(1);
  glyph.SetStyle(gsExplorer);
  // Each level needs a sum above its limit: 751 is white, 460 highlight, 450 and 260 shadow, and
  // 250 and 229 black.
  EXPECT_TRUE(MatchesGrid(*glyph.StateImage(bsUp), 0, 0, {"WKSS", "HWKW"}, legend));
  EXPECT_EQ(vcl::PixelToRGB(glyph.StateImage(bsMouseOver)->Bits()[1]), vcl::RGB(250, 0, 0))
      << "the other states show the cell";

  TBitmap blank(3, 3);
  RenderExplorerImage(blank);  // nothing but background: no average to take
  EXPECT_TRUE(MatchesGrid(blank, 0, 0, {"WWW", "WWW", "WWW"}, legend));
}

// Glyph 8 x 8, caption "ABCDEFG" of 5 x 11 cells: measured 37 x 13 with its two pixels.
class GlyphLayoutTest : public ::testing::Test {
 protected:
  // The canvases are fetched once; Lay passes the glyph canvas only when a glyph is wanted.
  void SetUp() override {
    canvas = target.Canvas();
    canvas->Font()->SetName(u"ZKT Box Test");
    canvas->Font()->SetHeight(11);
    glyph_canvas = glyph.Canvas();
  }
  TZKTGlyphTextRects Lay(const TZKTGlyphTextLayout& layout, TZKTDrawTextStyles flags,
                         vcl::StringView text = u"ABCDEFG", bool withGlyph = true,
                         const TRect& dest = {0, 0, 100, 50}) {
    TZKTGlyphTextRects rects;
    // result goes in as the glyph's size (8 x 8, or empty with no glyph) and comes back as the
    // rectangle the flags ask for.
    result = withGlyph ? TRect{0, 0, 8, 8} : TRect{};
    DrawGlyphAndText(*canvas, text, nullptr, rects, 0, flags, {}, true, false, layout, result,
                     withGlyph ? glyph_canvas : nullptr, dest);
    return rects;
  }
  TBitmap target{100, 50};
  TBitmap glyph{8, 8};
  vcl::TCanvas* canvas = nullptr;
  vcl::TCanvas* glyph_canvas = nullptr;
  TRect result;
};

TEST_F(GlyphLayoutTest, EveryArrangement) {
  const struct {
    TZKTTextArrange Arrange;
    TRect Text, Glyph;
  } cases[] = {
      {taLeft, {1, 1, 38, 14}, {39, 2, 47, 10}},   {taLeftTop, {1, 1, 38, 14}, {39, 0, 47, 8}},
      {taRight, {11, 1, 48, 14}, {0, 2, 8, 10}},   {taRightTop, {11, 1, 48, 14}, {0, 1, 8, 9}},
      {taTop, {1, 1, 38, 14}, {14, 15, 22, 23}},   {taTopLeft, {1, 1, 38, 14}, {0, 15, 8, 23}},
      {taBottom, {1, 11, 38, 24}, {14, 0, 22, 8}}, {taBottomLeft, {1, 11, 38, 24}, {0, 0, 8, 8}},
  };
  TZKTGlyphTextLayout layout(nullptr);
  for (const auto& c : cases) {
    layout.SetAlignText2Glyph(c.Arrange);
    const TZKTGlyphTextRects rects = Lay(layout, {dtCalculate});
    EXPECT_EQ(rects.Text, c.Text) << "arrangement " << c.Arrange;
    EXPECT_EQ(rects.Glyph, c.Glyph) << "arrangement " << c.Arrange;
    // Measuring: the union grown by one, and once more for the measure.
    EXPECT_EQ(result, vcl::InflateRect(vcl::UnionRect(c.Text, c.Glyph), 2, 2));
  }
}

TEST_F(GlyphLayoutTest, EveryAlignmentPlacesTheBlock) {
  // Caption right of the glyph: a 47 x 13 block in 100 x 50.
  const struct {
    TZKTAlignment Alignment;
    int X, Y;
  } cases[] = {{agTopLeft, 0, 0},     {agTopCenter, 26, 0},     {agTopRight, 53, 0},
               {agCenterLeft, 0, 18}, {agCenter, 26, 18},       {agCenterRight, 53, 18},
               {agBottomLeft, 0, 37}, {agBottomCenter, 26, 37}, {agBottomRight, 53, 37}};
  TZKTGlyphTextLayout layout(nullptr);
  for (const auto& c : cases) {
    layout.SetAlignment(c.Alignment);
    const TZKTGlyphTextRects rects = Lay(layout, {dtCalculate});
    // The block is 47 x 13. At agCenter, x = (100 - 47) div 2 = 26 and y = (50 - 13) div 2 = 18.
    // Right and bottom alignment give 100 - 47 = 53 and 50 - 13 = 37.
    EXPECT_EQ(rects.Glyph, (TRect{c.X, c.Y + 2, c.X + 8, c.Y + 10})) << c.Alignment;
    EXPECT_EQ(rects.Text, (TRect{c.X + 11, c.Y + 1, c.X + 48, c.Y + 14})) << c.Alignment;
  }
}

TEST_F(GlyphLayoutTest, TallGlyphCentresTheCaption) {
  glyph.SetSize(16, 16);
  TZKTGlyphTextLayout layout(nullptr);
  TZKTGlyphTextRects rects;
  result = {0, 0, 16, 16};
  // No flags; result starts as the 16 x 16 glyph size.
  DrawGlyphAndText(*canvas, u"ABCDEFG", nullptr, rects, 0, {}, {}, true, false, layout, result,
                   glyph_canvas, {0, 0, 100, 50});
  EXPECT_EQ(rects.Glyph, (TRect{0, 0, 16, 16}));
  // Right by 16 + 2, down by (16 - 13) / 2 = 1, then 1 and 1 for the caption.
  EXPECT_EQ(rects.Text, (TRect{19, 2, 56, 15}));
  EXPECT_EQ(result, (TRect{1, 1, 99, 49})) << "no rectangle asked for: the destination, shrunk";
}

TEST_F(GlyphLayoutTest, CaptionOnlyFlagsAndOffsets) {
  TZKTGlyphTextLayout layout(nullptr);
  TZKTGlyphTextRects rects = Lay(layout, {dtRectText}, u"ABCDEFG", false);
  // Without a glyph the caption sits at (1,1). dtRectText returns it grown by one on each side,
  // (0,0)-(39,15).
  EXPECT_EQ(rects.Text, (TRect{1, 1, 38, 14}));
  EXPECT_EQ(result, (TRect{0, 0, 39, 15}));
  // A ghost glyph keeps its room without a picture.
  result = {0, 0, 8, 8};
  DrawGlyphAndText(*canvas, u"ABCDEFG", nullptr, rects, 0, {dtGhostGlyph, dtRectGlyph}, {}, true,
                   false, layout, result, nullptr, {0, 0, 100, 50});
  EXPECT_EQ(rects.Text, (TRect{11, 1, 48, 14}));
  // With dtRectGlyph the result is the glyph's place, (0,2)-(8,10), even though no glyph canvas is
  // given.
  EXPECT_EQ(result, (TRect{0, 2, 8, 10}));
  // Auto size: the block stays at the origin, the caption unmoved.
  rects = Lay(layout, {dtAutoSize});
  // Under dtAutoSize the caption starts at x 10 and y 0, instead of the 11 and 1 of the other
  // layouts.
  EXPECT_EQ(rects.Text, (TRect{10, 0, 47, 13}));
  EXPECT_EQ(rects.Glyph, (TRect{0, 2, 8, 10}));
  layout.SetOffsetX(3);
  layout.SetOffsetY(-1);
  rects = Lay(layout, {dtRectClip}, u"ABCDEFG", false, {0, 0, 30, 50});
  // Offset 3 moves the caption from x 1 to 4, and offset -1 moves it from y 1 to 0. dtRectClip
  // cuts its right side at the 30-wide destination.
  EXPECT_EQ(rects.Text, (TRect{4, 0, 30, 13}));
}

TEST_F(GlyphLayoutTest, ArrowBesideTheCaption) {
  TZKTButtonLayout layout;
  layout.SetAlignment(agTopLeft);
  layout.SetArrow(true);
  const TZKTGlyphTextRects rects = Lay(layout, {dtEnabled}, u"ABCDEFG", false);
  // The caption grows by 2 x 3 + 3 - 1; the arrow (5 wide) ends one pixel inside it.
  EXPECT_EQ(rects.Text, (TRect{1, 1, 46, 14}));
  const Legend legend = {{'.', vcl::clWhite}, {'#', vcl::clBlack}};
  // The arrow's rows are 5, 3 and 1 pixels wide, starting at (40, 6) on the white target.
  EXPECT_TRUE(
      MatchesGrid(target, 39, 5, {".......", ".#####.", "..###..", "...#...", "......."}, legend));
}

// Whatever is painted, caption, glyph and arrow, lies inside the box that measuring gives.
TEST_F(GlyphLayoutTest, EveryArrowPlacementLiesInsideTheMeasuredBox) {
  glyph.Fill(vcl::RGBToPixel(vcl::clBlack));
  // Each case measures with dtCalculate, then paints with dtEnabled on a white target and counts
  // the pixels that are not white. More than 64 means more than the 8 x 8 black glyph was painted.
  const TZKTArrowPosition positions[] = {apRightText, apLeftText, apRightGlyph, apLeftGlyph};
  for (const TZKTArrowPosition position : positions) {
    for (const TZKTTextArrange arrange : {taLeft, taRight}) {
      TZKTButtonLayout layout;
      layout.SetAlignment(agCenter);
      layout.SetAlignText2Glyph(arrange);
      layout.SetArrow(true);
      layout.SetArrowPosition(position);
      Lay(layout, {dtCalculate});
      const TRect measured = result;
      target.Fill(vcl::RGBToPixel(vcl::clWhite));
      Lay(layout, {dtEnabled});
      int painted = 0, outside = 0;
      for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
          if (vcl::PixelToRGB(target.ScanLine(y)[x]) == vcl::clWhite) continue;
          ++painted;
          if (!measured.Contains({x, y})) ++outside;
        }
      EXPECT_GT(painted, 64) << "arrow position " << position;
      EXPECT_EQ(outside, 0) << "arrow position " << position << ", arrangement " << arrange;
    }
  }
}

TEST(DropDownArrow, RowsAndDisabledDoubleDraw) {
  TBitmap bitmap(8, 6);
  bitmap.Fill(vcl::RGBToPixel(vcl::clBlue));
  const Legend legend = {{'b', vcl::clBlue},
                         {'R', vcl::clRed},
                         {'W', vcl::ColorToRGB(vcl::clHighlightText)},
                         {'g', vcl::ColorToRGB(vcl::clGrayText)}};
  // Size 3 gives rows of 5, 3 and 1 pixels from (1, 1), pointing down.
  DrawDropDownArrow(*bitmap.Canvas(), 1, 1, true, true, vcl::clRed, 3);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"bbbbbbbb", "bRRRRRbb", "bbRRRbbb", "bbbRbbbb", "bbbbbbbb"}, legend));
  bitmap.Fill(vcl::RGBToPixel(vcl::clBlue));
  // Disabled: the arrow in the grey text colour, over a copy in the highlight text colour one
  // pixel down and right.
  DrawDropDownArrow(*bitmap.Canvas(), 1, 1, false, true, vcl::clRed, 3);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"bbbbbbbb", "bgggggbb", "bbgggWWb", "bbbgWWbb", "bbbbWbbb"}, legend));
  bitmap.Fill(vcl::RGBToPixel(vcl::clBlue));
  // With the fourth argument false, the arrow points up and its 5-pixel base is on row 3.
  DrawDropDownArrow(*bitmap.Canvas(), 1, 1, true, false, vcl::clRed, 3);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"bbbbbbbb", "bbRbbbbb", "bRRRbbbb", "RRRRRbbb", "bbbbbbbb"}, legend));
  bitmap.Fill(vcl::RGBToPixel(vcl::clBlue));
  DrawDropDownArrow(*bitmap.Canvas(), 1, 1, true, true, vcl::clRed, 1);
  DrawDropDownArrow(*bitmap.Canvas(), 1, 1, true, true, vcl::clRed, 16);
  // Sizes 1 and 16 draw nothing at all.
  EXPECT_TRUE(vcl::testing::UnchangedOutside(bitmap, {}, vcl::clBlue));
}

TEST(Glyph, PaintsThroughItsTransparentColour) {
  TBitmap target(6, 6);
  target.Fill(vcl::RGBToPixel(vcl::clYellow));
  TZKTGlyph glyph;
  const auto square = Square();
  glyph.SetGlyph(square.get());
  TZKTGlyphTextLayout layout(nullptr);
  // An empty caption leaves only the glyph, placed at (0,0) by GlyphRect. Its square lands at
  // (1,1)-(2,2), and its white is not painted, so the yellow shows around it.
  glyph.DrawButtonGlyphAndText(*target.Canvas(), u"", nullptr, {0, 0, 6, 6}, bsUp, layout,
                               {dtEnabled}, false, 0);
  const Legend legend = {{'Y', vcl::clYellow}, {'#', vcl::clBlack}};
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"YYYYYY", "Y##YYY", "Y##YYY", "YYYYYY"}, legend));
  EXPECT_EQ(glyph.GlyphRect(), (TRect{0, 0, 4, 4}));
  EXPECT_EQ(glyph.DrawnRect(), (TRect{1, 1, 5, 5}));
  // Measuring with no flags gives the glyph rectangle grown by 2 on each side.
  EXPECT_EQ(glyph.CalcGlyphAndTextRect(*target.Canvas(), u"", nullptr, {0, 0, 6, 6}, bsUp, layout,
                                       {}, false, 0),
            (TRect{-2, -2, 6, 6}));
}

}  // namespace
}  // namespace zkt
