// The technical line: its value by scale and decimals, each arrow drawn at 20 pixels as a
// character grid, and a line spanning two controls' gap that follows them as they move.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_technical_line.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

TEST(TechnicalLine, TheValueIsTheLengthTimesScaleWithDecimalsAndUnits) {
  struct Case {
    TZKTLineOrientation orientation;
    int width, height;
    double scale;
    int decimals;
    const char16_t* units;
    const char16_t* expected;
  };
  const Case cases[] = {
      {loHorizontal, 100, 40, 1.0, 0, u"", u"100"},
      {loHorizontal, 100, 40, 0.5, 1, u"mm", u"50.0 mm"},
      {loHorizontal, 37, 40, 0.25, 2, u"m", u"9.25 m"},
      {loHorizontal, 2, 40, 1.0 / 3.0, 3, u"", u"0.667"},
      {loHorizontal, 10, 40, 0.0125, 1, u"", u"0.1"},           // 0.125 rounds to even
      {loHorizontal, 90, 40, 2.5, 99, u"", u"225.0000000000"},  // decimals stop at 10
      {loHorizontal, 0, 40, -2.0, 1, u"", u"0.0"},              // no minus before a zero
      {loHorizontal, 40, 10, -2.0, 0, u"in", u"-80 in"},
      {loVertical, 40, 250, 0.1, 0, u"cm", u"25 cm"},  // the height counts when vertical
  };
  for (const Case& c : cases) {
    TZKTTechnicalLine line(nullptr);
    line.SetOrientation(c.orientation);
    line.SetBounds(0, 0, c.width, c.height);
    line.SetScale(c.scale);
    line.SetDecimals(c.decimals);
    line.SetUnits(c.units);
    EXPECT_EQ(line.ValueText(), c.expected) << c.width << " x " << c.scale;
  }
  TZKTTechnicalLine line(nullptr);
  EXPECT_THROW(line.SetScale(std::nan("")), vcl::EConvertError);
  EXPECT_EQ(line.Scale(), 1.0);
}

// One arrow at the left end of a 24 x 21 line, no value and no extension lines: the line runs
// along row 10 and the arrow's tip is at (0, 10). The open and filled arrows reach back to
// column 20, 5 each side of the line at their back ('?': pixels the slanted edges may take);
// the tick rises from (-5, 15) to (5, 5); the dot takes the pixels within 5.5 of the tip.
TEST(TechnicalLine, EachArrowAtTwentyPixels) {
  struct Case {
    TZKTArrowStyle style;
    vcl::testing::Grid grid;
  };
  const Case cases[] = {
      {asNone,
       {"........................",  // 5
        "........................",  // 6
        "........................",  // 7
        "........................",  // 8
        "........................",  // 9
        "########################",  // 10
        "........................",  // 11
        "........................",  // 12
        "........................",  // 13
        "........................",  // 14
        "........................",  // 15
        "........................"}},
      {asOpen,
       {"..................?##...",  // 5
        "..............?###?.....",  // 6
        "..........?###?.........",  // 7
        "......?###?.............",  // 8
        "..?###?.................",  // 9
        "########################",  // 10
        "..?###?.................",  // 11
        "......?###?.............",  // 12
        "..........?###?.........",  // 13
        "..............?###?.....",  // 14
        "..................?##...",  // 15
        "........................"}},
      {asFilled,
       {"..................??#...",  // 5
        "..............?????##...",  // 6
        "..........?????######...",  // 7
        "......?????##########...",  // 8
        "..?????##############...",  // 9
        "########################",  // 10
        "..?????##############...",  // 11
        "......?????##########...",  // 12
        "..........?????######...",  // 13
        "..............?????##...",  // 14
        "..................??#...",  // 15
        "........................"}},
      {asTick,
       {".....#..................",  // 5
        "....#...................",  // 6
        "...#....................",  // 7
        "..#.....................",  // 8
        ".#......................",  // 9
        "########################",  // 10
        "........................",  // 11
        "........................",  // 12
        "........................",  // 13
        "........................",  // 14
        "........................",  // 15
        "........................"}},
      {asDot,
       {"?##.....................",  // 5
        "###?....................",  // 6
        "####?...................",  // 7
        "######..................",  // 8
        "######..................",  // 9
        "########################",  // 10
        "######..................",  // 11
        "######..................",  // 12
        "####?...................",  // 13
        "###?....................",  // 14
        "?##.....................",  // 15
        "........................"}},
  };
  const Legend legend{{'.', vcl::clWhite}, {'#', vcl::clBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TZKTTechnicalLine line(nullptr);
    line.SetBounds(0, 0, 24, 21);
    line.SetTransparent(false);
    line.SetColor(vcl::clWhite);
    line.SetLineColor(vcl::clBlack);
    line.SetExtensionLines(false);
    line.SetShowValue(false);
    line.SetArrowSize(20);
    line.SetStartArrow(c.style);
    line.SetEndArrow(asNone);
    vcl::TBitmap out(24, 21);
    line.PaintTo(*out.Canvas());
    EXPECT_TRUE(MatchesGrid(out, 0, 5, c.grid, legend));
  }
}

class TechnicalLineFollowing : public ControlsTest {};

TEST_F(TechnicalLineFollowing, TheLineSpansTheGapAndFollowsAMovedControl) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 400, 300));
  auto* left = new TZKTShapeControl(form);
  left->SetParent(form);
  left->SetBounds(10, 10, 40, 40);
  auto* right = new TZKTShapeControl(form);
  right->SetParent(form);
  right->SetBounds(120, 10, 40, 40);
  auto* below = new TZKTShapeControl(form);
  below->SetParent(form);
  below->SetBounds(10, 200, 40, 40);

  auto* across = new TZKTTechnicalLine(form);
  across->SetParent(form);
  across->SetBounds(0, 60, 50, 30);
  across->SetStartControl(left);
  across->SetEndControl(right);
  auto* down = new TZKTTechnicalLine(form);
  down->SetParent(form);
  down->SetOrientation(loVertical);
  down->SetBounds(300, 0, 30, 50);
  down->SetStartControl(left);
  down->SetEndControl(below);
  Pump();
  EXPECT_EQ(across->BoundsRect(), vcl::Bounds(50, 60, 70, 30));
  EXPECT_EQ(across->ValueText(), u"70");
  EXPECT_EQ(down->BoundsRect(), vcl::Bounds(300, 50, 30, 150));

  right->SetLeft(200);
  below->SetTop(150);
  Pump();
  EXPECT_EQ(across->BoundsRect(), vcl::Bounds(50, 60, 150, 30));
  EXPECT_EQ(down->BoundsRect(), vcl::Bounds(300, 50, 30, 100));

  // Swapped ends measure the same gap; a freed end leaves the line where it was.
  across->SetStartControl(right);
  across->SetEndControl(left);
  EXPECT_EQ(across->BoundsRect(), vcl::Bounds(50, 60, 150, 30));
  delete right;
  EXPECT_EQ(across->StartControl(), nullptr);
  left->SetLeft(0);
  Pump();
  EXPECT_EQ(across->BoundsRect(), vcl::Bounds(50, 60, 150, 30));
}

}  // namespace
}  // namespace zkt::testing
