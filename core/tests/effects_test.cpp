// The alpha and bitmap effect objects: what they report, the order of their effects, the
// buffer, and the image list that feeds the fill.
#include <gtest/gtest.h>

#include "core/zkt_effects.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::MakePixel;
using vcl::TBitmap;
using vcl::TPixel;

// Reads width x height pixels straight from Bits() in row order, so a whole bitmap can be compared
// in one expectation.
std::vector<TPixel> PixelsOf(const TBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
}

// A red brush fill is what turns an alpha object on in these tests.
void UseRedBrush(TZKTAlphaObject& alpha) {
  alpha.FillObject()->SetStyle(sfBrush);
  alpha.FillObject()->Brush()->SetColor(vcl::clRed);
}

TEST(AlphaObject, SummaryAndEnabling) {
  TZKTAlphaObject alpha;
  EXPECT_EQ(alpha.GetSetStr(), u"(Disabled)");
  EXPECT_EQ(alpha.GetPalette(), nullptr);
  EXPECT_FALSE(alpha.Enabled());
  UseRedBrush(alpha);
  EXPECT_EQ(alpha.GetSetStr(), u"(Brush, Strength: 0.600)");
  EXPECT_TRUE(alpha.Enabled());
  // Strength is clamped to 0..1 and is the share of the target that is kept (see the next test).
  // At 1 the object reports itself disabled.
  alpha.SetStrength(1.5f);
  EXPECT_EQ(alpha.Strength(), 1.0f);
  EXPECT_FALSE(alpha.Enabled());
  alpha.SetStrength(-1);
  EXPECT_EQ(alpha.Strength(), 0.0f);
  // With a gradient fill the summary names the style Grad, and the palette is the fill object's
  // own.
  alpha.FillObject()->SetStyle(sfGradient);
  EXPECT_EQ(alpha.GetSetStr(), u"(Grad, Strength: 0.000)");
  EXPECT_EQ(alpha.GetPalette(), alpha.FillObject()->Palette());
}

TEST(AlphaObject, BlendKeepsStrengthOfTheTarget) {
  TZKTAlphaObject alpha;
  UseRedBrush(alpha);
  TBitmap target(2, 1);  // white
  alpha.AlphaBlend(target);
  // 60 % white, 40 % red: green and blue 0 + round(255 x 0.6).
  EXPECT_EQ(PixelsOf(target), std::vector<TPixel>(2, MakePixel(255, 153, 153)));
  // Blending leaves the target in 24-bit format.
  EXPECT_EQ(target.PixelFormat(), vcl::pf24bit);
  // At strength 1 all of the target is kept, so the pixel keeps its 1, 2, 3.
  alpha.SetStrength(1);
  TBitmap kept(1, 1);
  kept.Fill(MakePixel(1, 2, 3));
  alpha.AlphaBlend(kept);
  EXPECT_EQ(kept.Bits()[0], MakePixel(1, 2, 3));
}

TEST(AlphaObject, ListImageFollowsListAndIndices) {
  TZKTAlphaObject alpha;
  int changes = 0;
  alpha.SetOnChange([&](vcl::TObject*) { ++changes; });
  auto list = std::make_unique<vcl::TCustomImageList>();
  // The picture is 2 x 2 to match the list's image size.
  list->SetSize(2, 2);
  TBitmap picture(2, 2);
  picture.Fill(MakePixel(0, 0, 255));
  list->Add(&picture, nullptr);
  alpha.SetImageList(list.get());
  const TBitmap& shown = *alpha.FillObject()->ListBitmap();
  EXPECT_EQ(shown.Width(), 2);
  EXPECT_EQ(shown.Bits()[0], MakePixel(0, 0, 255));
  // Index 3 is past the list's one picture, so the shown bitmap is emptied rather than left as it
  // was.
  alpha.SetImageIndex(3);
  EXPECT_TRUE(shown.Empty());
  alpha.SetImageIndex(0);
  alpha.SetListIndex(1);  // a plain list is list 0 only
  EXPECT_TRUE(shown.Empty());
  alpha.SetListIndex(0);
  EXPECT_FALSE(shown.Empty());
  const int before = changes;
  list->Clear();  // the list's own change reaches the fill
  EXPECT_TRUE(shown.Empty());
  EXPECT_GT(changes, before);
  // Adding the picture again refills the same bitmap object, so the fill keeps following the list
  // after the clear.
  list->Add(&picture, nullptr);
  EXPECT_FALSE(shown.Empty());
  vcl::TComponent* gone = list.get();
  list.reset();
  // The removal notice arrives after the list is destroyed. The alpha object then drops its
  // reference and empties the shown picture.
  alpha.Notification(gone, vcl::opRemove);
  EXPECT_EQ(alpha.ImageList(), nullptr);
  EXPECT_TRUE(shown.Empty());
}

TEST(BitmapEffects, NewObjectIsDisabled) {
  TZKTBitmapEffectObject effect;
  EXPECT_FALSE(effect.Enabled());
  EXPECT_EQ(effect.GetSetStr(), u"(Disabled)");
  effect.SetFlipVertical(true);
  effect.SetGrayScale(true);
  // Brightness is clamped to -255..255.
  effect.SetBrightness(300);
  EXPECT_EQ(effect.Brightness(), 255);
  effect.SetBrightness(-300);
  EXPECT_EQ(effect.Brightness(), -255);
  UseRedBrush(*effect.AlphaBlend());
  // The summary lists the alpha blend first, then an abbreviation for each effect that is set.
  EXPECT_EQ(effect.GetSetStr(), u"(Alpha, FV, GS, B)");
  EXPECT_TRUE(effect.Enabled());
}

TEST(BitmapEffects, DrawAppliesEffectsInOrder) {
  TZKTBitmapEffectObject effect;
  effect.SetFlipVertical(true);
  effect.SetInvert(true);
  effect.SetBrightness(10);
  TBitmap target(1, 2);
  target.Bits()[0] = MakePixel(0, 0, 0);
  target.Bits()[1] = MakePixel(200, 100, 250);
  // Worked through: the bottom pixel (200, 100, 250) moves to the top, is inverted to (55, 155,
  // 5), then gains 10 to give (65, 165, 15). The black pixel moves down, is inverted to 255 and
  // stays at 255 after brightening.
  effect.Draw(target);
  // Mirrored, then inverted, then brightened.
  EXPECT_EQ(PixelsOf(target),
            (std::vector<TPixel>{MakePixel(65, 165, 15), MakePixel(255, 255, 255)}));
}

TEST(BitmapEffects, BufferHoldsTheResultUntilAChange) {
  TZKTBitmapEffectObject effect;
  effect.SetInvert(true);
  // A newly buffered effect has no valid buffer until its first Draw.
  effect.SetBuffered(true);
  EXPECT_FALSE(effect.BufferValid());
  TBitmap first(1, 1);
  first.Fill(MakePixel(10, 10, 10));
  effect.Draw(first);
  EXPECT_TRUE(effect.BufferValid());
  TBitmap second(1, 1);
  second.Fill(MakePixel(99, 99, 99));
  effect.Draw(second);  // the buffer is drawn, not the effects
  // 245 is the first picture inverted (255 - 10), not the inverted 99.
  EXPECT_EQ(second.Bits()[0], MakePixel(245, 245, 245));
  effect.AlphaBlend()->SetStrength(0.3f);
  EXPECT_FALSE(effect.BufferValid()) << "a change of the alpha object invalidates";
  effect.Draw(second);
  // With the buffer invalid, Draw runs the effects again on the 245 left in second, and inverting
  // gives back 10.
  EXPECT_EQ(second.Bits()[0], MakePixel(10, 10, 10));
  effect.SetBuffered(false);
  // Turning buffering off frees the buffer bitmap.
  EXPECT_EQ(effect.BufferBitmap(), nullptr);
}

TEST(BitmapEffects, AssignCopiesAllButMonochrome) {
  TZKTBitmapEffectObject source, copy;
  source.SetFlipHorizontal(true);
  source.SetMonochrome(true);
  source.SetBuffered(true);
  source.SetBrightness(-5);
  UseRedBrush(*source.AlphaBlend());
  int changes = 0;
  copy.SetOnChange([&](vcl::TObject*) { ++changes; });
  // Assign raises one change for the whole copy. Monochrome is not copied, while the flip,
  // buffering with its bitmap, brightness and the blend's brush style are.
  copy.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(copy.FlipHorizontal());
  EXPECT_FALSE(copy.Monochrome());
  EXPECT_TRUE(copy.Buffered());
  EXPECT_NE(copy.BufferBitmap(), nullptr);
  EXPECT_EQ(copy.Brightness(), -5);
  EXPECT_EQ(copy.AlphaBlend()->FillObject()->Style(), sfBrush);
}

// An effect that never blended copies as one without a blend: the copy's own blend goes.
TEST(BitmapEffects, AssignFromAnEffectWithoutBlendClearsTheBlend) {
  TZKTBitmapEffectObject plain, blended;
  UseRedBrush(*blended.AlphaBlend());
  ASSERT_TRUE(blended.Enabled());
  blended.Assign(&plain);
  EXPECT_FALSE(blended.Enabled());
  EXPECT_EQ(blended.AlphaBlend()->FillObject()->Style(), sfNone);
  EXPECT_EQ(blended.GetSetStr(), u"(Disabled)");
}

TEST(BitmapEffects, CutRectProcessesOnlyInsideTheTargetRectangle) {
  TZKTBitmapEffectObject effect;
  effect.SetInvert(true);
  TBitmap source(4, 1);
  source.Fill(MakePixel(0, 0, 0));
  TBitmap target(3, 1);
  // Source area (1,0)-(4,1) is drawn over the 3-pixel target. Only target rectangle (1,0)-(2,1)
  // gets the inverted copy; the other two pixels show the black source as it is.
  effect.DrawCutRect2(source, {1, 0, 4, 1}, {1, 0, 2, 1}, target);
  EXPECT_EQ(PixelsOf(target), (std::vector<TPixel>{MakePixel(0, 0, 0), MakePixel(255, 255, 255),
                                                   MakePixel(0, 0, 0)}));
  TBitmap copy(3, 3);
  copy.Fill(MakePixel(7, 7, 7));
  // DrawCopyRect puts the inverted 2 x 1 source area at (1, 1), and the pixel to its left keeps
  // its 7s.
  effect.DrawCopyRect(source, {0, 0, 2, 1}, copy, {1, 1});
  EXPECT_EQ(copy.ScanLine(1)[0], MakePixel(7, 7, 7));
  EXPECT_EQ(copy.ScanLine(1)[1], MakePixel(255, 255, 255));
  EXPECT_EQ(copy.ScanLine(1)[2], MakePixel(255, 255, 255));
}

// Letters for the colours in the grids below; lower-case g and b are green and blue at 100, and G
// and D the same at 200.
const vcl::testing::Legend kEffectLegend{
    {'.', vcl::clSilver},       {'k', vcl::clBlack},        {'W', vcl::clWhite},
    {'R', vcl::clRed},          {'B', vcl::clBlue},         {'C', vcl::clAqua},
    {'Y', vcl::clYellow},       {'g', vcl::RGB(0, 100, 0)}, {'b', vcl::RGB(0, 0, 100)},
    {'G', vcl::RGB(0, 200, 0)}, {'D', vcl::RGB(0, 0, 200)}};

// The target shows the source scaled to its clip rectangle, each pixel doubled here, and the
// inverted copy only inside the target rectangle, the left half.
TEST(BitmapEffects, CutRectShowsTheProcessedCopyOnlyInsideTheTargetRectangle) {
  TZKTBitmapEffectObject effect;
  effect.SetInvert(true);
  TBitmap source(2, 2);
  source.ScanLine(0)[0] = vcl::RGBToPixel(vcl::clBlack);
  source.ScanLine(0)[1] = vcl::RGBToPixel(vcl::clWhite);
  source.ScanLine(1)[0] = vcl::RGBToPixel(vcl::clRed);
  source.ScanLine(1)[1] = vcl::RGBToPixel(vcl::clBlue);
  TBitmap target(4, 4);
  // Rows 0 and 1: black inverted to white on the left, plain white on the right. Rows 2 and 3: red
  // inverted to aqua on the left, plain blue on the right.
  effect.DrawCutRect(source, {0, 0, 2, 2}, {0, 0, 2, 4}, *target.Canvas());
  EXPECT_TRUE(
      vcl::testing::MatchesGrid(target, 0, 0, {"WWWW", "WWWW", "CCBB", "CCBB"}, kEffectLegend));
}

// Half strength of a black fill halves the colours of the controls' area (200 becomes 100);
// the src part of that area lands at the destination rectangle.
TEST(AlphaObject, ControlBlendCopiesTheBlendedAreaToTheDestination) {
  TZKTAlphaObject alpha;
  alpha.FillObject()->SetStyle(sfBrush);
  alpha.FillObject()->Brush()->SetColor(vcl::clBlack);
  alpha.SetStrength(0.5f);
  TBitmap back(4, 2);
  for (int y = 0; y < 2; ++y) {
    back.ScanLine(y)[0] = vcl::RGBToPixel(vcl::RGB(200, 0, 0));
    back.ScanLine(y)[1] = vcl::RGBToPixel(vcl::RGB(0, 200, 0));
    back.ScanLine(y)[2] = vcl::RGBToPixel(vcl::RGB(0, 0, 200));
    back.ScanLine(y)[3] = vcl::RGBToPixel(vcl::RGB(100, 100, 100));
  }
  TBitmap target(4, 4);
  target.Fill(vcl::RGBToPixel(vcl::clSilver));
  // The third rectangle is where the result lands on the canvas; the last is the part of the area
  // that is taken, here all of it. Green and blue at 200 halve to the g and b of the legend.
  alpha.ControlBlend(back, {1, 0, 3, 2}, {1, 1, 3, 3}, *target.Canvas(), {0, 0, 2, 2});
  EXPECT_TRUE(
      vcl::testing::MatchesGrid(target, 0, 0, {"....", ".gb.", ".gb.", "...."}, kEffectLegend));
  // Only the src part: the right column of the area, at a one-pixel destination.
  target.Fill(vcl::RGBToPixel(vcl::clSilver));
  // Part (1,0)-(2,1) of area (1,0)-(3,2) is its blue column, which is halved to 100 and placed at
  // (0, 0).
  alpha.ControlBlend(back, {1, 0, 3, 2}, {0, 0, 1, 1}, *target.Canvas(), {1, 0, 2, 1});
  EXPECT_TRUE(vcl::testing::MatchesGrid(target, 0, 0, {"b...", "...."}, kEffectLegend));
}

}  // namespace
}  // namespace zkt
