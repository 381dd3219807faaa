// The shaped hint's geometry: growth per shape, placement near the desktop's edges, and the
// body, nose and shadow tables, with and without a right-angled nose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/zkt_hint_geometry.h"

namespace zkt {
namespace {

using vcl::Rect;

TZKTHintMetrics Metrics(int shadow, bool rightAngled = false) {
  TZKTHintMetrics m;
  m.ShadowOffset = shadow;
  m.RightAngledNose = rightAngled;
  return m;
}

TEST(HintGeometry, GrowsTheTextBlockForEveryShape) {
  struct Case {
    TZKTHintStyle style;
    TRect block;
    TRect grown;
  };
  const Case cases[] = {
      {hsRect, Rect(0, 0, 100, 40), Rect(0, 0, 110, 46)},
      {hsRoundRect, Rect(0, 0, 100, 40), Rect(0, 0, 115, 50)},
      {hsEllipse, Rect(0, 0, 100, 40), Rect(0, 0, 139, 59)},
      {hsNoseEllipse, Rect(0, 0, 100, 40), Rect(0, 0, 181, 91)},
      {hsNoseRect, Rect(0, 0, 100, 40), Rect(0, 0, 140, 80)},
      {hsNoseRoundRect, Rect(0, 0, 100, 40), Rect(0, 0, 140, 80)},
      // A narrow block first widens to nose width plus corner width (25 + 18).
      {hsNoseRect, Rect(0, 0, 20, 10), Rect(0, 0, 83, 50)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrowForShape(c.block, c.style, Metrics(6)), c.grown) << c.style;
  }
}

TEST(HintGeometry, PlacementTriesThePositionsInOrderNearEachEdge) {
  const TRect desktop = Rect(0, 0, 800, 600);
  struct Case {
    TPoint origin;
    TZKTHintPosition placed;
    TPoint topLeft;
  };
  const Case cases[] = {
      {{400, 300}, hpAboveRight, {401, 249}},  // room everywhere
      {{400, 10}, hpBelowLeft, {297, 11}},     // top edge
      {{10, 10}, hpBelowRight, {16, 11}},      // top-left corner
      {{790, 590}, hpAboveLeft, {689, 539}},   // bottom-right corner
      {{790, 10}, hpBelowLeft, {687, 11}},     // top-right corner
      {{10, 590}, hpAboveRight, {11, 539}},    // bottom-left corner
  };
  for (const Case& c : cases) {
    const TZKTHintPlacement p =
        PlaceHint(c.origin, {100, 50}, hpAboveRight, desktop, hsRect, Metrics(0));
    EXPECT_EQ(p.Position, c.placed) << c.origin.X << "," << c.origin.Y;
    EXPECT_EQ(p.Bounds, Rect(c.topLeft.X, c.topLeft.Y, c.topLeft.X + 100, c.topLeft.Y + 50));
  }
  // Nothing fits: the wanted position and its rectangle stay.
  const TZKTHintPlacement none =
      PlaceHint({400, 300}, {900, 50}, hpAboveRight, desktop, hsRect, Metrics(0));
  EXPECT_EQ(none.Position, hpAboveRight);
  EXPECT_EQ(none.Bounds, Rect(401, 249, 1301, 299));
  // A right-angled nose moves the window by nose length + 20 so the apex meets the point.
  EXPECT_EQ(PlaceHint({400, 300}, {100, 50}, hpAboveRight, desktop, hsNoseRect, Metrics(0, true))
                .Bounds.Left,
            356);
  EXPECT_EQ(
      PlaceHint({400, 300}, {100, 50}, hpAboveLeft, desktop, hsNoseRoundRect, Metrics(0, true))
          .Bounds.Left,
      299 + 45);
  EXPECT_EQ(PlaceHint({400, 300}, {100, 50}, hpAboveRight, desktop, hsNoseEllipse, Metrics(0, true))
                .Bounds.Left,
            401);
}

struct ShapeCase {
  TZKTHintStyle style;
  TZKTHintPosition position;
  bool rightAngled;
  TRect body;
  TPoint apex;
  TPoint base;
  int theta;
};

// The body, and for nose styles the apex with the base or the angle, as the case expects.
void ExpectShape(const TZKTHintShape& s, const ShapeCase& c) {
  EXPECT_EQ(s.Body, c.body);
  EXPECT_EQ(s.HasNose, IsNoseStyle(c.style));
  if (!s.HasNose) return;
  EXPECT_EQ(s.Apex, c.apex);
  if (IsEllipseStyle(c.style)) {
    EXPECT_EQ(s.Theta, c.theta);
  } else {
    EXPECT_EQ(s.Base, c.base);
  }
}

// W = 140, H = 80, D = 6, L = NW = 25.
TEST(HintGeometry, BodyRectanglesNosePointsAndAngles) {
  const ShapeCase cases[] = {
      {hsRect, hpAboveLeft, false, Rect(1, 1, 133, 74), {}, {}, 0},
      {hsRoundRect, hpBelowRight, false, Rect(1, 1, 133, 74), {}, {}, 0},
      {hsEllipse, hpAboveRight, false, Rect(0, 1, 133, 74), {}, {}, 0},
      {hsNoseRect, hpAboveLeft, false, Rect(1, 1, 108, 49), {134, 74}, {64, 49}, 0},
      {hsNoseRect, hpAboveLeft, true, Rect(1, 1, 108, 49), {90, 74}, {64, 49}, 0},
      {hsNoseRoundRect, hpAboveRight, false, Rect(25, 1, 133, 49), {0, 74}, {45, 49}, 0},
      {hsNoseRoundRect, hpAboveRight, true, Rect(25, 1, 133, 49), {45, 74}, {45, 49}, 0},
      {hsNoseRect, hpBelowLeft, false, Rect(1, 26, 108, 74), {140, 1}, {64, 26}, 0},
      {hsNoseRect, hpBelowLeft, true, Rect(1, 26, 108, 74), {64, 1}, {64, 26}, 0},
      {hsNoseRoundRect, hpBelowRight, false, Rect(25, 26, 133, 74), {0, 0}, {45, 26}, 0},
      {hsNoseRoundRect, hpBelowRight, true, Rect(25, 26, 133, 74), {20, 0}, {45, 26}, 0},
      {hsNoseEllipse, hpAboveLeft, false, Rect(0, 1, 109, 50), {134, 74}, {}, 305},
      {hsNoseEllipse, hpAboveRight, true, Rect(25, 1, 134, 50), {0, 74}, {}, 225},
      {hsNoseEllipse, hpBelowLeft, false, Rect(0, 26, 109, 74), {140, 0}, {}, 45},
      {hsNoseEllipse, hpBelowRight, false, Rect(25, 26, 134, 74), {0, 0}, {}, 125},
  };
  for (const ShapeCase& c : cases) {
    const TZKTHintShape s = BodyShape(c.style, c.position, 140, 80, Metrics(6, c.rightAngled));
    SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.position));
    ExpectShape(s, c);
  }
}

TEST(HintGeometry, ShadowRectanglesAndNoses) {
  const ShapeCase cases[] = {
      {hsRect, hpAboveRight, false, Rect(6, 6, 140, 79), {}, {}, 0},
      {hsEllipse, hpBelowLeft, false, Rect(6, 6, 140, 80), {}, {}, 0},
      {hsNoseRect, hpAboveLeft, false, Rect(6, 6, 115, 55), {134, 79}, {70, 53}, 0},
      {hsNoseRect, hpAboveLeft, true, Rect(6, 6, 115, 55), {96, 79}, {70, 53}, 0},
      {hsNoseRoundRect, hpAboveRight, false, Rect(31, 6, 140, 55), {0, 79}, {51, 53}, 0},
      {hsNoseRoundRect, hpAboveRight, true, Rect(31, 6, 140, 55), {51, 79}, {51, 53}, 0},
      {hsNoseRect, hpBelowLeft, false, Rect(6, 31, 115, 79), {140, 6}, {70, 31}, 0},
      {hsNoseRect, hpBelowLeft, true, Rect(6, 31, 115, 79), {70, 6}, {70, 31}, 0},
      {hsNoseEllipse, hpAboveLeft, false, Rect(6, 6, 115, 55), {140, 80}, {}, 305},
      {hsNoseEllipse, hpAboveRight, false, Rect(31, 6, 140, 55), {0, 80}, {}, 225},
      {hsNoseEllipse, hpBelowLeft, false, Rect(6, 31, 115, 79), {140, 6}, {}, 45},
  };
  for (const ShapeCase& c : cases) {
    const TZKTHintShape s = ShadowShape(c.style, c.position, 140, 80, Metrics(6, c.rightAngled));
    SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.position));
    ExpectShape(s, c);
  }
  // Below right the shadow's nose would lie under the body: it has none, in both families.
  for (TZKTHintStyle style : {hsNoseRect, hsNoseRoundRect, hsNoseEllipse}) {
    const TZKTHintShape s = ShadowShape(style, hpBelowRight, 140, 80, Metrics(6));
    EXPECT_FALSE(s.HasNose);
    EXPECT_EQ(s.Body, Rect(31, 31, 140, 79));
  }
}

// A region drawn as rows of '#' (in) and '.' (out) over (0, 0, width, height).
std::vector<std::string> Grid(const vcl::TRegion& region, int width, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += region.PtInRegion(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TZKTHintMetrics SmallNose() {
  TZKTHintMetrics m = Metrics(0, true);
  m.NoseLength = 4;
  m.NoseWidth = 4;
  m.RoundRectWidth = 4;
  return m;
}

TEST(HintGeometry, RightAngledNoseOfARectangleOnTop) {
  const TZKTHintMetrics m = SmallNose();
  const TZKTHintShape body = BodyShape(hsNoseRect, hpBelowRight, 30, 12, m);
  const std::vector<std::string> expected = {
      "..............................", "........................#.....",
      "........................##....", "........................###...",
      "........................####..", "....##########################",
      "....##########################", "....##########################",
      "....##########################", "....##########################",
      "....##########################", "....##########################",
      "..............................",
  };
  EXPECT_EQ(Grid(BodyRegion(hsNoseRect, hpBelowRight, body, m), 30, 13), expected);
}

TEST(HintGeometry, RightAngledNoseOfARoundedRectangleBelow) {
  const TZKTHintMetrics m = SmallNose();
  const TZKTHintShape body = BodyShape(hsNoseRoundRect, hpAboveRight, 30, 12, m);
  // Only the rows of the nose: the body's corners are arcs.
  std::vector<std::string> rows = Grid(BodyRegion(hsNoseRoundRect, hpAboveRight, body, m), 30, 14);
  rows.erase(rows.begin(), rows.begin() + 8);
  const std::vector<std::string> expected = {
      "........................#####.", "........................####..",
      "........................###...", "........................##....",
      "........................#.....", "..............................",
  };
  EXPECT_EQ(rows, expected);
}

TEST(HintGeometry, ShadowNoseOfARectangleBelowLeft) {
  // The shadow is the plain rectangle joined with the nose triangle; without a right angle the
  // nose runs from the base out to the window's right edge.
  TZKTHintMetrics m = SmallNose();
  m.RightAngledNose = false;
  m.ShadowOffset = 2;
  const TZKTHintShape shadow = ShadowShape(hsNoseRect, hpAboveLeft, 40, 14, m);
  EXPECT_EQ(shadow.Body, Rect(2, 2, 36, 10));
  EXPECT_EQ(shadow.Base, (TPoint{12, 8}));
  EXPECT_EQ(shadow.Apex, (TPoint{38, 13}));
  const vcl::TRegion region = ShadowRegion(hsNoseRect, hpAboveLeft, shadow, m);
  EXPECT_TRUE(region.ContainsRect(shadow.Body));
  EXPECT_EQ(region.Bounds().Bottom, 13);
  EXPECT_FALSE(region.PtInRegion(11, 10));
}

TEST(HintGeometry, NoseOfAnEllipseBelowRightAtItsApex) {
  // Body (10, 11, 60, 50) around (35, 30); the nose joins the apex (0, 0) to P(150) = (14, 20)
  // and P(125) = (21, 14). Its first rows: the steep edge x = 0.7 y, the flat one x = 1.5 y.
  TZKTHintMetrics m = Metrics(0);
  m.NoseLength = 10;
  const TZKTHintShape body = BodyShape(hsNoseEllipse, hpBelowRight, 60, 50, m);
  EXPECT_EQ(body.Body, Rect(10, 11, 60, 50));
  EXPECT_EQ(EllipsePoint(body.Body, 150, 0), (TPoint{14, 20}));
  EXPECT_EQ(EllipsePoint(body.Body, 125, 0), (TPoint{21, 14}));
  const std::vector<std::string> expected = {
      "#.......", ".##.....", ".###....", "..####..", "...####.",
  };
  EXPECT_EQ(Grid(BodyRegion(hsNoseEllipse, hpBelowRight, body, m), 8, 5), expected);
}

TEST(HintGeometry, EllipseNoseLeavesTheEllipseBetweenItsTwoAngles) {
  TZKTHintMetrics m = Metrics(0);
  m.NoseLength = 20;
  const TZKTHintShape body = BodyShape(hsNoseEllipse, hpBelowRight, 120, 80, m);
  const vcl::TRegion region = BodyRegion(hsNoseEllipse, hpBelowRight, body, m);
  // The apex and the nose's middle are in; the ellipse's far side is in; the corner of the
  // window opposite the nose is out.
  EXPECT_TRUE(region.PtInRegion(0, 0));
  const TPoint mid = EllipsePoint(body.Body, body.Theta + m.NoseAngleWidth / 2.0, 0);
  EXPECT_TRUE(region.PtInRegion((mid.X + 0) / 2, (mid.Y + 0) / 2));
  EXPECT_TRUE(region.PtInRegion(EllipsePoint(body.Body, 300, 2)));
  EXPECT_FALSE(region.PtInRegion(119, 79));
  EXPECT_FALSE(region.PtInRegion(0, 60));
}

}  // namespace
}  // namespace zkt
