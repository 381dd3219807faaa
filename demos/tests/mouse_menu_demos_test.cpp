// The pop-up menu page chooses from its live menu by a right-click and the keys, with each look
// switched; the positioner page's dialog takes the pointer to its default button and gives it
// back; the fencer page holds the pointer in its box until Escape.

#include "demos/system/mouse_menu_demos.h"

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "core/zkt_fill.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/ui/menus/menu_tracker.h"
#include "system/zkt_mouse_fencer.h"
#include "system/zkt_mouse_positioner.h"
#include "system/zkt_popup_menu.h"

namespace {

using vcl::String;
using vcl::TPoint;

class MouseMenuDemosTest : public panoshow::testing::DemoTest {
 protected:
  TPoint Pointer() { return session_.Input().Position(); }

  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

TEST_F(MouseMenuDemosTest, TheMenuPageChoosesByKeysInEachLook) {
  auto* page = Show<TfrmTZKTPopupMenu>();
  auto* target = Find<vcl::TControl>(*page, u"target");
  EXPECT_EQ(ShowcaseCount<zkt::TZKTButton>(*page), 3);
  EXPECT_TRUE(page->demo->ShowBanner());
  EXPECT_NE(page->demo->Images(), nullptr);
  // The keys wait in the queue for the menu the right-click opens.
  const struct {
    const char16_t* Box;
    std::vector<uint16_t> Keys;
    char16_t Letter;
    String Chosen;
  } cases[] = {{nullptr, {}, u's', u"Chosen: Save"},
               {u"chkBanner", {vcl::VK_DOWN, vcl::VK_RETURN}, 0, u"Chosen: New page"},
               {u"chkFills", {}, u'c', u"Chosen: Close"}};
  for (const auto& c : cases) {
    if (c.Box) Tick(*page, c.Box);
    const TPoint at = target->ClientToScreen({40, c.Letter == u'c' ? 20 : 60});  // label, box
    session_.Input().MouseMove(at.X, at.Y);
    session_.Input().MouseDown(vcl::TPointerButton::Right);
    session_.Input().MouseUp(vcl::TPointerButton::Right);
    for (uint16_t key : c.Keys) session_.Input().Key(key);
    if (c.Letter) session_.Input().Char(c.Letter);
    Pump();
    EXPECT_EQ(page->report->Caption(), c.Chosen);
    EXPECT_EQ(vcl::TMenuTracker::Active(), nullptr);
  }
  EXPECT_FALSE(page->demo->ShowBanner());
  EXPECT_EQ(page->demo->ItemFill()->Style(), zkt::sfBrush);
}

TEST_F(MouseMenuDemosTest, ThePositionerPageSendsThePointerToTheDialogsDefaultButton) {
  auto* page = Show<TfrmTZKTMousePositioner>();
  Tick(*page, u"chkAnimate");  // straight there
  ClickButton(*page, u"btnOpen");
  ASSERT_NE(page->Dialog(), nullptr);
  const auto target = page->Positioner()->TargetPoint();
  ASSERT_TRUE(target);
  EXPECT_EQ(Pointer(), *target);
  EXPECT_NE(page->report->Caption().find(u"Save button"), String::npos);
  // "Save" closes the dialog; the pointer goes back to where the click came from.
  const TPoint button = *target;
  session_.Input().Click(button.X, button.Y);
  Pump();
  EXPECT_FALSE(page->Dialog()->Visible());
  EXPECT_EQ(Pointer(), Find<vcl::TControl>(*page, u"btnOpen")->ClientToScreen({90, 14}));
}

TEST_F(MouseMenuDemosTest, TheFencerPageHoldsThePointerUntilEscape) {
  auto* page = Show<TfrmTZKTMouseFencer>();
  auto* pen = Find<vcl::TControl>(*page, u"pen");
  const vcl::TRect box = vcl::OffsetRect(pen->ClientRect(), pen->ClientToScreen({0, 0}).X,
                                         pen->ClientToScreen({0, 0}).Y);
  Tick(*page, u"chkFence");
  ASSERT_TRUE(page->fencer->Fenced());
  EXPECT_TRUE(box.Contains(Pointer()));
  session_.Input().MouseMove(1200, 900);
  Pump();
  EXPECT_EQ(Pointer(), (TPoint{box.Right - 1, box.Bottom - 1}));
  Key(vcl::VK_ESCAPE);
  EXPECT_FALSE(page->fencer->Fenced());
  EXPECT_FALSE(Find<zkt::TZKTCheckBox>(*page, u"chkFence")->Checked());
  EXPECT_EQ(page->report->Caption(), u"Released: the pointer is free.");
  session_.Input().MouseMove(1200, 900);
  EXPECT_EQ(Pointer(), (TPoint{1200, 900}));
}

}  // namespace
