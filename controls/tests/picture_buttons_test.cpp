// The 3D-effect button: its pictures through their masks as character grids, presses only
// where the up mask is black, and its cells through the form file, with counts and widths that
// do not fit the stored bitmap. The multimedia button: the face of each state with its
// fallbacks, presses on transparent pixels ignored, the stored entries, the face controller.

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "core/zkt_image_list.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

const Legend kLegend{{'R', vcl::clRed},   {'G', vcl::clLime},  {'B', vcl::clBlue},
                     {'W', vcl::clWhite}, {'K', vcl::clBlack}, {'Y', vcl::clYellow}};

// Builds a bitmap as wide as the first row and as high as the row count, painting each letter's
// colour from kLegend; rows must be non-empty and every letter must be in the legend, since at()
// throws on an unknown one.
std::unique_ptr<vcl::TBitmap> Picture(const Grid& rows) {
  auto bitmap = std::make_unique<vcl::TBitmap>(static_cast<int>(rows[0].size()),
                                               static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      bitmap->Canvas()->SetPixel(static_cast<int>(x), static_cast<int>(y), kLegend.at(rows[y][x]));
  return bitmap;
}

class PictureButtonTest : public ButtonsTest {
 protected:
  // The button is 4 x 3 at (10,10) so its pixels line up with the grids; the up mask is white only
  // at (3,0), the down mask only at (0,0), and the up mask is reused as the disabled mask. Group 1
  // with AllowAllUp lets SetPressed(false) bring it back up. Pump lets painting finish before the
  // caller captures.
  TZKT3DEffectButton* Add3D() {
    auto* b = new TZKT3DEffectButton(form_);
    b->SetParent(form_);
    b->SetBounds(10, 10, 4, 3);
    b->SetColor(vcl::clBlue);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    const auto up = Picture({"RRGR", "RGRR", "WRRR"});
    const auto down = Picture({"YYYY", "YYYY", "WYYY"});
    const auto disabled = Picture({"GGGG", "GGGG", "WGGG"});
    const auto maskUp = Picture({"KKKW", "KKKK", "KKKK"});
    const auto maskDown = Picture({"WKKK", "KKKK", "KKKK"});
    // Six pictures go in, which is why the clip is expected to hold six cells.
    b->Set3DPics(*up, *down, *disabled, *maskUp, *maskDown, *maskUp);
    b->OnClick = [this](vcl::TObject*) { ++clicks_; };
    Pump();
    return b;
  }
  ::testing::AssertionResult Shows(const Grid& grid) {
    // Compares the captured form from (10,10), the button's top-left corner, so grid column 0 is
    // the button's left edge.
    return MatchesGrid(*Capture(*form_), 10, 10, grid, kLegend);
  }
  int clicks_ = 0;
};

TEST_F(PictureButtonTest, EachStateShowsItsPictureThroughItsMask) {
  TZKT3DEffectButton* b = Add3D();
  EXPECT_EQ(b->Clip().Count(), 6);
  // Worked example: (3,0) is white in the up mask and shows the blue button colour; (0,2) is white
  // in the up picture itself and also shows blue, though its mask pixel is black.
  EXPECT_TRUE(Shows({"RRGB",  //
                     "RGRR", "BRRR"}));
  b->SetPressed(true);
  Pump();
  // The down mask is white at (0,0), so blue shows there instead of yellow; the picture's white
  // (0,2) shows blue again.
  EXPECT_TRUE(Shows({"BYYY",  //
                     "YYYY", "BYYY"}));
  b->SetPressed(false);
  b->SetEnabled(false);
  Pump();
  // The disabled state uses the up mask, so (3,0) is the blue pixel here.
  EXPECT_TRUE(Shows({"GGGB",  //
                     "GGGG", "BGGG"}));
}

TEST_F(PictureButtonTest, NewPicturesReplaceTheShownFaceAndMissingOnesLeaveWhiteCells) {
  TZKT3DEffectButton* b = Add3D();
  ASSERT_TRUE(Shows({"RRGB",  //
                     "RGRR", "BRRR"}));
  // Down and the disabled mask missing: the cells reach the last picture given, and the
  // missing down cell is white.
  const auto up = Picture({"GGGG", "GRRG", "WGGG"});
  const auto disabled = Picture({"YYYY", "YYYY", "WYYY"});
  const auto mask = Picture({"WKKK", "KKKK", "KKKW"});
  const vcl::TBitmap none;
  // Down and the disabled mask are passed as empty bitmaps; the down mask, the fifth picture, is
  // the last one given.
  b->Set3DPics(*up, none, *disabled, *mask, *mask, none);
  Pump();
  // Five cells: up, down, disabled, up mask, down mask; no cell is made for the missing disabled
  // mask.
  EXPECT_EQ(b->Clip().Count(), 5);
  vcl::TBitmap cell;
  ASSERT_TRUE(b->Clip().GetPicture(1, cell));
  EXPECT_TRUE(MatchesGrid(cell, 0, 0, {"WWWW", "WWWW", "WWWW"}, kLegend));
  // Index 5 is past the last cell, so GetPicture reports failure.
  EXPECT_FALSE(b->Clip().GetPicture(5, cell));
  EXPECT_TRUE(Shows({"BGGG",  //
                     "GRRG", "BGGB"}));
}

TEST_F(PictureButtonTest, OnlyPressesWhereTheUpMaskIsBlackCount) {
  TZKT3DEffectButton* b = Add3D();
  // Only pixels black in the up mask take a press; (1,1) is black and counts.
  ClickOn(b, 3, 0);  // white in the up mask
  EXPECT_EQ(clicks_, 0);
  ClickOn(b, 1, 1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PictureButtonTest, CellsTravelThroughTheFormAndBadCountsLeaveCellsMissing) {
  TZKT3DEffectButton* b = Add3D();
  // The clip is written through the form text; both its cell count and cell width must appear in
  // it.
  b->SetCompressed(true);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(b));
  EXPECT_NE(text.find("CellCount = 6"), std::string::npos) << text;
  EXPECT_NE(text.find("CellWidth = 4"), std::string::npos) << text;
  TZKT3DEffectButton copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &copy);
  vcl::TBitmap cell;
  ASSERT_TRUE(copy.Clip().GetPicture(1, cell));
  // Cell 1 is the down picture, so the round trip kept the cell order.
  EXPECT_TRUE(MatchesGrid(cell, 0, 0, {"YYYY", "YYYY", "WYYY"}, kLegend));

  for (const char* change : {"CellCount = 0", "CellWidth = 1000"}) {
    SCOPED_TRACE(change);
    std::string bad = text;
    // The first nine characters are the property name, "CellCount" or "CellWidth", so the find
    // lands on that line and the replace rewrites it up to its newline.
    const std::string key = std::string(change).substr(0, 9);
    const size_t at = bad.find(key);
    bad.replace(at, bad.find('\n', at) - at, change);
    TZKT3DEffectButton broken(nullptr);
    vcl::ReadComponentForm(std::vector<uint8_t>(bad.begin(), bad.end()), &broken);
    // With zero cells, or cells wider than the stored bitmap, reading leaves no cells: cell 0
    // cannot be fetched and cell 3's rectangle is empty.
    EXPECT_FALSE(broken.Clip().GetPicture(0, cell));
    EXPECT_TRUE(broken.Clip().CellRect(3).IsEmpty());
  }
}

// ---- Multimedia button ----

constexpr uint32_t Entry(int list, int image) {
  return (static_cast<uint32_t>(image) << 16) | static_cast<uint32_t>(list);
}

class MMButtonTest : public PictureButtonTest {
 protected:
  // One 4 x 3 list item with two pictures: index 0 red, index 1 yellow, both white at (0,0) and
  // (3,2).
  void SetUp() override {
    PictureButtonTest::SetUp();
    list_ = std::make_unique<TZKTImageList>(nullptr);
    auto* item = new TZKTImageListItem(nullptr);
    list_->Add(item);
    item->SetWidth(4);
    item->SetHeight(3);
    item->Add(Picture({"WRRR", "RRRR", "RRRW"}).get(), nullptr);  // up
    item->Add(Picture({"WYYY", "YYYY", "YYYW"}).get(), nullptr);  // down
  }
  void TearDown() override {
    // The button is deleted before the list it was handed, then the base tears down the form.
    delete button_;
    list_.reset();
    PictureButtonTest::TearDown();
  }
  TZKTMMButton* AddMM() {
    button_ = new TZKTMMButton(form_);
    button_->SetParent(form_);
    button_->SetBounds(10, 10, 4, 3);
    button_->SetColor(vcl::clBlue);
    button_->SetTransparent(false);
    button_->SetButtonFaceImageList(list_.get());
    // Every state first points at image 99, which the item lacks, so only up and down have a real
    // picture and the rest must fall back.
    for (int s = 0; s < kButtonStateCount; ++s)
      button_->SetButtonFaceIndex(static_cast<TZKTButtonState>(s), Entry(0, 99));
    button_->SetButtonFaceIndex(bsUp, Entry(0, 0));
    button_->SetButtonFaceIndex(bsDown, Entry(0, 1));
    button_->OnClick = [this](vcl::TObject*) { ++clicks_; };
    Pump();
    return button_;
  }
  std::unique_ptr<TZKTImageList> list_;
  TZKTMMButton* button_ = nullptr;
};

TEST_F(MMButtonTest, StatesWithoutAPictureFallBackToTheUpOrDownPicture) {
  TZKTMMButton* b = AddMM();
  const struct {
    TZKTButtonState state;
    int image;  // -1: nothing
  } cases[] = {{bsUp, 0},           {bsDisabledUp, 0},   {bsMouseOver, 0},
               {bsOptionSet, 1},    {bsDown, 1},         {bsDragOver, 0},
               {bsDropDownOpen, 1}, {bsDisabledDown, 1}, {bsDefaultEd, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    TZKTButtonFaceIndex face;
    // Disabled up, hover and drag-over fall back to the up picture; option set, drop-down open and
    // disabled down to the down picture; default has no fallback and FaceFor returns false.
    EXPECT_EQ(b->FaceFor(c.state, face), c.image >= 0);
    if (c.image >= 0) {
      EXPECT_EQ(face.ImageIndex, c.image);
    }
  }
  b->SetGroupIndex(1);
  MoveTo(b, 2, 1);
  // The button is not transparent, so the picture's white corners show its blue colour.
  EXPECT_TRUE(Shows({"BRRR", "RRRR", "RRRB"}));  // hovered: the up picture
  b->SetPressed(true);
  MoveAway();
  EXPECT_TRUE(Shows({"BYYY", "YYYY", "YYYB"}));  // down in its group
}

TEST_F(MMButtonTest, WithoutAnUpPictureNothingIsPaintedOrPressed) {
  TZKTMMButton* b = AddMM();
  b->SetCaption(u"MMMM");
  b->SetButtonFaceIndex(bsUp, Entry(3, 0));
  b->Invalidate();
  Pump();
  // Twelve is all 4 x 3 pixels: list 3 does not exist, so neither picture nor caption is drawn.
  EXPECT_EQ(CountColor(vcl::Bounds(10, 10, 4, 3), vcl::clBlue), 12);  // its colour, no caption
  ClickOn(b, 2, 1);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(MMButtonTest, PressesOnTheTransparentColourAreIgnored) {
  TZKTMMButton* b = AddMM();
  // (0,0) is white in the up picture.
  ClickOn(b, 0, 0);  // white
  EXPECT_EQ(clicks_, 0);
  ClickOn(b, 2, 1);
  EXPECT_EQ(clicks_, 1);
  // Read back through the stretched placement, never outside the picture.
  b->SetButtonFaceStyle(sbStretch);
  b->SetBounds(10, 10, 8, 6);
  Pump();
  // Stretched to 8 x 6, each picture pixel covers 2 x 2, so (7,5) reads picture pixel (3,2),
  // white, and (4,3) reads (2,1), red.
  ClickOn(b, 7, 5);  // the picture's white bottom-right pixel, stretched
  EXPECT_EQ(clicks_, 1);
  ClickOn(b, 4, 3);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(MMButtonTest, SynchronizeWithoutHoverShowsTheUpPictureWhileHovered) {
  TZKTMMButton* b = AddMM();
  b->SetButtonFaceIndex(bsMouseOver, Entry(0, 1));
  // Without hover, the hover, drag-over, disabled-up and default entries take the up entry, while
  // option-set and disabled-down take the down entry; the hover entry set just before is
  // overwritten.
  b->Synchronize(false);
  EXPECT_EQ(b->ButtonFaceIndex(bsMouseOver), Entry(0, 0));
  EXPECT_EQ(b->ButtonFaceIndex(bsDragOver), Entry(0, 0));
  EXPECT_EQ(b->ButtonFaceIndex(bsDisabledUp), Entry(0, 0));
  EXPECT_EQ(b->ButtonFaceIndex(bsDefaultEd), Entry(0, 0));
  EXPECT_EQ(b->ButtonFaceIndex(bsOptionSet), Entry(0, 1));
  EXPECT_EQ(b->ButtonFaceIndex(bsDisabledDown), Entry(0, 1));
  b->SetButtonFaceIndex(bsMouseOver, Entry(0, 1));
  // With hover, drag-over follows the hover entry rather than the up one.
  b->Synchronize(true);
  EXPECT_EQ(b->ButtonFaceIndex(bsDragOver), Entry(0, 1));
}

TEST(MMFaceEntries, TheStoredLayoutPairsEachImageWithTheNextListAndReadsTheSecondBlock) {
  TZKTButtonFaceIndices e{};
  for (int i = 0; i < kButtonStateCount; ++i)
    e[i] = {static_cast<uint16_t>(10 + i), static_cast<uint16_t>(100 + i)};
  // With e[i] = {10+i, 100+i} and caption 3: the words run entry 0's image 100, entry 1's list 11
  // and so on, reaching entry 8's image 108 at byte 32 and CaptionDown at byte 34; a second block
  // of list, image pairs starts at byte 36 with state 8.
  const std::vector<uint8_t> data = WriteFaceIndicesNew2(e, 3);
  ASSERT_EQ(data.size(), 72u);
  const auto word = [&](size_t at) { return data[at] | (data[at + 1] << 8); };
  EXPECT_EQ(word(0), 100);   // entry 0's image
  EXPECT_EQ(word(2), 11);    // entry 1's list
  EXPECT_EQ(word(32), 108);  // the last entry's image
  EXPECT_EQ(word(34), 3);    // then CaptionDown
  EXPECT_EQ(word(36), 18);   // the second block starts at state 8: list, image
  EXPECT_EQ(word(38), 108);
  TZKTButtonFaceIndices back{};
  ASSERT_TRUE(ReadFaceIndicesNew2(data, back));
  EXPECT_EQ(back, e);
  std::vector<uint8_t> shorter(data.begin(), data.end() - 1);
  TZKTButtonFaceIndices untouched{};
  // One byte short is refused, and the target is left as it was.
  EXPECT_FALSE(ReadFaceIndicesNew2(shorter, untouched));
  EXPECT_EQ(untouched, TZKTButtonFaceIndices{});
}

TEST_F(MMButtonTest, AControllerLendsItsFacesAndTheButtonStoresNoneOfItsOwn) {
  TZKTMMButton* b = AddMM();
  TZKTMMButtonFaceController controller(nullptr);
  controller.SetButtonFace(list_.get());
  controller.SetButtonFaceIndex(bsUp, Entry(0, 1));
  controller.SetButtonFaceIndex(bsDown, Entry(0, 0));
  controller.SetTransColor(vcl::clRed);
  b->SetButtonFaceController(&controller);
  // The button reads the controller's entries live, so a later change on the controller shows at
  // once.
  EXPECT_EQ(b->ButtonFaceIndex(bsUp), Entry(0, 1));
  EXPECT_EQ(b->TransCol(), vcl::clRed);
  controller.SetButtonFaceIndex(bsUp, Entry(0, 0));
  EXPECT_EQ(b->ButtonFaceIndex(bsUp), Entry(0, 0));
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(b));
  EXPECT_EQ(text.find("ButtonFaceIndicesNew2"), std::string::npos) << text;
  EXPECT_EQ(text.find("ButtonFaceTransColNew"), std::string::npos) << text;
  // Detaches before the controller, a local, goes out of scope.
  b->SetButtonFaceController(nullptr);

  // Older entries are read and dropped; a wrong length is ignored.
  const std::string old =
      "object M: TZKTMMButton\n"
      "  ButtonFaceIndices = {00000000}\n"
      "  ButtonFaceTransCol = {FFFFFF00}\n"
      "  ButtonFaceIndicesNew2 = {0102}\n"
      "  ButtonFaceTransColNew = {0000FF00}\n"
      "end\n";
  TZKTMMButton read(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(old.begin(), old.end()), &read);
  EXPECT_EQ(read.ButtonFaceIndex(bsUp), 0u);
  // Of the older entries, only the later transparent colour of the right length takes effect; the
  // two-byte index entry is ignored, leaving the up entry at zero.
  EXPECT_EQ(read.TransCol(), vcl::TColor(0xFF0000));
}

}  // namespace
}  // namespace zkt::testing
