// The pages of the form shadow, the window menu's entries and the shaped panels and buttons:
// injected presses on and beside the shaped controls, the options reaching the components,
// and the sample windows going with their pages.

#include <gtest/gtest.h>

#include "demos/forms/ani_ctrl_demo.h"
#include "demos/forms/control_shape_demos.h"
#include "demos/forms/form_component_demo.h"
#include "demos/forms/title_bar_demos.h"
#include "demos/forms/window_menu_shadow_demos.h"
#include "demos/tests/demo_test_support.h"
#include "forms/zkt_ani_ctrl.h"
#include "forms/zkt_control_shape.h"
#include "forms/zkt_form_shadow.h"
#include "forms/zkt_sys_menu.h"
#include "platform/os/clock.h"
#include "platform/ui/window_system.h"
#include "system/zkt_form.h"

namespace panoshow::testing {
namespace {

using WindowComponentDemosTest = DemoTest;

// The strip player's page on a virtual clock, in place before the session starts.
class VirtualTime {
 protected:
  // Declared first, so the clock is built before scoped_clock_ takes a reference to it and is
  // destroyed after it.
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

// VirtualTime comes first among the bases, so the clock is in place before DemoTest's constructor
// starts the session.
class AniCtrlDemoTest : protected VirtualTime, public DemoTest {
 protected:
  // Steps in 10 ms, pumping after each so every timer due in a step fires. Example: Run(15) makes
  // two steps, 20 ms in all.
  void Run(int ms) {
    for (int t = 0; t < ms; t += 10) {
      clock_.Advance(10);
      Pump();
    }
  }
};

TEST_F(AniCtrlDemoTest, FramesTwoToFiveThreeTimesThenTheStopIsSaid) {
  auto* page = Show<TfrmTZKTAniCtrl>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_EQ(page->demo->Frames(), 8);
  std::vector<int> shown;
  // Keeps the page's own handler and calls it from the wrapper, so the state caption still updates
  // while frames are recorded.
  const vcl::TNotifyEvent said = page->demo->OnFrame;
  page->demo->OnFrame = [&](vcl::TObject* sender) {
    shown.push_back(page->demo->Frame());
    said(sender);
  };
  ClickButton(*page, u"range");
  Run(2000);
  // The range button plays frames 2 to 5 three times, 12 frames, all within the 2000 ms run.
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5}));
  EXPECT_FALSE(page->demo->Active());
  EXPECT_EQ(Caption(*page, u"state"), u"Stopped at frame 5");

  ClickItem(*page, u"strip", 2);  // the pulse: five frames
  EXPECT_EQ(page->demo->Frames(), 5);
  ClickItem(*page, u"rounds", 1);
  ClickButton(*page, u"play");
  EXPECT_TRUE(page->demo->Active());
  ClickButton(*page, u"stop");
  EXPECT_FALSE(page->demo->Active());
  EXPECT_NE(Caption(*page, u"state").find(u"Stopped"), vcl::String::npos);
}

TEST_F(WindowComponentDemosTest, PanelShapePressesBesideTheOutlineReachThePage) {
  auto* page = Show<TfrmTZKTPanelShape>();
  auto* live = Find<vcl::TControl>(*page, u"live");
  // The corner at (3, 3) lies outside the outline and counts as a press beside it. The centre lies
  // inside and counts as a panel press.
  Click(*live, {3, 3});
  Click(*live, {live->Width() / 2, live->Height() / 2});
  EXPECT_EQ(page->FieldClicks(), 1);
  EXPECT_EQ(page->PanelClicks(), 1);
  EXPECT_NE(Caption(*page, u"counts").find(u"beside it: 1"), vcl::String::npos);

  ClickItem(*page, u"outline", 5);  // the picture
  ASSERT_TRUE(page->demo->ControlRegion().has_value());
  EXPECT_FALSE(page->demo->Picture()->Empty());
  ClickItem(*page, u"border", 2);
  EXPECT_EQ(page->demo->BorderWidth(), 3);
  // Once unticked, the region is gone, so the same corner press now reaches the panel, making 2.
  Tick(*page, u"active");
  EXPECT_FALSE(page->demo->ControlRegion().has_value());
  Click(*live, {3, 3});
  EXPECT_EQ(page->PanelClicks(), 2);
}

TEST_F(WindowComponentDemosTest, WndButtonShapeIsPressedOnlyInsideItsOutline) {
  auto* page = Show<TfrmTZKTWndButtonShape>();
  auto* live = Find<vcl::TControl>(*page, u"live");
  // Near the bottom-left corner, outside the button's outline, so it counts as a field click
  // rather than a press.
  Click(*live, {2, live->Height() - 3});
  Click(*live, {live->Width() / 2, live->Height() / 2});
  EXPECT_EQ(page->Presses(), 1);
  EXPECT_EQ(page->FieldClicks(), 1);
  ClickItem(*page, u"outline", 2);  // an arrow pointing right
  EXPECT_EQ(page->demo->Shape()->Shape(), zkt::stDirectRight);
  ClickItem(*page, u"border", 2);
  EXPECT_EQ(page->demo->BorderWidth(), 0);
}

TEST_F(WindowComponentDemosTest, FormShadowFollowsTheOptionsAndGoesWithThePage) {
  auto* page = Show<TfrmTZKTFormShadow>();
  ASSERT_NE(page->sample, nullptr);
  // Served once, so the shadow is laid out before its bounds are read.
  Pump();
  zkt::TZKTFormShadow& demo = *page->demo;
  EXPECT_FALSE(demo.ShadowBounds().IsEmpty());
  ClickItem(*page, u"size", 2);
  EXPECT_EQ(demo.ShadowSize(), 16);
  // A shadow of 16 on each side. Example: a sample 300 wide gives a shadow 332 wide.
  EXPECT_EQ(demo.ShadowBounds().Width(), page->sample->Width() + 32);
  ClickItem(*page, u"softness", 1);
  EXPECT_EQ(demo.Softness(), 0);
  Tick(*page, u"enabled");
  EXPECT_TRUE(demo.ShadowBounds().IsEmpty());
  Tick(*page, u"enabled");
  EXPECT_FALSE(demo.ShadowBounds().IsEmpty());
  // The handle is taken before Free, because the component goes with the page.
  const vcl::HWND shadow = demo.ShadowWindow();
  Free();
  EXPECT_FALSE(session_.Windows().IsWindow(shadow));
}

TEST_F(WindowComponentDemosTest, SysMenuEntriesWorkFromTheSamplesWindowMenu) {
  auto* page = Show<TfrmTZKTSysMenu>();
  ASSERT_NE(page->sample, nullptr);
  // The sample needs focus, so the keys reach its window menu.
  page->sample->SetFocus();
  Pump();
  // Alt+Space opens the focused sample's window menu, and "t" picks the entry by its accelerator.
  session_.Input().KeyDown(vcl::VK_MENU);
  session_.Input().Type(vcl::VK_SPACE, u' ');
  session_.Input().KeyUp(vcl::VK_MENU);
  session_.Input().Type('T', u't');  // Stay on &top
  Pump();
  EXPECT_EQ(page->sample->FormStyle(), vcl::fsStayOnTop);
  EXPECT_NE(page->Said().find(u"stays on top"), vcl::String::npos);

  ClickItem(*page, u"place", 2);
  EXPECT_EQ(page->demo->Position(), -1);
  Tick(*page, u"enabled");
  EXPECT_FALSE(page->demo->Enabled());
}

TEST_F(WindowComponentDemosTest, FormComponentOptionsReachTheSampleWindow) {
  auto* page = Show<TfrmTZKTForm>();
  ASSERT_NE(page->sample, nullptr);
  vcl::TForm& sample = *page->sample;
  EXPECT_EQ(sample.Caption(), u"Sample window set by one component");
  ClickItem(*page, u"border", 1);
  EXPECT_EQ(sample.BorderStyle(), vcl::bsDialog);
  ClickItem(*page, u"background", 1);
  EXPECT_EQ(page->demo->FillObject()->Style(), zkt::sfGradient);
  Tick(*page, u"icon");
  EXPECT_FALSE(page->demo->Icon()->Empty());
  Tick(*page, u"top");
  EXPECT_EQ(sample.FormStyle(), vcl::fsStayOnTop);
  Tick(*page, u"limits");
  // Asks for 100 by 900 with limits ticked; the size ends clamped to 240 by 360.
  sample.SetBounds(sample.Left(), sample.Top(), 100, 900);
  EXPECT_EQ(sample.Width(), 240);
  EXPECT_EQ(sample.Height(), 360);
}

}  // namespace
}  // namespace panoshow::testing
