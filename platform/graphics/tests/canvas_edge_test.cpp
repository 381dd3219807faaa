// DrawEdge rings, corners and flags, focus rectangles and frame controls, with a system colour
// table whose entries are all distinct:
//   L cl3DLight  D cl3DDkShadow  H clBtnHighlight  S clBtnShadow  F clBtnFace  W clWindow
//   K clWindowFrame  T clBtnText  . untouched (white)
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using testing::Grid;
using testing::Legend;
using testing::MatchesGrid;
using testing::UnchangedOutside;

// Eight colours that differ from each other and from white and black, so each system colour shows
// up as its own letter in the expected grids; SetUp writes them into the system colour table.
constexpr TColor kLight = RGB(200, 0, 0), kDark = RGB(0, 0, 200), kHighlight = RGB(0, 200, 0),
                 kShadow = RGB(200, 200, 0), kFace = RGB(0, 200, 200), kWindow = RGB(200, 0, 200),
                 kFrame = RGB(50, 50, 50), kText = RGB(9, 9, 9);

const Legend kLegend = {{'.', clWhite}, {'L', kLight}, {'D', kDark},   {'H', kHighlight},
                        {'S', kShadow}, {'F', kFace},  {'W', kWindow}, {'K', kFrame},
                        {'T', kText},   {'#', clBlack}};

// Every test here draws through system colours, which resolve through one process-wide table.
// SetUp installs the distinct colours before each test, and TearDown puts the classic table back
// so that later tests see the usual colours.
class EdgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starting from a copy of the classic table keeps every entry not overwritten below at its
    // classic value.
    TSystemColorTable table = ClassicSystemColors();
    table[SystemColorIndex(cl3DLight)] = kLight;
    table[SystemColorIndex(cl3DDkShadow)] = kDark;
    table[SystemColorIndex(clBtnHighlight)] = kHighlight;
    table[SystemColorIndex(clBtnShadow)] = kShadow;
    table[SystemColorIndex(clBtnFace)] = kFace;
    table[SystemColorIndex(clWindow)] = kWindow;
    table[SystemColorIndex(clWindowFrame)] = kFrame;
    table[SystemColorIndex(clBtnText)] = kText;
    SetSystemColors(table);
    // A 6×5 bitmap gives two rings on each side with a 2×1 interior left over.
    bitmap.SetSize(6, 5);
  }
  // Without this restore the altered table would stay in force for every test that runs
  // afterwards.
  void TearDown() override { SetSystemColors(ClassicSystemColors()); }

  ::testing::AssertionResult Edge(unsigned edge, unsigned flags, const Grid& expected) {
    // Refilling with white before each draw makes any pixel DrawEdge leaves alone read as '.'.
    // Because r is a local copy, a change from BF_ADJUST is thrown away here.
    bitmap.Fill(RGBToPixel(clWhite));
    TRect r{0, 0, bitmap.Width(), bitmap.Height()};
    bitmap.Canvas()->DrawEdge(r, edge, flags);
    return MatchesGrid(bitmap, 0, 0, expected, kLegend);
  }

  TBitmap bitmap;
};

// For EDGE_RAISED the outer ring is light at the top and left and dark at the bottom and right;
// the inner ring is highlight and shadow. So the top-right pixel (5,0) and the bottom-left pixel
// (0,4) take the bottom-right colour D.
TEST_F(EdgeTest, RingColoursAndCornerOwnership) {
  // Top-left colour owns only the top-left corner; the other corners are bottom-right's.
  EXPECT_TRUE(Edge(EDGE_RAISED, BF_RECT, {"LLLLLD", "LHHHSD", "LH..SD", "LSSSSD", "DDDDDD"}));
  EXPECT_TRUE(Edge(EDGE_SUNKEN, BF_RECT, {"SSSSSH", "SDDDLH", "SD..LH", "SLLLLH", "HHHHHH"}));
  // Etched and bump use the same two colours for both rings, in opposite orders.
  EXPECT_TRUE(Edge(EDGE_ETCHED, BF_RECT, {"SSSSSH", "SHHHSH", "SH..SH", "SSSSSH", "HHHHHH"}));
  EXPECT_TRUE(Edge(EDGE_BUMP, BF_RECT, {"LLLLLD", "LDDDLD", "LD..LD", "LLLLLD", "DDDDDD"}));
  EXPECT_TRUE(Edge(BDR_RAISEDINNER, BF_RECT, {"HHHHHS", "H....S", "H....S", "H....S", "SSSSSS"}));
  EXPECT_TRUE(Edge(BDR_SUNKENOUTER, BF_RECT, {"SSSSSH", "S....H", "S....H", "S....H", "HHHHHH"}));
}

// With BF_SOFT the top-left colours of the two rings swap places: a raised edge starts with H
// outside and L inside.
TEST_F(EdgeTest, SoftSwapsTheTopLeftColoursOfTheRings) {
  EXPECT_TRUE(
      Edge(EDGE_RAISED, BF_RECT | BF_SOFT, {"HHHHHD", "HLLLSD", "HL..SD", "HSSSSD", "DDDDDD"}));
  EXPECT_TRUE(
      Edge(EDGE_SUNKEN, BF_RECT | BF_SOFT, {"DDDDDH", "DSSSLH", "DS..LH", "DLLLLH", "HHHHHH"}));
}

TEST_F(EdgeTest, ChosenSidesAdjustAndMiddle) {
  bitmap.Fill(RGBToPixel(clWhite));
  TRect r{0, 0, 6, 5};
  // BF_ADJUST moves r inward by the two drawn rings, and only on the sides that are drawn. Top 0+2
  // gives 2 and right 6−2 gives 4, so r becomes {0,2,4,5}.
  bitmap.Canvas()->DrawEdge(r, EDGE_RAISED, BF_TOP | BF_RIGHT | BF_ADJUST);
  EXPECT_EQ(r, (TRect{0, 2, 4, 5}));
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"LLLLLD", "HHHHSD", "....SD", "....SD", "....SD"}, kLegend));
  // With no top side, the left rings run all the way up to row 0.
  EXPECT_TRUE(
      Edge(EDGE_RAISED, BF_LEFT | BF_BOTTOM, {"LH....", "LH....", "LH....", "LSSSSS", "DDDDDD"}));
  // BF_MIDDLE fills the interior left inside the rings with the button face colour.
  EXPECT_TRUE(
      Edge(EDGE_RAISED, BF_RECT | BF_MIDDLE, {"LLLLLD", "LHHHSD", "LHFFSD", "LSSSSD", "DDDDDD"}));
  TRect unadjusted{0, 0, 6, 5};
  bitmap.Canvas()->DrawEdge(unadjusted, EDGE_RAISED, BF_RECT);
  EXPECT_EQ(unadjusted, (TRect{0, 0, 6, 5}));
}

// BF_FLAT draws a shadow ring with a face-coloured ring inside it. BF_MONO uses the window frame
// colour, and with BF_MIDDLE the inner ring and the interior take the window colour.
TEST_F(EdgeTest, FlatAndMonoRings) {
  EXPECT_TRUE(
      Edge(EDGE_SUNKEN, BF_RECT | BF_FLAT, {"SSSSSS", "SFFFFS", "SF..FS", "SFFFFS", "SSSSSS"}));
  EXPECT_TRUE(Edge(EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE,
                   {"KKKKKK", "KWWWWK", "KWWWWK", "KWWWWK", "KKKKKK"}));
}

// Each diagonal runs from the opposite corner to the named corner. BF_MIDDLE fills the triangle on
// the far side of the line with face colour.
TEST_F(EdgeTest, DiagonalsEndInTheirCorner) {
  bitmap.SetSize(5, 5);
  EXPECT_TRUE(Edge(EDGE_RAISED, BF_DIAGONAL_ENDTOPRIGHT | BF_MIDDLE,
                   {"....L", "...LH", "..LHF", ".LHFF", "LHFFF"}));
  EXPECT_TRUE(Edge(EDGE_RAISED, BF_DIAGONAL_ENDBOTTOMLEFT | BF_MIDDLE,
                   {"FFFSD", "FFSD.", "FSD..", "SD...", "D...."}));
  EXPECT_TRUE(
      Edge(EDGE_SUNKEN, BF_DIAGONAL_ENDTOPLEFT, {"H....", "LH...", ".LH..", "..LH.", "...LH"}));
  EXPECT_TRUE(
      Edge(EDGE_SUNKEN, BF_DIAGONAL_ENDBOTTOMRIGHT, {"SD...", ".SD..", "..SD.", "...SD", "....S"}));
  // A wide rectangle uses the square at the named end.
  bitmap.SetSize(6, 3);
  // In a 6×3 rectangle only the 3×3 square at the right end, columns 3 to 5, carries the diagonal.
  EXPECT_TRUE(Edge(BDR_RAISEDOUTER, BF_DIAGONAL_ENDTOPRIGHT, {".....L", "....L.", "...L.."}));
}

TEST_F(EdgeTest, EdgesStayInsideTheirRectangle) {
  bitmap.SetSize(10, 10);
  bitmap.Fill(RGBToPixel(clWhite));
  TRect r{2, 3, 7, 8};
  // The 5×5 rectangle loses two rings on every side, so {2,3,7,8} becomes {4,5,5,6}.
  bitmap.Canvas()->DrawEdge(r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST);
  EXPECT_TRUE(UnchangedOutside(bitmap, {2, 3, 7, 8}, clWhite));
  EXPECT_EQ(r, (TRect{4, 5, 5, 6}));
}

TEST_F(EdgeTest, FocusRectInvertsAlternatePixelsAndUndoesItself) {
  bitmap.Fill(RGBToPixel(clWhite));
  // Every other pixel of the outline is inverted, white turning black. A second call inverts the
  // same pixels again, which is why UnchangedOutside with an empty rectangle finds the whole
  // bitmap white afterwards.
  bitmap.Canvas()->DrawFocusRect({0, 0, 5, 4});
  EXPECT_TRUE(
      MatchesGrid(bitmap, 0, 0, {"#.#.#.", "......", "#...#.", ".#.#..", "......"}, kLegend));
  bitmap.Canvas()->DrawFocusRect({0, 0, 5, 4});
  EXPECT_TRUE(UnchangedOutside(bitmap, {}, clWhite));
}

TEST_F(EdgeTest, FrameControlsDrawInsideTheirRectangle) {
  bitmap.SetSize(20, 20);
  struct Case {
    unsigned kind, state;
  };
  const Case cases[] = {{DFC_BUTTON, DFCS_BUTTONPUSH},
                        {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
                        {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
                        {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
                        {DFC_CAPTION, DFCS_CAPTIONCLOSE},
                        {DFC_CAPTION, DFCS_CAPTIONMAX | DFCS_INACTIVE},
                        {DFC_SCROLL, DFCS_SCROLLUP},
                        {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
                        {DFC_MENU, DFCS_MENUCHECK}};
  for (const Case& c : cases) {
    bitmap.Fill(RGBToPixel(clWhite));
    TRect r{3, 4, 17, 18};
    // DrawFrameControl returns true for each of these kinds and states, and its pixels must stay
    // within r.
    EXPECT_TRUE(bitmap.Canvas()->DrawFrameControl(r, c.kind, c.state));
    EXPECT_TRUE(UnchangedOutside(bitmap, {3, 4, 17, 18}, clWhite)) << c.kind << " " << c.state;
  }
}

TEST_F(EdgeTest, PushButtonIsARaisedFaceAndCheckBoxASunkenWell) {
  bitmap.SetSize(6, 6);
  bitmap.Fill(RGBToPixel(clWhite));
  TRect r{0, 0, 6, 6};
  // DFCS_ADJUSTRECT shrinks r by the two edge rings on every side: {0,0,6,6} becomes {2,2,4,4}.
  bitmap.Canvas()->DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  EXPECT_EQ(r, (TRect{2, 2, 4, 4}));
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"LLLLLD", "LHHHSD", "LHFFSD", "LHFFSD", "LSSSSD", "DDDDDD"}, kLegend));
  bitmap.Fill(RGBToPixel(clWhite));
  r = {0, 0, 6, 6};
  // The check box is drawn as a sunken edge with a window-coloured well.
  bitmap.Canvas()->DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONCHECK);
  EXPECT_TRUE(MatchesGrid(bitmap, 0, 0,
                          {"SSSSSH", "SDDDLH", "SDWWLH", "SDWWLH", "SLLLLH", "HHHHHH"}, kLegend));
}

}  // namespace
}  // namespace vcl
