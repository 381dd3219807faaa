// The pack's pop-up menu: its own drawing of pictures, banner and fills through the menu's
// owner-draw hook, with keys and accelerators working as in every menu.

#include "system/zkt_popup_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/zkt_fill.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt {
namespace {

using vcl::testing::Grid;
using vcl::testing::Legend;

// "&Ab" with a red 4 x 4 picture, then "Cd", in the box test font 4 pixels high; a 6-pixel
// black banner "B" in white.
class ZKTPopupMenuTest : public vcl::testing::UiTest {
 protected:
  ZKTPopupMenuTest() {
    savedFont_.Assign(&vcl::MenuFont());
    vcl::MenuFont().SetName(u"ZKT Box Test");
    vcl::MenuFont().SetHeight(-4);
    vcl::MenuFont().SetColor(vcl::clBlack);
    images_.SetSize(4, 4);
    vcl::TBitmap red(4, 4);
    red.Canvas()->Brush()->SetColor(vcl::clRed);
    red.Canvas()->FillRect(vcl::Rect(0, 0, 4, 4));
    images_.Add(&red, nullptr);
    menu_.SetImages(&images_);
    for (auto [fill, color] :
         {std::pair{menu_.ItemFill(), vcl::clWhite}, std::pair{menu_.BannerFill(), vcl::clBlack}}) {
      fill->SetStyle(sfBrush);
      fill->Brush()->SetColor(color);
    }
    menu_.BannerFont()->SetName(u"ZKT Box Test");
    menu_.BannerFont()->SetHeight(-4);
    first_ = Add(u"&Ab", 0);
    Add(u"Cd", -1);
  }
  ~ZKTPopupMenuTest() override { vcl::MenuFont().Assign(&savedFont_); }

  vcl::TMenuItem* Add(const String& caption, int image) {
    auto* item = new vcl::TMenuItem(&menu_);
    item->SetCaption(caption);
    item->SetImageIndex(image);
    item->OnClick = [this, caption](vcl::TObject*) { chosen_ = caption; };
    menu_.Items()->Add(item);
    return item;
  }

  // The first menu window as painted when the loop first waits; Escape then closes it.
  std::unique_ptr<vcl::TBitmap> OpenAndCapture() {
    std::unique_ptr<vcl::TBitmap> picture;
    session_.Backend().OnWait = [this, &picture](int) {
      const vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
      if (tracker && !picture) {
        picture = session_.Backend().CaptureWindow(tracker->Levels().front()->Handle());
        Input().Key(vcl::VK_ESCAPE);
      }
    };
    menu_.Popup(100, 100);
    return picture;
  }

  vcl::TFont savedFont_;
  vcl::TCustomImageList images_{nullptr};
  TZKTPopupMenu menu_{nullptr};
  vcl::TMenuItem* first_ = nullptr;
  String chosen_;
};

TEST_F(ZKTPopupMenuTest, DrawsTheBannerAndThePictureItemInItsOwnFills) {
  menu_.SetShowBanner(true);
  menu_.SetBannerWidth(6);
  menu_.SetBannerCaption(u"B");
  const auto picture = OpenAndCapture();
  ASSERT_TRUE(picture);
  const Legend legend{{'-', vcl::ColorToRGB(vcl::clBtnShadow)},
                      {'.', vcl::clWhite},
                      {'N', vcl::clBlack},
                      {'R', vcl::clRed},
                      {'#', vcl::clBlack}};
  // A 1-pixel frame, 3 pixels of border, the banner from x 3 to 8, the item from x 9: its
  // picture centred in an 18-pixel gutter, then "Ab" as two 2 x 4 boxes (the accelerator's
  // underline falls inside the box at this height).
  const Grid firstRow{
      "--------------------------------",  //
      "-...............................",  //
      "-...............................",  //
      "-..NNNNNN.......................",  //
      "-..NNNNNN.......................",  //
      "-..NNNNNN.......................",  //
      "-..NNNNNN.......RRRR.......####.",  //
      "-..NNNNNN.......RRRR.......####.",  //
      "-..NNNNNN.......RRRR.......####.",  //
      "-..NNNNNN.......RRRR.......####.",  //
      "-..NNNNNN.......................",  //
      "-..NNNNNN.......................",  //
      "-..NNNNNN.......................",  //
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*picture, 0, 0, firstRow, legend));
  // The banner's caption reads upward from 6 pixels above the banner's foot (y 23): the 2 x 4
  // cell turned a quarter, 4 wide and 2 high, centred across the banner.
  const Legend banner{{'N', vcl::clBlack}, {'W', vcl::clWhite}, {'.', vcl::clWhite}};
  const Grid foot{
      "NNNNNN",  // y 13
      "NNNNNN",  //
      "NWWWWN",  // y 15
      "NWWWWN",  //
      "NNNNNN",  // y 17
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*picture, 3, 13, foot, banner));
  EXPECT_EQ(picture->Width(), 6 + 6 + 18 + 4 + 16 - 8 + 16);
}

TEST_F(ZKTPopupMenuTest, KeysAndAcceleratorsChooseAsInEveryMenu) {
  struct Case {
    std::vector<uint16_t> Keys;
    char16_t Char;
    String Chosen;
  };
  const Case cases[] = {
      {{}, u'a', u"&Ab"},                                        // the accelerator
      {{vcl::VK_DOWN, vcl::VK_DOWN, vcl::VK_RETURN}, 0, u"Cd"},  // arrows and Enter
      {{vcl::VK_ESCAPE}, 0, u""},                                // nothing chosen
  };
  menu_.SetShowBanner(true);
  for (const Case& c : cases) {
    chosen_.clear();
    for (uint16_t key : c.Keys) Input().Key(key);
    if (c.Char) Input().Char(c.Char);
    menu_.Popup(100, 100);
    EXPECT_EQ(chosen_, c.Chosen) << vcl::StringToUtf8(c.Chosen);
    EXPECT_EQ(vcl::TMenuTracker::Active(), nullptr);
  }
}

TEST_F(ZKTPopupMenuTest, AHandlerDrawsItemsOfItsOwn) {
  int drawn = 0;
  menu_.OnDrawItem = [&](vcl::TObject* sender, vcl::TCanvas& canvas, vcl::TMenuItem* item,
                         const vcl::TRect& rect, bool, bool& defaultDraw) {
    EXPECT_EQ(sender, &menu_);
    ++drawn;
    if (item != first_) return;
    canvas.Brush()->SetColor(vcl::clLime);
    canvas.FillRect(rect);
    defaultDraw = false;
  };
  const auto picture = OpenAndCapture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(drawn, 2);
  // The picture's place shows the handler's green, not the red picture.
  EXPECT_TRUE(vcl::testing::MatchesGrid(*picture, 10, 6, {"GGGGGGGGGG"}, {{'G', vcl::clLime}}));
}

}  // namespace
}  // namespace zkt
