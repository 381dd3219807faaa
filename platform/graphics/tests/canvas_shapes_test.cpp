// Lines and shapes against hand-drawn pictures: '.' white, '#' black (pen), 'R' red (brush).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/coverage.h"
#include "platform/graphics/raster/scan_convert.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using testing::Legend;
using testing::MatchesGrid;
using testing::UnchangedOutside;

const Legend kLegend = {{'.', clWhite}, {'#', clBlack}, {'R', clRed}, {'Y', clYellow}};

class ShapeTest : public ::testing::Test {
 protected:
  // Use can run twice in one test; it resizes the bitmap and resets only the pen and brush
  // colours, so a style set earlier stays in force, as the clear pen does for the ellipse in
  // NullPenShapesAreOnePixelSmaller.
  void Use(int width, int height) {
    bitmap.SetSize(width, height);
    canvas = bitmap.Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(clRed);
  }
  TBitmap bitmap;
  // Taken from the bitmap in Use and null until Use runs.
  TCanvas* canvas = nullptr;
};

TEST_F(ShapeTest, RectangleCoversItsBoundsWithAPen) {
  Use(8, 6);
  // Right and bottom are exclusive: the box 1,1,6,5 covers columns 1..5 and rows 1..4, with the
  // one-pixel pen on its border and the brush inside.
  canvas->Rectangle(1, 1, 6, 5);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", ".#####..", ".#RRR#..", ".#RRR#..", ".#####..", "........"},
                          kLegend));
}

TEST_F(ShapeTest, NullPenShapesAreOnePixelSmaller) {
  Use(8, 6);
  canvas->Pen()->SetStyle(psClear);
  // With a clear pen the fill drops the right column and bottom row, so the same box fills only
  // columns 1..4 and rows 1..3.
  canvas->Rectangle(1, 1, 6, 5);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", ".RRRR...", ".RRRR...", ".RRRR...", "........", "........"},
                          kLegend));
  Use(7, 7);
  bitmap.Fill(RGBToPixel(clWhite));
  // With no outline, the ellipse 0,0,6,6 fills a disc within columns 0..4 and rows 0..4.
  canvas->Ellipse(0, 0, 6, 6);
  EXPECT_TRUE(MatchesGrid(
      bitmap, 0, 0, {".RRR...", "RRRRR..", "RRRRR..", "RRRRR..", ".RRR...", ".......", "......."},
      kLegend));
}

TEST_F(ShapeTest, WidePenIsCentredOnTheOutlineOrKeptInside) {
  Use(10, 9);
  canvas->Pen()->SetWidth(3);
  // The 3-pixel pen is centred on the one-pixel outline (columns 2 and 7, rows 2 and 6) and
  // spreads one pixel each way, so ink covers columns 1..8 and rows 1..7 and leaves red only at
  // columns 4..5 of row 4.
  canvas->Rectangle(2, 2, 8, 7);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"..........", ".########.", ".########.", ".########.", ".###RR###.",
                           ".########.", ".########.", ".########.", ".........."},
                          kLegend));
  Use(8, 8);
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Pen()->SetWidth(2);
  canvas->Pen()->SetStyle(psInsideFrame);
  // psInsideFrame keeps the 2-pixel pen inside the box 1..7: columns and rows 1..2 and 5..6 are
  // pen, and 3..4 stays brush.
  canvas->Rectangle(1, 1, 7, 7);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"........", ".######.", ".######.", ".##RR##.", ".##RR##.", ".######.",
                           ".######.", "........"},
                          kLegend));
}

TEST_F(ShapeTest, EllipseOutlineIsTheFourConnectedBorder) {
  Use(7, 7);
  // With a pen the same ellipse reaches a 6 x 6 area, one pixel larger each way than the disc
  // without one.
  canvas->Ellipse(0, 0, 6, 6);
  EXPECT_TRUE(MatchesGrid(
      bitmap, 0, 0, {".####..", "#RRRR#.", "#RRRR#.", "#RRRR#.", "#RRRR#.", ".####..", "......."},
      kLegend));
}

TEST_F(ShapeTest, RoundRectRoundsOnlyItsCorners) {
  Use(9, 7);
  // The outline spans columns 0..7 and rows 0..5 of the 8 x 6 box.
  canvas->RoundRect(0, 0, 8, 6, 4, 4);
  // Corner ellipses of 4x4: their rows 0 and 3 cover columns 1..2, rows 1 and 2 all four.
  EXPECT_TRUE(MatchesGrid(
      bitmap, 0, 0,
      {".######..", "#RRRRRR#.", "#RRRRRR#.", "#RRRRRR#.", "#RRRRRR#.", ".######..", "........."},
      kLegend));
}

TEST_F(ShapeTest, PolygonFillsLeftAndTopEdgesAndDrawsItsOutline) {
  Use(5, 5);
  canvas->Pen()->SetStyle(psClear);
  const TPoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  // Pixels on the left and top edges are filled, those on the sloping edge x + y = 4 are not, so
  // row y fills columns 0..3 - y.
  canvas->Polygon(triangle);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"RRRR.", "RRR..", "RR...", "R....", "....."}, kLegend));
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Pen()->SetStyle(psSolid);
  // The solid pen then traces all three edges, turning column 4 of row 0 and every pixel with x +
  // y = 4 black over the fill.
  canvas->Polygon(triangle);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"#####", "#RR#.", "#R#..", "##...", "#...."}, kLegend));
}

TEST_F(ShapeTest, PolygonsDrawThroughTheOrigin) {
  Use(7, 7);
  // The origin shifts every point by two columns and one row, so the right vertex (4, 0) lands in
  // column 6, the last one.
  canvas->SetOrigin({2, 1});
  const TPoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  canvas->Polygon(triangle);
  EXPECT_TRUE(MatchesGrid(
      bitmap, 0, 0, {".......", "..#####", "..#RR#.", "..#R#..", "..##...", "..#....", "......."},
      kLegend));
}

TEST_F(ShapeTest, PolygonFillModes) {
  // A square traced twice: even-odd leaves it empty, non-zero winding fills it.
  const TPoint twice[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 4}, {1, 4}};
  const testing::Grid empty = {"......", "......", "......", "......", "......", "......"};
  Use(6, 6);
  canvas->Pen()->SetStyle(psClear);
  // The default fill mode is even-odd, so the second lap cancels the first and nothing is filled.
  canvas->Polygon(twice);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, empty, kLegend));
  // Winding counts both laps to 2, which is non-zero, filling columns and rows 1..3; as with the
  // triangle, the right and bottom edges stay out.
  canvas->SetPolyFillMode(fmWinding);
  canvas->Polygon(twice);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"......", ".RRR..", ".RRR..", ".RRR..", "......", "......"}, kLegend));
}

TEST_F(ShapeTest, LinesLeaveOutTheirLastPoint) {
  Use(6, 3);
  canvas->MoveTo(0, 0);
  // Five steps in x; step i takes y = 2i/5 rounded half up: 0, 0, 1, 1, 2 for i = 0..4. The end
  // point (5, 2) is left out.
  canvas->LineTo(5, 2);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"##....", "..##..", "....#."}, kLegend));
  // The pen position moves to the end point even though that pixel is not drawn.
  EXPECT_EQ(canvas->PenPos(), (TPoint{5, 2}));
  // Backwards, the same pixels but for the ends.
  bitmap.Fill(RGBToPixel(clWhite));
  // Going from (5, 2), y = 2 - 2i/5 rounds to 2, 2, 1, 1, 0, so the ends differ and the pixel at
  // (0, 0) is left out.
  canvas->LineTo(0, 0);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".#....", "..##..", "....##"}, kLegend));
}

TEST_F(ShapeTest, DashedPensRepeatTheirPatternAndFillGapsWhenOpaque) {
  Use(15, 2);
  canvas->Pen()->SetStyle(psDot);
  canvas->Brush()->SetStyle(bsClear);  // transparent background
  canvas->MoveTo(0, 0);
  canvas->LineTo(14, 0);
  canvas->Brush()->SetColor(clYellow);  // solid again: opaque yellow background
  canvas->MoveTo(0, 1);
  canvas->LineTo(14, 1);
  // Dots run three on and three off from the line's start; column 14 is the omitted end point. The
  // first row's gaps stay white, the second's are painted with the brush colour.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"###...###...##.", "###YYY###YYY##."}, kLegend));

  Use(31, 1);
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Pen()->SetStyle(psDash);
  canvas->Brush()->SetStyle(bsClear);
  canvas->MoveTo(0, 0);
  canvas->LineTo(30, 0);
  // Thirty pixels: 18 on, 6 off, then 6 on before the omitted end point.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"##################......######."}, kLegend));
}

TEST_F(ShapeTest, HugeLinesDrawOnlyTheirVisiblePartAndKeepTheirDashes) {
  Use(8, 3);
  canvas->MoveTo(-1000000000, 0);
  canvas->LineTo(1000000000, 0);
  canvas->MoveTo(-1000000000, -1000000000 + 1);
  // This line runs along y = x + 1, so only (0, 1) and (1, 2) of its span fall inside the 8 x 3
  // bitmap.
  canvas->LineTo(1000000000, 1000000000 + 1);
  // Dots counted from x = -7: the pattern is 4 pixels into a dot at x = 0.
  canvas->Pen()->SetStyle(psDot);
  canvas->Brush()->SetStyle(bsClear);
  canvas->MoveTo(-7, 2);
  canvas->LineTo(14, 2);
  // From x = -7 the dots cover -7..-5, -1..1 and 5..7, leaving columns 2..4 of row 2 white.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"########", "#.......", "##...###"}, kLegend));
}

TEST_F(ShapeTest, PenModesCombinePenAndDestination) {
  // Pen red (0x0000FF) over green (0x00FF00), by the truth table of each mode.
  struct Case {
    TPenMode mode;
    TColor expected;
  };
  // Each value is the bitwise result on 24 bits; for example pmMerge is 0x0000FF | 0x00FF00 =
  // 0x00FFFF, and pmNotMerge its complement 0xFF0000.
  const Case cases[] = {
      {pmBlack, 0x000000},       {pmWhite, 0xFFFFFF},      {pmNop, 0x00FF00},
      {pmNot, 0xFF00FF},         {pmCopy, 0x0000FF},       {pmNotCopy, 0xFFFF00},
      {pmMergePenNot, 0xFF00FF}, {pmMaskPenNot, 0x0000FF}, {pmMergeNotPen, 0xFFFF00},
      {pmMaskNotPen, 0x00FF00},  {pmMerge, 0x00FFFF},      {pmNotMerge, 0xFF0000},
      {pmMask, 0x000000},        {pmNotMask, 0xFFFFFF},    {pmXor, 0x00FFFF},
      {pmNotXor, 0xFF0000}};
  Use(2, 1);
  for (const Case& c : cases) {
    // Refilled on each pass so every mode that reads the destination sees lime.
    bitmap.Fill(RGBToPixel(clLime));
    canvas->Pen()->SetColor(clRed);
    canvas->Pen()->SetMode(c.mode);
    canvas->MoveTo(0, 0);
    // Only pixel (0, 0) is drawn, and checking (1, 0) shows that no mode touches the omitted end
    // point.
    canvas->LineTo(1, 0);
    EXPECT_EQ(canvas->Pixel(0, 0), c.expected) << "mode " << c.mode;
    EXPECT_EQ(canvas->Pixel(1, 0), clLime) << "mode " << c.mode;
  }
}

TEST_F(ShapeTest, XorOutlineAndInteriorTouchEachPixelOnce) {
  Use(5, 5);
  canvas->Pen()->SetMode(pmXor);
  canvas->Pen()->SetColor(clWhite);
  canvas->Brush()->SetColor(clWhite);
  const TPoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  canvas->Polygon(triangle);
  // White xor white gives black. If the outline and the fill overlapped, those pixels would be
  // flipped twice and come back white.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"#####", "####.", "###..", "##...", "#...."}, kLegend));
  canvas->Polygon(triangle);
  // The second xor undoes the first, so the whole bitmap (an empty rectangle means no exception)
  // is white again.
  EXPECT_TRUE(UnchangedOutside(bitmap, {}, clWhite));
}

TEST_F(ShapeTest, PieAndChordStayInsideTheirEllipse) {
  Use(12, 12);
  // The radials from the right middle (11, 6) to the top middle (6, 1) leave a quarter; nothing
  // outside its bounds changes.
  canvas->Pie(1, 1, 11, 11, 11, 6, 6, 1);  // the upper right quarter
  EXPECT_TRUE(UnchangedOutside(bitmap, {5, 1, 11, 7}, clWhite));
  EXPECT_EQ(canvas->Pixel(8, 3), clRed);
  bitmap.Fill(RGBToPixel(clWhite));
  // The chord between (11, 6) and (1, 6) cuts the ellipse at its centre row.
  canvas->Chord(1, 1, 11, 11, 11, 6, 1, 6);  // the upper half
  EXPECT_TRUE(UnchangedOutside(bitmap, {1, 1, 11, 7}, clWhite));
  EXPECT_EQ(canvas->Pixel(6, 3), clRed);
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Arc(1, 1, 11, 11, 11, 6, 1, 6);
  EXPECT_TRUE(UnchangedOutside(bitmap, {1, 1, 11, 7}, clWhite));
  // The arc draws only its outline: the top of the ellipse is black and its inside stays white.
  EXPECT_EQ(canvas->Pixel(6, 1), clBlack);
  EXPECT_EQ(canvas->Pixel(6, 4), clWhite);
}

TEST(ShapesTest, AnArcAllTheWayRoundIsTheEllipseOutline) {
  // The arc's own outline rows against the ellipse's, for thin and wide pens, wide and tall
  // boxes and boxes too small for an interior.
  for (const int width : {1, 2, 3})
    for (const TRect& box : {TRect{1, 1, 14, 10}, TRect{2, 1, 9, 15}, TRect{1, 1, 4, 3}}) {
      TBitmap arc(16, 16), ellipse(16, 16);
      arc.Canvas()->Pen()->SetWidth(width);
      // Start and end radials both point at the box's top right corner, so the arc goes all the
      // way round. Its pen must match an inside-frame ellipse with a clear brush.
      arc.Canvas()->Arc(box.Left, box.Top, box.Right, box.Bottom, box.Right, box.Top, box.Right,
                        box.Top);
      TCanvas& canvas = *ellipse.Canvas();
      canvas.Pen()->SetStyle(psInsideFrame);
      canvas.Pen()->SetWidth(width);
      canvas.Brush()->SetStyle(bsClear);
      canvas.Ellipse(box);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          ASSERT_EQ(arc.Canvas()->Pixel(x, y), canvas.Pixel(x, y))
              << "pen " << width << " box " << box.Left << "," << box.Top << " at " << x << ","
              << y;
    }
}

TEST_F(ShapeTest, PixelsReadAndWriteThroughTheOrigin) {
  Use(4, 4);
  canvas->SetOrigin({1, 2});
  canvas->SetPixel(0, 0, clRed);
  EXPECT_EQ(canvas->Pixel(0, 0), clRed);
  EXPECT_EQ(PixelToRGB(bitmap.ScanLine(2)[1]), clRed);
  EXPECT_EQ(canvas->Pixel(5, 5), clNone);
  canvas->SetPixel(10, 10, clRed);  // outside: ignored
  EXPECT_TRUE(UnchangedOutside(bitmap, {1, 2, 2, 3}, clWhite));
}

TEST(ShapesTest, CoverageRunsEndWhereTheLabelChanges) {
  // Runs shorter and longer than a word, starting anywhere, ending at a change or at the
  // row's end, in an area that does not start at column 0.
  raster::Coverage coverage({-3, 5, 34, 7});
  coverage.Span(5, 0, 9, raster::Ink::Brush);
  coverage.Span(5, 9, 10, raster::Ink::Pen);
  coverage.Span(5, 17, 34, raster::Ink::PenGap);
  coverage.Span(5, 5, 20, raster::Ink::Brush);  // fills only the unlabelled pixels
  coverage.Span(6, -3, 34, raster::Ink::Brush);
  coverage.Span(6, 20, 21, raster::Ink::Pen);
  std::string labels;
  // The string maps Ink values 0..3 to characters, and columns -3..33 sit at indices 0..36 because
  // Row starts at the area's left edge.
  for (int x = 0; x < 37; ++x) labels += ".bpg"[static_cast<int>(coverage.Row(5)[x])];
  EXPECT_EQ(labels, "...bbbbbbbbbpbbbbbbbggggggggggggggggg");
  for (int y = 5; y < 7; ++y) {
    const raster::Ink* row = coverage.Row(y);
    for (int x = -3; x < 34; ++x) {
      int end = x + 1;
      while (end < 34 && row[end + 3] == row[x + 3]) ++end;
      EXPECT_EQ(coverage.RunEnd(y, x), end) << "row " << y << " column " << x;
    }
  }
}

TEST(ShapesTest, LinePointsRoundTheIdealLineTowardsTheLargerCoordinate) {
  // Every line between points of a small square, whole and through a window that cuts it.
  const TRect whole{-100, -100, 100, 100}, cut{-3, -2, 4, 5};
  for (int ax = -5; ax <= 5; ++ax)
    for (int ay = -5; ay <= 5; ++ay)
      for (int bx = -5; bx <= 5; ++bx)
        for (int by = -5; by <= 5; ++by) {
          const TPoint a{ax, ay}, b{bx, by};
          const long long dx = bx - ax, dy = by - ay;
          // One pixel per step of the longer axis, with the end point left out; a zero-length line
          // draws none.
          const long long length = std::max(std::abs(dx), std::abs(dy));
          // The pixel at step i: the ideal point a + (b - a) i / length, rounded half up.
          const auto ideal = [&](long long i, int& x, int& y) {
            const auto rounded = [&](long long start, long long delta) {
              return static_cast<int>(
                  raster::FloorDiv(2 * (start * length + delta * i) + length, 2 * length));
            };
            x = rounded(ax, dx);
            y = rounded(ay, dy);
          };
          for (const TRect& window : {whole, cut}) {
            std::vector<std::array<int, 3>> expected, actual;
            for (long long i = 0; i < length; ++i) {
              int x, y;
              ideal(i, x, y);
              // Clipping removes pixels but keeps each one's step from the whole line, so dashes
              // stay in phase.
              if (PtInRect(window, {x, y})) expected.push_back({x, y, static_cast<int>(i)});
            }
            raster::LinePoints(a, b, window, [&](int x, int y, int step) {
              actual.push_back({x, y, step});
            });
            ASSERT_EQ(actual, expected) << ax << "," << ay << " to " << bx << "," << by;
          }
        }
}

TEST(ShapesTest, PolygonSpansHoldThePixelsWhosePointIsInside) {
  // Pixel (x, y) is inside when the edges crossing row y (top end in, bottom end out) at or
  // left of x, counted (even-odd) or summed by direction (winding), say so; compared exactly,
  // without division, for scrambled polygons whose edges run at every slope.
  unsigned seed = 12345;
  // Fixed seed, so every run builds the same polygons.
  const auto next = [&seed](int low, int high) {
    seed = seed * 1103515245u + 12345u;
    return low + static_cast<int>((seed >> 8) % static_cast<unsigned>(high - low + 1));
  };
  for (int n = 0; n < 300; ++n) {
    std::vector<TPoint> points(static_cast<size_t>(next(3, 8)));
    for (TPoint& p : points) p = {next(-9, 9), next(-9, 9)};
    // Every third polygon is limited to rows -3..3, since the window's top is inclusive and its
    // bottom exclusive.
    const raster::RowWindow window = n % 3 == 0 ? raster::RowWindow{-3, 4} : raster::RowWindow{};
    for (const bool winding : {false, true}) {
      std::vector<std::pair<int, int>> actual, expected;  // (y, x) of each pixel inside
      // Spans are half-open; ASSERT_EQ compares the lists in order, so spans must come by row,
      // then left to right.
      raster::PolygonSpans(points, winding, window, [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) actual.push_back({y, x});
      });
      // Rows -10..9 and columns -12..11 cover every vertex in -9..9 with room to spare.
      for (int y = std::max(-10, window.top); y < std::min(10, window.bottom); ++y)
        for (int x = -12; x < 12; ++x) {
          int count = 0;
          for (size_t i = 0; i < points.size(); ++i) {
            TPoint a = points[i], b = points[(i + 1) % points.size()];
            int direction = 1;
            if (a.Y > b.Y) {
              std::swap(a, b);
              direction = -1;
            }
            // Each edge counts on rows from its top end up to, but not including, its bottom end;
            // horizontal edges never count.
            if (y < a.Y || y >= b.Y) continue;
            // The crossing a.X + (y - a.Y) (b.X - a.X) / (b.Y - a.Y) lies at or left of x.
            if (static_cast<long long>(x - a.X) * (b.Y - a.Y) >=
                static_cast<long long>(y - a.Y) * (b.X - a.X))
              count += winding ? direction : 1;
          }
          if (winding ? count != 0 : count % 2 != 0) expected.push_back({y, x});
        }
      ASSERT_EQ(actual, expected) << "polygon " << n << (winding ? " winding" : " even-odd");
    }
  }
}

TEST(ShapesTest, EllipseRowsMatchTheDirectAnswer) {
  // Boxes below 2^15 a side take the floating root, larger ones the direct answer. Every box up
  // to 40 x 40 meets rows whose half width is an exact root; rows also lie far outside.
  std::vector<TRect> boxes = {{3, -2, 10, 5},
                              {10, 10, 10, 20},
                              {-5, 0, 32762, 900},
                              {0, 0, 32767, 32767},
                              {0, 0, 40000, 70000}};
  for (int w = 1; w <= 40; ++w)
    for (int h = 1; h <= 40; ++h) boxes.push_back({-w / 2, 1, w - w / 2, h + 1});
  for (const TRect& box : boxes) {
    const raster::EllipseRows ellipse(box);
    std::vector<int> rows;
    if (box.Height() > 1000) {
      // Tall boxes take 2000 sampled rows instead of every one.
      for (int k = 0; k < 2000; ++k) rows.push_back(box.Top + (k * 7919) % box.Height());
    } else {
      // One row above and the row at the bottom edge, both outside the box, are included.
      for (int y = box.Top - 1; y <= box.Bottom; ++y) rows.push_back(y);
    }
    for (const int far : {-2000000000, 2000000000}) rows.push_back(far);
    for (const int y : rows) {
      int x0 = 0, x1 = 0, r0 = 0, r1 = 0;
      const bool direct = raster::EllipseRow(box, y, x0, x1);
      // Both must agree on whether the row meets the ellipse; the spans are compared only when it
      // does.
      ASSERT_EQ(ellipse.Row(y, r0, r1), direct) << "row " << y;
      if (direct) {
        ASSERT_EQ(r0, x0) << "row " << y;
        ASSERT_EQ(r1, x1) << "row " << y;
      }
    }
  }
}

}  // namespace
}  // namespace vcl
