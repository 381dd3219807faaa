// The title-bar demos: each opens its own sample window beside the page, its options change
// the component there, and the window goes with the page.

#include <gtest/gtest.h>

#include "demos/forms/title_bar_demos.h"
#include "demos/tests/demo_test_support.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_shape.h"
#include "forms/zkt_form_styler.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/screen.h"

namespace panoshow::testing {
namespace {

class TitleBarDemosTest : public DemoTest {
 protected:
  // The sample window is the page's and is on the screen, outside the page.
  template <typename Page>
  void ExpectSample(Page& page) {
    ASSERT_NE(page.sample, nullptr);
    EXPECT_EQ(page.sample->Owner(), &page);
    EXPECT_TRUE(page.sample->Visible());
    EXPECT_EQ(page.sample->Parent(), nullptr);
    EXPECT_GE(page.sample->Left(), page.BoundsRect().Right);
  }
};

TEST_F(TitleBarDemosTest, CaptionButtonsReportClicksAndFollowTheOptions) {
  auto* page = Show<TfrmTZKTCaptionButtons>();
  ExpectSample(*page);
  zkt::TZKTCaptionButtons& demo = *page->demo;
  demo.LayoutButtons();
  const vcl::TRect tip = demo.Buttons()->Items(0)->DisplayRect();
  ASSERT_FALSE(tip.IsEmpty());
  session_.Input().Click(page->sample->Left() + (tip.Left + tip.Right) / 2,
                         page->sample->Top() + (tip.Top + tip.Bottom) / 2);
  Pump();
  EXPECT_EQ(Caption(*page, u"report"), u"Clicked: Tip");

  ClickItem(*page, u"align", 1);
  EXPECT_EQ(demo.Alignment(), zkt::cbLeft);
  ClickItem(*page, u"look", 2);
  EXPECT_TRUE(demo.Buttons()->Items(1)->Flat());
  EXPECT_TRUE(demo.Buttons()->Items(1)->Transparent());
  Tick(*page, u"group");
  EXPECT_EQ(demo.Buttons()->Items(2)->GroupIndex(), 1);
  const int forms = vcl::Screen->FormCount();
  Free();
  // The page, its sample window and the six small windows of its showcase.
  EXPECT_EQ(vcl::Screen->FormCount(), forms - 8);
}

TEST_F(TitleBarDemosTest, FormStylerOptionsReachTheSampleWindow) {
  auto* page = Show<TfrmTZKTFormStyler>();
  ExpectSample(*page);
  EXPECT_TRUE(page->demo->WillPaint() || !page->demo->CaptionActive());
  ClickItem(*page, u"colours", 2);
  EXPECT_EQ(page->demo->Colors(), 2);
  ClickItem(*page, u"align", 1);
  EXPECT_EQ(page->demo->Alignment(), vcl::taCenter);
  Tick(*page, u"ownfont");
  EXPECT_FALSE(page->demo->Options().Contains(zkt::fsUseDefaultFont));
  Tick(*page, u"enabled");
  EXPECT_FALSE(page->demo->Enabled());
}

TEST_F(TitleBarDemosTest, FormShapeOptionsShapeTheSampleWindow) {
  auto* page = Show<TfrmTZKTFormShape>();
  ExpectSample(*page);
  ASSERT_TRUE(page->demo->WindowRegion().has_value());
  ClickItem(*page, u"shape", 1);
  EXPECT_EQ(page->demo->Region()->Shape(), zkt::rsElliptic);
  const vcl::TRegion ellipse = *page->demo->WindowRegion();
  EXPECT_FALSE(ellipse.PtInRegion(2, page->sample->Height() - 3));
  ClickItem(*page, u"border", 2);
  EXPECT_EQ(page->demo->Region()->Border()->Style(), zkt::rbSingle);
  Tick(*page, u"caption");
  EXPECT_FALSE(page->demo->ShowFormCaption());
  EXPECT_FALSE(page->demo->WindowRegion()->PtInRegion(page->sample->Width() / 2, 4));
  Tick(*page, u"shadow");
  EXPECT_EQ(page->demo->Region()->Shadow()->Style(), zkt::hssSolid);
}

// The outline cards keep their pictures between openings, but a change of the system colours
// shows on them at once: their borders and shadows are in the button shadow colour.
TEST_F(TitleBarDemosTest, FormShapeCardsFollowTheSystemColours) {
  struct RestoreColours {
    ~RestoreColours() { vcl::SetSystemColors(vcl::ClassicSystemColors()); }
  } restore;
  constexpr vcl::TColor kShadow = vcl::TColor(0x00103070);
  const auto shadowPixels = [&](vcl::TForm& page) {
    page.Invalidate();
    Pump();
    auto* showcase = Find<vcl::TControl>(page, u"showcase");
    const auto shot = session_.Backend().CaptureWindow(page.Handle());
    const vcl::TPoint origin = page.ScreenToClient(showcase->ClientToScreen({0, 0}));
    int count = 0;
    for (int y = 0; y < showcase->Height(); ++y)
      for (int x = 0; x < showcase->Width(); ++x)
        count += vcl::PixelToRGB(shot->ScanLine(origin.Y + y)[origin.X + x]) == kShadow;
    return count;
  };
  EXPECT_EQ(shadowPixels(*Show<TfrmTZKTFormShape>()), 0);
  vcl::TSystemColorTable table = vcl::ClassicSystemColors();
  table[vcl::SystemColorIndex(vcl::clBtnShadow)] = kShadow;
  vcl::SetSystemColors(table);
  EXPECT_GT(shadowPixels(*Show<TfrmTZKTFormShape>()), 200);
}

}  // namespace
}  // namespace panoshow::testing
