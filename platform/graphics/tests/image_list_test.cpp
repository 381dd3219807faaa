// Image lists: cutting strips, list operations, masks, drawing styles and change links.
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace vcl {
namespace {

using testing::Legend;
using testing::MatchesGrid;

// Grid characters for Paint and Order; fuchsia M serves as the mask colour and gray g as the
// untouched background.
const Legend kLegend = {{'.', clWhite}, {'#', clBlack},   {'R', clRed}, {'G', clLime},
                        {'B', clBlue},  {'M', clFuchsia}, {'g', clGray}};

void Paint(TBitmap& bitmap, const testing::Grid& rows) {
  // Width comes from the first row, so every row must have the same length; kLegend.at throws
  // std::out_of_range for an unknown character.
  bitmap.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      bitmap.ScanLine(static_cast<int>(y))[x] = RGBToPixel(kLegend.at(rows[y][x]));
}

// The colour of the top-left pixel of each image, as legend characters.
std::string Order(const TCustomImageList& list) {
  // One character per image, from its top-left pixel; an image whose colour is not in the legend
  // adds nothing.
  std::string order;
  TBitmap image;
  for (int i = 0; i < list.Count(); ++i) {
    list.GetBitmap(i, &image);
    for (const auto& [c, color] : kLegend)
      if (PixelToRGB(image.ScanLine(0)[0]) == color) order += c;
  }
  return order;
}

class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override { list.SetSize(2, 2); }
  TCustomImageList list;
};

TEST_F(ImageListTest, StripsAreCutIntoImagesAndKeptInOrder) {
  TBitmap strip;
  Paint(strip, {"RRGGBB", "RRGGBB"});
  // The 6 x 2 strip is cut into three 2 x 2 images; Add returns the index of the first one.
  EXPECT_EQ(list.Add(&strip, nullptr), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(Order(list), "RGB");
  TBitmap black;
  Paint(black, {"##", "##"});
  list.Insert(1, &black, nullptr);
  EXPECT_EQ(Order(list), "R#GB");
  list.Move(0, 3);
  EXPECT_EQ(Order(list), "#GBR");
  // Replacing index 1 (G) with black gives ##BR, and deleting index 0 leaves #BR.
  list.Replace(1, &black, nullptr);
  list.Delete(0);
  EXPECT_EQ(Order(list), "#BR");
  EXPECT_THROW(list.Delete(3), EInvalidOperation);
  EXPECT_THROW(list.Move(0, 5), EInvalidOperation);
  list.SetSize(4, 4);  // a new size empties the list
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ImageListTest, MaskedImagesDrawTransparentlyOrOverTheBackgroundColour) {
  TBitmap picture;
  Paint(picture, {"RM", "MR"});
  list.AddMasked(&picture, clFuchsia);
  TBitmap target(2, 2);
  target.Fill(RGBToPixel(clGray));
  // The default background draws masked pixels transparently, leaving the gray target visible.
  list.Draw(*target.Canvas(), 0, 0, 0);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"Rg", "gR"}, kLegend));
  list.SetBkColor(clBlue);
  list.Draw(*target.Canvas(), 0, 0, 0);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"RB", "BR"}, kLegend));
  target.Fill(RGBToPixel(clGray));
  list.Draw(*target.Canvas(), 0, 0, 0, dsTransparent, itImage);
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"Rg", "gR"}, kLegend));
  list.Draw(*target.Canvas(), 0, 0, 0, dsNormal, itMask);
  // Drawing the mask shows black where the image is opaque and white where fuchsia was masked out.
  EXPECT_TRUE(MatchesGrid(target, 0, 0, {"#.", ".#"}, kLegend));
  TBitmap mask;
  list.GetMask(0, &mask);
  EXPECT_TRUE(MatchesGrid(mask, 0, 0, {"#.", ".#"}, kLegend));
}

TEST_F(ImageListTest, SelectedStyleBlendsHalfOfTheBlendColour) {
  TBitmap picture;
  Paint(picture, {"RR", "RR"});
  list.Add(&picture, nullptr);
  list.SetBlendColor(clBlue);
  TBitmap target(2, 2);
  list.Draw(*target.Canvas(), 0, 0, 0, dsSelected, itImage);
  // Red weighted 127/255, blue 128/255.
  EXPECT_EQ(target.Canvas()->Pixel(1, 1), RGB(127, 0, 128));
}

TEST_F(ImageListTest, ChangeLinksHearEveryChangeOnce) {
  int calls = 0;
  TObject* sender = nullptr;
  TChangeLink link;
  link.OnChange = [&](TObject* s) {
    ++calls;
    sender = s;
  };
  list.RegisterChanges(&link);
  TBitmap picture(2, 2);
  list.Add(&picture, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sender, &list);
  list.BeginUpdate();
  // Between BeginUpdate and EndUpdate, the add and delete together notify once, when EndUpdate is
  // called.
  list.Add(&picture, nullptr);
  list.Delete(0);
  list.EndUpdate();
  EXPECT_EQ(calls, 2);
  {
    TChangeLink shortLived;
    list.RegisterChanges(&shortLived);
  }
  // If the destroyed link were still registered, Clear would call through a dangling pointer.
  list.Clear();  // the destroyed link is no longer called
  EXPECT_EQ(calls, 3);
  auto owner = std::make_unique<TCustomImageList>();
  owner->RegisterChanges(&link);
  EXPECT_EQ(link.Sender(), owner.get());
  // Destroying the list resets the link's sender, so the link is not left pointing at a freed
  // list.
  owner.reset();
  EXPECT_EQ(link.Sender(), nullptr);
}

}  // namespace
}  // namespace vcl
