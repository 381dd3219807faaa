// The platform-list picture and the image list connector pages driven by clicks: the picture
// takes the placing and picture chosen, the pack controls take the other item, and the mirror
// refuses a picture of its own with the pack list's word.

#include <gtest/gtest.h>

#include "controls/zkt_n_image.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_image_list_connector.h"
#include "core/zkt_image_list_vcl_connector.h"
#include "demos/container/image_connector_demos.h"
#include "demos/extended/n_image_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using ImageDemosTest = DemoTest;

TEST_F(ImageDemosTest, ThePictureTakesThePlacingAndPictureChosen) {
  auto* page = Show<TfrmTZKTNImage>();
  ASSERT_TRUE(page->demo != nullptr && page->pictures != nullptr);
  EXPECT_EQ(page->demo->Images(), page->pictures);
  ClickItem(*page, u"placing", 3);
  EXPECT_TRUE(page->demo->Stretch() && page->demo->Center() && page->demo->Proportional());
  ClickItem(*page, u"picture", 2);
  EXPECT_EQ(page->demo->ImageIndex(), 2);
}

TEST_F(ImageDemosTest, TheConnectorHandsOnTheItemChosen) {
  auto* page = Show<TfromZKTImageListConnector>();
  ASSERT_TRUE(page->connector != nullptr && page->said != nullptr);
  EXPECT_EQ(page->connector->Dimensions(0, 0), 16);
  ClickItem(*page, u"item", 1);
  EXPECT_EQ(page->connector->ListIndex(), 1);
  EXPECT_EQ(page->said->Caption(),
            u"The four controls ask for pictures 0 to 3 and get item 1: 32 x 32 pixels.");
}

TEST_F(ImageDemosTest, TheMirrorFollowsTheItemAndRefusesAPictureOfItsOwn) {
  auto* page = Show<TfrmZKTImageListVCLConnector>();
  ASSERT_TRUE(page->mirror != nullptr && page->said != nullptr);
  ClickItem(*page, u"item", 1);
  EXPECT_EQ(page->mirror->Width(), 32);
  ClickButton(*page, u"add");
  EXPECT_EQ(page->said->Caption(),
            u"Refused: The images belong to the connected list; the mirror still holds 4 "
            u"pictures.");
}

}  // namespace
}  // namespace panoshow::testing
