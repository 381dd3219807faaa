// The platform-list picture control: where the picture goes for each way of placing it, a
// 4 x 4 picture drawn by hand into a small control, repainting on a list change, and a list
// freed before the control.

#include "controls/tests/panels_test_support.h"
#include "controls/zkt_n_image.h"
#include "platform/base/published.h"

namespace zkt::testing {
namespace {

// One 4 x 4 picture: a red top half over a blue bottom half, with a lime top-left pixel and a
// fuchsia (transparent) bottom-right one.
std::unique_ptr<vcl::TCustomImageList> QuarterList() {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(4, 4);
  vcl::TBitmap picture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.Canvas()->SetPixel(x, y, y < 2 ? vcl::clRed : vcl::clBlue);
  picture.Canvas()->SetPixel(0, 0, vcl::clLime);
  picture.Canvas()->SetPixel(3, 3, vcl::clFuchsia);
  // Fuchsia is the mask colour, so pixel (3, 3) becomes transparent when the picture is drawn.
  list->AddMasked(&picture, vcl::clFuchsia);
  return list;
}

using NImageTest = PanelsTest;

TEST(NImagePictureRectTest, PlacesThePictureForEachOption) {
  struct Case {
    int width, height;
    bool stretch, center, proportional;
    vcl::TRect expected;
  };
  const vcl::TRect client = vcl::Bounds(0, 0, 8, 6);
  const Case cases[] = {
      {4, 4, false, false, false, vcl::Bounds(0, 0, 4, 4)},
      {4, 4, false, true, false, vcl::Bounds(2, 1, 4, 4)},
      {4, 4, true, false, false, vcl::Bounds(0, 0, 8, 6)},
      {4, 4, true, false, true, vcl::Bounds(0, 0, 6, 6)},
      {4, 4, true, true, true, vcl::Bounds(1, 0, 6, 6)},
      {4, 4, false, false, true, vcl::Bounds(0, 0, 4, 4)},  // fits: not enlarged unstretched
      {16, 4, false, true, true, vcl::Bounds(0, 2, 8, 2)},  // too wide: shrunk
      {16, 4, false, true, false, vcl::Bounds(-4, 1, 16, 4)},
      {0, 0, true, true, true, vcl::Bounds(0, 0, 8, 6)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NImagePictureRect(client, c.width, c.height, c.stretch, c.center, c.proportional),
              c.expected)
        << c.width << "x" << c.height << " " << c.stretch << c.center << c.proportional;
}

TEST_F(NImageTest, DrawsThePictureStretchedCentredAndProportional) {
  struct Case {
    const char* name;
    bool stretch, center, proportional;
    std::vector<std::string> grid;
  };
  // An 8 x 6 control at (1, 1) of the black form; the transparent corner shows the form.
  const Case cases[] = {
      {"plain",
       false,
       false,
       false,
       {"kkkkkkkkkk", "kGRRRkkkkk", "kRRRRkkkkk", "kBBBBkkkkk", "kBBBkkkkkk", "kkkkkkkkkk",
        "kkkkkkkkkk", "kkkkkkkkkk"}},
      {"centred",
       false,
       true,
       false,
       {"kkkkkkkkkk", "kkkkkkkkkk", "kkkGRRRkkk", "kkkRRRRkkk", "kkkBBBBkkk", "kkkBBBkkkk",
        "kkkkkkkkkk", "kkkkkkkkkk"}},
      {"stretched",
       true,
       false,
       false,
       {"kkkkkkkkkk", "kGGRRRRRRk", "kGGRRRRRRk", "kRRRRRRRRk", "kBBBBBBBBk", "kBBBBBBBBk",
        "kBBBBBBkkk", "kkkkkkkkkk"}},
      {"proportional",
       true,
       true,
       true,
       {"kkkkkkkkkk", "kkGGRRRRkk", "kkGGRRRRkk", "kkRRRRRRkk", "kkBBBBBBkk", "kkBBBBBBkk",
        "kkBBBBBkkk", "kkkkkkkkkk"}},
  };
  const auto list = QuarterList();
  vcl::TForm* form = BlackForm();
  auto* image = Add<TZKTNImage>(form, vcl::Bounds(1, 1, 8, 6));
  image->SetImages(list.get());
  // The same control is reused for every case, and each capture is taken only after all three
  // options have been set.
  for (const Case& c : cases) {
    image->SetStretch(c.stretch);
    image->SetCenter(c.center);
    image->SetProportional(c.proportional);
    EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, c.grid, PlainLegend())) << c.name;
  }
}

TEST_F(NImageTest, RepaintsWhenTheListChangesAndShowsNothingForAMissingIndex) {
  vcl::TForm* form = BlackForm();
  auto list = CheckerList();
  auto* image = Add<TZKTNImage>(form, vcl::Bounds(0, 0, 2, 2));
  image->SetImages(list.get());
  // The 2 x 2 control fills the first two columns, and the third column is the bare form.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"RGk", "BWk"}, PlainLegend()));
  vcl::TBitmap yellow(2, 2);
  yellow.Canvas()->Brush()->SetColor(vcl::clYellow);
  yellow.Canvas()->FillRect(vcl::Rect(0, 0, 2, 2));
  // The picture is replaced through the list only, without touching the control, so the yellow
  // grid shows that a list change alone repaints the control.
  list->Replace(0, &yellow, nullptr);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"yyk", "yyk"}, PlainLegend()));
  // Index 5 selects no picture, so nothing is drawn and the black form shows through.
  image->SetImageIndex(5);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"kkk", "kkk"}, PlainLegend()));
}

TEST_F(NImageTest, AListFreedFirstLeavesTheControlEmpty) {
  vcl::TForm* form = BlackForm();
  auto list = CheckerList();
  auto* image = Add<TZKTNImage>(form, vcl::Bounds(0, 0, 2, 2));
  image->SetImages(list.get());
  // An opaque yellow background keeps an empty control distinguishable from the black form.
  image->SetTransparent(false);
  image->SetParentColor(false);
  image->SetColor(vcl::clYellow);
  // Paints once while the list is still alive, so the later capture shows how the control draws
  // after the list is gone.
  Capture(*form);
  // Freeing the list while the control lives must clear the control's pointer, which the next
  // check reads.
  list.reset();
  EXPECT_EQ(image->Images(), nullptr);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"yyk", "yyk"}, PlainLegend()));
  // Each name must be found in the class's published properties through its class info.
  for (const char16_t* name :
       {u"Images", u"ImageIndex", u"Stretch", u"Center", u"Proportional", u"Transparent"})
    EXPECT_NE(vcl::FindProperty(TZKTNImage::StaticClassInfo(), name), nullptr)
        << vcl::StringToUtf8(name);
}

}  // namespace
}  // namespace zkt::testing
