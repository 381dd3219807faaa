// Brushes, hatches, patterns, clipping and saved states.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using testing::Legend;
using testing::MatchesGrid;
using testing::UnchangedOutside;

const Legend kLegend = {{'.', clWhite}, {'#', clBlack}, {'R', clRed},
                        {'G', clLime},  {'B', clBlue},  {'Y', clYellow}};

// Use resizes the fixture's bitmap and fetches its canvas. The canvas pointer is null until Use is
// called, so every test calls Use before it draws.
class FillTest : public ::testing::Test {
 protected:
  void Use(int width, int height) {
    bitmap.SetSize(width, height);
    canvas = bitmap.Canvas();
  }
  TBitmap bitmap;
  TCanvas* canvas = nullptr;
};

TEST_F(FillTest, HatchesFollowTheBrushOriginAndTheCanvasOrigin) {
  Use(10, 10);
  canvas->Brush()->SetColor(clBlack);
  canvas->Brush()->SetStyle(bsCross);
  canvas->FillRect({0, 0, 10, 10});
  // With both origins at zero, the cross hatch puts its lines in column 7 and row 7 of the 10×10
  // bitmap.
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {".......#..", ".......#..", ".......#..", ".......#..", ".......#..",
                           ".......#..", ".......#..", "##########", ".......#..", ".......#.."},
                          kLegend));
  bitmap.Fill(RGBToPixel(clWhite));
  // A canvas origin of (1,0) together with a brush origin of (2,3) moves the hatch lines to device
  // column 2 and device row 2, so the hatch follows both origins.
  canvas->SetOrigin({1, 0});
  canvas->SetBrushOrigin({2, 3});
  canvas->FillRect({0, 0, 9, 10});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"..#.......", "..#.......", ".#########", "..#.......", "..#.......",
                           "..#.......", "..#.......", "..#.......", "..#.......", "..#......."},
                          kLegend));
}

TEST_F(FillTest, DiagonalHatchesAndOpaqueBackground) {
  Use(8, 4);
  canvas->Brush()->SetColor(clBlack);
  canvas->Brush()->SetStyle(bsFDiagonal);
  // In opaque mode the gaps between hatch lines take the background colour instead of being left
  // untouched.
  canvas->SetBackgroundMode(bmOpaque);
  canvas->SetBackgroundColor(clYellow);
  canvas->FillRect({0, 0, 8, 4});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"#YYYYYYY", "Y#YYYYYY", "YY#YYYYY", "YYY#YYYY"}, kLegend));
  bitmap.Fill(RGBToPixel(clWhite));
  canvas->Brush()->SetStyle(bsBDiagonal);  // a brush change makes the background transparent
  canvas->FillRect({0, 0, 8, 4});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".......#", "......#.", ".....#..", "....#..."}, kLegend));
}

TEST_F(FillTest, PatternBrushRepeatsFromTheBrushOrigin) {
  TBitmap pattern(2, 2);
  pattern.ScanLine(0)[0] = RGBToPixel(clRed);
  pattern.ScanLine(0)[1] = RGBToPixel(clLime);
  pattern.ScanLine(1)[0] = RGBToPixel(clBlue);
  pattern.ScanLine(1)[1] = RGBToPixel(clYellow);
  Use(5, 3);
  canvas->Brush()->SetBitmap(&pattern);
  // With brush origin (1,0), device column 0 takes pattern column 1, so each row starts with the
  // right-hand pattern pixel: G R G R over Y B Y B.
  canvas->SetBrushOrigin({1, 0});
  canvas->FillRect({0, 0, 4, 2});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {"GRGR.", "YBYB.", "....."}, kLegend));
  // Passing nullptr removes the pattern; the brush then reports no bitmap.
  canvas->Brush()->SetBitmap(nullptr);
  EXPECT_EQ(canvas->Brush()->Bitmap(), nullptr);
}

TEST_F(FillTest, FrameRectAndClearBrush) {
  Use(6, 5);
  canvas->Brush()->SetColor(clRed);
  // FrameRect draws a one-pixel border in the brush colour and leaves the interior alone.
  canvas->FrameRect({1, 1, 5, 4});
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"......", ".RRRR.", ".R..R.", ".RRRR.", "......"}, kLegend));
  // A clear brush makes FillRect paint nothing, so the frame stays exactly as it was.
  canvas->Brush()->SetStyle(bsClear);
  canvas->FillRect({0, 0, 6, 5});
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"......", ".RRRR.", ".R..R.", ".RRRR.", "......"}, kLegend));
}

TEST_F(FillTest, ClipRegionsCombineAndRestore) {
  Use(6, 6);
  canvas->IntersectClipRect({1, 1, 5, 5});
  EXPECT_EQ(canvas->ClipRect(), (TRect{1, 1, 5, 5}));
  // SaveState returns the new depth, which is 1 for the first save. The saved state includes the
  // clip {1,1,5,5} and the white brush.
  const int depth = canvas->SaveState();
  EXPECT_EQ(depth, 1);
  canvas->ExcludeClipRect({2, 2, 4, 4});
  canvas->Brush()->SetColor(clBlue);
  canvas->FillRect({0, 0, 6, 6});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"......", ".BBBB.", ".B..B.", ".B..B.", ".BBBB.", "......"}, kLegend));
  // Restoring takes away the excluded hole and brings back the white brush that was in force at
  // the save.
  EXPECT_TRUE(canvas->RestoreState());
  EXPECT_EQ(canvas->Brush()->Color(), clWhite);
  canvas->Brush()->SetColor(clLime);
  canvas->FillRect({0, 0, 6, 6});
  EXPECT_TRUE(UnchangedOutside(bitmap, {1, 1, 5, 5}, clWhite));
  EXPECT_TRUE(MatchesGrid(bitmap, 1, 1, {"GGGG", "GGGG", "GGGG", "GGGG"}, kLegend));
  // Once the only save has been restored there is nothing left to restore, so RestoreState returns
  // false.
  EXPECT_FALSE(canvas->RestoreState());
  canvas->SelectClipRegion(nullptr);
  // With no clip region, ClipRect reports the whole bitmap.
  EXPECT_EQ(canvas->ClipRect(), (TRect{0, 0, 6, 6}));
}

TEST_F(FillTest, NestedSavesRestoreToTheRequestedDepth) {
  Use(2, 2);
  canvas->Pen()->SetColor(clRed);
  canvas->SaveState();
  canvas->Pen()->SetColor(clLime);
  canvas->SetOrigin({1, 1});
  canvas->SaveState();
  canvas->Pen()->SetColor(clBlue);
  // RestoreState(1) returns to the state saved first and discards the deeper save. That brings
  // back the red pen and the origin of zero, and leaves depth 1 unavailable afterwards.
  EXPECT_TRUE(canvas->RestoreState(1));
  EXPECT_EQ(canvas->Pen()->Color(), clRed);
  EXPECT_EQ(canvas->Origin(), (TPoint{0, 0}));
  EXPECT_FALSE(canvas->RestoreState(1));  // later saves are gone
}

TEST_F(FillTest, ASaveAfterARestoreHoldsOnlyItsOwnState) {
  // The second round saves into the place the first one left: nothing of the first may come
  // back with it.
  Use(6, 6);
  canvas->IntersectClipRect({1, 1, 3, 3});
  canvas->Pen()->SetColor(clRed);
  canvas->Font()->SetStyle({fsItalic});
  canvas->SetTextAlign(TA_RIGHT);
  canvas->SaveState();
  EXPECT_TRUE(canvas->RestoreState());
  canvas->SelectClipRegion(nullptr);
  canvas->Pen()->SetColor(clBlue);
  canvas->Brush()->SetColor(clLime);
  canvas->Font()->SetStyle({fsBold});
  canvas->SetTextAlign(TA_LEFT);
  // The first save was already restored, so this save is again at depth 1.
  EXPECT_EQ(canvas->SaveState(), 1);
  canvas->IntersectClipRect({4, 4, 5, 5});
  canvas->Pen()->SetColor(clRed);
  canvas->Brush()->SetColor(clBlue);
  canvas->Font()->SetStyle({fsItalic});
  canvas->SetTextAlign(TA_CENTER);
  EXPECT_TRUE(canvas->RestoreState());
  EXPECT_FALSE(canvas->HasClipRegion());
  EXPECT_EQ(canvas->Pen()->Color(), clBlue);
  EXPECT_EQ(canvas->Brush()->Color(), clLime);
  EXPECT_EQ(canvas->Font()->Style(), TFontStyles{fsBold});
  EXPECT_EQ(canvas->TextAlign(), static_cast<unsigned>(TA_LEFT));
  canvas->FillRect({0, 0, 6, 6});
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG"}, kLegend));
  EXPECT_FALSE(canvas->RestoreState());
}

TEST_F(FillTest, DeviceClipBoundsEveryLogicalClip) {
  // A child painted at (2, 1) into its parent's bitmap: it cannot reach outside its window.
  Use(8, 5);
  canvas->SetOrigin({2, 1});
  // The device clip is given in device pixels and is not moved by the origin.
  canvas->SetDeviceClipRegion(TRegion({2, 1, 6, 4}));
  canvas->SelectClipRegion(nullptr);
  canvas->Brush()->SetColor(clRed);
  canvas->FillRect({-5, -5, 20, 20});
  EXPECT_TRUE(UnchangedOutside(bitmap, {2, 1, 6, 4}, clWhite));
  // ClipRect reports in logical coordinates: the device clip {2,1,6,4} minus the origin (2,1)
  // gives {0,0,4,3}.
  EXPECT_EQ(canvas->ClipRect(), (TRect{0, 0, 4, 3}));
  const TRegion inner({1, 1, 2, 2});
  // The logical region {1,1,2,2} overlaps {0,0,2,2} but not {0,0,1,1}.
  canvas->SelectClipRegion(&inner);
  EXPECT_TRUE(canvas->RectVisible({0, 0, 2, 2}));
  EXPECT_FALSE(canvas->RectVisible({0, 0, 1, 1}));
}

// The device clip, the logical clip (moved by the origin) and the bitmap meet, whether each clip
// is one rectangle, none, empty or of several rectangles.
TEST_F(FillTest, TheClipIsWhereDeviceClipLogicalClipAndBitmapMeet) {
  struct Case {
    const char* what;
    // An empty optional means that clip is not set at all, which differs from an empty TRegion
    // that allows nothing.
    std::optional<TRegion> device;
    std::optional<TRegion> logical;
    TPoint origin;
    testing::Grid grid;
  };
  const TRegion twoColumns = TRegion::Combine(TRegion({0, 0, 2, 4}), TRegion({4, 0, 6, 4}), RGN_OR);
  const TRegion wideColumns =
      TRegion::Combine(TRegion({-3, 1, 1, 3}), TRegion({5, 1, 9, 3}), RGN_OR);
  // Worked case "two rectangles": the logical {0,0,2,4} moved by origin (1,0) becomes device
  // {1,0,3,4}. Meeting the device clip {1,0,5,3} leaves columns 1 to 2 in rows 0 to 2.
  const Case cases[] = {
      {"no clip", {}, {}, {0, 0}, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}},
      {"two rectangles",
       TRegion({1, 0, 5, 3}),
       TRegion({0, 0, 2, 4}),
       {1, 0},
       {".RR...", ".RR...", ".RR...", "......"}},
      {"a logical clip beyond the bitmap",
       {},
       TRegion({-2, -2, 2, 2}),
       {0, 0},
       {"RR....", "RR....", "......", "......"}},
      {"an empty logical clip", {}, TRegion(), {0, 0}, {"......", "......", "......", "......"}},
      {"an empty device clip", TRegion(), {}, {0, 0}, {"......", "......", "......", "......"}},
      {"a device clip of two rectangles",
       twoColumns,
       TRegion({1, 1, 5, 3}),
       {0, 0},
       {"......", ".R..R.", ".R..R.", "......"}},
      {"a device clip of two rectangles reaching past the bitmap",
       wideColumns,
       {},
       {0, 0},
       {"......", "R....R", "R....R", "......"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Use(6, 4);
    canvas->SetOrigin(test.origin);
    if (test.device) canvas->SetDeviceClipRegion(*test.device);
    canvas->SelectClipRegion(test.logical ? &*test.logical : nullptr);
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect({-10, -10, 10, 10});
    EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, test.grid, kLegend));
    // The fixture's bitmap and canvas carry over from one case to the next, so the device clip,
    // logical clip, origin and pixels are all reset here before the next case runs.
    canvas->ClearDeviceClipRegion();
    canvas->SelectClipRegion(nullptr);
    canvas->SetOrigin({0, 0});
    bitmap.Fill(RGBToPixel(clWhite));
  }
}

TEST_F(FillTest, FillRegionUsesLogicalCoordinates) {
  Use(6, 4);
  canvas->SetOrigin({1, 0});
  canvas->Brush()->SetColor(clRed);
  const TRegion region = TRegion::Combine(TRegion({0, 0, 2, 2}), TRegion({2, 2, 4, 4}), RGN_OR);
  // The region is in logical coordinates, so with origin (1,0) each of its rectangles lands one
  // column further right in device pixels.
  canvas->FillRegion(region);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".RR...", ".RR...", "...RR.", "...RR."}, kLegend));
  bitmap.Fill(RGBToPixel(clWhite));
  // A frame one pixel wide and one high traces the region's outline in the brush colour.
  canvas->FrameRegion(TRegion({0, 0, 4, 4}), 1, 1);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0, {".RRRR.", ".R..R.", ".R..R.", ".RRRR."}, kLegend));
}

TEST_F(FillTest, CanvasReportsChangesToItsBitmap) {
  Use(3, 3);
  int changes = 0;
  // Each of the two drawing calls below fires OnChange once, which gives the count of 2.
  bitmap.OnChange = [&](TObject*) { ++changes; };
  canvas->FillRect({0, 0, 1, 1});
  canvas->Rectangle(0, 0, 2, 2);
  EXPECT_EQ(changes, 2);
}

// A second fill may be left out only while the first one's pixels are certainly still there.
TEST_F(FillTest, AFillRepeatsOnlyOverItsOwnUntouchedPixels) {
  struct Case {
    const char* what;
    std::function<void(TCanvas&)> between;
    TRect second;
    bool repeats;
  };
  // The first fill always covers {1,1,5,5} in solid red. A repeat is reported only for a rectangle
  // inside it, including an empty one, while nothing that could alter those pixels or the brush
  // has happened in between.
  const Case cases[] = {
      {"the same rectangle", [](TCanvas&) {}, {1, 1, 5, 5}, true},
      {"a part of it", [](TCanvas&) {}, {2, 2, 4, 4}, true},
      {"an empty rectangle", [](TCanvas&) {}, {3, 3, 3, 3}, true},
      {"a wider rectangle", [](TCanvas&) {}, {0, 1, 5, 5}, false},
      {"another colour", [](TCanvas& c) { c.Brush()->SetColor(clBlue); }, {1, 1, 5, 5}, false},
      {"a clear brush", [](TCanvas& c) { c.Brush()->SetStyle(bsClear); }, {1, 1, 5, 5}, false},
      {"a hatch", [](TCanvas& c) { c.Brush()->SetStyle(bsCross); }, {1, 1, 5, 5}, false},
      {"a pixel drawn", [](TCanvas& c) { c.SetPixel(2, 2, clBlack); }, {1, 1, 5, 5}, false},
      {"a line drawn",
       [](TCanvas& c) {
         c.Polyline(std::vector<TPoint>{{1, 1}, {4, 1}});
       },
       {1, 1, 5, 5},
       false},
      {"a moved origin",
       [](TCanvas& c) {
         // With the origin at (1,0), the logical {0,1,4,5} covers the same device pixels as
         // before, yet the changed origin alone is enough to stop it counting as a repeat.
         c.SetOrigin({1, 0});
       },
       {0, 1, 4, 5},
       false},
      {"a new clip",
       [](TCanvas& c) {
         c.IntersectClipRect({0, 0, 3, 3});
       },
       {1, 1, 5, 5},
       false},
      {"a restored state", [](TCanvas& c) { c.RestoreState(); }, {1, 1, 5, 5}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Use(6, 6);
    // This save gives the "a restored state" case something to restore.
    canvas->SaveState();
    canvas->Brush()->SetColor(clRed);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect({1, 1, 5, 5});
    test.between(*canvas);
    EXPECT_EQ(canvas->FillWouldRepeat(test.second), test.repeats);
    // Popping every remaining save lets each case start again at depth zero.
    while (canvas->RestoreState()) {
    }
  }
  // A pattern brush never counts as a repeat of itself.
  Use(4, 4);
  TBitmap pattern(2, 2);
  canvas->Brush()->SetBitmap(&pattern);
  canvas->FillRect({0, 0, 4, 4});
  // Even an identical second fill with the same pattern brush and rectangle is reported as not
  // repeating.
  EXPECT_FALSE(canvas->FillWouldRepeat({0, 0, 4, 4}));
}

}  // namespace
}  // namespace vcl
