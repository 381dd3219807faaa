// Window outlines: the shapes for a rectangle (noses and bubble chains at every corner, the
// star, the half round, the shields), the region a bitmap gives, and borders along outlines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/core_test_support.h"
#include "core/zkt_region.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::testing::Grid;
using vcl::testing::MatchesGrid;

// A region drawn as a grid: '#' is in.
TRegion FromGrid(const Grid& grid) {
  // Each '#' becomes a one-pixel span [x, x + 1) in its row, and BeginRow runs for every row,
  // empty ones included, so row numbers always match grid indices.
  vcl::TRegionBuilder builder;
  for (size_t y = 0; y < grid.size(); ++y) {
    builder.BeginRow(static_cast<int>(y));
    for (size_t x = 0; x < grid[y].size(); ++x)
      if (grid[y][x] == '#') builder.AddSpan(static_cast<int>(x), static_cast<int>(x) + 1);
  }
  return builder.Finish();
}

// The region is sampled only inside the w x h box from the origin, so any part of it outside that
// box never shows in the grid a test compares.
Grid ToGrid(const TRegion& region, int w, int h) {
  Grid grid;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) row += region.PtInRegion(x, y) ? '#' : '.';
    grid.push_back(row);
  }
  return grid;
}

TRegion Shape(TZKTRegionShape shape, TRect rect, TZKTExtPos pos = epLeftTop) {
  // Both extents are 20, which gives the 20-deep nose and the 20-pixel body inset the tests below
  // depend on, and nullptr means there is no stored region.
  auto region = ShapeRegion(shape, rect, {pos, 20, 20, nullptr});
  // If the shape gives no region, the failure is recorded, but an empty TRegion is returned so the
  // calling test keeps running.
  EXPECT_TRUE(region.has_value());
  return region.value_or(TRegion());
}

// For each position, the point inside the nose must be in the region. The mid-edge point at y 5 or
// 95 lies in the 20-deep strip that only the nose fills, so it must be out. The centre (100, 50)
// must always be in the body.
TEST(ShapeRegions, NoseSitsAtTheNamedCornerForAllEightPositions) {
  // 200 x 100: the nose is 20 deep, its base 5 and 33 away from the body's corner.
  struct Case {
    TZKTExtPos pos;
    TPoint inNose;
    TPoint cutAway;
  } cases[] = {
      {epTopRight, {174, 13}, {100, 5}},     {epTopLeft, {25, 13}, {100, 5}},
      {epLeftTop, {13, 26}, {100, 5}},       {epRightTop, {186, 26}, {100, 5}},
      {epRightBottom, {186, 74}, {100, 95}}, {epBottomRight, {174, 86}, {100, 95}},
      {epBottomLeft, {25, 86}, {100, 95}},   {epLeftBottom, {13, 74}, {100, 95}},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the position's enum value, since one loop covers all eight cases.
    SCOPED_TRACE(static_cast<int>(c.pos));
    const TRegion region = Shape(rsNoseRect, TRect{0, 0, 200, 100}, c.pos);
    EXPECT_TRUE(region.PtInRegion(c.inNose));
    EXPECT_FALSE(region.PtInRegion(c.cutAway));
    EXPECT_TRUE(region.PtInRegion(100, 50));
  }
}

// With the right edge at 200, the base runs from 200 - 53 = 147 to 200 - 25 = 175, so row 19 holds
// x 150 and 173 but not x 145 or 178.
TEST(ShapeRegions, NoseOfTheTopRightCornerHasItsBaseFrom25To53LeftOfTheRightEdge) {
  const TRegion region = Shape(rsNoseRect, TRect{0, 0, 200, 100}, epTopRight);
  // Body (0, 20, 180, 100).
  EXPECT_TRUE(region.PtInRegion(0, 20));
  EXPECT_TRUE(region.PtInRegion(179, 99));
  // The body ends at x 180 (200 less the 20-deep nose), so x 181 in the middle rows is outside.
  EXPECT_FALSE(region.PtInRegion(181, 50));
  // Row 19 at x 0 lies above the body and left of the triangle's base.
  EXPECT_FALSE(region.PtInRegion(0, 19));
  // Just above the body the triangle spans about x 148..175.
  EXPECT_TRUE(region.PtInRegion(150, 19));
  EXPECT_TRUE(region.PtInRegion(173, 19));
  EXPECT_FALSE(region.PtInRegion(145, 19));
  EXPECT_FALSE(region.PtInRegion(178, 19));
  // The tip reaches the top-right corner.
  EXPECT_TRUE(region.RectInRegion(TRect{195, 0, 200, 3}));
}

TEST(ShapeRegions, StarHalfRoundAndShields) {
  // The star is checked at a few probe points: just below and just above the edge that starts at
  // vertex (65, 38), near the top tip, and in the gap between the feet.
  const TRegion star = Shape(rsStar, TRect{0, 0, 100, 100});
  // The second vertex (65, 38) starts the right arm's top edge.
  EXPECT_TRUE(star.PtInRegion(80, 38));
  EXPECT_FALSE(star.PtInRegion(80, 37));
  EXPECT_TRUE(star.PtInRegion(50, 2));
  EXPECT_FALSE(star.PtInRegion(50, 90));  // between the two feet

  // The half round in (0, 50, 100, 100) must equal the full ellipse of (0, 0, 100, 100). Its upper
  // half therefore reaches 50 rows above the given rectangle.
  EXPECT_EQ(Shape(rsHalfRound, TRect{0, 50, 100, 100}),
            TRegion::CreateEllipse(TRect{0, 0, 100, 100}));

  // The rectangle starts at (30, 30), yet the bounds checked below start at 0, so the shield is
  // built at the origin rather than at the rectangle's top-left corner.
  const TRegion round = Shape(rsRoundShield, TRect{30, 30, 130, 130});  // placed at the origin
  EXPECT_TRUE(round.PtInRegion(50, 50));
  EXPECT_FALSE(round.PtInRegion(25, 5));  // under the left cut
  EXPECT_FALSE(round.PtInRegion(2, 97));  // the rounded bottom
  EXPECT_EQ(round.Bounds().Top, 0);       // nothing of the tall ellipse is left above the top
  EXPECT_LE(round.Bounds().Bottom, 100);
  // (50, 90) is on the centre line and inside. (20, 95) is off to the side near the bottom, where
  // the point has already narrowed, so it is outside.
  const TRegion sharp = Shape(rsSharpShield, TRect{0, 0, 100, 100});
  EXPECT_TRUE(sharp.PtInRegion(50, 90));
  EXPECT_FALSE(sharp.PtInRegion(20, 95));  // the point narrows toward the bottom
}

TEST(ShapeRegions, BubbleChainRunsFromTheOuterCornerToTheBody) {
  // 120 x 120: a = 20, the body moves in by 20; the last circle (diameter 10) sits on the
  // body's corner, the fourth (diameter 6) around (8, 16).
  const TRegion lt = Shape(rsThinkBubble, TRect{0, 0, 120, 120}, epLeftTop);
  // (17, 17) is in the last circle on the body's corner at (20, 20), while (2, 2) at the outer
  // corner lies before the chain's first circle.
  EXPECT_TRUE(lt.PtInRegion(17, 17));
  EXPECT_TRUE(lt.PtInRegion(8, 16));
  EXPECT_FALSE(lt.PtInRegion(2, 2));
  EXPECT_FALSE(lt.PtInRegion(60, 10));
  const TRegion rb = Shape(rsEllipticThinkBubble, TRect{0, 0, 120, 120}, epRightBottom);
  EXPECT_TRUE(rb.PtInRegion(111, 103));
  EXPECT_TRUE(rb.PtInRegion(60, 60));
  const TRegion tl = Shape(rsRoundThinkBubble, TRect{0, 0, 120, 120}, epTopLeft);
  EXPECT_TRUE(tl.PtInRegion(16, 8));  // the chain follows the top side here
}

// The loop walks the enum by integer from rsRect to rsPointList, so every shape value between them
// is covered, including any added later.
TEST(ShapeRegions, EveryShapeStaysInsideItsRectangleAndStoredShapesNeedARegion) {
  const TRect rect{0, 0, 90, 60};
  const TRegion stored(TRect{10, 10, 20, 20});
  for (int s = rsRect; s <= rsPointList; ++s) {
    const auto shape = static_cast<TZKTRegionShape>(s);
    SCOPED_TRACE(s);
    // Without a stored region, the bitmap, user-region and point-list shapes give nullopt and
    // every other shape gives a region. With the 10..20 square supplied, all of them give one.
    const bool needsStore = shape == rsBitmap || shape == rsUserRegion || shape == rsPointList;
    EXPECT_EQ(ShapeRegion(shape, rect, {}).has_value(), !needsStore);
    const auto region = ShapeRegion(shape, rect, {epLeftTop, 20, 20, &stored});
    ASSERT_TRUE(region.has_value());
    if (shape == rsHalfRound) continue;  // its upper half lies above the rectangle by design
    EXPECT_TRUE(rect.Contains(region->Bounds().TopLeft()));
    EXPECT_LE(region->Bounds().Right, rect.Right);
    EXPECT_LE(region->Bounds().Bottom, rect.Bottom);
  }
  // A rectangle with zero width (left and right both 5) gives no region at all.
  EXPECT_FALSE(ShapeRegion(rsRect, TRect{5, 5, 5, 9}, {}).has_value());
}

TEST(BitmapShape, KeyColouredPixelsWithoutTheOuterFrameAtEveryDepth) {
  // The picture has red pixels on the outer rows and columns. The expected grid drops every one of
  // them, while the inner red pixels are kept.
  const Grid picture = {
      "rr....rr",  //
      "rrrr....",  //
      ".rrrr...",  //
      "..rr..rr",  //
      "......rr",  //
  };
  const Grid expected = {
      "........",  //
      ".###....",  //
      ".####...",  //
      "..##..#.",  //
      "........",  //
  };
  // The pixels are written first and the format is changed afterwards, so each depth is tested
  // with the colours as converted to that format.
  for (vcl::TPixelFormat format : {vcl::pf8bit, vcl::pf24bit, vcl::pf32bit, vcl::pfDevice}) {
    SCOPED_TRACE(static_cast<int>(format));
    vcl::TBitmap bitmap(8, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 8; ++x)
        bitmap.ScanLine(y)[x] = vcl::RGBToPixel(picture[y][x] == 'r' ? vcl::clRed : vcl::clWhite);
    bitmap.SetPixelFormat(format);
    EXPECT_EQ(ToGrid(BitmapShapeRegion(bitmap, vcl::clRed), 8, 5), expected);
  }
}

TEST(BitmapShape, NoKeyPixelOrATinyBitmapGivesNoRegion) {
  vcl::TBitmap plain(10, 10);
  plain.Fill(vcl::RGBToPixel(vcl::clWhite));
  EXPECT_TRUE(BitmapShapeRegion(plain, vcl::clRed).IsEmpty());
  vcl::TBitmap tiny(2, 9);
  tiny.Fill(vcl::RGBToPixel(vcl::clRed));
  // A bitmap only 2 pixels wide has every pixel on the outer frame, so even when it is all red it
  // gives an empty region.
  EXPECT_TRUE(BitmapShapeRegion(tiny, vcl::clRed).IsEmpty());
}

constexpr TColor kLight = vcl::clWhite, kShadow = vcl::clGray, kSingle = vcl::clBlack;
// The background is aqua so that it can never be confused with the light, shadow or single border
// colours.
const vcl::testing::Legend kLegend = {
    {'.', vcl::clAqua}, {'L', kLight}, {'S', kShadow}, {'K', kSingle}};

Grid PaintBorder(const TRegion& region, TZKTRegionBorderStyle style, int width, int w, int h) {
  testing::Surface surface(w, h, vcl::clAqua);
  PaintRegionBorder(surface.canvas(), region, style, width, kLight, kShadow, kSingle);
  Grid grid;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const TColor c = vcl::PixelToRGB(surface.bitmap.ScanLine(y)[x]);
      // Any colour missing from the legend becomes '*', which makes a stray colour fail the grid
      // comparison where it can be seen.
      char symbol = '*';
      for (const auto& [ch, colour] : kLegend)
        if (colour == c) symbol = ch;
      row += symbol;
    }
    grid.push_back(row);
  }
  return grid;
}

// At width 1, rbRaised paints top and left in light and bottom and right in shadow, with the
// top-right corner light and the bottom-left corner shadow. The psb styles replace the outer
// bottom and right edges with the single colour and put the shadow or light just inside them.
TEST(RegionBorder, RectangleStyles) {
  const TRegion rect(TRect{0, 0, 6, 5});
  struct Case {
    TZKTRegionBorderStyle style;
    int width;
    Grid expected;
  } cases[] = {
      {rbRaised, 1, {"LLLLLL", "L....S", "L....S", "L....S", "SSSSSS"}},
      {rbLowered, 1, {"SSSSSS", "S....L", "S....L", "S....L", "LLLLLL"}},
      {rbSingle, 1, {"KKKKKK", "K....K", "K....K", "K....K", "KKKKKK"}},
      {rbSingleRaised, 1, {"KKKKKK", "KLLLLK", "KL..SK", "KSSSSK", "KKKKKK"}},
      {rbRaisedpsb, 1, {"LLLLLL", "L....K", "L...SK", "LSSSSK", "KKKKKK"}},
      {rbLoweredpsb, 1, {"SSSSSS", "S....K", "S...LK", "SLLLLK", "KKKKKK"}},
      {rbRaised, 2, {"LLLLLL", "LLLLLS", "LL..SS", "LSSSSS", "SSSSSS"}},
      {rbNone, 2, {"......", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    // style * 10 + width labels each case with both values, for example 12 for style 1 at width 2.
    SCOPED_TRACE(static_cast<int>(c.style) * 10 + c.width);
    EXPECT_EQ(PaintBorder(rect, c.style, c.width, 6, 5), c.expected);
  }
}

TEST(RegionBorder, FollowsARoundOutline) {
  // A 7 x 6 disc: the raised border must follow its stepped outline, light on the upper three rows
  // and shadow on the lower three.
  const TRegion disc = FromGrid({
      "..###..",  //
      ".#####.",  //
      "#######",  //
      "#######",  //
      ".#####.",  //
      "..###..",  //
  });
  EXPECT_EQ(PaintBorder(disc, rbRaised, 1, 7, 6), (Grid{
                                                      "..LLL..",  //
                                                      ".L...L.",  //
                                                      "L.....L",  //
                                                      "S.....S",  //
                                                      ".S...S.",  //
                                                      "..SSS..",  //
                                                  }));
}

TEST(RegionBorder, RingsAroundAHoleInAWideRegion) {
  // Wide enough that whole runs of settled pixels are passed over; the hole's rings must not be.
  const TRegion holed =
      TRegion::Combine(TRegion(TRect{0, 0, 20, 8}), TRegion(TRect{9, 4, 11, 5}), vcl::RGN_DIFF);
  // The 2 x 1 hole at (9, 4) gets its own two rings of the single colour inside the 20-wide
  // rectangle, separate from the two outer rings.
  EXPECT_EQ(PaintBorder(holed, rbSingle, 2, 20, 8), (Grid{
                                                        "KKKKKKKKKKKKKKKKKKKK",  //
                                                        "KKKKKKKKKKKKKKKKKKKK",  //
                                                        "KK.......KK.......KK",  //
                                                        "KK......KKKK......KK",  //
                                                        "KK.....KK..KK.....KK",  //
                                                        "KK......KKKK......KK",  //
                                                        "KKKKKKKKKKKKKKKKKKKK",  //
                                                        "KKKKKKKKKKKKKKKKKKKK",  //
                                                    }));
}

TEST(RegionObject, ShadowWidensTheWindowRegionAndPointListsMakePolygons) {
  TZKTBorderRegion region;
  region.SetShape(rsRect);
  region.Shadow()->SetStyle(hssSolid);
  region.Shadow()->SetDepth(4);
  // With a solid shadow of depth 4 on 40 x 30, the body is 36 x 26. Adding the shadow brings the
  // bounds back to 40 x 30.
  region.CreateRegion(TRect{0, 0, 40, 30});
  ASSERT_TRUE(region.CurrentRegion().has_value());
  EXPECT_EQ(region.CurrentRegion()->Bounds(), (TRect{0, 0, 36, 26}));
  EXPECT_EQ(region.RegionWithShadow()->Bounds(), (TRect{0, 0, 40, 30}));
  // The shadow is the body moved by 4 to (4, 4, 40, 30), so (38, 1) near the top-right is in
  // neither the body nor the shadow.
  EXPECT_FALSE(region.RegionWithShadow()->PtInRegion(38, 1));

  int changes = 0;
  region.SetOnChange([&](TObject*) { ++changes; });
  region.SetShape(rsPointList);
  region.Points()->AddPoint(0, 0);
  region.Points()->AddPoint(20, 0);
  const TRect all{-100, -100, 100, 100};
  EXPECT_FALSE(region.HasUserRegion());  // under three points: no region
  region.Points()->AddPoint(0, 20);
  ASSERT_TRUE(region.UserRegion(all).has_value());
  EXPECT_TRUE(region.UserRegion(all)->PtInRegion(2, 2));
  EXPECT_FALSE(region.UserRegion(all)->PtInRegion(18, 18));
  // At least four changes are expected: the SetShape call and the three AddPoint calls.
  EXPECT_GE(changes, 4);
  // With three points, the valid indexes are 0 to 2, so index 3 throws.
  EXPECT_THROW(region.Points()->GetPoint(3), vcl::EListError);
}

TEST(RegionObject, StoredShapesAreWorkedOutOnlyWhereTheyCanShow) {
  // A point list reaching 400000 rows down, with a shadow: only the visible rectangle and the
  // strip above and left of it whose shadow falls inside are filled.
  const std::vector<TPoint> far{{91, 400000}, {20, 41}, {1804, 90}};
  const TRegion whole = TRegion::CreatePolygon(far, vcl::ALTERNATE);
  const auto within = [](const TRegion& r, const TRect& b) {
    return TRegion::Combine(r, TRegion(b), vcl::RGN_AND);
  };
  TZKTRegion region;
  region.SetShape(rsPointList);
  region.Points()->Assign(far);
  region.Shadow()->SetStyle(hssTracing);
  region.Shadow()->SetDepth(6);
  region.SetVisibleRect(TRect{-4, -30, 316, 214});
  region.CreateRegion(TRect{-1, -1, 313, 211});
  ASSERT_TRUE(region.CurrentRegion().has_value());
  // The expected clip is the visible rectangle (-4, -30, 316, 214) extended by the shadow depth of
  // 6 to the left and upward, giving (-10, -36, 316, 214). The point list's far corner at row
  // 400000 is cut away.
  EXPECT_EQ(*region.CurrentRegion(), within(whole, TRect{-10, -36, 316, 214}));

  // Without a visible rectangle the one the shape is made for bounds it; a stored region too.
  region.SetVisibleRect(std::nullopt);
  region.Shadow()->SetStyle(hssNone);
  region.CreateRegion(TRect{0, 0, 100, 80});
  EXPECT_EQ(*region.CurrentRegion(), within(whole, TRect{0, 0, 100, 80}));
  region.SetShape(rsUserRegion);
  region.SetUserRgn(TRegion(TRect{-5000, 50, 5000, 90000}));
  region.CreateRegion(TRect{0, 0, 100, 80});
  // The user region (-5000, 50, 5000, 90000) is clipped to (0, 0, 100, 80), which leaves (0, 50,
  // 100, 80).
  EXPECT_EQ(*region.CurrentRegion(), TRegion(TRect{0, 50, 100, 80}));
  region.CreateRegion(TRect{0, 0, 100, 40});  // nothing of it there
  // The rectangle ends at row 40, above the region's top at 50, so no region is left and the
  // result is nullopt rather than an empty region.
  EXPECT_FALSE(region.CurrentRegion().has_value());
}

TEST(RegionObject, TracedShadowDithersTheRingOnThePaintedRectangleOnly) {
  TZKTRegion region;
  region.SetShape(rsRect);
  region.Shadow()->SetStyle(hssTracing);
  region.Shadow()->SetDepth(2);
  region.Shadow()->SetColor(kShadow);
  // A tracing shadow of depth 2 takes 2 from each side of 6 x 5, leaving a 4 x 3 body. The shadow
  // ring is drawn in a checkerboard pattern.
  region.CreateRegion(TRect{0, 0, 6, 5});  // the body is (0, 0, 4, 3)
  const auto paint = [&](const TRect& rect) {
    testing::Surface surface(6, 5, vcl::clAqua);
    region.DrawShadow(surface.canvas(), rect);
    Grid grid;
    for (int y = 0; y < 5; ++y) {
      std::string row;
      for (int x = 0; x < 6; ++x)
        row += vcl::PixelToRGB(surface.bitmap.ScanLine(y)[x]) == kShadow ? 'S' : '.';
      grid.push_back(row);
    }
    return grid;
  };
  EXPECT_EQ(paint(TRect{0, 0, 6, 5}), (Grid{
                                          "......",  //
                                          "......",  //
                                          "....S.",  //
                                          "...S.S",  //
                                          "..S.S.",  //
                                      }));
  // Painting only (0, 0, 5, 4) keeps the ring pixels inside that rectangle and drops those in
  // column 5 and row 4.
  EXPECT_EQ(paint(TRect{0, 0, 5, 4}), (Grid{
                                          "......",  //
                                          "......",  //
                                          "....S.",  //
                                          "...S..",  //
                                          "......",  //
                                      }));
}

TEST(RegionObject, MaskKeepsOnlyValidRegionData) {
  TZKTRegionMask mask;
  mask.GetRegionData(TRegion(TRect{1, 2, 3, 4}));
  // One rectangle gives 48 bytes of region data.
  EXPECT_EQ(mask.RegionDataSize(), 48);
  ASSERT_TRUE(mask.Region().has_value());
  EXPECT_EQ(mask.Region()->Bounds(), (TRect{1, 2, 3, 4}));
  // Asking for 500 bytes without supplying data leaves the size at 48.
  mask.SetRegionDataSize(500);  // a size alone makes no data
  EXPECT_EQ(mask.RegionDataSize(), 48);
  mask.GetMem(40);  // zero bytes are no region
  EXPECT_FALSE(mask.Region().has_value());
  // A size of 0 is accepted and clears the size.
  mask.SetRegionDataSize(0);
  EXPECT_EQ(mask.RegionDataSize(), 0);
}

}  // namespace
}  // namespace zkt
