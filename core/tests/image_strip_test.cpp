/*
 * Exercises TZKTImageListItem as one strip of equal cells: edits by index, refusal of pictures of
 * another size with the strip left as it was, growth in AllocBy steps up to a width of 32768
 * pixels, masks and resizing, and the bottom-left transparent colour. The drawing tests then paint
 * cells onto small pictures under each drawing style and placement flag, through an item, an image
 * list and a graphic list. Cells and Levels turn grey levels into cells and back, and Picture and
 * Rows do the same for rows of characters, so each expectation reads as plain values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_graph_fills.h"
#include "core/zkt_graphic_list.h"
#include "core/zkt_image_list.h"

namespace zkt {
namespace {

// A cell filled with one grey level, so each image is told apart by its value.
std::unique_ptr<vcl::TBitmap> Cells(std::initializer_list<int> levels, int width = 2,
                                    int height = 2) {
  // The bitmap holds one cell per level side by side, so adding it adds that many images;
  // Cells({10, 20}) is 4 x 2 and holds two 2 x 2 cells.
  auto bitmap = std::make_unique<vcl::TBitmap>(width * static_cast<int>(levels.size()), height);
  int i = 0;
  for (int level : levels) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Cell i covers columns i * width to i * width + width - 1 of every row.
        bitmap->ScanLine(y)[i * width + x] = vcl::MakePixel(level, level, level);
      }
    }
    ++i;
  }
  return bitmap;
}

std::vector<int> Levels(const TZKTImageListItem& item) {
  std::vector<int> levels;
  for (int i = 0; i < item.Count(); ++i) {
    // Pixel (0, 0) of each image is grey, so its red part is the level it was filled with.
    levels.push_back(vcl::GetRValue(item.GetColorAtPoint(i, {0, 0})));
  }
  return levels;
}

class ImageStrip : public ::testing::Test {
 protected:
  ImageStrip() {
    // Every test starts from an empty strip of 2 x 2 cells, the size Cells makes by default.
    item.SetWidth(2);
    item.SetHeight(2);
  }
  TZKTImageListItem item{nullptr};
};

TEST_F(ImageStrip, AddInsertReplaceDeleteMove) {
  // Add returns the index of the first image it adds, here 0 for the two cells of the 4 x 2
  // picture.
  EXPECT_EQ(item.Add(Cells({10, 20}).get(), nullptr), 0);
  item.Insert(1, Cells({30}).get(), nullptr);
  EXPECT_EQ(Levels(item), (std::vector<int>{10, 30, 20}));
  item.Replace(0, Cells({40}).get(), nullptr);
  EXPECT_EQ(Levels(item), (std::vector<int>{40, 30, 20}));
  // Move takes image 0 out and puts it at index 2, so {40, 30, 20} becomes {30, 20, 40}, and
  // Move(2, 0) undoes it.
  item.Move(0, 2);
  EXPECT_EQ(Levels(item), (std::vector<int>{30, 20, 40}));
  item.Move(2, 0);
  EXPECT_EQ(Levels(item), (std::vector<int>{40, 30, 20}));
  item.Delete(1);
  EXPECT_EQ(Levels(item), (std::vector<int>{40, 20}));
  // A null picture still adds one image, at index 2 after the two that Delete left.
  EXPECT_EQ(item.Add(nullptr, nullptr), 2);
  EXPECT_EQ(item.Count(), 3);
  // Images sit in one row of the strip, so image 2 spans columns 2 * 2 = 4 to 6.
  EXPECT_EQ(item.GetImageRect(2), vcl::Rect(4, 0, 6, 2));
  // Index 3 equals the count, one past the last image, for both Delete and Move.
  EXPECT_THROW(item.Delete(3), vcl::EListError);
  EXPECT_THROW(item.Move(0, 3), vcl::EListError);
}

TEST_F(ImageStrip, RefusesImagesOfAnotherSizeAndStaysUnchanged) {
  item.Add(Cells({10}).get(), nullptr);
  // Too wide, too high and empty: none of them matches the 2 x 2 cell.
  const vcl::TBitmap wrong[] = {vcl::TBitmap(3, 2), vcl::TBitmap(2, 3), vcl::TBitmap()};
  for (const vcl::TBitmap& bitmap : wrong) {
    try {
      item.Add(&bitmap, nullptr);
      ADD_FAILURE() << "no exception for " << bitmap.Width() << "x" << bitmap.Height();
    } catch (const vcl::EInvalidGraphicOperation& e) {
      EXPECT_EQ(e.Message(), u"Invalid image size");
    }
    // Replace refuses the same pictures, and none of the attempts touches image 10.
    EXPECT_THROW(item.Replace(0, &bitmap, nullptr), vcl::EInvalidGraphicOperation);
  }
  EXPECT_EQ(Levels(item), std::vector<int>{10});
}

TEST_F(ImageStrip, GrowsByAllocByUpTo32768Pixels) {
  // With AllocBy 3 the strip grows three cells at a time: 3 * 2 = 6 pixels for images one to
  // three, then 12 for the fourth.
  item.SetAllocBy(3);
  const auto one = Cells({1});
  item.Add(one.get(), nullptr);
  EXPECT_EQ(item.Strip().Width(), 6);
  item.Add(one.get(), nullptr);
  item.Add(one.get(), nullptr);
  EXPECT_EQ(item.Strip().Width(), 6);
  item.Add(one.get(), nullptr);
  EXPECT_EQ(item.Strip().Width(), 12);

  TZKTImageListItem wide(nullptr);
  wide.SetWidth(4096);
  wide.SetHeight(1);
  // Eight 4096-pixel cells reach 4096 * 8 = 32768 pixels, which the strip still takes in one Add.
  vcl::TBitmap eight(4096 * 8, 1);
  wide.Add(&eight, nullptr);
  EXPECT_EQ(wide.Count(), 8);
  vcl::TBitmap more(4096, 1);
  try {
    // A ninth cell would need 36864 pixels, so the Add throws and the count stays 8.
    wide.Add(&more, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const vcl::EInvalidGraphicOperation& e) {
    EXPECT_EQ(e.Message(), u"Too many images");
  }
  EXPECT_EQ(wide.Count(), 8);
}

TEST_F(ImageStrip, ChangingTheSizeClearsAndMaskingKeepsTheCount) {
  item.Add(Cells({1, 2}).get(), nullptr);
  // Turning masking on keeps the images and gives the mask strip the width of the picture strip;
  // turning it off empties the mask strip.
  item.SetMasked(true);
  EXPECT_EQ(item.Count(), 2);
  EXPECT_EQ(item.MaskStrip().Width(), item.Strip().Width());
  item.SetMasked(false);
  EXPECT_EQ(item.Count(), 2);
  EXPECT_TRUE(item.MaskStrip().Empty());
  // Setting the width it already has keeps the images, while a new width of 1 clears them all.
  item.SetWidth(2);
  EXPECT_EQ(item.Count(), 2);
  item.SetWidth(1);
  EXPECT_EQ(item.Count(), 0);
}

TEST_F(ImageStrip, TransparentColourIsTheBottomLeftPixel) {
  const auto two = Cells({5, 6});
  // Pixel (2, 1) is the bottom-left pixel of image 1, so that image's transparent colour becomes
  // red while image 0 keeps grey 5.
  two->ScanLine(1)[2] = vcl::RGBToPixel(vcl::clRed);
  item.Add(two.get(), nullptr);
  EXPECT_EQ(item.TransparentColor(0), vcl::RGB(5, 5, 5));
  EXPECT_EQ(item.TransparentColor(1), vcl::clRed);
  // Index 2 holds no image, and it yields white.
  EXPECT_EQ(item.TransparentColor(2), vcl::clWhite);
}

// Pictures as rows of characters: '.' white, '#' black, 'r' red, 'b' blue.
std::unique_ptr<vcl::TBitmap> Picture(std::initializer_list<const char*> rows) {
  // Every row takes the width of the first, so each row must be at least that long.
  const int width = static_cast<int>(std::char_traits<char>::length(*rows.begin()));
  auto bitmap = std::make_unique<vcl::TBitmap>(width, static_cast<int>(rows.size()));
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < width; ++x) {
      // Any character other than '#', 'r' and 'b' paints white.
      const vcl::TColor c = row[x] == '#'   ? vcl::clBlack
                            : row[x] == 'r' ? vcl::clRed
                            : row[x] == 'b' ? vcl::clBlue
                                            : vcl::clWhite;
      bitmap->ScanLine(y)[x] = vcl::RGBToPixel(c);
    }
    ++y;
  }
  return bitmap;
}

std::vector<std::string> Rows(const vcl::TBitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      switch (vcl::PixelToRGB(bitmap.ScanLine(y)[x])) {
        case vcl::clBlack:
          row += '#';
          break;
        case vcl::clRed:
          row += 'r';
          break;
        case vcl::clBlue:
          row += 'b';
          break;
        case vcl::clWhite:
          row += '.';
          break;
        // Any colour outside the four, such as a blend, shows as '?' and fails the comparison.
        default:
          row += '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ImageStripDrawing, MaskedImagesShowTheTargetThroughTheirMask) {
  TZKTImageListItem item(nullptr);
  item.SetWidth(3);
  item.SetHeight(3);
  // AddMasked marks every white pixel of the picture as transparent in the mask, leaving the red
  // diagonal.
  item.SetMasked(true);
  // White is transparent.
  item.AddMasked(Picture({"r..", ".r.", "..r"}).get(), vcl::clWhite);

  struct Case {
    vcl::TDrawingStyle style;
    vcl::TColor bk;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {vcl::dsNormal, vcl::clNone, {"rbb", "brb", "bbr"}},
      {vcl::dsTransparent, vcl::clBlack, {"rbb", "brb", "bbr"}},
      {vcl::dsNormal, vcl::clBlack, {"r##", "#r#", "##r"}},
      // Half of the pixels dotted white: where x and y differ in parity.
      {vcl::dsSelected, vcl::clNone, {"r.b", ".r.", "b.r"}},
      // Three quarters: where x or y is even.
      {vcl::dsFocus, vcl::clNone, {"...", ".r.", "..."}},
  };
  for (const Case& c : cases) {
    // The same item is drawn once per case onto a fresh all-blue target, with its style and
    // background colour reset each time and blending always towards white.
    item.SetDrawingStyle(c.style);
    item.SetBKColor(c.bk);
    item.SetBlendColor(vcl::clWhite);
    const auto target = Picture({"bbb", "bbb", "bbb"});
    item.Draw(*target->Canvas(), 0, 0, 0);
    EXPECT_EQ(Rows(*target), c.expected) << c.style;
  }

  item.SetDrawingStyle(vcl::dsNormal);
  item.SetBKColor(vcl::clNone);
  // itMask draws the mask itself, black where the image shows and white where it is transparent,
  // over whatever the target holds.
  item.SetImageType(vcl::itMask);
  const auto target = Picture({"bbb", "bbb", "bbb"});
  item.Draw(*target->Canvas(), 0, 0, 0);
  EXPECT_EQ(Rows(*target), (std::vector<std::string>{"#..", ".#.", "..#"}));
}

TEST(ImageListDrawing, ClipDrawPlacesTheCellByTheCallersFlags) {
  TZKTImageList list(nullptr);
  auto* masked = new TZKTImageListItem(nullptr);
  list.Add(masked);
  masked->SetWidth(2);
  masked->SetHeight(2);
  masked->SetMasked(true);
  masked->AddMasked(Picture({"r.", ".r"}).get(), vcl::clWhite);
  // Item 0 hides its white pixels through a mask; item 1 has no mask and loses its bottom-left
  // colour instead.
  auto* keyed = new TZKTImageListItem(nullptr);
  list.Add(keyed);
  keyed->SetWidth(2);
  keyed->SetHeight(2);
  keyed->Add(Picture({"bb", "#b"}).get(), nullptr);  // bottom-left black: its transparent colour

  struct Case {
    int list_index;
    unsigned flags;
    vcl::TPoint pos;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, 0, {0, 0}, {"r...", ".r..", "....", "...."}},
      {0, kDrawCenter, {0, 0}, {"....", ".r..", "..r.", "...."}},
      {0, kDrawStretch, {0, 0}, {"rr..", "rr..", "..rr", "..rr"}},
      {1, kDrawTile, {0, 0}, {"bbbb", ".b.b", "bbbb", ".b.b"}},
      {1, 0, {3, 3}, {"....", "....", "....", "...b"}},  // shifted and cut at the target
  };
  for (const Case& c : cases) {
    const auto target = Picture({"....", "....", "....", "...."});
    // Each case draws image 0 of the item at list_index into the full 4 x 4 area of a fresh white
    // target. Centring shifts the 2 x 2 cell by (4 - 2) / 2 = 1, stretching doubles every pixel,
    // tiling repeats the cell with its black left out, and pos (3, 3) leaves only the cell's
    // top-left pixel inside.
    list.ClipDraw(*target->Canvas(), vcl::Rect(0, 0, 4, 4), c.flags, c.pos, vcl::clNone,
                  c.list_index, 0);
    EXPECT_EQ(Rows(*target), c.expected) << c.list_index << " flags " << c.flags;
  }
  const auto target = Picture({"....", "....", "....", "...."});
  // When the area, 2 x 1, is smaller than the 2 x 2 cell, DrawExt returns the area itself.
  EXPECT_EQ(list.DrawExt(*target->Canvas(), vcl::Rect(1, 1, 3, 2), kDrawCenter, 0, 0),
            vcl::Rect(1, 1, 3, 2));
}

// An item draws its own images the way its list does.
TEST(ImageStripDrawing, ItemsDrawExtAndClipDrawTheirOwnImages) {
  TZKTImageListItem item(nullptr);
  item.SetWidth(2);
  item.SetHeight(2);
  // Image 0 keys out black, image 1 blue: the colours of their bottom-left pixels.
  item.Add(Picture({"rr#b", "#rbb"}).get(), nullptr);

  auto target = Picture({"....", "....", "....", "...."});
  // Centred in 4 x 4, image 0 lands at (1, 1) to (3, 3), with its black pixel left out.
  EXPECT_EQ(item.DrawExt(*target->Canvas(), vcl::Rect(0, 0, 4, 4), kDrawCenter, 0),
            vcl::Rect(1, 1, 3, 3));
  EXPECT_EQ(Rows(*target), (std::vector<std::string>{"....", ".rr.", "..r.", "...."}));
  target = Picture({"....", "....", "....", "...."});
  // Image 1 drawn at (2, 1) has its blue left out and is cut at the 3 x 3 clip rectangle, so only
  // its black pixel lands.
  item.ClipDraw(*target->Canvas(), vcl::Rect(0, 0, 3, 3), 0, {2, 1}, vcl::clNone, 1);
  EXPECT_EQ(Rows(*target), (std::vector<std::string>{"....", "..#.", "....", "...."}));
  target = Picture({"....", "....", "....", "...."});
  // With a background colour other than clNone the blue is drawn as it is, and the full 4 x 4 clip
  // lets the whole cell in.
  item.ClipDraw(*target->Canvas(), vcl::Rect(0, 0, 4, 4), 0, {2, 1}, vcl::clWhite, 1);
  EXPECT_EQ(Rows(*target), (std::vector<std::string>{"....", "..#b", "..bb", "...."}));
  // Image 2 does not exist, so DrawExt draws nothing and returns an empty rectangle.
  EXPECT_EQ(item.DrawExt(*target->Canvas(), vcl::Rect(0, 0, 4, 4), 0, 2), vcl::TRect{})
      << "no such image";
}

// A picture that is not transparent, such as a photo, shows whole in an opaque control; its
// corner colour is left out only when the picture is transparent or the caller asks for it.
TEST(GraphicListDrawing, LeavesOutTheCornerColourOnlyForATransparentPictureOrWhenAsked) {
  TZKTGraphicList list(nullptr);
  auto* item = static_cast<TZKTGraphicItem*>(list.Graphics()->Add());
  item->Picture()->SetGraphic(Picture({"#r", "##"}).get());  // the corner colour black inside too

  struct Case {
    bool transparent;
    unsigned flags;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {false, kDrawClip, {"#r", "##"}},
      {false, kDrawClip | kDrawTransparentColor, {".r", ".."}},
      {true, kDrawClip, {".r", ".."}},
  };
  for (const Case& c : cases) {
    // The one picture is switched between opaque and transparent before each draw onto a fresh
    // white target.
    item->Picture()->Graphic()->SetTransparent(c.transparent);
    const auto target = Picture({"..", ".."});
    list.ClipDraw(*target->Canvas(), vcl::Rect(0, 0, 2, 2), c.flags, {0, 0}, vcl::clNone, 0, 0);
    EXPECT_EQ(Rows(*target), c.expected) << c.transparent << " flags " << c.flags;
  }
}

}  // namespace
}  // namespace zkt
