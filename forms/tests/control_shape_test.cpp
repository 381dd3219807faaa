// Outlines of windowed controls: injected clicks outside an elliptic panel reach its parent,
// the outline follows the control's size and window re-creation, and pictures without a
// usable outline leave the control rectangular; the border has the pixels of an outline border.

#include <gtest/gtest.h>

#include <vector>

#include "core/zkt_region.h"
#include "forms/zkt_control_shape.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::testing::TTestPanel;

// Fixture with a shown form and a 120 x 80 panel at (20, 20) inside it; SetBounds later in this
// file also takes left, top, width and height. The two counters tell whether an injected click
// landed on the form, which happens when it falls outside the panel's outline, or on the panel
// itself.
class ControlShapeTest : public vcl::testing::UiTest {
 protected:
  ControlShapeTest() {
    form_ = ShowForm(vcl::Bounds(50, 50, 300, 200));
    panel_ = new TTestPanel(form_, form_, vcl::Bounds(20, 20, 120, 80));
    form_->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
      ++formDowns_;
    };
    panel_->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
      ++panelDowns_;
    };
    // Pumping here lets both windows be created and shown before any test injects input.
    Pump();
  }
  // Injected input takes screen coordinates, so panel client coordinates are converted first; the
  // pump afterwards runs the mouse-down handlers before a test reads the counters.
  void ClickPanel(int x, int y) {
    const vcl::TPoint p = panel_->ClientToScreen({x, y});
    Input().Click(p.X, p.Y);
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  TTestPanel* panel_ = nullptr;
  int formDowns_ = 0;
  int panelDowns_ = 0;
};

// The ellipse fills the 120 x 80 client, so its centre is (60, 40) and its radii are 60 and 40.
// For (3, 3): 57²/3600 + 37²/1600 ≈ 0.90 + 0.86 = 1.76 > 1, so the point is outside and the click
// falls through to the form.
TEST_F(ControlShapeTest, AClickOutsideAnEllipticPanelReachesItsParent) {
  auto* shape = new TZKTPanelShape(form_);
  shape->Shape()->SetShape(stEllipse);
  shape->SetControl(panel_);
  ASSERT_TRUE(shape->ControlRegion().has_value());
  ClickPanel(3, 3);  // the cut-off corner
  EXPECT_EQ(formDowns_, 1);
  EXPECT_EQ(panelDowns_, 0);
  ClickPanel(60, 40);
  EXPECT_EQ(panelDowns_, 1);
  EXPECT_EQ(formDowns_, 1);

  // Without the component the panel is whole again.
  delete shape;
  // With the shape component freed, the panel's region is back to its full rectangle, so the same
  // corner click now reaches the panel.
  ClickPanel(3, 3);
  EXPECT_EQ(panelDowns_, 2);
  EXPECT_EQ(formDowns_, 1);
}

// After resizing to 200 x 150 the diamond has its centre at (100, 75). For (10, 10), 90/100 +
// 65/75 ≈ 1.77 > 1, so the point is outside the diamond and inside its bounding box.
TEST_F(ControlShapeTest, TheOutlineFollowsTheSizeAndOutlivesWindowRecreation) {
  auto* shape = new TZKTWndButtonShape(form_);
  shape->Shape()->SetShape(stDiamond);
  shape->SetControl(panel_);
  panel_->SetBounds(20, 20, 200, 150);
  Pump();
  ASSERT_TRUE(shape->ControlRegion().has_value());
  EXPECT_EQ(shape->ControlRegion()->Bounds().Right, 200);
  EXPECT_TRUE(shape->ControlRegion()->PtInRegion(100, 75));
  EXPECT_FALSE(shape->ControlRegion()->PtInRegion(10, 10));
  // RecreateWnd replaces the panel's window; the clicks that follow show the outline was put on
  // the new window as well.
  panel_->RecreateWnd();
  Pump();
  ClickPanel(10, 10);
  EXPECT_EQ(formDowns_, 1);
  ClickPanel(100, 75);
  EXPECT_EQ(panelDowns_, 1);
  // Going inactive, then away with the control, leaves nothing dangling.
  shape->SetActive(false);
  EXPECT_FALSE(shape->ControlRegion().has_value());
  shape->SetActive(true);
  // The shape's link to the panel does not own it; freeing the panel must clear Control(), and the
  // later SetShape call must then have no control to reshape.
  delete panel_;
  EXPECT_EQ(shape->Control(), nullptr);
  shape->Shape()->SetShape(stStar);
}

// The form's WM_PAINT carries a canvas in WPARAM, so the panel paints into this bitmap instead of
// the screen. At mid-height the ellipse touches x = 0, so a border 2 pixels wide covers columns 0
// and 1 and not column 2.
TEST_F(ControlShapeTest, TheBorderIsPaintedInsideTheOutline) {
  auto* shape = new TZKTPanelShape(form_);
  shape->Shape()->SetShape(stEllipse);
  shape->SetBorderWidth(2);
  shape->SetBorderColor(vcl::clRed);
  shape->SetControl(panel_);
  vcl::TBitmap picture(panel_->Width(), panel_->Height());
  picture.Fill(vcl::RGBToPixel(vcl::clWhite));
  session_.Windows().SendMessage(panel_->Handle(), vcl::WM_PAINT,
                                 reinterpret_cast<vcl::WPARAM>(picture.Canvas()));
  const int mid = panel_->Height() / 2;
  EXPECT_EQ(picture.Canvas()->Pixel(0, mid), vcl::clRed);
  EXPECT_EQ(picture.Canvas()->Pixel(1, mid), vcl::clRed);
  EXPECT_NE(picture.Canvas()->Pixel(2, mid), vcl::clRed);
  EXPECT_NE(picture.Canvas()->Pixel(panel_->Width() / 2, mid), vcl::clRed);
  EXPECT_NE(picture.Canvas()->Pixel(1, 1), vcl::clRed);  // outside the outline
}

// The expected picture comes from PaintRegionBorder on the same outline. Both halves use red, so
// the light/dark split of rbRaised cannot change which pixels are red. A width of 45 is more than
// half the 80-pixel height, which tests rings that use up the region.
TEST_F(ControlShapeTest, TheBorderCoversThePixelsOfAnOutlineBorderOfItsWidth) {
  auto* shape = new TZKTPanelShape(form_);
  shape->SetBorderColor(vcl::clRed);
  shape->SetControl(panel_);
  const int w = panel_->Width(), h = panel_->Height();
  // Only red versus not red is compared, so whatever the panel paints inside the border does not
  // affect the result.
  auto redPixels = [&](const vcl::TBitmap& b) {
    std::vector<bool> red;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) red.push_back(vcl::PixelToRGB(b.ScanLine(y)[x]) == vcl::clRed);
    return red;
  };
  for (TZKTShapeType type : {stEllipse, stRectangle, stDiamond, stComb, stStar})
    for (int width : {1, 3, 45}) {
      SCOPED_TRACE(testing::Message() << "shape " << type << ", width " << width);
      shape->Shape()->SetShape(type);
      shape->SetBorderWidth(width);
      vcl::TBitmap painted(w, h);
      painted.Fill(vcl::RGBToPixel(vcl::clWhite));
      session_.Windows().SendMessage(panel_->Handle(), vcl::WM_PAINT,
                                     reinterpret_cast<vcl::WPARAM>(painted.Canvas()));
      vcl::TBitmap expected(w, h);
      expected.Fill(vcl::RGBToPixel(vcl::clWhite));
      // A shape that gives no region leaves the panel rectangular, so the whole client rectangle
      // stands in as the outline in that case.
      const vcl::TRegion outline =
          shape->ControlRegion().value_or(vcl::TRegion(vcl::Rect(0, 0, w, h)));
      // Rings peeled one by one, in one colour on both halves.
      PaintRegionBorder(*expected.Canvas(), outline, rbRaised, width, vcl::clRed, vcl::clRed,
                        vcl::clNone);
      EXPECT_EQ(redPixels(painted), redPixels(expected));
    }
}

TEST_F(ControlShapeTest, PicturesWithoutAnOutlineLeaveTheControlRectangular) {
  // Each case gives a picture and says whether the control should end up shaped. Height is width *
  // 3 / 5, so 100 gives a 100 x 60 picture and 0 gives an empty one.
  struct Case {
    const char* what;
    int width;  // 0: an empty picture
    vcl::TColor back;
    bool disc;
    bool shaped;
  } cases[] = {
      {"empty: the shape's ellipse", 0, vcl::clWhite, false, true},
      {"one colour", 100, vcl::clWhite, false, false},
      {"only the transparent colour", 100, vcl::clFuchsia, false, false},
      {"a disc", 100, vcl::clFuchsia, true, true},
  };
  auto* shape = new TZKTPanelShape(form_);
  shape->Shape()->SetShape(stEllipse);
  shape->SetControl(panel_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vcl::TBitmap picture(c.width, c.width * 3 / 5);
    picture.Fill(vcl::RGBToPixel(c.back));
    if (c.disc) {
      picture.Canvas()->Brush()->SetColor(vcl::clRed);
      picture.Canvas()->Pen()->SetColor(vcl::clRed);
      // The disc fills the whole 100 x 60 picture: red on a fuchsia background, which is the only
      // case with a real outline to trace.
      picture.Canvas()->Ellipse(0, 0, picture.Width(), picture.Height());
    }
    shape->SetPicture(&picture);
    // ASSERT stops the case here, so the point checks below never dereference an empty optional.
    ASSERT_EQ(shape->ControlRegion().has_value(), c.shaped);
    if (!c.shaped) continue;
    // (50, 30) is inside both the 120 x 80 ellipse and the disc; (2, 2) is outside both.
    EXPECT_TRUE(shape->ControlRegion()->PtInRegion(50, 30));
    EXPECT_FALSE(shape->ControlRegion()->PtInRegion(2, 2));
  }
}

}  // namespace
}  // namespace zkt
