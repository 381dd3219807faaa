// The shadow fill: its place by depth and direction, a hard shadow as a character grid, the
// soft edge's shape, the limits of its settings, and a shadow following its moved control.

#include <cmath>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_shadow_fill.h"
#include "controls/zkt_shape_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::testing::MatchesGrid;

// Paints the shadow at its place on out, then the control as a grey block over it.
void PaintScene(TZKTShadowFill& shadow, const vcl::TControl& control, vcl::TBitmap& out) {
  vcl::TCanvas& canvas = *out.Canvas();
  canvas.SetOrigin({shadow.Left(), shadow.Top()});
  shadow.PaintTo(canvas);
  canvas.SetOrigin({0, 0});
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clGray);
  canvas.FillRect(control.BoundsRect());
}

TEST(ShadowFill, ADepthOfFourAndNoSoftnessCastsAHardBandBelowAndRight) {
  TZKTShapeControl block(nullptr);
  block.SetBounds(2, 2, 8, 6);
  TZKTShadowFill shadow(nullptr);
  shadow.SetDepth(4);
  shadow.SetSoftness(0);
  shadow.SetOpacity(255);
  shadow.SetControl(&block);
  vcl::TBitmap out(16, 14);
  out.Fill(vcl::RGBToPixel(vcl::clWhite));
  PaintScene(shadow, block, out);
  EXPECT_TRUE(MatchesGrid(out, 0, 0,
                          {"................",  //
                           "................",  //
                           "..oooooooo......",  //
                           "..oooooooo......",  //
                           "..oooooooo......",  //
                           "..oooooooo......",  //
                           "..oooooooo####..",  //
                           "..oooooooo####..",  //
                           "......########..",  //
                           "......########..",  //
                           "......########..",  //
                           "......########..",  //
                           "................",  //
                           "................"},
                          {{'.', vcl::clWhite}, {'o', vcl::clGray}, {'#', vcl::clBlack}}));
}

TEST(ShadowFill, DirectionMovesTheShadowAndSoftnessGrowsIt) {
  struct Case {
    TZKTShadowDirection direction;
    int dx, dy;
  };
  const Case cases[] = {{dirBottomRight, 5, 5}, {dirBottom, 0, 5},    {dirBottomLeft, -5, 5},
                        {dirLeft, -5, 0},       {dirTopLeft, -5, -5}, {dirTop, 0, -5},
                        {dirTopRight, 5, -5},   {dirRight, 5, 0}};
  TZKTShapeControl block(nullptr);
  block.SetBounds(40, 30, 20, 10);
  TZKTShadowFill shadow(nullptr);
  shadow.SetControl(&block);
  shadow.SetDepth(5);
  shadow.SetSoftness(3);
  for (const Case& c : cases) {
    shadow.SetDirection(c.direction);
    EXPECT_EQ(shadow.BoundsRect(), vcl::Bounds(40 + c.dx - 3, 30 + c.dy - 3, 26, 16))
        << static_cast<int>(c.direction);
  }
  // The settings keep to their ranges.
  shadow.SetDepth(99);
  shadow.SetSoftness(40);
  shadow.SetOpacity(300);
  EXPECT_EQ(shadow.Depth(), TZKTShadowFill::kMaxDepth);
  EXPECT_EQ(shadow.Softness(), TZKTShadowFill::kMaxSoftness);
  EXPECT_EQ(shadow.Opacity(), 255);
  shadow.SetDepth(-1);
  shadow.SetSoftness(-1);
  shadow.SetOpacity(-1);
  EXPECT_EQ(shadow.Depth(), 0);
  EXPECT_EQ(shadow.Softness(), 0);
  EXPECT_EQ(shadow.Opacity(), 0);
}

// The shadow's darkness along its middle row: rising over the soft edge, full inside, the same
// on both sides; a pale first pixel, never quite nothing.
TEST(ShadowFill, TheSoftEdgeRisesEvenlyToTheFullShadow) {
  TZKTShapeControl block(nullptr);
  block.SetBounds(0, 0, 20, 20);
  TZKTShadowFill shadow(nullptr);
  shadow.SetDepth(0);
  shadow.SetSoftness(4);
  shadow.SetOpacity(255);
  shadow.SetControl(&block);
  ASSERT_EQ(shadow.Width(), 28);
  vcl::TBitmap out(28, 28);
  out.Fill(vcl::RGBToPixel(vcl::clWhite));
  shadow.PaintTo(*out.Canvas());
  std::vector<int> dark;
  for (int x = 0; x < 28; ++x) dark.push_back(255 - (out.ScanLine(14)[x] & 0xFF));
  EXPECT_GT(dark[0], 0);
  EXPECT_LT(dark[0], 40);
  for (int x = 0; x < 8; ++x) EXPECT_LT(dark[x], dark[x + 1]) << x;
  for (int x = 8; x < 20; ++x) EXPECT_EQ(dark[x], 255) << x;
  for (int x = 0; x < 28; ++x) EXPECT_EQ(dark[x], dark[27 - x]) << x;
  // The corner is paler than the middle of the edge.
  EXPECT_LT(255 - (out.ScanLine(0)[0] & 0xFF), dark[0]);
}

class ShadowFillFollowing : public ControlsTest {};

TEST_F(ShadowFillFollowing, TheShadowFollowsItsControlAndStaysWhenTheControlGoes) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 300, 200));
  auto* block = new TZKTShapeControl(form);
  block->SetParent(form);
  block->SetBounds(20, 20, 60, 40);
  auto* shadow = new TZKTShadowFill(form);
  shadow->SetParent(form);
  shadow->SetDepth(4);
  shadow->SetSoftness(2);
  shadow->SetControl(block);
  Pump();
  EXPECT_EQ(shadow->BoundsRect(), vcl::Bounds(22, 22, 64, 44));
  EXPECT_EQ(form->Controls(0), shadow);  // behind the block, which was there first
  block->SetBounds(100, 50, 80, 30);
  Pump();
  EXPECT_EQ(shadow->BoundsRect(), vcl::Bounds(102, 52, 84, 34));
  delete block;
  EXPECT_EQ(shadow->Control(), nullptr);
  Pump();
  EXPECT_EQ(shadow->BoundsRect(), vcl::Bounds(102, 52, 84, 34));
}

}  // namespace
}  // namespace zkt::testing
