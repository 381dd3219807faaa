#include <gtest/gtest.h>

#include "core/tests/core_test_support.h"
#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::clBlack;
using vcl::clBlue;
using vcl::clLime;
using vcl::clNone;
using vcl::clRed;
using vcl::clWhite;
using vcl::Rect;
using vcl::RGB;
using vcl::TRect;
using vcl::testing::MatchesGrid;
using vcl::testing::UnchangedOutside;

constexpr TColor kBack = vcl::clSilver;
const vcl::testing::Legend kLegend{{'.', kBack}, {'A', clRed}, {'B', clBlue}};

struct Surface : testing::Surface {
  Surface(int w, int h) : testing::Surface(w, h, kBack) {}
};

TEST(ColorRamp, StepsRoundHalvesAwayFromZeroAndEndExactly) {
  TZKTColorList ramp;
  BuildColorRamp(clBlack, clWhite, 3, true, &ramp);
  EXPECT_EQ(ramp, (TZKTColorList{clBlack, RGB(128, 128, 128), clWhite}));
  BuildColorRamp(clWhite, clRed, 2, false, &ramp);  // a continuation skips its start
  EXPECT_EQ(ramp, (TZKTColorList{clBlack, RGB(128, 128, 128), clWhite, clRed}));
  BuildColorRamp(clBlue, clRed, 1, true, &ramp);  // one colour: its start, no division by zero
  EXPECT_EQ(ramp, (TZKTColorList{clBlue}));
  BuildColorRamp(clBlue, clRed, 0, true, &ramp);  // nothing at all
  EXPECT_EQ(ramp, (TZKTColorList{clBlue}));
  BuildColorRamp(vcl::clBtnFace, vcl::clBtnFace, 2, true, &ramp);  // system colours resolve
  EXPECT_FALSE(vcl::IsSystemColor(ramp[0]));
}

TEST(Gradient, MultiColourRamps) {
  struct Case {
    TZKTColorList colors;
    TZKTColorList expected_first_last;  // first and last entries
    size_t size;
  };
  const Case cases[] = {
      {{clRed, clNone, clBlue}, {clRed, clBlue}, 2},          // hard step, no clNone painted
      {{clRed, clLime, clBlue}, {clRed, clBlue}, 9},          // 5 + 4 colours
      {{clRed, clBlue, clNone}, {clRed, clBlue}, 5},          // trailing clNone skipped
      {{clNone, clRed, clBlue}, {clRed, clBlue}, 5},          // leading clNone skipped
      {{clRed, clLime, clNone, clBlue}, {clRed, clBlue}, 5},  // 16 div 4 steps, then a jump
  };
  for (const auto& c : cases) {
    TZKTGradient gradient(nullptr);
    gradient.SetTwoColors(false);
    gradient.SetColors(c.colors);
    const auto& ramp = gradient.ColorList();
    ASSERT_EQ(ramp.size(), c.size) << ::testing::PrintToString(c.colors);
    EXPECT_EQ(ramp.front(), c.expected_first_last[0]);
    EXPECT_EQ(ramp.back(), c.expected_first_last[1]);
    for (TColor colour : ramp) EXPECT_NE(colour, clNone);
  }
}

TEST(Gradient, RampIsRebuiltOnChangeOnly) {
  TZKTGradient gradient(nullptr);
  EXPECT_EQ(gradient.ColorList().size(), 16u);
  EXPECT_EQ(gradient.ColorList().front(), clBlue);
  int changes = 0;
  gradient.SetOnChange([&](vcl::TObject*) { ++changes; });
  gradient.SetColorCount(2);
  EXPECT_EQ(gradient.ColorList(), (TZKTColorList{clBlue, clBlack}));
  gradient.SetColorCount(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(gradient.GetSetStr(), u"(Vertical, clBlue - clBlack)");
}

TEST(FillGradient, EachStyleOnASmallRectangle) {
  const TZKTColorList two{clRed, clBlue};
  struct Case {
    TZKTGradientStyle style;
    int size;
    vcl::testing::Grid expected;
  };
  const Case cases[] = {
      {gstHorizontal, 3, {"AAB", "AAB", "AAB"}},
      {gstVertical, 3, {"AAA", "AAA", "BBB"}},
      {gstSquare, 5, {"BBBBB", "BAAAB", "BAAAB", "BAAAB", "BBBBB"}},
      {gstTopLeft, 4, {"AABB", "AABB", "BBBB", "BBBB"}},
      {gstTopRight, 4, {"BBAA", "BBAA", "BBBB", "BBBB"}},
      {gstBottomLeft, 4, {"BBBB", "BBBB", "AABB", "AABB"}},
      {gstBottomRight, 4, {"BBBB", "BBBB", "BBAA", "BBAA"}},
  };
  for (const auto& c : cases) {
    Surface s(c.size + 4, c.size + 4);
    const TRect r = vcl::Bounds(2, 2, c.size, c.size);
    FillGradient(s.canvas(), r, c.style, 0, 0, nullptr, &two);
    EXPECT_TRUE(MatchesGrid(s.bitmap, 2, 2, c.expected, kLegend)) << "style " << c.style;
    EXPECT_TRUE(UnchangedOutside(s.bitmap, r, kBack)) << "style " << c.style;
  }
}

TEST(FillGradient, ShapesThatReachBeyondStayInsideTheirRectangle) {
  const TZKTColorList ramp{clRed, clLime, clBlue};
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    for (unsigned flags : {0u, kGradientOffscreen, kGradientClip}) {
      Surface s(24, 20);
      const TRect r = Rect(5, 4, 16, 13);
      FillGradient(s.canvas(), r, static_cast<TZKTGradientStyle>(style), 0, flags, nullptr, &ramp);
      EXPECT_TRUE(UnchangedOutside(s.bitmap, r, kBack)) << style << " flags " << flags;
    }
  }
}

TEST(FillGradient, LeavesTheCallersClipInPlace) {
  Surface s(10, 10);
  s.canvas().IntersectClipRect(Rect(0, 0, 5, 10));
  const TZKTColorList one{clRed};
  FillGradient(s.canvas(), Rect(0, 0, 10, 10), gstVertical, 0, kGradientClip, nullptr, &one);
  EXPECT_TRUE(UnchangedOutside(s.bitmap, Rect(0, 0, 5, 10), kBack));
  EXPECT_TRUE(s.canvas().HasClipRegion());
  EXPECT_EQ(s.canvas().ClipRect(), Rect(0, 0, 5, 10));
}

// Two colours, A inside B. The ellipses: i = 1 gives r = round(7 / 1.4) = 5, the bounds
// (-2, -2, 8, 8), which cover the square; i = 0 gives MulDiv(1, 7, 2) = 4, r = round(4 / 1.4) = 3,
// the bounds (0, 0, 6, 6), one smaller on the right and bottom without a pen: a circle of radius
// 2.5 around (2.5, 2.5) that takes the pixels whose centres lie inside it.
TEST(FillGradient, EllipticRingsAroundTheCentre) {
  const TZKTColorList two{clRed, clBlue};
  Surface s(10, 10);
  FillGradient(s.canvas(), vcl::Bounds(2, 2, 6, 6), gstElliptic, 0, 0, nullptr, &two);
  EXPECT_TRUE(MatchesGrid(s.bitmap, 1, 1,
                          {"........",  //
                           ".BAAABB.",  //
                           ".AAAAAB.",  //
                           ".AAAAAB.",  //
                           ".AAAAAB.",  //
                           ".BAAABB.",  //
                           ".BBBBBB.",  //
                           "........"},
                          kLegend));
}

// The diagonal styles lay polygons over the corner, largest first. On 4 x 4 with two colours the
// small one has dx = dy = 2, ex = ey = 4; a pixel (x, y) is filled when the point (x, y) lies
// inside, a left or top edge counting as inside.
TEST(FillGradient, DiagonalsFromTheirCorner) {
  const TZKTColorList two{clRed, clBlue};
  struct Case {
    TZKTGradientStyle style;
    vcl::testing::Grid expected;
  };
  const Case cases[] = {
      // (0, 0), (4, 0), (0, 5), (-4, 5): x < 4 - 0.8 y.
      {gstTopLeftDiagonal, {"AAAA", "AAAA", "AAAB", "AABB"}},
      // (5, 0), (1, 0), (5, 4), (9, 4): x >= 1 + y, the left edge inside.
      {gstTopRightDiagonal, {"BAAA", "BBAA", "BBBA", "BBBB"}},
  };
  for (const auto& c : cases) {
    Surface s(8, 8);
    const TRect r = vcl::Bounds(2, 2, 4, 4);
    FillGradient(s.canvas(), r, c.style, 0, 0, nullptr, &two);
    EXPECT_TRUE(MatchesGrid(s.bitmap, 2, 2, c.expected, kLegend)) << "style " << c.style;
    EXPECT_TRUE(UnchangedOutside(s.bitmap, r, kBack)) << "style " << c.style;
  }
}

}  // namespace
}  // namespace zkt
