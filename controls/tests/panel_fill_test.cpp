// Fill panels and the fill control through real paint cycles: the caption over the fill, the
// gradient buffer across resizes, the background effect passed on to children, the switch to
// an outline font, and the fill control's transparency.

#include "controls/tests/panels_test_support.h"

#include <utility>

#include "controls/zkt_face_controller.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_panel_caption.h"
#include "controls/zkt_panel_fill.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"

namespace zkt::testing {
namespace {

// The built-in font of exact layout.
constexpr char16_t kBoxFont[] = u"ZKT Box Test";

// Height 4 in the exact-layout font makes the two-letter caption "ab" cover a 4 x 4 block, which
// is the block of R cells in the grids below.
void UseBoxFont(vcl::TFont& font, vcl::TColor color) {
  font.SetName(kBoxFont);
  font.SetHeight(4);
  font.SetColor(color);
}

// Builds panels for the paint tests. The yellow of the transparent child shows wherever the child
// paints its own colour instead of the background.
class PanelFillTest : public PanelsTest {
 protected:
  // A panel with a horizontal gradient from red to blue.
  TZKTPanelFill* GradientPanel(vcl::TWinControl* parent, const vcl::TRect& bounds) {
    // Red to blue across the width gives each column a different colour, so a child that shows the
    // wrong part of the buffer gets a different pixel.
    auto* panel = Add<TZKTPanelFill>(parent, bounds);
    panel->FillObject()->Gradient()->SetColor(vcl::clRed);
    panel->FillObject()->Gradient()->SetEndColor(vcl::clBlue);
    panel->FillObject()->Gradient()->SetStyle(gstHorizontal);
    panel->FillObject()->SetStyle(sfGradient);
    return panel;
  }
  // A transparent simple panel, yellow where it fails to show its background.
  TZKTSimplePanel* TransparentChild(vcl::TWinControl* parent, const vcl::TRect& bounds) {
    // Yellow never lies on a red-to-blue gradient, because green stays zero along it, so a yellow
    // pixel in a capture means the child is not showing the background.
    auto* child = Add<TZKTSimplePanel>(parent, bounds);
    child->SetColor(vcl::clYellow);
    child->SetTransparent(true);
    return child;
  }
};

TEST_F(PanelFillTest, PanelFillPublishesItsDefaults) {
  // With no owner and no face controller set, the face fill and 3D font getters must fall back to
  // the panel's own fill object and font effect.
  TZKTPanelFill panel(nullptr);
  EXPECT_EQ(panel.Alignment(), agCenter);
  EXPECT_EQ(panel.ThemeMode(), ttmPlatform);
  EXPECT_TRUE(panel.ControlStyle().Contains(vcl::csOpaque));
  EXPECT_TRUE(panel.ControlStyle().Contains(vcl::csSetCaption));
  EXPECT_FALSE(panel.ControlStyle().Contains(vcl::csParentBackground));
  EXPECT_FALSE(panel.BackFXPass() || panel.TransparentBorder());
  EXPECT_EQ(panel.GetFaceFillObject(), panel.FillObject());
  EXPECT_EQ(panel.GetFaceFont3D(), panel.FontFX());
  // Each name must be a published property of the class; when one is missing, the failure message
  // prints it.
  for (const char16_t* name : {u"Alignment", u"BackFX", u"BackFXPass", u"Caption", u"FillObject",
                               u"FontFX", u"TransparentBorder", u"FaceController", u"FDSupport"})
    EXPECT_NE(vcl::FindProperty(TZKTPanelFill::StaticClassInfo(), name), nullptr)
        << vcl::StringToUtf8(name);
}

// The 10 x 8 panel sits at (1, 1) with a one-pixel aqua border, which leaves an 8 x 6 yellow
// inside. The 4 x 4 caption is centred in that inside: (8 - 4) / 2 = 2 columns past the border
// gives columns 3..6, and (6 - 4) / 2 = 1 row past it gives rows 2..5.
TEST_F(PanelFillTest, CaptionIsCentredOverTheFillInsideTheBevel) {
  vcl::TForm* form = BlackForm();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(1, 1, 10, 8));
  panel->FillObject()->SetStyle(sfBrush);
  panel->FillObject()->Brush()->SetColor(vcl::clYellow);
  panel->Bevel()->SetBorderColor(vcl::clAqua);
  panel->Bevel()->SetBorderWidth(1);
  UseBoxFont(*panel->Font(), vcl::clRed);
  panel->SetCaption(u"ab");
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 1, 1,
                          {"cccccccccc",  //
                           "cyyyyyyyyc",  //
                           "cyyRRRRyyc",  //
                           "cyyRRRRyyc",  //
                           "cyyRRRRyyc",  //
                           "cyyRRRRyyc",  //
                           "cyyyyyyyyc",  //
                           "cccccccccc"},
                          PlainLegend()));
}

// The panel covers form columns 0..3 and the fill covers 5..8, with black column 4 between them.
// Each tiles the 2 x 2 picture from its own corner, so a 3-row height repeats the R G row at the
// bottom.
TEST_F(PanelFillTest, ListPictureFollowsTheImageLinkIntoTheFill) {
  vcl::TForm* form = BlackForm();
  auto list = CheckerList();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(0, 0, 4, 3));
  auto* fill = Add<TZKTFill>(form, vcl::Bounds(5, 0, 4, 3));
  for (TZKTFillObject* object : {panel->FillObject(), fill->FillObject()}) {
    object->SetTileMode(tmTile);
    object->SetStyle(sfBitmapList);
  }
  // The list itself is shared: both controls point at the same image list, and the fixture's
  // unique_ptr keeps ownership.
  panel->SetImageList(list.get());
  fill->SetImageList(list.get());
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form), 0, 0, {"RGRGkRGRG", "BWBWkBWBW", "RGRGkRGRG"}, PlainLegend()));

  panel->SetImageIndex(1);  // the list holds one picture: the fill has none left
  // The list bitmap is emptied instead of keeping the picture that was shown before.
  EXPECT_TRUE(panel->FillObject()->ListBitmap()->Empty());
}

// The widths run same, smaller, larger. A gradient buffer must match the new width every time,
// unlike a picture buffer, which is kept when shrinking.
TEST_F(PanelFillTest, GradientBufferIsRebuiltOnEveryResizeAndChildrenRepaint) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 80, 30));
  TZKTPanelFill* panel = GradientPanel(form, vcl::Bounds(0, 0, 60, 20));
  TransparentChild(panel, vcl::Bounds(10, 5, 20, 10));
  // This first paint builds the buffer at width 60 before any resize.
  Capture(*form);
  for (const int width : {60, 30, 70}) {
    panel->SetBounds(0, 0, width, 20);
    const auto shot = Capture(*form);
    const vcl::TBitmap* buffer = panel->BackBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->Width(), width) << "a gradient is never kept, not even when shrinking";
    for (const int x : {0, 9, 19}) {
      // The panel sits at the form origin, so form and buffer columns coincide. The child spans
      // columns 10..29, and x = 0, 9 and 19 are its left edge, middle and right edge. All three
      // stay inside even the 30-pixel panel.
      const vcl::TColor expected = vcl::PixelToRGB(buffer->ScanLine(7)[10 + x]);
      EXPECT_EQ(At(*shot, 10 + x, 7), expected) << "child at " << x << ", panel width " << width;
    }
    // This is the panel's own top-right pixel: the panel must paint from the buffer at its new
    // width too, not only the child.
    EXPECT_EQ(At(*shot, width - 1, 0), vcl::PixelToRGB(buffer->ScanLine(0)[width - 1]));
  }
}

// A fill panel wearing its controller's fill: a change of that fill, and a state that names
// another fill, reach the panel's buffer and the transparent child that shows it.
TEST_F(PanelFillTest, TheFaceControllersFillReachesTheBufferAndTheChildren) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 40, 30));
  // The form owns the controller, which holds one named setting object per fill.
  auto* controller = new TZKTFaceController(form);
  for (const auto& [name, colour] : {std::pair{u"Fill", vcl::clRed}, {u"Lime", vcl::clLime}}) {
    auto fill = std::make_unique<TZKTFillObject>();
    fill->SetStyle(sfBrush);
    fill->Brush()->SetColor(colour);
    controller->AddSettingObject(name, std::move(fill));
  }
  // The normal state names the "Fill" setting. Synchronize runs after the states are edited and
  // before any control uses them.
  TZKTCFCStateObject* normal = controller->States()->Add();
  normal->SetKind(NormalState().Kind);
  normal->Settings()->Add(u"Fill");
  controller->States()->Synchronize();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(0, 0, 30, 20));
  panel->SetFaceController(controller);
  TransparentChild(panel, vcl::Bounds(10, 5, 10, 10));
  // (4, 10) lies on the panel left of the child, which spans columns 10..19; (15, 10) lies inside
  // the child.
  const auto expectEverywhere = [&](vcl::TColor colour, const char* when) {
    const auto shot = Capture(*form);
    EXPECT_EQ(At(*shot, 4, 10), colour) << "the panel " << when;
    EXPECT_EQ(At(*shot, 15, 10), colour) << "the child " << when;
  };
  expectEverywhere(vcl::clRed, "at first");

  // Changing the fill object the controller holds needs no Synchronize or UpdateControls call. The
  // next paint alone must show the new colour in both places.
  auto* fill = dynamic_cast<TZKTFillObject*>(controller->Settings()->Find(u"Fill"));
  fill->Brush()->SetColor(vcl::clBlue);
  expectEverywhere(vcl::clBlue, "after the fill changed");

  // Pointing the state at another setting object needs both Synchronize and UpdateControls before
  // the panel picks up the lime fill.
  normal->Settings()->Clear();
  normal->Settings()->Add(u"Lime");
  controller->States()->Synchronize();
  controller->UpdateControls();
  expectEverywhere(vcl::clLime, "after the state named another fill");
}

TEST_F(PanelFillTest, PassedOnEffectIsAppliedOnceAndChildrenSeeIt) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 80, 60));
  // The test background paints a known colour per pixel, so Expected(x, y) gives what shows
  // through at any form point.
  new TTestBackground(form, 80, 60);
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(10, 10, 50, 40));
  panel->SetTransparent(true);
  panel->BackFX()->SetInvert(true);
  TransparentChild(panel, vcl::Bounds(20, 20, 10, 10));
  // XOR with 0xFFFFFF flips every channel. A pixel inverted twice would equal the plain
  // background, which tells a doubled effect apart from a single one.
  const auto inverted = [](int x, int y) { return TTestBackground::Expected(x, y) ^ 0xFFFFFF; };

  Capture(*form);
  // Without BackFXPass the panel keeps no buffer, and the inverted result at (12, 12) comes from
  // the per-area painting.
  EXPECT_EQ(panel->BackBuffer(), nullptr) << "the base applies the effect per area";
  auto shot = Capture(*form);
  EXPECT_EQ(At(*shot, 12, 12), inverted(12, 12)) << "the panel itself";

  // The buffer exists as soon as the flag is set, without waiting for a paint.
  panel->SetBackFXPass(true);
  ASSERT_NE(panel->BackBuffer(), nullptr);
  shot = Capture(*form);
  EXPECT_EQ(At(*shot, 12, 12), inverted(12, 12)) << "the panel, inverted once";
  // The child at (20, 20) in a panel at (10, 10) covers form (30..39, 30..39), so (33, 34) is
  // inside it. It must show the inverted buffer without inverting it again.
  EXPECT_EQ(At(*shot, 33, 34), inverted(33, 34)) << "the child, from the buffer";
}

TEST_F(PanelFillTest, RotatedCaptionSwitchesABitmapFontToArial) {
  vcl::TForm* form = BlackForm();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(0, 0, 20, 20));
  UseBoxFont(*panel->Font(), vcl::clRed);
  // The box font is painted once before the angle changes.
  Capture(*form);
  // A non-zero angle replaces the box font with Arial, and the angle itself is kept.
  panel->FontFX()->SetAngle(90);
  EXPECT_EQ(panel->Font()->Name(), u"Arial");
  EXPECT_EQ(panel->FontFX()->Angle(), 90);
}

// The whole 4 x 3 area comes out yellow, not black. With a transparent border the aqua band is not
// drawn, and the fill shows in its place rather than the form.
TEST_F(PanelFillTest, TransparentBorderLeavesTheBevelBandsUnpainted) {
  vcl::TForm* form = BlackForm();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(0, 0, 4, 3));
  panel->FillObject()->SetStyle(sfBrush);
  panel->FillObject()->Brush()->SetColor(vcl::clYellow);
  panel->Bevel()->SetBorderColor(vcl::clAqua);
  panel->Bevel()->SetBorderWidth(1);
  panel->SetTransparentBorder(true);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"yyyy", "yyyy", "yyyy"}, PlainLegend()));
}

// Only values that differ from their defaults are written. QuickDraw and FDSupport keep their
// defaults here, so their names must not appear in the text.
TEST_F(PanelFillTest, PropertiesGoThroughAFormFileAndDefaultsStayOut) {
  TZKTPanelFill source(nullptr);
  source.SetName(u"fill");
  source.FillObject()->SetStyle(sfGradient);
  source.FontFX()->SetStyle(tdRaised);
  source.SetBackFXPass(true);
  source.SetTransparentBorder(true);
  source.SetAlignment(agTopLeft);
  source.SetCaption(u"Panel");
  const String text = vcl::ComponentToText(&source);
  EXPECT_EQ(text.find(u"QuickDraw"), String::npos);
  EXPECT_EQ(text.find(u"FDSupport"), String::npos);

  TZKTPanelFill loaded(nullptr);
  const std::string utf8 = vcl::StringToUtf8(text);
  // The text form is read back as UTF-8 bytes into a fresh panel, and each non-default value set
  // above must survive the round trip.
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, &loaded);
  EXPECT_EQ(loaded.FillObject()->Style(), sfGradient);
  EXPECT_EQ(loaded.FontFX()->Style(), tdRaised);
  EXPECT_TRUE(loaded.BackFXPass());
  EXPECT_TRUE(loaded.TransparentBorder());
  EXPECT_EQ(loaded.Alignment(), agTopLeft);
  EXPECT_EQ(loaded.Caption(), u"Panel");
}

// ---- The fill control ----

TEST_F(PanelFillTest, FillWithoutStyleIsTransparentAroundItsCaption) {
  // The fill's colour is yellow, yet no yellow appears in the grid. With style sfNone the control
  // is transparent and the black form shows around the caption.
  vcl::TForm* form = BlackForm();
  auto* fill = Add<TZKTFill>(form, vcl::Bounds(1, 1, 8, 6));
  fill->SetColor(vcl::clYellow);
  UseBoxFont(*fill->Caption()->Font(), vcl::clRed);
  fill->Caption()->SetCaption(u"ab");
  fill->FillObject()->SetStyle(sfBrush);
  // Transparent follows the fill style: false for sfBrush, true once the style becomes sfNone.
  EXPECT_FALSE(fill->Transparent());
  fill->FillObject()->SetStyle(sfNone);
  EXPECT_TRUE(fill->Transparent());
  // The 8 x 6 control sits at (1, 1). The 4 x 4 caption is centred at control columns 2..5 and
  // rows 1..4.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 1, 1,
                          {"kkkkkkkk",  //
                           "kkRRRRkk",  //
                           "kkRRRRkk",  //
                           "kkRRRRkk",  //
                           "kkRRRRkk",  //
                           "kkkkkkkk"},
                          PlainLegend()));
}

// The 8 x 6 control at (-3, -2) covers form columns up to 4 and rows up to 3. The grid's column 5
// and row 4 therefore show the black form.
TEST_F(PanelFillTest, FillPartlyOffTheParentsTopLeftStillDraws) {
  vcl::TForm* form = BlackForm();
  auto* fill = Add<TZKTFill>(form, vcl::Bounds(-3, -2, 8, 6));
  fill->FillObject()->SetStyle(sfBrush);
  fill->FillObject()->Brush()->SetColor(vcl::clYellow);
  UseBoxFont(*fill->Caption()->Font(), vcl::clRed);
  fill->Caption()->SetCaption(u"ab");
  // The caption covers (2, 1)-(6, 5) of the control: (-1, -1)-(3, 3) of the form.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0,
                          {"RRRyyk",  //
                           "RRRyyk",  //
                           "RRRyyk",  //
                           "yyyyyk",  //
                           "kkkkkk"},
                          PlainLegend()));
}

// A 3-pixel border on each side of a 4 x 3 control leaves no inside, so neither the brush fill nor
// the red caption appears. Both controls come out wholly aqua, with black column 4 between them.
TEST_F(PanelFillTest, BevelWiderThanTheControlsLeavesNoRoomForFillOrCaption) {
  vcl::TForm* form = BlackForm();
  auto* panel = Add<TZKTPanelFill>(form, vcl::Bounds(0, 0, 4, 3));
  auto* fill = Add<TZKTFill>(form, vcl::Bounds(5, 0, 4, 3));
  panel->SetCaption(u"ab");
  fill->Caption()->SetCaption(u"ab");
  panel->FillObject()->SetStyle(sfBrush);
  fill->FillObject()->SetStyle(sfBrush);
  for (TZKTBevel* bevel : {panel->Bevel(), fill->Bevel()}) {
    bevel->SetBorderColor(vcl::clAqua);
    bevel->SetBorderWidth(3);
  }
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form), 0, 0, {"cccckcccc", "cccckcccc", "cccckcccc"}, PlainLegend()));
}

// GetEmpty needs all three conditions: a caption or a bevel width makes the control non-empty,
// even with fill style sfNone.
TEST_F(PanelFillTest, FillReportsEmptyOnlyWithoutFillBevelAndCaption) {
  TZKTFill fill(nullptr);
  fill.FillObject()->SetStyle(sfNone);
  EXPECT_TRUE(fill.GetEmpty());
  fill.Caption()->SetCaption(u"x");
  EXPECT_FALSE(fill.GetEmpty());
  // The caption is cleared first so that the next check sees only the bevel.
  fill.Caption()->SetCaption(u"");
  fill.Bevel()->SetBorderWidth(1);
  EXPECT_FALSE(fill.GetEmpty());
  // A new fill defaults to clWindow and takes its parent's colour.
  EXPECT_EQ(fill.Color(), vcl::clWindow);
  EXPECT_TRUE(fill.ParentColor());
}

}  // namespace
}  // namespace zkt::testing
