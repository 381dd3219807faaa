// Shapes: the points of every shape and of the teeth as tables, small shapes drawn as
// character grids, the shape control and repeated shape, and the shape button through real
// mouse input: the outline decides what a press hits, the face colour follows the state.

#include <map>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "core/zkt_container.h"
#include "core/zkt_image_list.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::TPoint;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;
using Points = std::vector<TPoint>;

// ---- Geometry ----

struct ShapeCase {
  // Case label, shown through SCOPED_TRACE when a check fails.
  const char* name;
  TZKTShapeType shape;
  // depth is the shadow depth and bevel the pen width, as the case names read them. Width and
  // height are the box size.
  int width, height, depth, bevel;
  // When set, the shape is drawn in a centred square whose side is the smaller box size.
  bool square;
  Points outer, inner;
};

// A pen of 0 or 1 leaves inner equal to outer. For the diamond and the rectangle, pen 2 pulls the
// top and left points in by one pixel, and pen 3 pulls the right and bottom ones in too. The
// square diamond uses 60 by 60 centred in 100, so x runs 20..80. With shadow 5 the square side is
// 60 - 5 = 55, spanning x 25..80 and y 5..60.
TEST(ShapeGeometry, OuterAndInnerPointsFollowTheBoxAndThePen) {
  const ShapeCase cases[] = {
      {"diamond, pen 1",
       stDiamond,
       100,
       60,
       0,
       1,
       false,
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}},
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}}},
      {"diamond, pen 2",
       stDiamond,
       100,
       60,
       0,
       2,
       false,
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}},
       {{50, 1}, {100, 30}, {50, 60}, {1, 30}}},
      {"diamond, pen 3",
       stDiamond,
       100,
       60,
       0,
       3,
       false,
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}},
       {{50, 1}, {99, 30}, {50, 59}, {1, 30}}},
      {"diamond, square",
       stDiamond,
       100,
       60,
       0,
       1,
       true,
       {{50, 0}, {80, 30}, {50, 60}, {20, 30}},
       {{50, 0}, {80, 30}, {50, 60}, {20, 30}}},
      {"diamond, square with shadow 5",
       stDiamond,
       100,
       60,
       5,
       1,
       true,
       {{52, 5}, {80, 32}, {52, 60}, {25, 32}},
       {{52, 5}, {80, 32}, {52, 60}, {25, 32}}},
      {"no bevel counts as pen 1",
       stDiamond,
       100,
       60,
       0,
       0,
       false,
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}},
       {{50, 0}, {100, 30}, {50, 60}, {0, 30}}},
      {"ellipse, pen 2", stEllipse, 100, 60, 0, 2, false, {{0, 0}, {100, 60}}, {{1, 1}, {100, 60}}},
      {"rectangle, pen 3",
       stRectangle,
       100,
       60,
       0,
       3,
       false,
       {{0, 0}, {100, 60}},
       {{1, 1}, {99, 59}}},
      {"rounded, shadow 4",
       stRoundRect,
       100,
       60,
       4,
       2,
       false,
       {{4, 4}, {100, 60}, {18, 18}},
       {{5, 5}, {100, 60}, {22, 22}}},
      {"arrow up, pen 3",
       stDirectUp,
       100,
       60,
       0,
       3,
       false,
       {{50, 0}, {100, 60}, {0, 60}},
       {{50, 1}, {99, 59}, {2, 60}}},
      {"arrow right, pen 2",
       stDirectRight,
       100,
       60,
       0,
       2,
       false,
       {{0, 0}, {100, 30}, {0, 60}},
       {{1, 1}, {100, 30}, {1, 60}}},
      {"arrow down, pen 3",
       stDirectDown,
       100,
       60,
       0,
       3,
       false,
       {{0, 0}, {100, 0}, {50, 60}},
       {{1, 1}, {99, 1}, {50, 60}}},
      {"arrow left, pen 3",
       stDirectLeft,
       100,
       60,
       0,
       3,
       false,
       {{100, 0}, {0, 30}, {100, 60}},
       {{99, 1}, {1, 30}, {99, 59}}},
      {"comb",
       stComb,
       100,
       60,
       0,
       1,
       false,
       {{50, 0}, {100, 12}, {100, 48}, {50, 60}, {0, 48}, {0, 12}},
       {{50, 0}, {100, 12}, {100, 48}, {50, 60}, {0, 48}, {0, 12}}},
      {"octagon",
       stOctagon,
       100,
       60,
       0,
       1,
       false,
       {{29, 0}, {70, 0}, {100, 18}, {100, 43}, {70, 60}, {29, 60}, {0, 43}, {0, 18}},
       {{29, 0}, {70, 0}, {100, 18}, {100, 43}, {70, 60}, {29, 60}, {0, 43}, {0, 18}}},
      {"star, pen 2",
       stStar,
       100,
       60,
       0,
       2,
       false,
       {{50, 0},
        {65, 23},
        {100, 23},
        {70, 36},
        {85, 60},
        {50, 45},
        {15, 60},
        {30, 36},
        {0, 23},
        {35, 23}},
       {{50, 1},
        {65, 23},
        {100, 23},
        {70, 36},
        {85, 60},
        {50, 45},
        {15, 60},
        {30, 36},
        {0, 23},
        {35, 23}}},
  };
  for (const ShapeCase& c : cases) {
    // Labels any failing expectation with the case name, because all cases run in one test.
    SCOPED_TRACE(c.name);
    const TZKTShapePoints p =
        CalcShapePoints(c.shape, c.width, c.height, c.depth, c.bevel, c.square, 33);
    EXPECT_EQ(p.Outer, c.outer);
    EXPECT_EQ(p.Inner, c.inner);
  }
}

// A shadow of 30 in a 10 by 10 box leaves no face. Drawing must then touch no pixel, even with the
// traced shadow style, and the hit region must be empty.
TEST(ShapeGeometry, AShadowDeeperThanTheControlLeavesAnEmptyBox) {
  const TZKTShapePoints p = CalcShapePoints(stStar, 10, 10, 30, 2, false, 33);
  EXPECT_TRUE(p.Box.IsEmpty());
  vcl::TBitmap bitmap(10, 10);
  bitmap.Fill(vcl::RGBToPixel(vcl::clWhite));
  TZKTShapeLook look;
  look.ShadowStyle = hssTracing;
  DrawShape(*bitmap.Canvas(), p, look);
  EXPECT_TRUE(vcl::testing::UnchangedOutside(bitmap, {}, vcl::clWhite));
  EXPECT_TRUE(ShapeRegion(p).IsEmpty());
}

struct TeethCase {
  const char* name;
  TZKTDirection direction;
  // offset and perCount feed SetOffset and SetSetPerCount. In the cases the tooth depth is width
  // for left and right and height for up and down.
  bool offset, perCount;
  int count, width, height;
  Points expected;
};

// The first four points are the box corners; the zigzag along the chosen side follows. Right, by
// count: two teeth make four steps over a height of 10, and 10 / 4 truncates to 2. The zigzag
// therefore ends at y 8, and a last point at y 10 closes it. Up: 20 / 4 gives steps of 5. With
// offset the teeth cut into the full box: corners at x 19, tips at 16. Without offset the box
// stops at the teeth's inner line: corners at y 7, tips at 10. Points beyond the side stay pinned
// at x 20.
TEST(ShapeGeometry, TeethRunAlongTheirSideInEveryDirection) {
  const TeethCase cases[] = {
      {"right, by count",
       tdRight,
       true,
       true,
       2,
       3,
       0,
       {{19, 9}, {0, 9}, {0, 0}, {19, 0}, {19, 0}, {16, 2}, {19, 4}, {16, 6}, {19, 8}, {19, 10}}},
      {"left, by count",
       tdLeft,
       true,
       true,
       2,
       3,
       0,
       {{0, 9}, {19, 9}, {19, 0}, {0, 0}, {0, 0}, {3, 2}, {0, 4}, {3, 6}, {0, 8}, {0, 10}}},
      {"up, by count",
       tdUp,
       true,
       true,
       2,
       0,
       3,
       {{19, 0}, {19, 9}, {0, 9}, {0, 0}, {0, 0}, {5, 3}, {10, 0}, {15, 3}, {20, 0}, {20, 0}}},
      {"down, by step, inner start",
       tdDown,
       false,
       false,
       2,
       5,
       3,
       {{19, 7},
        {19, 0},
        {0, 0},
        {0, 7},
        {0, 7},
        {5, 10},
        {10, 7},
        {15, 10},
        {20, 7},
        {20, 10},
        {20, 7},
        {20, 10},
        {20, 7},
        {20, 7}}},
  };
  for (const TeethCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTTeeth teeth;
    teeth.SetDirection(c.direction);
    teeth.SetOffset(c.offset);
    teeth.SetSetPerCount(c.perCount);
    teeth.SetCount(c.count);
    teeth.SetWidth(c.width);
    teeth.SetHeight(c.height);
    // Each case uses a 20 by 10 box.
    const TZKTShapePoints p = CalcTeethPoints(teeth, 20, 10, 0, false);
    EXPECT_EQ(p.Outer, c.expected);
    EXPECT_EQ(p.Inner, c.expected);
  }
}

// The default teeth lie on the right side: 4 corners, 21 zigzag points and 1 closing point. Twenty
// steps over a height of 100 give 5 pixels each.
TEST(ShapeGeometry, TenTeethOnTheRightOfA200By100BoxStepFivePixels) {
  TZKTTeeth teeth;
  const TZKTShapePoints p = CalcTeethPoints(teeth, 200, 100, 0, false);
  ASSERT_EQ(p.Outer.size(), 4u + 21u + 1u);
  for (int k = 0; k <= 20; ++k) EXPECT_EQ(p.Outer[4 + k].Y, 5 * k) << k;
}

TEST(ShapeGeometry, TeethValuesBelowOneCountAsOneAndPointsStayOnePerPixel) {
  struct Case {
    const char* name;
    bool perCount;
    int count, width, height;
    size_t zigzagPoints;
  } cases[] = {
      // Height 0 is the default; without SetPerCount it is the step along the side.
      {"height 0 by step", false, 10, 10, 0, 11},
      {"count 0", true, 0, 10, 0, 3},
      {"count beyond the side", true, 1000, 10, 0, 11},
      {"negative step", false, 10, 10, -5, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTTeeth teeth;
    teeth.SetSetPerCount(c.perCount);
    teeth.SetCount(c.count);
    teeth.SetWidth(c.width);
    teeth.SetHeight(c.height);
    // The box is 30 by 10, and the default right side is 10 high, so one point per pixel means at
    // most 11 zigzag points. A count of 0 counts as one tooth, which gives 3 points. A count of
    // 1000 and a step of 0 or -5 are held to one point per pixel, which gives 11.
    const TZKTShapePoints p = CalcTeethPoints(teeth, 30, 10, 0, false);
    EXPECT_EQ(p.Outer.size(), 4 + c.zigzagPoints + 1);
  }
}

// ---- Drawing as grids ----

const vcl::TColor kFace = vcl::clRed, kShadow = vcl::clBlue, kLight = vcl::clYellow,
                  kDark = vcl::clGreen, kBack = vcl::clWhite;
// One character for each colour that DrawShape uses in the grid tests.
const Legend kLegend{{'.', kBack}, {'F', kFace}, {'S', kShadow}, {'L', kLight}, {'D', kDark}};

// The bitmap is filled with kBack first, so any pixel DrawShape leaves untouched reads as '.'.
std::unique_ptr<vcl::TBitmap> Draw(const TZKTShapePoints& p, const TZKTShapeLook& look, int w,
                                   int h) {
  auto bitmap = std::make_unique<vcl::TBitmap>(w, h);
  bitmap->Fill(vcl::RGBToPixel(kBack));
  DrawShape(*bitmap->Canvas(), p, look);
  return bitmap;
}

// kShadow colours the drop shadow and kDark the shaded side of the bevel, so the grids can tell
// the two apart.
TZKTShapeLook Look(int bevelWidth, TZKTSimpleBevelStyle style) {
  TZKTShapeLook look;
  look.FaceColor = kFace;
  look.ShadowColor = kShadow;
  look.BevelWidth = bevelWidth;
  look.BevelStyle = style;
  look.LightColor = kLight;
  look.ShadowBevelColor = kDark;
  return look;
}

// Inset gives dark top and left edges and light bottom and right edges; offset swaps them. The
// top-right corner joins the light edge in inset and the dark edge in offset, and the bottom-left
// corner takes the other colour.
TEST(ShapeDrawing, InsetAndOffsetRectanglesTakeTheirColoursByCorner) {
  const TZKTShapePoints p = CalcShapePoints(stRectangle, 6, 6, 0, 1, false, 33);
  EXPECT_TRUE(MatchesGrid(*Draw(p, Look(1, sbInset), 6, 6), 0, 0,
                          {"DDDDDL",  //
                           "DFFFFL", "DFFFFL", "DFFFFL", "DFFFFL", "DLLLLL"},
                          kLegend));
  EXPECT_TRUE(MatchesGrid(*Draw(p, Look(1, sbOffset), 6, 6), 0, 0,
                          {"LLLLLD",  //
                           "LFFFFD", "LFFFFD", "LFFFFD", "LFFFFD", "LDDDDD"},
                          kLegend));
}

TEST(ShapeDrawing, ADiamondsUpperEdgesAreLitAndItsLowerEdgesShaded) {
  const TZKTShapePoints p = CalcShapePoints(stDiamond, 9, 9, 0, 1, false, 33);
  const auto bitmap = Draw(p, Look(1, sbOffset), 9, 9);
  // Upper edges light, lower ones dark, the middle face; left and right halves alike.
  std::map<vcl::TColor, int> upperLeft, upperRight, lowerLeft, lowerRight;
  // The middle row and column are skipped because they belong to no quadrant. The colours in each
  // quadrant are then counted.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      if (x == 4 || y == 4) continue;
      auto& half = y < 4 ? (x < 4 ? upperLeft : upperRight) : (x < 4 ? lowerLeft : lowerRight);
      ++half[bitmap->Canvas()->Pixel(x, y)];
    }
  for (auto* upper : {&upperLeft, &upperRight}) {
    EXPECT_GT((*upper)[kLight], 2);
    EXPECT_EQ((*upper)[kDark], 0);
  }
  for (auto* lower : {&lowerLeft, &lowerRight}) {
    EXPECT_GT((*lower)[kDark], 2);
    EXPECT_EQ((*lower)[kLight], 0);
  }
  EXPECT_EQ(bitmap->Canvas()->Pixel(4, 4), kFace);
  EXPECT_EQ(bitmap->Canvas()->Pixel(0, 0), kBack);
}

// An 8 by 8 box with shadow depth 2 and no pen. The face covers 0..4 each way, and the shadow is
// shifted by 2 to cover 2..6 where the face leaves it visible. In this grid, the traced style
// keeps only the shadow pixels whose x + y is odd.
TEST(ShapeDrawing, SolidAndTracedShadowsLieDownRightOfTheFace) {
  const TZKTShapePoints p = CalcShapePoints(stRectangle, 8, 8, 2, 0, false, 33);
  TZKTShapeLook look = Look(0, sbNormal);
  look.ShadowStyle = hssSolid;
  // Without a pen the shapes keep off their right and bottom edges.
  EXPECT_TRUE(MatchesGrid(
      *Draw(p, look, 8, 8), 0, 0,
      {"FFFFF...",  //
       "FFFFF...", "FFFFFSS.", "FFFFFSS.", "FFFFFSS.", "..SSSSS.", "..SSSSS.", "........"},
      kLegend));
  look.ShadowStyle = hssTracing;
  EXPECT_TRUE(MatchesGrid(
      *Draw(p, look, 8, 8), 0, 0,
      {"FFFFF...",  //
       "FFFFF...", "FFFFFS..", "FFFFF.S.", "FFFFFS..", "..S.S.S.", "...S.S..", "........"},
      kLegend));
}

// One tooth of depth 2 on the default right side of a 6 by 6 box. Its tip reaches x 2 on row 3,
// and the face keeps off the bottom row.
TEST(ShapeDrawing, TeethFillUpToTheirZigzag) {
  TZKTTeeth teeth;
  teeth.SetCount(1);
  teeth.SetWidth(2);
  const TZKTShapePoints p = CalcTeethPoints(teeth, 6, 6, 0, false);
  EXPECT_TRUE(MatchesGrid(*Draw(p, Look(0, sbNormal), 6, 6), 0, 0,
                          {"FFFFF.",  //
                           "FFFFF.", "FFFF..", "FFF...", "FFFF..", "......"},
                          kLegend));
}

TEST(ShapeDrawing, APictureShowsOnlyInsideTheShape) {
  const TZKTShapePoints p = CalcShapePoints(stDirectDown, 6, 4, 0, 0, false, 33);
  // Columns of two colours, without alpha: the face shows each pixel in its place, opaque.
  vcl::TBitmap picture(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      picture.ScanLine(y)[x] = vcl::RGBToPixel(x % 2 == 0 ? kDark : kLight) & vcl::kColorMask;
  TZKTShapeLook look = Look(0, sbNormal);
  look.Picture = &picture;
  const auto drawn = Draw(p, look, 6, 4);
  // The down arrow narrows row by row, and only pixels inside it take the picture's colour at the
  // same place.
  EXPECT_TRUE(MatchesGrid(*drawn, 0, 0,
                          {"DLDLDL",  //
                           ".LDLDL", "..DLD.", "...L.."},
                          kLegend));
  EXPECT_EQ(vcl::PixelAlpha(drawn->ScanLine(2)[3]), 255);
}

// ---- Controls ----

TEST(ShapeControl, SquareDrawsInTheCentredSquareAndSavesItsPicture) {
  // A shape control with no owner and no parent. Points() reflects each setter at once, with no
  // paint or pump needed.
  TZKTShapeControl shape(nullptr);
  shape.SetBounds(0, 0, 100, 60);
  shape.SetSquare(true);
  shape.SetShape(stDiamond);
  shape.Bevel()->SetWidth(0);
  shape.Shadow()->SetStyle(hssNone);
  EXPECT_EQ(shape.Points().Outer, (Points{{50, 0}, {80, 30}, {50, 60}, {20, 30}}));
  shape.SetSquare(false);
  EXPECT_EQ(shape.Points().Outer, (Points{{50, 0}, {100, 30}, {50, 60}, {0, 30}}));
  // In teeth mode the points are teeth points, and TeethInUse returns the control's own Teeth().
  shape.SetMode(scmTeethFast);
  EXPECT_TRUE(shape.Points().Teeth);
  EXPECT_EQ(shape.TeethInUse(), shape.Teeth());

  // The saved file is read back only to check that the bitmap has the control's 100 by 60 size,
  // then it is removed.
  const std::string file = ::testing::TempDir() + "shape_control.bmp";
  shape.SaveToFile(vcl::Utf8ToString(file));
  vcl::TBitmap saved;
  saved.LoadFromFile(vcl::Utf8ToString(file));
  EXPECT_EQ(saved.Width(), 100);
  EXPECT_EQ(saved.Height(), 60);
  std::remove(file.c_str());
}

TEST(ShapeControl, TheFillModeShowsAPictureThroughTheShape) {
  TZKTShapeControl shape(nullptr);
  shape.SetBounds(0, 0, 6, 4);
  shape.SetShape(stDirectDown);
  shape.Bevel()->SetWidth(0);
  shape.Shadow()->SetStyle(hssNone);
  // A 1 by 1 dark tile, tiled through the fill, covers exactly the down-arrow outline used in the
  // picture test.
  shape.SetMode(scmShapeFill);
  vcl::TBitmap tile(1, 1);
  tile.Fill(vcl::RGBToPixel(kDark));
  shape.ShapeFill()->SetBitmap(&tile);
  shape.ShapeFill()->SetStyle(sfBitmap);
  vcl::TBitmap out(6, 4);
  out.Fill(vcl::RGBToPixel(kBack));
  shape.PaintTo(*out.Canvas());
  EXPECT_TRUE(MatchesGrid(out, 0, 0,
                          {"DDDDDD",  //
                           ".DDDDD", "..DDD.", "...D.."},
                          kLegend));
}

// The cells are separated by 2 pixels in a 110 by 110 control. Three by two: widths (110 - 4) / 3
// truncate to 35, heights (110 - 2) / 2 give 54, and the last cell starts at 2 * (35 + 2) = 74 and
// 56. Counts below one give a single cell covering the whole control. For the oversized case, a
// height of 0 counts as 1, giving (110 + 2) / 3 = 37 rows. The width of 500 still gives one
// column, so there are 37 cells and the last starts at 36 * 3 = 108.
TEST(RepeatedShape, TheGridFollowsCountsOrSizes) {
  struct Case {
    const char* name;
    bool perCount;
    int horCount, verCount, shapeWidth, shapeHeight;
    size_t cells;
    vcl::TRect first, last;
  } cases[] = {
      // 110 - 4 x 2 = 102 wide for five cells: 20 each.
      {"five by five by count", true, 5, 5, 20, 20, 25, {0, 0, 20, 20}, {88, 88, 108, 108}},
      {"three by two by count", true, 3, 2, 20, 20, 6, {0, 0, 35, 54}, {74, 56, 109, 110}},
      {"counts below one", true, 0, -3, 20, 20, 1, {0, 0, 110, 110}, {0, 0, 110, 110}},
      // (110 + 2) / (30 + 2) = 3 cells each way.
      {"by size", false, 5, 5, 30, 30, 9, {0, 0, 30, 30}, {64, 64, 94, 94}},
      {"a size above the control", false, 5, 5, 500, 0, 37, {0, 0, 500, 1}, {0, 108, 500, 109}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTRepeatedShape shape(nullptr);
    shape.SetSetPerCount(c.perCount);
    shape.SetHorCount(c.horCount);
    shape.SetVerCount(c.verCount);
    shape.SetShapeWidth(c.shapeWidth);
    shape.SetShapeHeight(c.shapeHeight);
    const auto cells = shape.Cells();
    ASSERT_EQ(cells.size(), c.cells);
    EXPECT_EQ(cells.front(), c.first);
    EXPECT_EQ(cells.back(), c.last);
  }
}

// ---- Shape button ----

class ShapeButtonTest : public ButtonsTest {
 protected:
  // A 60 by 60 button at (10, 10). Any depth above zero gets a solid kShadow shadow, a depth of
  // zero gets none, and every click adds to clicks_.
  TZKTShapeButton* Add(TZKTShapeType type, TZKTShapeButtonStyle style, int depth) {
    auto* b = new TZKTShapeButton(form_);
    b->SetParent(form_);
    b->SetBounds(10, 10, 60, 60);
    b->Shape()->SetShape(type);
    b->Shape()->Shadow()->SetDepth(static_cast<TZKTShadowDepth>(depth));
    b->Shape()->Shadow()->SetStyle(depth > 0 ? hssSolid : hssNone);
    b->Shape()->Shadow()->SetColor(kShadow);
    b->SetStyle(style);
    b->OnClick = [this](vcl::TObject*) { ++clicks_; };
    Pump();
    return b;
  }
  int clicks_ = 0;
};

// With depth 6, (57, 57) lies on the shadow alone and is not a hit, while (2, 2) lies on the face.
// Each case moves the pointer away and deletes its button, so neither the hover nor the button
// carries over to the next case.
TEST_F(ShapeButtonTest, PressesOutsideTheOutlineAreIgnored) {
  struct Case {
    const char* name;
    TZKTShapeType type;
    int depth;
    TPoint at;
    bool clicks;
  } cases[] = {
      {"ellipse corner", stEllipse, 0, {3, 3}, false},
      {"ellipse middle", stEllipse, 0, {30, 30}, true},
      {"rectangle corner", stRectangle, 0, {3, 3}, true},
      {"diamond corner", stDiamond, 0, {55, 5}, false},
      {"on the shadow", stRectangle, 6, {57, 57}, false},
      {"face above the shadow", stRectangle, 6, {2, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    TZKTShapeButton* b = Add(c.type, sbsShadow, c.depth);
    ClickOn(b, c.at.X, c.at.Y);
    EXPECT_EQ(clicks_, c.clicks ? 1 : 0);
    MoveAway();
    delete b;
  }
}

// face() reads form pixel (38, 38), which is button point (28, 28) because the button sits at (10,
// 10). Group index 1 makes a press latch: after the release the face shows the option-set colour
// and keeps it when the pointer leaves. Disabling then overrides it with the disabled colour.
TEST_F(ShapeButtonTest, TheFaceColourFollowsTheStateInBothStyles) {
  for (TZKTShapeButtonStyle style : {sbsShadow, sbs3D}) {
    SCOPED_TRACE(style == sbsShadow ? "shadow" : "3D");
    TZKTShapeButton* b = Add(stRectangle, style, style == sbsShadow ? 4 : 0);
    b->Colors()->SetUp(vcl::clRed);
    b->Colors()->SetMouseOver(vcl::clLime);
    b->Colors()->SetDown(vcl::clNavy);
    b->Colors()->SetOptionSet(vcl::clPurple);
    b->Colors()->SetDisabled(vcl::clGray);
    b->SetGroupIndex(1);
    EXPECT_TRUE(b->AllowMouseOver());
    const auto face = [&] {
      const auto shot = Capture(*form_);
      return vcl::PixelToRGB(shot->ScanLine(10 + 28)[10 + 28]);
    };
    MoveAway();
    EXPECT_EQ(face(), vcl::clRed);
    MoveTo(b, 28, 28);
    EXPECT_EQ(face(), vcl::clLime);
    Input().MouseDown();
    Pump();
    EXPECT_EQ(face(), vcl::clNavy);
    Release();  // pressed in its group
    EXPECT_EQ(face(), vcl::clPurple);
    MoveAway();
    EXPECT_EQ(face(), vcl::clPurple);
    b->SetEnabled(false);
    Pump();
    EXPECT_EQ(face(), vcl::clGray);
    delete b;
  }
}

// While pressed, the face moves onto the shadow's place. The bottom-right pixel then shows the
// down colour, and the uncovered top-left pixel does not.
TEST_F(ShapeButtonTest, APressedFaceSinksOntoItsShadow) {
  TZKTShapeButton* b = Add(stRectangle, sbsShadow, 6);
  b->Colors()->SetDown(vcl::clNavy);
  b->Shape()->Bevel()->SetWidth(0);
  const auto at = [&](int x, int y) {
    const auto shot = Capture(*form_);
    return vcl::PixelToRGB(shot->ScanLine(10 + y)[10 + x]);
  };
  EXPECT_EQ(at(57, 57), kShadow);
  EXPECT_EQ(at(2, 2), vcl::ColorToRGB(vcl::clBtnFace));
  Press(b, 20, 20);
  EXPECT_EQ(at(57, 57), vcl::clNavy);  // the face took the shadow's place
  EXPECT_NE(at(2, 2), vcl::clNavy);
  Release();
}

// No mouse-over colour differs at first, so the hover state is off and the button stays bsUp under
// the pointer. Setting a distinct colour turns the hover on.
TEST_F(ShapeButtonTest, HoverShowsOnlyWhenItsColourDiffers) {
  TZKTShapeButton* b = Add(stRectangle, sbsShadow, 0);
  EXPECT_FALSE(b->AllowMouseOver());
  MoveTo(b, 20, 20);
  EXPECT_EQ(b->State(), bsUp);
  b->Colors()->SetMouseOver(vcl::clLime);
  EXPECT_TRUE(b->AllowMouseOver());
}

// CaptionClip and MouseOver are read and dropped. The InternalBtn marker selects the global
// container's image list for the shape fill. On writing, the marker is stored in place of
// ShapeFillImageList.
TEST_F(ShapeButtonTest, OldPropertiesAreReadAndDroppedAndTheSharedListIsStoredByItsMarker) {
  const std::string text =
      "object B: TZKTShapeButton\n"
      "  CaptionClip = True\n"
      "  MouseOver = False\n"
      "  InternalBtn = 'ZKTIML30'\n"
      "  ShapeFillImageIndex = 2\n"
      "end\n";
  TZKTShapeButton b(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &b);
  EXPECT_EQ(b.ShapeFillImageList(), GlobalContainer().ImageList());
  EXPECT_EQ(b.ShapeFillImageIndex(), 2);
  const std::string written = vcl::StringToUtf8(vcl::ComponentToText(&b));
  EXPECT_NE(written.find("InternalBtn = 'ZKTIML30'"), std::string::npos) << written;
  EXPECT_EQ(written.find("ShapeFillImageList"), std::string::npos) << written;
  EXPECT_EQ(written.find("CaptionClip"), std::string::npos) << written;
}

}  // namespace
}  // namespace zkt::testing
