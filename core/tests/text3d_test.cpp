// 3D captions with the box test font. At height 2 every character is a solid 2 x 2 block, so
// each layer shows as a block where it was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/zkt_graph_text3d.h"
#include "core/zkt_measured_caption.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {
namespace {

using vcl::TRect;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

const TColor kFace = vcl::clNavy, kLight = vcl::clYellow, kShadow = vcl::clRed;
const TColor kGrey = vcl::RGB(127, 127, 127);

const Legend& Colors() {
  static const Legend legend = {{'.', vcl::clWhite},
                                {'F', kFace},
                                {'L', kLight},
                                {'S', kShadow},
                                {'G', kGrey},
                                {'B', vcl::clBlue},
                                {'g', vcl::ColorToRGB(vcl::clGrayText)}};
  return legend;
}

class Text3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmap.SetSize(8, 7);
    canvas = bitmap.Canvas();
    canvas->Font()->SetName(u"ZKT Box Test");
    canvas->Font()->SetHeight(2);
    canvas->Font()->SetColor(kFace);
    caption.SetLightDepth(1);
    caption.SetShadowDepth(2);
    caption.SetLightColor(kLight);
    caption.SetShadowColor(kShadow);
  }
  void Draw(vcl::StringView text, unsigned flags = k3DTextEnabled, unsigned format = 0) {
    Draw3DText(*canvas, text, &caption, nullptr, flags, format, {1, 1, 8, 7});
  }
  vcl::TBitmap bitmap;
  vcl::TCanvas* canvas = nullptr;
  TZKTFxCaption caption;
};

struct StyleCase {
  TZKTThreeDStyle Style;
  TZKTThreeDOrientation Orientation;
  vcl::testing::Grid Expected;
};

TEST_F(Text3DTest, EveryStyleDrawsItsLayersAtTheirOffsets) {
  const StyleCase cases[] = {
      {tdNone, toTopLeft, {"........", ".FF.....", ".FF.....", "........"}},
      {tdSunken, toTopLeft, {"........", ".FF.....", ".FFL....", "..LL....", "........"}},
      {tdRaised, toTopLeft, {"........", ".LL.....", ".LFF....", "..FF....", "........"}},
      {tdSunkenShadow,
       toTopLeft,
       {"........", ".SS.....", ".SS.....", "...FF...", "...FFL..", "....LL..", "........"}},
      {tdRaisedShadow,
       toTopLeft,
       {"........", ".LL.....", ".LFF....", "..FF....", "....SS..", "....SS..", "........"}},
      {tdShadow,
       toTopLeft,
       {"........", ".FF.....", ".FF.....", "...SS...", "...SS...", "........"}},
      {tdOutline, toTopLeft, {"........", ".FFF....", ".FFF....", ".FFF....", "........"}},
      {tdExtrude,
       toTopLeft,
       {"........", "........", "..SS....", "..SFF...", "...FF...", "........"}},
      {tdExtrude,
       toBottomRight,
       {"........", "........", "..FF....", "..FFS...", "...SS...", "........"}},
      {tdExtrude,
       toBottomLeft,
       {"........", "........", "...FF...", "..SFF...", "..SS....", "........"}},
      {tdExtrude,
       toTopRight,
       {"........", "........", "...SS...", "..FFS...", "..FF....", "........"}},
  };
  for (const StyleCase& c : cases) {
    bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
    caption.SetStyle(c.Style);
    caption.SetOrientation(c.Orientation);
    Draw(u"A");
    EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, c.Expected, Colors()))
        << caption.GetSetStr().size() << " style " << c.Style << " orientation " << c.Orientation;
  }
}

TEST_F(Text3DTest, ParentColouredStylesShowOnlyTheirCopies) {
  canvas->Brush()->SetColor(vcl::clBlue);
  bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
  caption.SetStyle(tdPColorSunken);
  Draw(u"A");
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", ".SS.....", ".SS.....", "...BB...", "...BBL..", "....LL.."},
                          Colors()));
}

TEST_F(Text3DTest, EnhancedExtrusionFadesFromLightToShadow) {
  caption.SetStyle(tdExtrudeEnh);
  caption.SetShadowColor(vcl::clBlack);
  caption.SetLightColor(vcl::clWhite);
  Draw(u"A");
  // Layer 2 at one step is halfway; layer 1, in the shadow colour, lies under the face.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", "........", "..GG....", "..GFF...", "...FF..."}, Colors()));
  EXPECT_EQ(InterpolateColor(vcl::clBlack, vcl::clWhite, 3, 4), vcl::RGB(191, 191, 191));
  EXPECT_EQ(InterpolateColor(vcl::clBlack, vcl::clWhite, 2, 4), vcl::RGB(127, 127, 127));
  EXPECT_EQ(InterpolateColor(vcl::clBlack, vcl::clWhite, 1, 4), vcl::RGB(63, 63, 63));
  EXPECT_EQ(InterpolateColor(vcl::RGB(200, 10, 0), vcl::RGB(0, 20, 255), 1, 3),
            vcl::RGB(133, 13, 85));
  EXPECT_EQ(InterpolateColor(vcl::clRed, vcl::clBlue, 1, 0), vcl::clRed);
}

TEST_F(Text3DTest, DisabledCaptionsTurnGreyAndMaybeSunken) {
  struct Case {
    TZKTDisabledStyle Disabled;
    unsigned Flags;
    vcl::testing::Grid Expected;
  };
  const Case cases[] = {
      // 3D: sunken whatever the style.
      {ds3d, 0, {"........", ".gg.....", ".ggL....", "..LL....", "........"}},
      // Automatic: sunken only when the caller asks for embossing.
      {dsAuto, k3DTextEmbossDisabled, {"........", ".gg.....", ".ggL....", "..LL...."}},
      {dsAuto, 0, {"........", ".gg.....", ".gg.....", "...SS...", "...SS..."}},
      {dsStandard, k3DTextEmbossDisabled, {"........", ".gg.....", ".gg.....", "...SS..."}},
      // None: drawn as if enabled.
      {dsNone, 0, {"........", ".FF.....", ".FF.....", "...SS..."}},
  };
  caption.SetStyle(tdShadow);
  for (const Case& c : cases) {
    bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
    caption.SetDisabledStyle(c.Disabled);
    Draw(u"A", c.Flags);
    EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, c.Expected, Colors())) << "disabled style " << c.Disabled;
  }
}

TEST_F(Text3DTest, CaptionClipNarrowsTheCallersClip) {
  canvas->IntersectClipRect({0, 0, 3, 7});
  const TRect clip{2, 0, 8, 7};
  Draw3DText(*canvas, u"AB", &caption, &clip, k3DTextEnabled | k3DTextClip, 0, {1, 1, 8, 7});
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"........", "..F.....", "..F.....", "........"}, Colors()));
  // The caller's clip is back afterwards.
  EXPECT_EQ(canvas->ClipRect(), (TRect{0, 0, 3, 7}));
}

// Each layer lays its lines out in its own rectangle and is clipped to it: the raised face
// is the light copy moved by one pixel, wrapped lines and centring included.
TEST_F(Text3DTest, WrappedCentredLayersKeepTheirLinesAndOwnClip) {
  bitmap.SetSize(10, 7);
  caption.SetStyle(tdRaised);
  struct Case {
    TRect Rect;
    vcl::testing::Grid Expected;
  };
  // Width 6 less the light depth: "A" is centred at 1 + (5 - 2) / 2, "AB" at 1 + 1 / 2.
  const Case cases[] = {
      {{1, 1, 7, 8},
       {"..........", "..LL......", "..LFF.....", ".LLFF.....", ".LFFFF....", "..FFFF....",
        ".........."}},
      // Three rows: the light copy loses the second line's lower half, the face its upper.
      {{1, 1, 7, 4},
       {"..........", "..LL......", "..LFF.....", ".LLFF.....", "..FFFF....", "..........",
        ".........."}},
  };
  for (const Case& c : cases) {
    bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
    Draw3DText(*canvas, u"A AB", &caption, nullptr, k3DTextEnabled,
               vcl::DT_WORDBREAK | vcl::DT_CENTER, c.Rect);
    EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, c.Expected, Colors())) << c.Rect.Bottom;
  }
}

TEST_F(Text3DTest, PrefixUnderlineFollowsEachLayer) {
  caption.SetStyle(tdRaised);
  // The cells are 2 x 2 with the ascent 2: the underline runs along the row under "A".
  Draw(u"&A");
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", ".LL.....", ".LFF....", ".LFF....", "..FF....", "........"},
                          Colors()));
}

// The layout made while measuring "A" is drawn only for the same text in a format whose lines
// cannot depend on the rectangle; the others are laid out anew.
TEST_F(Text3DTest, MeasuredLayoutIsDrawnOnlyWhereItCannotDiffer) {
  caption.SetStyle(tdNone);
  TZKTMeasuredCaption measured;
  TRect measuredRect{0, 0, 100, 0};
  Calc3DTextRect(u"A", &caption, measuredRect, 0, 0, true, false, *canvas->Font(), measured);
  ASSERT_TRUE(measured.Valid);
  struct Case {
    vcl::StringView Text;
    unsigned Format;
    TRect Rect;
    vcl::testing::Grid Expected;
  };
  const Case cases[] = {
      {u"A", vcl::DT_EXPANDTABS, {3, 1, 8, 7}, {"........", "...FF...", "...FF...", "........"}},
      // Centred in 1..8 at 1 + (7 - 2) / 2.
      {u"A",
       vcl::DT_EXPANDTABS | vcl::DT_CENTER,
       {1, 1, 8, 7},
       {"........", "...FF...", "...FF...", "........"}},
      {u"AB", vcl::DT_EXPANDTABS, {1, 1, 8, 7}, {"........", ".FFFF...", ".FFFF...", "........"}},
  };
  for (const Case& c : cases) {
    bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
    Draw3DText(*canvas, c.Text, &caption, nullptr, k3DTextEnabled, c.Format, c.Rect, measured);
    EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, c.Expected, Colors()))
        << vcl::StringToUtf8(c.Text) << " format " << c.Format;
  }
}

TEST_F(Text3DTest, TracedLinesBreakAtLineFeedsKeepingTheirCharacters) {
  caption.SetTracing(1);
  for (vcl::StringView text : {u"AB\r\nC", u"AB\nC"}) {
    bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
    Draw(text);
    EXPECT_TRUE(MatchesGrid(
        bitmap, 0, 0, {"........", ".FF.FF..", ".FF.FF..", ".FF.....", ".FF.....", "........"},
        Colors()));
  }
}

TEST_F(Text3DTest, TracedCentredTextIsCentredOnTheRectangle) {
  caption.SetTracing(1);
  // Rectangle 1..8: the start moves by half its width, 3.5 rounded to 4, to 5; "A" (3 wide
  // with its spacing) is centred there and starts at 5 - 3 / 2 = 4.
  Draw(u"A", k3DTextEnabled, vcl::DT_CENTER | vcl::DT_SINGLELINE);
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"........", "....FF..", "....FF..", "........"}, Colors()));
}

// The smallest rectangle holding every pixel that is not white.
TRect PaintedBounds(const vcl::TBitmap& bitmap) {
  TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (vcl::PixelToRGB(bitmap.ScanLine(y)[x]) != vcl::clWhite) {
        box.Left = std::min(box.Left, x), box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1), box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

TEST_F(Text3DTest, RotatedLinesStepAlongTheTurnedLineDirection) {
  bitmap.SetSize(20, 20);
  bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
  caption.SetAngle(90);
  caption.SetPosXY(0, 8);
  // Reference point (2, 10): "AB" runs up from it, two pixels deep to the right; the next
  // line starts one line height (2) further right.
  Draw3DText(*canvas, u"AB", &caption, nullptr, k3DTextEnabled, 0, {2, 2, 20, 20});
  EXPECT_EQ(PaintedBounds(bitmap), (TRect{2, 6, 4, 10}));
  bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
  Draw3DText(*canvas, u"AB\nCDE", &caption, nullptr, k3DTextEnabled, 0, {2, 2, 20, 20});
  EXPECT_EQ(PaintedBounds(bitmap), (TRect{2, 4, 6, 10}));
}

TEST(Calc3DTextRect, AddsEffectRoomAndTwoPixels) {
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  font.SetHeight(8);  // cells 4 x 8
  TZKTFxCaption caption;
  caption.SetLightDepth(1);
  caption.SetShadowDepth(2);
  struct Case {
    TZKTThreeDStyle Style;
    const char16_t* Text;
    bool ProcessAccel;
    int Margin;
    TRect Expected;
  };
  const Case cases[] = {
      {tdNone, u"AB", true, 0, {0, 0, 10, 10}},
      {tdRaised, u"AB", true, 0, {0, 0, 11, 11}},
      {tdSunkenShadow, u"AB", true, 0, {0, 0, 13, 13}},
      {tdPColorRaised, u"AB", true, 0, {0, 0, 13, 13}},
      {tdShadow, u"AB", true, 0, {0, 0, 12, 12}},
      {tdOutline, u"AB", true, 0, {0, 0, 12, 12}},
      {tdExtrudeEnh, u"AB", true, 0, {0, 0, 12, 12}},
      {tdNone, u"AB", true, 3, {0, 0, 16, 16}},
      {tdNone, u"", true, 0, {0, 0, 6, 10}},      // one space
      {tdNone, u"&", true, 0, {0, 0, 6, 10}},     // one space, not an empty prefix
      {tdNone, u"&A", true, 0, {0, 0, 6, 10}},    // the prefix is not shown
      {tdNone, u"&A", false, 0, {0, 0, 10, 10}},  // shown as it is
  };
  for (const Case& c : cases) {
    caption.SetStyle(c.Style);
    TRect rect{0, 0, 100, 0};
    Calc3DTextRect(c.Text, &caption, rect, 0, c.Margin, c.ProcessAccel, false, font);
    EXPECT_EQ(rect, c.Expected) << vcl::StringToUtf8(c.Text) << " style " << c.Style;
    EXPECT_EQ(caption.PosX(), 0);
  }
}

TEST(Calc3DTextRect, TracedTextIsMeasuredLineByLine) {
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  font.SetHeight(8);
  TZKT3DCaption caption(nullptr);
  caption.SetTracing(1);
  TRect rect{5, 5, 100, 5};
  Calc3DTextRect(u"AB", &caption, rect, 0, 0, true, false, font);
  EXPECT_EQ(rect, (TRect{5, 5, 17, 15}));  // (4 + 1) x 2 wide, 8 high, plus 2
  rect = {0, 0, 100, 0};
  // Widest line with a space: "AB " 15; two lines of 8 and one more "W" of 8.
  Calc3DTextRect(u"AB\r\nC", &caption, rect, 0, 0, true, false, font);
  EXPECT_EQ(rect, (TRect{0, 0, 17, 26}));
}

TEST(Calc3DTextRect, RotatedCaptionsGetTheirTurnedBoxAndStart) {
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  font.SetHeight(8);
  struct Case {
    int Angle;
    TZKTThreeDStyle Style;
    const char16_t* Text;
    TRect Expected;
    int PosX, PosY;
  };
  const Case cases[] = {
      // 8 x 8 turned a quarter: the text runs up from (0, 8).
      {90, tdNone, u"AB", {0, 0, 10, 10}, 0, 8},
      // Upside down: from (8, 8) to the left.
      {180, tdNone, u"AB", {0, 0, 10, 10}, 8, 8},
      // 16 x 8 with a 2-pixel shadow: 18 x 10 turned is 10 x 18.
      {90, tdShadow, u"ABCD", {0, 0, 12, 20}, 1, 17},
      // A quarter the other way: the text runs down from (8, 0).
      {270, tdNone, u"AB", {0, 0, 10, 10}, 8, 0},
  };
  for (const Case& c : cases) {
    TZKTFxCaption caption;
    caption.SetShadowDepth(2);
    caption.SetStyle(c.Style);
    caption.SetAngle(static_cast<TZKTAngle>(c.Angle));
    TRect rect{0, 0, 100, 0};
    Calc3DTextRect(c.Text, &caption, rect, 0, 0, true, false, font);
    EXPECT_EQ(rect, c.Expected) << c.Angle;
    EXPECT_EQ(caption.PosX(), c.PosX) << c.Angle;
    EXPECT_EQ(caption.PosY(), c.PosY) << c.Angle;
  }
}

TEST(Align3DTextRect, MeasuresOnePixelNarrowerAndPlaces) {
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  font.SetHeight(8);
  EXPECT_EQ(Align3DTextRect(agCenter, u"AB", nullptr, 0, true, false, font, {0, 0, 40, 20}),
            (TRect{15, 5, 25, 15}));
  EXPECT_EQ(Align3DTextRect(agBottomRight, u"AB", nullptr, 0, true, false, font, {0, 0, 40, 20}),
            (TRect{30, 10, 40, 20}));
  // "AB CD" is 20 wide: it fits 20 pixels but not the 19 it is measured in, so it wraps.
  EXPECT_EQ(Align3DTextRect(agTopLeft, u"AB CD", nullptr, 0, true, true, font, {0, 0, 20, 30}),
            (TRect{0, 0, 10, 18}));
  EXPECT_EQ(Align3DTextRect(agTopLeft, u"AB CD", nullptr, 0, true, true, font, {0, 0, 21, 30}),
            (TRect{0, 0, 22, 10}));
}

}  // namespace
}  // namespace zkt
