// The shadow fill and technical line pages driven by clicks: the card's shadow follows the
// card and takes the options; the line measures the gap to the moved block in the units and
// digits chosen.

#include <gtest/gtest.h>

#include "controls/zkt_shadow_fill.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_technical_line.h"
#include "demos/extended/shadow_line_demos.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using ShadowLineDemosTest = DemoTest;

TEST_F(ShadowLineDemosTest, TheCardsShadowFollowsTheCardAndTakesTheOptions) {
  auto* page = Show<TfrmTZKTShadowFill>();
  ASSERT_TRUE(page->demo != nullptr && page->card != nullptr);
  EXPECT_EQ(page->demo->Control(), page->card);
  EXPECT_EQ(page->demo->BoundsRect(), vcl::Bounds(62, 252, 208, 118));
  ClickButton(*page, u"move");
  EXPECT_EQ(page->card->BoundsRect(), vcl::Bounds(160, 280, 200, 110));
  EXPECT_EQ(page->demo->BoundsRect(), vcl::Bounds(162, 282, 208, 118));
  ClickItem(*page, u"softness", 3);
  ClickItem(*page, u"direction", 2);
  ClickItem(*page, u"depth", 2);
  EXPECT_EQ(page->demo->BoundsRect(), vcl::Bounds(160 + 12 - 16, 280 - 12 - 16, 232, 142));
}

TEST_F(ShadowLineDemosTest, TheLineMeasuresTheGapToTheMovedBlock) {
  auto* page = Show<TfrmTZKTTechnicalLine>();
  ASSERT_TRUE(page->demo != nullptr && page->right != nullptr);
  EXPECT_EQ(page->demo->Length(), 350);
  EXPECT_EQ(page->Said(), u"The gap measures 92.6 mm (350 pixels)");
  ClickButton(*page, u"move");
  EXPECT_EQ(page->demo->Length(), 280);
  ClickItem(*page, u"scale", 2);
  ClickItem(*page, u"decimals", 2);
  EXPECT_EQ(page->Said(), u"The gap measures 2.92 in (280 pixels)");
  ClickItem(*page, u"arrows", 2);
  EXPECT_EQ(page->demo->StartArrow(), zkt::asTick);
  EXPECT_EQ(page->demo->EndArrow(), zkt::asTick);
}

}  // namespace
}  // namespace panoshow::testing
