// Form backgrounds through real erase and paint cycles: a tiled list picture, a buffered fill,
// the owner-draw path and its fall-backs, and the buffer transparent controls read.

#include <gtest/gtest.h>

#include <memory>

#include "controls/zkt_simple_panel.h"
#include "core/zkt_container.h"
#include "core/zkt_helpers.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt {
namespace {

using vcl::TColor;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// MatchesGrid reads each letter in a grid through this legend, so 'Y' always means the form's own
// colour.
constexpr TColor kFormColor = vcl::clYellow;
const Legend kLegend = {{'Y', kFormColor},    {'R', vcl::clRed},   {'G', vcl::clLime},
                        {'B', vcl::clBlue},   {'W', vcl::clWhite}, {'k', vcl::clBlack},
                        {'M', vcl::clFuchsia}};

// A 2 x 2 picture: red, lime / blue, white.
std::unique_ptr<vcl::TCustomImageList> CheckerList() {
  // The list size is set to 2 x 2 before Add, so the picture is stored as the single entry at
  // index 0.
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(2, 2);
  vcl::TBitmap picture(2, 2);
  picture.Canvas()->SetPixel(0, 0, vcl::clRed);
  picture.Canvas()->SetPixel(1, 0, vcl::clLime);
  picture.Canvas()->SetPixel(0, 1, vcl::clBlue);
  picture.Canvas()->SetPixel(1, 1, vcl::clWhite);
  list->Add(&picture, nullptr);
  return list;
}

// Fixture whose form is yellow, so any pixel the background leaves unpainted shows up as 'Y'.
class FormBackgroundTest : public vcl::testing::UiTest {
 protected:
  FormBackgroundTest() {
    form_ = ShowForm(vcl::Rect(20, 20, 26, 24));  // 6 x 4
    form_->SetColor(kFormColor);
    Pump();
  }
  // The pump runs pending erase and paint messages first, so the capture shows the state after the
  // last change.
  std::unique_ptr<vcl::TBitmap> Pixels() {
    Pump();
    return session_.Backend().CaptureWindow(form_->Handle());
  }
  // Attached as a component made at run time is.
  template <typename T>
  T* Add() {
    T* component = new T(form_);
    // HookWindow attaches the component to the form's window; the tests rely on this to put it
    // into the form's erase and paint cycle.
    component->HookWindow();
    return component;
  }

  vcl::TForm* form_ = nullptr;
};

// The tiles start at client (0, 0), so a 6-pixel row reads R G R G R G.
TEST_F(FormBackgroundTest, BackTilesTheListPictureFromTheClientOrigin) {
  auto list = CheckerList();
  auto* back = Add<TZKTBack>();
  back->SetImageList(list.get());
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"RGRGRG", "BWBWBW", "RGRGRG", "BWBWBW"}, kLegend));
  ASSERT_TRUE(back->BackBitmapCheck());  // transparent controls read the tile from it
  EXPECT_EQ(back->BackBitmap()->Width(), 6);
  // With a 5 x 7 client, column 4 and row 6 hold only the first half of a tile.
  form_->SetBounds(20, 20, 5, 7);  // odd sides: the last tiles are cut
  EXPECT_TRUE(MatchesGrid(
      *Pixels(), 0, 0, {"RGRGR", "BWBWB", "RGRGR", "BWBWB", "RGRGR", "BWBWB", "RGRGR"}, kLegend));
}

// Each case changes one setting away from a working tiled background and expects plain yellow. The
// list has one picture, so index 5 is past its end.
TEST_F(FormBackgroundTest, WithoutAPictureToPaintTheFormShowsItsOwnColour) {
  auto list = CheckerList();
  struct Case {
    const char* name;
    std::function<void(TZKTBack&)> setup;
  };
  const Case cases[] = {
      {"disabled", [](TZKTBack& b) { b.SetEnabled(false); }},
      {"pcNone", [](TZKTBack& b) { b.SetPaintMode(pcNone); }},
      {"pcOwnerDraw without OnPaint", [](TZKTBack& b) { b.SetPaintMode(pcOwnerDraw); }},
      {"index past the list", [](TZKTBack& b) { b.SetImageIndex(5); }},
      {"no list", [](TZKTBack& b) { b.SetImageList(nullptr); }},
  };
  for (const Case& c : cases) {
    auto* back = Add<TZKTBack>();
    back->SetImageList(list.get());
    c.setup(*back);
    EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY"}, kLegend))
        << c.name;
    // Freeing the background each time lets the next case start on a form that has none.
    delete back;
  }
}

// Index 5 finds no picture, so owner-draw has only OnPaint to rely on. The default fill paints the
// form colour over the whole client first, then the handler draws blue into (1, 1)-(3, 3). The
// handler receives the 6 x 4 client rectangle.
TEST_F(FormBackgroundTest, OwnerDrawFillsWithTheFormColourThenCallsOnPaint) {
  auto list = CheckerList();
  auto* back = Add<TZKTBack>();
  back->SetImageList(list.get());
  back->SetImageIndex(5);  // no picture: the owner-draw path
  vcl::TRect given;
  back->OnPaint = [&given](vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& dest) {
    given = dest;
    canvas.Brush()->SetColor(vcl::clBlue);
    canvas.FillRect(vcl::Rect(1, 1, 3, 3));
  };
  back->SetPaintMode(pcOwnerDraw);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY", "YBBYYY", "YBBYYY", "YYYYYY"}, kLegend));
  EXPECT_EQ(given, vcl::Rect(0, 0, 6, 4));

  // With the default fill off and the form now white, the top row not being all white shows that
  // the form's own erase is not applied.
  back->SetDefaultFill(false);
  form_->SetColor(vcl::clWhite);  // the form's own erase would paint white
  EXPECT_TRUE(MatchesGrid(*Pixels(), 1, 1, {"BB", "BB"}, kLegend));
  EXPECT_FALSE(MatchesGrid(*Pixels(), 0, 0, {"WWWWWW"}, kLegend));
}

TEST_F(FormBackgroundTest, LeavingTheFormRepaintsItWithoutTheBackground) {
  auto list = CheckerList();
  auto* back = Add<TZKTBack>();
  back->SetImageList(list.get());
  ASSERT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"RGRGRG"}, kLegend));
  back->SetEnabled(false);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY"}, kLegend));
  back->SetEnabled(true);
  ASSERT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"RGRGRG"}, kLegend));
  // Resetting the pointer frees the list; the background has to drop its link to it, and the next
  // repaint falls back to the form colour.
  list.reset();  // the list goes away under the background
  EXPECT_EQ(back->ImageList(), nullptr);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY"}, kLegend));
  delete back;
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY"}, kLegend));
}

// A brush fill buffers one colour over the whole client. BackMapPoint maps form coordinates to
// buffer coordinates one-to-one, so (2, 3) stays (2, 3).
TEST_F(FormBackgroundTest, FormFillDrawsItsBufferAndHandsItToTransparentControls) {
  auto* fill = Add<TZKTFormFill>();
  fill->FillObject()->SetStyle(sfBrush);
  fill->FillObject()->Brush()->SetColor(vcl::clFuchsia);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"MMMMMM", "MMMMMM", "MMMMMM", "MMMMMM"}, kLegend));
  ASSERT_TRUE(fill->BackBitmapCheck());
  EXPECT_EQ(fill->BackBitmap()->Width(), 6);
  EXPECT_EQ(fill->BackMapPoint({2, 3}), vcl::TPoint(2, 3));

  vcl::TBitmap target(3, 1);
  target.Fill(vcl::RGBToPixel(vcl::clBlack));
  vcl::TRect dest = vcl::Rect(1, 0, 3, 1);
  vcl::TPoint src{4, 3};
  // Copies buffer pixels starting at (4, 3) into target columns 1 and 2. Column 0 is outside dest
  // and stays black, giving "kMM".
  EXPECT_TRUE(fill->BackDrawArea(*target.Canvas(), dest, src, 0));
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"kMM"}, kLegend));
}

// With no tiling, a 2 x 2 picture centred in a 6 x 6 client sits at offset (6 − 2) / 2 = 2 on both
// axes, over rows and columns 2 and 3. The form colour shows everywhere else.
TEST_F(FormBackgroundTest, FormFillAroundACentredPictureShowsTheFormColour) {
  form_->SetBounds(20, 20, 6, 6);
  auto* fill = Add<TZKTFormFill>();
  vcl::TBitmap picture(2, 2);
  picture.Fill(vcl::RGBToPixel(vcl::clLime));
  fill->FillObject()->SetBitmap(&picture);
  fill->FillObject()->SetTileMode(tmNone);
  fill->FillObject()->SetAlignment(agCenter);
  fill->FillObject()->SetStyle(sfBitmap);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0,
                          {"YYYYYY", "YYYYYY", "YYGGYY", "YYGGYY", "YYYYYY", "YYYYYY"}, kLegend));
}

// BeginLoading and Loaded group the gradient settings, so the fill takes them up as one change.
// With a 32-pixel ramp the ends are pure red at x = 0 and pure blue at x = 31.
TEST_F(FormBackgroundTest, AGradientBufferIsRebuiltAtTheNewSizeAfterAResize) {
  form_->SetBounds(20, 20, 32, 2);
  auto* fill = Add<TZKTFormFill>();
  fill->BeginLoading();
  fill->FillObject()->Gradient()->SetColor(vcl::clRed);
  fill->FillObject()->Gradient()->SetEndColor(vcl::clBlue);
  fill->FillObject()->Gradient()->SetStyle(gstHorizontal);
  fill->FillObject()->SetStyle(sfGradient);
  fill->Loaded();
  EXPECT_TRUE(fill->EraseBack());  // a gradient depends on the size
  auto before = Pixels();
  EXPECT_TRUE(MatchesGrid(*before, 0, 0, {"R"}, kLegend));
  EXPECT_TRUE(MatchesGrid(*before, 31, 0, {"B"}, kLegend));

  // After widening to 64, the buffer is rebuilt at 64 pixels and the blue end moves to x = 63,
  // which leaves x = 31 partway along the ramp.
  form_->SetWidth(64);
  auto after = Pixels();
  EXPECT_EQ(fill->BackBitmap()->Width(), 64);
  EXPECT_TRUE(MatchesGrid(*after, 0, 0, {"R"}, kLegend));
  EXPECT_TRUE(MatchesGrid(*after, 63, 0, {"B"}, kLegend));
  EXPECT_FALSE(MatchesGrid(*after, 31, 0, {"B"}, kLegend));  // mid-ramp now
}

// For each style, the buffer is compared pixel by pixel with what FillCanvas paints on a bitmap of
// the client size using the form colour. The loop walks the enum range from gstHorizontal to
// gstTopRightDiagonal by casting the integer.
TEST_F(FormBackgroundTest, AGradientBufferHoldsTheFillsOwnPictureOfEveryStyle) {
  form_->SetBounds(20, 20, 23, 17);
  const int w = form_->ClientWidth(), h = form_->ClientHeight();
  auto* fill = Add<TZKTFormFill>();
  TZKTGradient& gradient = *fill->FillObject()->Gradient();
  gradient.SetColor(vcl::clRed);
  gradient.SetEndColor(vcl::clBlue);
  fill->FillObject()->SetStyle(sfGradient);
  for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
    gradient.SetStyle(static_cast<TZKTGradientStyle>(style));
    // The capture is only wanted for its pump, which repaints and rebuilds the buffer for the new
    // style.
    Pixels();
    ASSERT_TRUE(fill->BackBitmapCheck());
    vcl::TBitmap expected(w, h);
    fill->FillObject()->FillCanvas(*expected.Canvas(), vcl::Rect(0, 0, w, h), kFormColor);
    const vcl::TBitmap& back = *fill->BackBitmap();
    ASSERT_EQ(back.Width(), w);
    ASSERT_EQ(back.Height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(back.ScanLine(y)[x], expected.ScanLine(y)[x])
            << "style " << style << " at " << x << "," << y;
  }
}

TEST_F(FormBackgroundTest, AGradientWithoutColoursLeavesTheFormColourInItsBuffer) {
  auto* fill = Add<TZKTFormFill>();
  fill->FillObject()->Gradient()->SetTwoColors(false);  // and no colours of its own
  fill->FillObject()->SetStyle(sfGradient);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY"}, kLegend));
  EXPECT_TRUE(fill->BackBitmapCheck());
}

// The list style takes its picture from the component's image list: index 0 gives the 2 x 2
// checker, and index 3, past the single entry, gives an empty picture.
TEST_F(FormBackgroundTest, FormFillTakesThePictureOfItsImageList) {
  auto list = CheckerList();
  auto* fill = Add<TZKTFormFill>();
  fill->FillObject()->SetStyle(sfBitmapList);
  fill->SetImageList(list.get());
  EXPECT_EQ(fill->FillObject()->ListBitmap()->Width(), 2);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"RGRGRG", "BWBWBW", "RGRGRG", "BWBWBW"}, kLegend));
  fill->SetImageIndex(3);
  EXPECT_TRUE(fill->FillObject()->ListBitmap()->Empty());
}

TEST_F(FormBackgroundTest, OnlyOneFormFillMayBeDroppedOnAFormAtDesignTime) {
  // This first fill is owned by the form and stays on it, so every later construction is a second
  // one.
  new TZKTFormFill(form_);
  EXPECT_NO_THROW(delete new TZKTFormFill(form_));  // at run time nothing is checked
  form_->SetDesigning(true);
  // At design time a second fill on the same form throws EZKTOneInstError, and the error text
  // names the class.
  try {
    new TZKTFormFill(form_);
    ADD_FAILURE() << "a second form fill was accepted";
  } catch (const EZKTOneInstError& e) {
    EXPECT_NE(e.Message().find(u"TZKTFormFill"), vcl::String::npos);
  }
  vcl::TComponent designed(nullptr);
  designed.SetDesigning(true);
  // A designing owner that is not a form is also rejected.
  EXPECT_THROW(TZKTFormFill{&designed}, EZKTOneInstError);  // not a form
  // Puts the form back to run time before the test ends.
  form_->SetDesigning(false);
}

// The 8 x 6 form shows whole tiles. Opaque navy panels hide part of them; once both panels are
// transparent, every pixel matches the tiles. The inner panel sits at (2, 2) on the form through
// two offsets, and it still lines up with the form's origin.
TEST_F(FormBackgroundTest, TransparentPanelsInsideEachOtherShowTheTiledBackground) {
  form_->SetBounds(20, 20, 8, 6);
  auto list = CheckerList();
  auto* back = Add<TZKTBack>();
  back->SetImageList(list.get());
  auto* outer = new TZKTSimplePanel(form_);
  outer->SetParent(form_);
  outer->SetBounds(1, 1, 6, 4);
  outer->SetColor(vcl::clNavy);
  auto* inner = new TZKTSimplePanel(form_);
  inner->SetParent(outer);
  inner->SetBounds(1, 1, 3, 2);
  inner->SetColor(vcl::clNavy);
  const vcl::testing::Grid tiles = {"RGRGRGRG", "BWBWBWBW", "RGRGRGRG",
                                    "BWBWBWBW", "RGRGRGRG", "BWBWBWBW"};
  // Opaque panels cover the tile with their colour.
  EXPECT_FALSE(MatchesGrid(*Pixels(), 0, 0, tiles, kLegend));
  outer->SetTransparent(true);
  inner->SetTransparent(true);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, tiles, kLegend));

  // A changed picture reaches the panels too.
  vcl::TBitmap lime(2, 2);
  lime.Fill(vcl::RGBToPixel(vcl::clLime));
  // Replacing entry 0 must reach the background and both transparent panels; a lime picture turns
  // the whole form 'G'.
  list->Replace(0, &lime, nullptr);
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0,
                          {"GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG"},
                          kLegend));
}

// The panel is anchored on the right, so it widens with the form. At each width, the screen pixels
// under the panel on row 1 must equal the fill's buffer at the same x, with the buffer rebuilt at
// that width.
TEST_F(FormBackgroundTest, APanelOverAGradientShowsTheSameBufferAfterAResize) {
  form_->SetBounds(20, 20, 40, 4);
  auto* fill = Add<TZKTFormFill>();
  fill->FillObject()->Gradient()->SetColor(vcl::clRed);
  fill->FillObject()->Gradient()->SetEndColor(vcl::clBlue);
  fill->FillObject()->SetStyle(sfGradient);
  auto* panel = new TZKTSimplePanel(form_);
  panel->SetParent(form_);
  panel->SetBounds(20, 0, 20, 4);
  panel->SetAnchors({vcl::akLeft, vcl::akTop, vcl::akRight});
  panel->SetTransparent(true);
  for (int width : {40, 80}) {
    form_->SetWidth(width);
    auto pixels = Pixels();
    ASSERT_EQ(fill->BackBitmap()->Width(), width);
    for (int x = 20; x < width; x += 5)
      EXPECT_EQ(vcl::PixelToRGB(pixels->ScanLine(1)[x]),
                vcl::PixelToRGB(fill->BackBitmap()->ScanLine(1)[x]))
          << "x " << x << " at width " << width;
  }
}

TEST_F(FormBackgroundTest, AFormFileAttachesItsBackgroundWhenReadingEnds) {
  auto list = CheckerList();
  list->SetName(u"Tiles");
  // Ownership passes to the form, and the name lets "ImageList = Tiles" in the form text resolve
  // to this list.
  form_->InsertComponent(list.release());
  const std::string text =
      "object Holder: TForm\n"
      "  object Back1: TZKTBack\n"
      "    ImageList = Tiles\n"
      "  end\n"
      "end\n";
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), form_);
  auto* back = dynamic_cast<TZKTBack*>(form_->FindComponent(u"Back1"));
  ASSERT_NE(back, nullptr);
  // Reading the form file ends with the loaded background hooked into the form without a
  // HookWindow call.
  EXPECT_TRUE(back->IsHooked());
  EXPECT_TRUE(MatchesGrid(*Pixels(), 0, 0, {"RGRGRG", "BWBWBW"}, kLegend));
  // Freeing the form also frees the background and list it owns; form_ is cleared so the fixture
  // does not use the freed pointer, and the pump handles any messages left afterwards.
  delete form_;  // with its background and list; nothing may be left dangling
  form_ = nullptr;
  Pump();
}

// The global container's list is written as an "Internal" marker, not as an "ImageList ="
// reference. Reading the text back links the copy to the same shared list and restores the paint
// mode.
TEST(FormBackgroundStreaming, ALinkToTheSharedImageListIsStoredByItsMarker) {
  TZKTBack source(nullptr);
  source.SetName(u"Back");
  source.SetImageList(GlobalContainer().ImageList());
  source.SetPaintMode(pcOwnerDraw);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&source));
  EXPECT_NE(text.find("Internal"), std::string::npos) << text;
  EXPECT_EQ(text.find("ImageList ="), std::string::npos) << text;
  TZKTBack copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &copy);
  EXPECT_EQ(copy.ImageList(), GlobalContainer().ImageList());
  EXPECT_EQ(copy.PaintMode(), pcOwnerDraw);
}

}  // namespace
}  // namespace zkt
