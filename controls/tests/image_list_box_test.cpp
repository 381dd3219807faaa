// The image list box: each line's picture before its text (pixels written by hand), the
// picture chosen by the handler, lines as high as the pictures, and a list freed under it;
// and the extended list box's lines over the parent's background.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_image_list_box.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

class ImageListBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Rect(0, 0, 300, 200));
    // Three 4 x 4 pictures: red, blue, and green with a keyed-out corner of magenta.
    images_ = new vcl::TCustomImageList(form_);
    images_->SetSize(4, 4);
    for (const vcl::TColor colour : {vcl::clRed, vcl::clBlue, vcl::clLime}) {
      vcl::TBitmap picture(4, 4);
      picture.Canvas()->Brush()->SetColor(colour);
      picture.Canvas()->FillRect(vcl::Rect(0, 0, 4, 4));
      picture.Canvas()->SetPixel(0, 0, vcl::clFuchsia);
      images_->AddMasked(&picture, vcl::clFuchsia);
    }
  }

  // A box 16 wide at (0, 0) without frame, in the box test font (2 x 4 blocks), lines 4 high.
  TZKTImageListBox* MakeBox() {
    auto* box = new TZKTImageListBox(form_);
    box->SetParent(form_);
    box->SetBorderStyle(vcl::bsNone);
    box->SetBounds(0, 0, 16, 40);
    box->Font()->SetName(u"ZKT Box Test");
    box->Font()->SetHeight(-4);
    box->Font()->SetColor(vcl::clBlack);
    box->SetColor(vcl::clWhite);
    box->SetItemHeight(4);
    for (const char16_t* line : {u"a", u"b", u"c"}) box->Items()->Add(line);
    Pump();
    return box;
  }

  vcl::TForm* form_ = nullptr;
  vcl::TCustomImageList* images_ = nullptr;
};

TEST_F(ImageListBoxTest, EachLineShowsItsPictureBeforeTheTextInOneColumn) {
  TZKTImageListBox* box = MakeBox();
  box->SetImages(images_);
  EXPECT_EQ(box->ItemHeight(), 6);  // the picture and a pixel above and below
  // Line 0 shows picture 1, line 1 none, line 2 its own.
  box->OnGetImageIndex = [](vcl::TObject*, int index, int& image) {
    if (index == 0) image = 1;
    if (index == 1) image = -1;
  };
  box->SetItemIndex(1);
  const auto shot = Capture(*box);
  const Legend legend{{'W', vcl::clWhite},
                      {'#', vcl::clBlack},
                      {'B', vcl::clBlue},
                      {'G', vcl::clLime},
                      {'H', vcl::ColorToRGB(vcl::clHighlight)}};
  // Pictures at x 2, rows 1..4 of a line; the text at x 9 (picture, 2 + 2 gap, 1), rows 1..4
  // (the 4-high character centred in 6); the highlight from x 7, its text white.
  const Grid expected{
      "WWWWWWWWWWWWWWWW",  // line 0
      "WWWBBBWWW##WWWWW", "WWBBBBWWW##WWWWW", "WWBBBBWWW##WWWWW",
      "WWBBBBWWW##WWWWW", "WWWWWWWWWWWWWWWW",
      "WWWWWWWHHHHHHHHH",  // line 1, selected, no picture
      "WWWWWWWHHWWHHHHH", "WWWWWWWHHWWHHHHH", "WWWWWWWHHWWHHHHH",
      "WWWWWWWHHWWHHHHH", "WWWWWWWHHHHHHHHH",
      "WWWWWWWWWWWWWWWW",  // line 2
      "WWWGGGWWW##WWWWW", "WWGGGGWWW##WWWWW", "WWGGGGWWW##WWWWW",
      "WWGGGGWWW##WWWWW", "WWWWWWWWWWWWWWWW",
  };
  EXPECT_TRUE(MatchesGrid(*shot, 0, 0, expected, legend));
}

TEST_F(ImageListBoxTest, AFreedImageListLeavesTheLinesWithoutPictures) {
  TZKTImageListBox* box = MakeBox();
  box->SetImages(images_);
  delete images_;
  EXPECT_EQ(box->Images(), nullptr);
  const auto shot = Capture(*box);
  // The text moves to the left edge, where the picture was.
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(2)[2]), vcl::clBlack);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(2)[4]), vcl::clWhite);
}

TEST_F(ImageListBoxTest, ATransparentListShowsTheBackgroundBehindItsUnselectedLines) {
  // The form's background reaches the lists through a see-through panel of the pack.
  new TTestBackground(form_, 300, 200);
  auto* panel = new TZKTSimplePanel(form_);
  panel->SetParent(form_);
  panel->SetBounds(10, 20, 100, 80);
  panel->SetTransparent(true);
  for (auto* box : std::initializer_list<TZKTExtListBox*>{new TZKTExtListBox(form_),
                                                          new TZKTImageListBox(form_)}) {
    box->SetParent(panel);
    box->SetBorderStyle(vcl::bsNone);
    box->SetBounds(10, 10, 40, 30);
    box->Font()->SetName(u"ZKT Box Test");
    box->Font()->SetHeight(-4);
    box->Font()->SetColor(vcl::clBlack);
    box->SetItemHeight(6);
    box->Items()->Add(u"a");
    box->Items()->Add(u"b");
    box->SetItemIndex(1);
    box->SetTransparent(true);
    const auto shot = Capture(*box);
    auto at = [&](int x, int y) { return vcl::PixelToRGB(shot->ScanLine(y)[x]); };
    const char* name = box->ClassName() == u"TZKTExtListBox" ? "plain" : "pictures";
    EXPECT_EQ(at(2, 2), vcl::clBlack) << name;                         // the text
    EXPECT_EQ(at(20, 2), TTestBackground::Expected(40, 32)) << name;   // behind line 0
    EXPECT_EQ(at(20, 8), vcl::ColorToRGB(vcl::clHighlight)) << name;   // the selected line
    EXPECT_EQ(at(20, 20), TTestBackground::Expected(40, 50)) << name;  // below the lines
    delete box;
  }
}

}  // namespace
}  // namespace zkt::testing
