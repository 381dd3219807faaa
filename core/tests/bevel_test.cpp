/*
 * Checks the bevel painters against exact pixel grids. Each case paints onto a small silver
 * surface, compares the result row by row through a legend of colour letters, and checks the
 * rectangle returned as the area left for the content. TZKTBevel is set up through its setters and
 * then queried with BevelExtend, ClientRect or PaintBevel. The free functions DrawBevelStyle and
 * DrawStandardBorder are called directly with a rectangle they shrink in place. Change
 * notifications, copying with Assign, the indexed colours of TZKTSimpleBevel and widths larger
 * than the rectangle are covered as well.
 */
#include <gtest/gtest.h>

#include "core/tests/core_test_support.h"
#include "core/zkt_bevel.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_simple_bevel.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::TBitmap;
using vcl::TCanvas;
using vcl::testing::MatchesGrid;
using vcl::testing::UnchangedOutside;

// Every surface starts in this colour, so a '.' in a grid means a pixel the painter left alone.
constexpr TColor kBack = vcl::clSilver;
// Each colour appears once, so a grid can tell light, shadow, border and background pixels apart.
const vcl::testing::Legend kLegend{
    {'.', kBack}, {'W', vcl::clWhite}, {'S', vcl::clGray}, {'B', vcl::clBlue}, {'k', vcl::clBlack}};

// Fixes the shared test surface to the silver background, so each case gives only the size.
struct Surface : testing::Surface {
  Surface(int w, int h) : testing::Surface(w, h, kBack) {}
};

// White light, grey shadow and blue border match the 'W', 'S' and 'B' letters of the legend.
void UseTestColors(TZKTBevel& bevel) {
  bevel.SetLightColor(vcl::clWhite);
  bevel.SetShadowColor(vcl::clGray);
  bevel.SetBorderColor(vcl::clBlue);
}

TEST(Bevel, DefaultPaintsNothingAndKeepsTheRectangle) {
  // With no style and no border set, the extent is zero and PaintBevel returns its input rectangle
  // unchanged.
  TZKTBevel bevel(nullptr);
  Surface s(6, 6);
  EXPECT_EQ(bevel.BevelExtend(), 0);
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(0, 0, 6, 6), false), Rect(0, 0, 6, 6));
  EXPECT_TRUE(UnchangedOutside(s.bitmap, {}, kBack));
}

TEST(Bevel, RaisedLineOfWidthOne) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetStyleOuter(bvRaised);
  Surface s(6, 6);
  EXPECT_EQ(bevel.BevelExtend(), 1);
  // A raised line of width one insets by one on each side, so (1,1,5,5) becomes (2,2,4,4). In the
  // grid, top and left are light and bottom and right are shadow. The top-right corner pixel goes
  // to the shadow and the bottom-left one to the light.
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(1, 1, 5, 5), false), Rect(2, 2, 4, 4));
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0,
                          {"......",  //
                           ".WWWS.",  //
                           ".W..S.",  //
                           ".W..S.",  //
                           ".WSSS.",  //
                           "......"},
                          kLegend));
}

TEST(Bevel, LoweredLineOfWidthTwoIsTwoMitredPolygons) {
  Surface s(6, 6);
  TRect r = Rect(0, 0, 6, 6);
  // DrawBevelStyle shrinks r in place by the width on every side, here from (0,0,6,6) to
  // (2,2,4,4).
  EXPECT_TRUE(DrawBevelStyle(s.canvas(), r, bvLowered, 2, vcl::clWhite, vcl::clGray));
  EXPECT_EQ(r, Rect(2, 2, 4, 4));
  // Lowered: shadow at the top and left, light at the bottom and right. The two polygons meet
  // on the diagonals, leave the pixels on them to neither, and the light one reaches one row
  // into the face because its inner edge lies on the last row above the bottom line.
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0,
                          {"SSSSS.",  //
                           "SSSS.W",  //
                           "SS..WW",  //
                           "SSWWWW",  //
                           "S.WWWW",  //
                           ".WWWWW"},
                          kLegend));
}

TEST(Bevel, FrameRaisedOfWidthTwo) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetStyleOuter(bvFrameRaised);
  bevel.SetWidthOuter(2);
  Surface s(8, 8);
  // A frame style of width two reports an extent of three, so the eight-pixel rectangle shrinks to
  // (3,3,5,5).
  EXPECT_EQ(bevel.BevelExtend(), 3);
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(0, 0, 8, 8), false), Rect(3, 3, 5, 5));
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0,
                          {"WWWWWWW.",  //
                           "WSSSSWWS",  //
                           "WSSSSWSS",  //
                           "WSS..WWS",  //
                           "WSS..WWS",  //
                           "WWWWWWWS",  //
                           "WWSWWWWS",  //
                           ".SSSSSSS"},
                          kLegend));
}

TEST(Bevel, FlatIsOneShadowOutlineAndKeepsTheRectangle) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetStyleOuter(bvFlat);
  bevel.SetWidthOuter(3);
  Surface s(5, 5);
  // A flat style reports its full width as extent, yet it returns the rectangle unchanged and
  // draws a single one-pixel shadow outline, even with the last argument true.
  EXPECT_EQ(bevel.BevelExtend(), 3);
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(0, 0, 5, 5), true), Rect(0, 0, 5, 5));
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0, {"SSSSS", "S...S", "S...S", "S...S", "SSSSS"}, kLegend));
}

TEST(Bevel, BorderBandsAreOutlinesUnlessTransparent) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetBorderWidth(1);
  bevel.SetBorderInnerWidth(1);
  // The border width and the inner border width add up: one plus one gives an extent of two.
  EXPECT_EQ(bevel.BevelExtend(), 2);
  Surface opaque(6, 6);
  EXPECT_EQ(bevel.PaintBevel(opaque.canvas(), Rect(0, 0, 6, 6), false), Rect(2, 2, 4, 4));
  EXPECT_TRUE(MatchesGrid(opaque.bitmap, 0, 0,
                          {"BBBBBB", "BBBBBB", "BB..BB", "BB..BB", "BBBBBB", "BBBBBB"}, kLegend));
  Surface clear(6, 6);
  // With the last argument true the bands are not painted, but the rectangle is still inset by the
  // same two pixels.
  EXPECT_EQ(bevel.PaintBevel(clear.canvas(), Rect(0, 0, 6, 6), true), Rect(2, 2, 4, 4));
  EXPECT_TRUE(UnchangedOutside(clear.bitmap, {}, kBack));
}

TEST(Bevel, ShadowBevelFramesAndCastsItsShadow) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetStyleInner(bvShadow);
  EXPECT_EQ(bevel.StyleOuter(), bvShadow);
  bevel.SetWidthInner(1);
  bevel.SetWidthOuter(2);
  // The inner width frames all four sides, while the outer width offsets the shadow and adds only
  // on the right and bottom. Left and top extend by 1, right and bottom by 1 + 2 = 3, so (0,0,7,7)
  // leaves (1,1,4,4). The two-pixel corners that the offset shadow leaves uncovered are painted in
  // the border colour.
  EXPECT_EQ(bevel.BevelExtend(), 1);
  EXPECT_EQ(bevel.BevelExtendRight(), 3);
  EXPECT_EQ(bevel.ClientRect(Rect(0, 0, 7, 7)), Rect(1, 1, 4, 4));
  Surface s(7, 7);
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(0, 0, 7, 7), false), Rect(1, 1, 4, 4));
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 0,
                          {"WWWWWBB",  //
                           "W...WBB",  //
                           "W...WSS",  //
                           "W...WSS",  //
                           "WWWWWSS",  //
                           "BBSSSSS",  //
                           "BBSSSSS"},
                          kLegend));
}

TEST(Bevel, ShadowStyleIsSetOnBothSidesOrNeither) {
  TZKTBevel bevel(nullptr);
  bevel.SetStyleInner(bvShadow);
  EXPECT_EQ(bevel.StyleOuter(), bvShadow);
  // A non-shadow outer style drops the inner shadow back to none, so the two sides never disagree
  // about the shadow.
  bevel.SetStyleOuter(bvRaised);
  EXPECT_EQ(bevel.StyleInner(), bvNone);
  EXPECT_EQ(bevel.StyleOuter(), bvRaised);
}

TEST(Bevel, ExtentsByMode) {
  struct Case {
    TZKTBevelMode mode;
    TZKTBorderStyle standard;
    TZKTFrameSides sides;
    bool support_windows;
    int expected;
  };
  // Each case sets an inner border width of one, and BevelExtend must equal BevelExtendRight, so
  // every mode here insets the same on all sides. bmWindows gives 3, or 0 once Windows mode
  // support is on; bmEdge with no chosen sides gives 1.
  const Case cases[] = {
      {bmStandard, lsNone, kAllFrameSides, false, 1},
      {bmStandard, lsSingle, kAllFrameSides, false, 2},
      {bmStandard, lsSingleLowered, kAllFrameSides, false, 2},
      {bmStandard, lsDoubleRaised, kAllFrameSides, false, 3},
      {bmEdge, lsNone, {fsTop}, false, 3},
      {bmEdge, lsNone, {}, false, 1},
      {bmWindows, lsNone, kAllFrameSides, false, 3},
      {bmWindows, lsNone, kAllFrameSides, true, 0},
  };
  for (const auto& c : cases) {
    TZKTBevel bevel(nullptr);
    bevel.SetBorderInnerWidth(1);
    bevel.SetStandardStyle(c.standard);
    bevel.SetBorderSides(c.sides);
    bevel.SetSupportWindowsMode(c.support_windows);
    // The mode is set last because settings made before a mode is chosen are only stored, as the
    // notification case shows, and take effect when SetMode runs.
    bevel.SetMode(c.mode);
    EXPECT_EQ(bevel.BevelExtend(), c.expected) << c.mode << " " << c.standard;
    EXPECT_EQ(bevel.BevelExtendRight(), c.expected);
  }
}

TEST(Bevel, EdgeModeInsetsOnlyTheChosenSides) {
  TZKTBevel bevel(nullptr);
  UseTestColors(bevel);
  bevel.SetBorderSides({fsTop});
  bevel.SetMode(bmEdge);
  Surface s(6, 6);
  // The bands on the unchosen sides take the canvas brush colour, so the brush is set to the
  // legend's 'B'.
  s.canvas().Brush()->SetColor(vcl::clBlue);
  // Only the chosen top side is inset, by two pixels.
  EXPECT_EQ(bevel.PaintBevel(s.canvas(), Rect(0, 0, 6, 6), false), Rect(0, 2, 6, 6));
  // The unchosen sides get a two-pixel band in the canvas brush; the middle stays.
  EXPECT_TRUE(MatchesGrid(s.bitmap, 0, 2, {"BB..BB", "BB..BB", "BBBBBB", "BBBBBB"}, kLegend));
}

TEST(Bevel, NotificationsFollowTheSetterRules) {
  TZKTBevel bevel(nullptr);
  int changes = 0;
  bool saw_mode_changing = false;
  bevel.SetOnChange([&](vcl::TObject*) {
    ++changes;
    saw_mode_changing = saw_mode_changing || bevel.ModeChanging();
  });
  bevel.SetStandardStyle(lsRaised);  // custom mode: stored silently
  EXPECT_EQ(changes, 0);
  bevel.SetWidthOuter(1);  // equal: nothing
  EXPECT_EQ(changes, 0);
  // SetMode applies the stored standard style and notifies once. ModeChanging is true inside that
  // notification and false once SetMode returns.
  bevel.SetMode(bmStandard);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(saw_mode_changing);
  EXPECT_FALSE(bevel.ModeChanging());
  EXPECT_EQ(bevel.BevelExtend(), 2);
  EXPECT_EQ(bevel.GetSetStr(), u"(Standard)");

  TZKTBevel copy(nullptr);
  // Assign carries over the mode and the standard style, so the copy reports the same extent of
  // two without further calls.
  copy.Assign(&bevel);
  EXPECT_EQ(copy.Mode(), bmStandard);
  EXPECT_EQ(copy.StandardStyle(), lsRaised);
  EXPECT_EQ(copy.BevelExtend(), 2);
}

TEST(SimpleBevel, DefaultsIndexedColoursAndCopies) {
  TZKTSimpleBevel bevel;
  EXPECT_EQ(bevel.Width(), 2);
  EXPECT_EQ(bevel.Style(), sbNormal);
  EXPECT_EQ(bevel.Color(), vcl::clBlack);
  EXPECT_EQ(bevel.LightColor(), vcl::clBtnHighlight);
  EXPECT_EQ(bevel.ShadowColor(), vcl::clBtnShadow);
  EXPECT_EQ(bevel.GetSetStr(), u"(Normal)");

  int changes = 0;
  bevel.SetOnChange([&](vcl::TObject*) { ++changes; });
  // Index 0 is the light colour, 1 the shadow colour, 2 the outline colour.
  bevel.SetColor(0, vcl::clYellow);
  bevel.SetColor(1, vcl::clNavy);
  bevel.SetColor(2, vcl::clRed);
  bevel.SetColor(2, vcl::clRed);   // equal: nothing
  bevel.SetColor(3, vcl::clLime);  // no such colour
  // Three calls changed a colour and notified; the repeated red and the out-of-range index did
  // not.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(bevel.LightColor(), vcl::clYellow);
  EXPECT_EQ(bevel.ShadowColor(), vcl::clNavy);
  EXPECT_EQ(bevel.Color(), vcl::clRed);
  // An index outside 0..2 reads back as clNone.
  EXPECT_EQ(bevel.GetColor(3), vcl::clNone);
  // The width is capped: 200 reads back as 50.
  bevel.SetWidth(200);
  EXPECT_EQ(bevel.Width(), 50);
  bevel.SetStyle(sbOffset);
  EXPECT_EQ(bevel.GetSetStr(), u"(Offset)");

  TZKTSimpleBevel copy;
  int copy_changes = 0;
  copy.SetOnChange([&](vcl::TObject*) { ++copy_changes; });
  // Assign notifies the target once for all the copied values.
  copy.Assign(&bevel);
  EXPECT_EQ(copy_changes, 1);
  EXPECT_EQ(copy.Width(), 50);
  EXPECT_EQ(copy.Style(), sbOffset);
  EXPECT_EQ(copy.Color(), vcl::clRed);
  EXPECT_EQ(copy.LightColor(), vcl::clYellow);
  EXPECT_EQ(copy.ShadowColor(), vcl::clNavy);
}

TEST(StandardBorder, EveryStyleMovesTheRectangleByItsWidth) {
  // Casts every integer from lsNone to lsDoubleLowered to a style, so each style in that range is
  // tried.
  for (int style = lsNone; style <= lsDoubleLowered; ++style) {
    Surface s(10, 10);
    TRect r = Rect(0, 0, 10, 10);
    const auto border = static_cast<TZKTBorderStyle>(style);
    // Each style must shrink the rectangle by exactly its StandardBorderWidth on every side and
    // draw nothing outside the original rectangle. The first row inside the new rectangle must
    // keep the background colour.
    EXPECT_TRUE(DrawStandardBorder(s.canvas(), r, border, 0));
    const int w = StandardBorderWidth(border);
    EXPECT_EQ(r, Rect(w, w, 10 - w, 10 - w)) << "style " << style;
    EXPECT_TRUE(UnchangedOutside(s.bitmap, Rect(0, 0, 10, 10), kBack));
    EXPECT_TRUE(MatchesGrid(s.bitmap, w, w, {std::string(10 - 2 * w, '.')}, kLegend));
  }
}

TEST(Bevel, WidthsThatWouldInvertTheRectangleStopTheDrawing) {
  Surface s(4, 4);
  TRect r = Rect(0, 0, 4, 4);
  // A width of three on a four-pixel rectangle would put Left at 3 past Right at 1. The call still
  // returns true, but it leaves an empty rectangle with Right not below Left and paints nothing.
  EXPECT_TRUE(DrawBevelStyle(s.canvas(), r, bvRaised, 3, vcl::clWhite, vcl::clGray));
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_GE(r.Right, r.Left);
  EXPECT_TRUE(UnchangedOutside(s.bitmap, {}, kBack));
}

}  // namespace
}  // namespace zkt
