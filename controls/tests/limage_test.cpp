// The picture control: draw flags of every style, auto size, a stretched catalog-style icon
// keyed by its transparent colour, colour and bevel without a picture, and the one-copy paint
// of SilentMove.

#include "controls/tests/panels_test_support.h"
#include "controls/zkt_limage.h"
#include "core/zkt_bevel.h"
#include "core/zkt_image_list.h"
#include "platform/base/published.h"

namespace zkt::testing {
namespace {

// A picture control that counts the drawing operations of its paints.
class TCountingImage : public TZKTLImage {
 public:
  // Counts the canvas change notifications raised while Paint runs; the SilentMove tests set it to
  // zero before the paint they measure.
  explicit TCountingImage(vcl::TComponent* owner) : TZKTLImage(owner) {}
  int Operations = 0;

 protected:
  // The canvas OnChange hook is set only around the inherited paint, so each change the base class
  // makes adds one, and clearing the hook afterwards keeps later canvas changes out of the count.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.OnChange = [this](vcl::TObject*) { ++Operations; };
    TZKTLImage::Paint();
    canvas.OnChange = nullptr;
  }
};

// IconList builds a new list on each call, so every test owns its own list through the returned
// unique_ptr and can free it whenever it needs to.
class LImageTest : public PanelsTest {
 protected:
  // A pack list with one 4 x 4 icon: red with fuchsia corners; the bottom-left pixel makes
  // fuchsia its transparent colour.
  static std::unique_ptr<TZKTImageList> IconList() {
    // The list is created without an owner, so only the returned unique_ptr frees it; one test
    // resets it early to see how the images react.
    auto list = std::make_unique<TZKTImageList>(nullptr);
    auto* item = new TZKTImageListItem(nullptr);
    list->Add(item);
    item->SetWidth(4);
    item->SetHeight(4);
    vcl::TBitmap icon(4, 4);
    icon.Canvas()->Brush()->SetColor(vcl::clRed);
    icon.Canvas()->FillRect(vcl::Rect(0, 0, 4, 4));
    // After the red fill, only the four corners become fuchsia, so the 4 x 4 icon has 12 red
    // pixels and 4 key-coloured ones.
    for (const vcl::TPoint p : {vcl::TPoint{0, 0}, {3, 0}, {0, 3}, {3, 3}})
      icon.Canvas()->SetPixel(p.X, p.Y, vcl::clFuchsia);
    item->Add(&icon, nullptr);
    return list;
  }
};

TEST_F(LImageTest, EveryStyleHasItsDrawFlagsWithTheClipBitToggledWithoutBevel) {
  struct Case {
    TZKTBitmapStyle style;
    unsigned withBevel;
  };
  // Expected flags with a 1-pixel bevel. The loop toggles 0x1 and then ORs in 0x40, so sbCenter
  // goes 0x9, then 0x8, then 0x48, while sbStretch goes 0x10, then 0x11, then 0x51.
  const Case cases[] = {{sbNone, 0x1},        {sbAutosize, 0x1},    {sbCenter, 0x9},
                        {sbStretch, 0x10},    {sbTile, 0x21},       {sbKeepAspRatio, 0x610},
                        {sbKeepWidth, 0x211}, {sbKeepHeight, 0x411}};
  // One control is reused for every style, so each pass ends with BorderWidth 0 and
  // ForceTransparent off, and the next pass sets its bevel again before it checks anything.
  TZKTLImage image(nullptr);
  for (const Case& c : cases) {
    image.SetStyle(c.style);
    image.Bevel()->SetBorderWidth(1);
    EXPECT_EQ(image.DrawFlags(), c.withBevel) << c.style;
    image.Bevel()->SetBorderWidth(0);
    EXPECT_EQ(image.DrawFlags(), c.withBevel ^ 0x1) << c.style;
    image.SetForceTransparent(true);
    EXPECT_EQ(image.DrawFlags(), (c.withBevel ^ 0x1) | 0x40) << c.style;
    image.SetForceTransparent(false);
  }
}

TEST_F(LImageTest, PublishesItsDefaults) {
  TZKTLImage image(nullptr);
  EXPECT_TRUE(image.QuickDraw());
  EXPECT_TRUE(image.Transparent());
  EXPECT_EQ(image.Style(), sbNone);
  EXPECT_EQ(image.Color(), vcl::clWindow);
  EXPECT_TRUE(image.ParentColor());
  EXPECT_TRUE(image.ControlStyle().Contains(vcl::csReplicatable));
  // FindProperty looks each name up through the class info; a null result fails the check, and the
  // message names the property in UTF-8.
  for (const char16_t* name : {u"QuickDraw", u"Style", u"SilentMove", u"ForceTransparent",
                               u"ImageList", u"ImageIndex", u"ListIndex", u"Bevel"})
    EXPECT_NE(vcl::FindProperty(TZKTLImage::StaticClassInfo(), name), nullptr)
        << vcl::StringToUtf8(name);
}

TEST_F(LImageTest, AutosizeWithAnEmptyListAndABevelOfTwoIs24By24) {
  vcl::TForm* form = BlackForm();
  auto list = std::make_unique<TZKTImageList>(nullptr);
  auto* image = Add<TZKTLImage>(form, vcl::Bounds(1, 1, 10, 10));
  image->SetImageList(list.get());
  image->Bevel()->SetBorderWidth(2);
  // Asserted first because the 24 x 24 expected below depends on the bevel extend being 2.
  ASSERT_EQ(image->Bevel()->BevelExtend(), 2);
  image->SetStyle(sbAutosize);
  // The size is read only after a capture; the test relies on the paint this triggers to apply the
  // autosize.
  Capture(*form);
  EXPECT_EQ(image->Width(), 24);
  EXPECT_EQ(image->Height(), 24);
}

TEST_F(LImageTest, AutosizeTakesThePictureSizeAndASizeRefusedIsNotAskedForAgain) {
  vcl::TForm* form = BlackForm();
  auto list = IconList();
  auto* image = Add<TZKTLImage>(form, vcl::Bounds(1, 1, 10, 10));
  image->SetImageList(list.get());
  image->SetStyle(sbAutosize);
  const auto shot = Capture(*form);
  // The left and top stay at 1 and the size becomes the icon's 4 x 4, since there is no bevel yet.
  EXPECT_EQ(image->BoundsRect(), vcl::Bounds(1, 1, 4, 4));
  // The grid starts one pixel above and to the left of the control. The fuchsia corners show the
  // same 'k' as the form around them, because the control is transparent by default.
  EXPECT_TRUE(
      MatchesGrid(*shot, 0, 0, {"kkkkkk", "kkRRkk", "kRRRRk", "kRRRRk", "kkRRkk"}, PlainLegend()))
      << "the resize paints the picture";

  int asked = 0;
  image->OnCanResize = [&asked](vcl::TObject*, int&, int&, bool& resize) {
    ++asked;
    resize = false;
  };
  image->Bevel()->SetBorderWidth(1);  // wants 6 x 6 now
  // A refused size that was asked for again would be asked on each of these three paints, so a
  // count of one shows the refusal is remembered.
  for (int paint = 0; paint < 3; ++paint) {
    image->Invalidate();
    Capture(*form);
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(image->Width(), 4);
}

TEST_F(LImageTest, StretchedForcedTransparentIconLeavesItsKeyColourOut) {
  vcl::TForm* form = BlackForm();
  auto list = IconList();
  auto* image = Add<TZKTLImage>(form, vcl::Bounds(0, 0, 28, 28));
  image->SetImageList(list.get());
  image->SetStyle(sbStretch);
  image->SetForceTransparent(true);
  // With a 30 x 30 form, the probe at (28,28), just past the 28 x 28 control, still lies inside
  // the capture.
  form->SetBounds(100, 100, 30, 30);
  const auto shot = Capture(*form);
  // Each icon pixel covers 7 x 7; the corner cells show the form.
  struct Probe {
    int x, y;
    vcl::TColor color;
  };
  // Since 28 / 4 = 7, icon column 1 covers x 7..13, so (7,0) is red. (0,0) and (6,6) fall in the
  // key-coloured corner cell and show black. On the bottom row, (20,27) ends column 2 (x 14..20)
  // and is red, while (21,27) starts the corner cell x 21..27.
  for (const Probe p : {Probe{0, 0, vcl::clBlack},
                        {6, 6, vcl::clBlack},
                        {7, 0, vcl::clRed},
                        {27, 27, vcl::clBlack},
                        {21, 27, vcl::clBlack},
                        {20, 27, vcl::clRed},
                        {14, 14, vcl::clRed},
                        {28, 28, vcl::clBlack}})
    EXPECT_EQ(At(*shot, p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(LImageTest, OpaqueImageWithoutPictureShowsColourAndBevel) {
  vcl::TForm* form = BlackForm();
  auto* image = Add<TZKTLImage>(form, vcl::Bounds(1, 1, 5, 4));
  // Transparent and ParentColor both default to true, so both are turned off to let the control's
  // own yellow fill its area.
  image->SetTransparent(false);
  image->SetParentColor(false);
  image->SetColor(vcl::clYellow);
  image->Bevel()->SetBorderColor(vcl::clAqua);
  image->Bevel()->SetBorderWidth(1);
  // The 5 x 4 control shows a 1-pixel aqua ring around a 3 x 2 yellow interior; the grid has one
  // extra row and column of form on every side.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0,
                          {"kkkkkkk", "kccccck", "kcyyyck", "kcyyyck", "kccccck", "kkkkkkk"},
                          PlainLegend()));
}

TEST_F(LImageTest, BevelWiderThanTheControlLeavesNoRoomForThePicture) {
  vcl::TForm* form = BlackForm();
  auto list = CheckerList();
  auto* image = Add<TZKTLImage>(form, vcl::Bounds(0, 0, 4, 3));
  image->SetImageList(list.get());
  image->SetStyle(sbStretch);
  image->SetTransparent(false);
  image->Bevel()->SetBorderColor(vcl::clAqua);
  // A 2-pixel border on each side needs 4 x 4, more than the 4 x 3 control has, so the bevel
  // covers every pixel and no checker pixel is drawn; the grid's last row and column are the form.
  image->Bevel()->SetBorderWidth(2);
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form), 0, 0, {"cccck", "cccck", "cccck", "kkkkk"}, PlainLegend()));
}

TEST_F(LImageTest, AListFreedUnderShownImagesIsForgottenByEach) {
  vcl::TForm* form = BlackForm();
  auto list = IconList();
  TZKTLImage* images[] = {Add<TZKTLImage>(form, vcl::Bounds(0, 0, 4, 4)),
                          Add<TZKTLImage>(form, vcl::Bounds(5, 0, 4, 4))};
  for (TZKTLImage* image : images) {
    image->SetImageList(list.get());
    image->SetTransparent(false);
    image->SetParentColor(false);
    image->SetColor(vcl::clYellow);
  }
  // The images paint once while the list still exists, so freeing the list happens after it has
  // been used for drawing.
  Capture(*form);
  // Freeing the list must clear ImageList in each image, while the images themselves stay on the
  // form.
  list.reset();
  EXPECT_EQ(images[0]->ImageList(), nullptr);
  EXPECT_EQ(images[1]->ImageList(), nullptr);
  // Only colour is left: each 4-pixel-wide image is yellow, and the one-pixel gap at x 4 shows the
  // form.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"yyyykyyyy"}, PlainLegend()));
}

TEST_F(LImageTest, SilentMovePaintsItsAreaInOneCopy) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 40, 30));
  // TTestBackground gives the form a painted background that lies under the image.
  new TTestBackground(form, 40, 30);
  auto list = CheckerList();
  auto* image = Add<TCountingImage>(form, vcl::Bounds(5, 3, 10, 10));
  image->SetImageList(list.get());
  image->SetStyle(sbTile);
  image->SetTransparent(false);
  Capture(*form);
  // This capture, taken before SilentMove, shows the normal path makes several canvas changes; the
  // single change expected below is measured against it.
  EXPECT_GT(image->Operations, 2) << "colour, then the tiles one by one";

  image->SetSilentMove(true);
  // The count is reset after SilentMove is set, so only the paint caused by the Invalidate below
  // is counted.
  image->Operations = 0;
  image->Invalidate();
  const auto shot = Capture(*form);
  EXPECT_EQ(image->Operations, 1);
  // The grid starts at the control's top-left (5,3); the alternating tiles show the checker is
  // still drawn in full inside that single copy.
  EXPECT_TRUE(MatchesGrid(*shot, 5, 3, {"RGRG", "BWBW"}, PlainLegend()));
}

TEST_F(LImageTest, SilentMoveWithoutParentBackgroundPaintsColourFirst) {
  vcl::TForm* form = BlackForm();
  auto list = CheckerList();
  auto* image = Add<TCountingImage>(form, vcl::Bounds(1, 1, 3, 3));
  image->SetImageList(list.get());
  image->SetTransparent(false);
  image->SetParentColor(false);
  image->SetColor(vcl::clYellow);
  image->SetSilentMove(true);
  // The 3 x 3 control shows the checker in its top-left 2 x 2 and yellow in the rest, so the
  // colour has been laid down under the picture.
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 1, 1, {"RGy", "BWy", "yyy"}, PlainLegend()));
}

}  // namespace
}  // namespace zkt::testing
