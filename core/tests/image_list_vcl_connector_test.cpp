// The platform image list mirroring a pack list item: it copies the item's pictures and
// masks, follows ListIndex and the list's changes, refuses edits of its own with the list
// left as it was, and is emptied when the list goes first.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/zkt_image_list.h"
#include "core/zkt_image_list_vcl_connector.h"

namespace zkt {
namespace {

std::unique_ptr<vcl::TBitmap> Filled(int size, vcl::TColor color) {
  auto picture = std::make_unique<vcl::TBitmap>(size, size);
  picture->Canvas()->Brush()->SetColor(color);
  picture->Canvas()->FillRect(vcl::Rect(0, 0, size, size));
  return picture;
}

// Item 0: a red and a lime 2 x 2 picture, the lime one with its top-left pixel masked out;
// item 1: one blue 3 x 3 picture.
std::unique_ptr<TZKTImageList> TwoItemList() {
  auto list = std::make_unique<TZKTImageList>(nullptr);
  auto* first = TZKTImageListItem::CreateSize(nullptr, 2, 2);
  list->Add(first);
  first->SetMasked(true);
  first->Add(Filled(2, vcl::clRed).get(), nullptr);
  const auto mask = Filled(2, vcl::clBlack);
  mask->Canvas()->SetPixel(0, 0, vcl::clWhite);
  first->Add(Filled(2, vcl::clLime).get(), mask.get());
  auto* second = TZKTImageListItem::CreateSize(nullptr, 3, 3);
  list->Add(second);
  second->Add(Filled(3, vcl::clBlue).get(), nullptr);
  return list;
}

vcl::TColor PixelOf(const vcl::TCustomImageList& list, int index, int x, int y) {
  vcl::TBitmap picture;
  if (!list.GetBitmap(index, &picture)) return vcl::clNone;
  return vcl::PixelToRGB(picture.ScanLine(y)[x]);
}

TEST(ImageListVCLConnector, MirrorsTheItemAtListIndexWithItsMasks) {
  auto list = TwoItemList();
  TZKTImageListVCLConnector mirror(nullptr);
  mirror.SetBkColor(vcl::clYellow);  // transparent pixels read as yellow
  mirror.SetImageList(list.get());
  ASSERT_EQ(mirror.Count(), 2);
  EXPECT_EQ(mirror.Width(), 2);
  EXPECT_EQ(PixelOf(mirror, 0, 0, 0), vcl::clRed);
  EXPECT_EQ(PixelOf(mirror, 1, 0, 0), vcl::clYellow);
  EXPECT_EQ(PixelOf(mirror, 1, 1, 1), vcl::clLime);

  int changes = 0;
  vcl::TChangeLink user;
  user.OnChange = [&changes](vcl::TObject*) { ++changes; };
  mirror.RegisterChanges(&user);
  mirror.SetListIndex(1);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(mirror.Count(), 1);
  EXPECT_EQ(mirror.Height(), 3);
  EXPECT_EQ(PixelOf(mirror, 0, 2, 2), vcl::clBlue);

  list->Delete(0);  // item 1 is gone now
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(mirror.Count(), 0);
  mirror.UnRegisterChanges(&user);
}

TEST(ImageListVCLConnector, RefusesEditsAndKeepsThePicturesOfTheItem) {
  auto list = TwoItemList();
  TZKTImageListVCLConnector mirror(nullptr);
  mirror.SetImageList(list.get());
  const auto white = Filled(2, vcl::clWhite);
  const auto edits = {
      std::function<void()>([&] { mirror.Add(white.get(), nullptr); }),
      std::function<void()>([&] { mirror.Replace(0, white.get(), nullptr); }),
      std::function<void()>([&] { mirror.Delete(0); }),
      std::function<void()>([&] { mirror.Clear(); }),
  };
  for (const auto& edit : edits) {
    try {
      edit();
      ADD_FAILURE() << "an edit went through";
    } catch (const EZKTImageListError& error) {
      EXPECT_EQ(error.Message(), u"The images belong to the connected list");
    }
    ASSERT_EQ(mirror.Count(), 2);
    EXPECT_EQ(PixelOf(mirror, 0, 1, 1), vcl::clRed);
  }
}

TEST(ImageListVCLConnector, AListFreedFirstLeavesTheMirrorEmpty) {
  auto list = TwoItemList();
  TZKTImageListVCLConnector mirror(nullptr);
  mirror.SetImageList(list.get());
  list.reset();
  EXPECT_EQ(mirror.ImageList(), nullptr);
  EXPECT_EQ(mirror.Count(), 0);
}

}  // namespace
}  // namespace zkt
