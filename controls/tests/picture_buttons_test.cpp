// The 3D-effect button: its pictures through their masks as character grids, presses only
// where the up mask is black, and its cells through the form file, with counts and widths that
// do not fit the stored bitmap.

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_3d_effect_button.h"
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
    b->Set3DPics(*up, *down, *disabled, *maskUp, *maskDown, *maskUp);
    b->OnClick = [this](vcl::TObject*) { ++clicks_; };
    Pump();
    return b;
  }
  ::testing::AssertionResult Shows(const Grid& grid) {
    return MatchesGrid(*Capture(*form_), 10, 10, grid, kLegend);
  }
  int clicks_ = 0;
};

TEST_F(PictureButtonTest, EachStateShowsItsPictureThroughItsMask) {
  TZKT3DEffectButton* b = Add3D();
  EXPECT_EQ(b->Clip().Count(), 6);
  EXPECT_TRUE(Shows({"RRGB",  //
                     "RGRR", "BRRR"}));
  b->SetPressed(true);
  Pump();
  EXPECT_TRUE(Shows({"BYYY",  //
                     "YYYY", "BYYY"}));
  b->SetPressed(false);
  b->SetEnabled(false);
  Pump();
  EXPECT_TRUE(Shows({"GGGB",  //
                     "GGGG", "BGGG"}));
}

TEST_F(PictureButtonTest, OnlyPressesWhereTheUpMaskIsBlackCount) {
  TZKT3DEffectButton* b = Add3D();
  ClickOn(b, 3, 0);  // white in the up mask
  EXPECT_EQ(clicks_, 0);
  ClickOn(b, 1, 1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PictureButtonTest, CellsTravelThroughTheFormAndBadCountsLeaveCellsMissing) {
  TZKT3DEffectButton* b = Add3D();
  b->SetCompressed(true);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(b));
  EXPECT_NE(text.find("CellCount = 6"), std::string::npos) << text;
  EXPECT_NE(text.find("CellWidth = 4"), std::string::npos) << text;
  TZKT3DEffectButton copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &copy);
  vcl::TBitmap cell;
  ASSERT_TRUE(copy.Clip().GetPicture(1, cell));
  EXPECT_TRUE(MatchesGrid(cell, 0, 0, {"YYYY", "YYYY", "WYYY"}, kLegend));

  for (const char* change : {"CellCount = 0", "CellWidth = 1000"}) {
    SCOPED_TRACE(change);
    std::string bad = text;
    const std::string key = std::string(change).substr(0, 9);
    const size_t at = bad.find(key);
    bad.replace(at, bad.find('\n', at) - at, change);
    TZKT3DEffectButton broken(nullptr);
    vcl::ReadComponentForm(std::vector<uint8_t>(bad.begin(), bad.end()), &broken);
    EXPECT_FALSE(broken.Clip().GetPicture(0, cell));
    EXPECT_TRUE(broken.Clip().CellRect(3).IsEmpty());
  }
}

}  // namespace
}  // namespace zkt::testing
