// The image list connector: the item it shows follows ListIndex and the connected list's
// changes, and a list freed first leaves it empty.

#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_image_list.h"
#include "core/zkt_image_list_connector.h"

namespace zkt {
namespace {

// A pack list of two items: item 0 holds a red and a lime 2 x 2 picture, item 1 one blue
// 3 x 3 picture.
std::unique_ptr<TZKTImageList> TwoItemList() {
  auto list = std::make_unique<TZKTImageList>(nullptr);
  const auto add = [&list](int size, std::initializer_list<vcl::TColor> colors) {
    auto* item = new TZKTImageListItem(nullptr);
    list->Add(item);
    item->SetWidth(size);
    item->SetHeight(size);
    for (const vcl::TColor color : colors) {
      vcl::TBitmap picture(size, size);
      picture.Canvas()->Brush()->SetColor(color);
      picture.Canvas()->FillRect(vcl::Rect(0, 0, size, size));
      item->Add(&picture, nullptr);
    }
  };
  add(2, {vcl::clRed, vcl::clLime});
  add(3, {vcl::clBlue});
  return list;
}

// The colour of picture index as a control asking for list index 5 would get it; clNone when
// the connector has no such picture.
vcl::TColor PictureColor(const TZKTImageListConnector& connector, int index) {
  vcl::TBitmap picture;
  if (!connector.GetBitmapItem(5, index, &picture)) return vcl::clNone;
  return vcl::PixelToRGB(picture.ScanLine(0)[0]);
}

TEST(ImageListConnector, HandsOnTheItemAtListIndexAndTellsItsUsersOfEachChange) {
  auto list = TwoItemList();
  TZKTImageListConnector connector(nullptr);
  int changes = 0;
  vcl::TChangeLink user;
  user.OnChange = [&changes](vcl::TObject*) { ++changes; };
  connector.RegisterChanges(&user);

  EXPECT_EQ(connector.ItemCount(0), -1) << "nothing connected";
  connector.SetImageList(list.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(connector.ItemCount(0), 2);
  EXPECT_EQ(connector.Dimensions(0, 0), 2);
  EXPECT_EQ(PictureColor(connector, 1), vcl::clLime);

  connector.SetListIndex(1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(connector.ItemCount(0), 1);
  EXPECT_EQ(connector.Dimensions(0, 1), 3);
  EXPECT_EQ(PictureColor(connector, 0), vcl::clBlue);
  EXPECT_EQ(PictureColor(connector, 1), vcl::clNone);

  vcl::TBitmap yellow(3, 3);
  yellow.Canvas()->Brush()->SetColor(vcl::clYellow);
  yellow.Canvas()->FillRect(vcl::Rect(0, 0, 3, 3));
  list->GetArrayItem(1)->Replace(0, &yellow, nullptr);
  EXPECT_EQ(PictureColor(connector, 0), vcl::clYellow);
  list->Add(new TZKTImageListItem(nullptr));
  EXPECT_EQ(changes, 3) << "a change of the connected list reaches the connector's users";

  connector.SetListIndex(7);
  EXPECT_EQ(connector.ItemCount(0), -1);
  EXPECT_FALSE(connector.IsValidItem(0, 0));
  connector.UnRegisterChanges(&user);
}

TEST(ImageListConnector, AListFreedFirstLeavesTheConnectorEmpty) {
  auto list = TwoItemList();
  TZKTImageListConnector connector(nullptr);
  connector.SetImageList(list.get());
  int changes = 0;
  vcl::TChangeLink user;
  user.OnChange = [&changes](vcl::TObject*) { ++changes; };
  connector.RegisterChanges(&user);
  list.reset();
  EXPECT_EQ(connector.ImageList(), nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PictureColor(connector, 0), vcl::clNone);
  connector.UnRegisterChanges(&user);
}

}  // namespace
}  // namespace zkt
