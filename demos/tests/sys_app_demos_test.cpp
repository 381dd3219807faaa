// The system information page shows this computer's facts and volumes and counts its refreshes,
// by the button and on the timer; the application control page logs the application's events
// as they come, changes its title, icon and hints, and gives the title back when it goes.

#include "demos/system/sys_app_demos.h"

#include "controls/zkt_list_box.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"
#include "system/zkt_application_ctrl.h"
#include "system/zkt_sys_info.h"

namespace {

using vcl::String;

class SysAppDemosTest : public panoshow::testing::DemoTest {
 protected:
  void Run(int steps, uint32_t stepMs = 50) {
    for (int i = 0; i < steps; ++i) {
      clock_.Advance(stepMs);
      Pump();
    }
  }
  void Idle() {
    Pump();
    vcl::Application->HandleMessage();
  }
  static String Line(const zkt::TZKTListBox& box, int index) { return box.Items()->Strings(index); }

  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

TEST_F(SysAppDemosTest, TheSystemPageShowsTheFactsAndRefreshes) {
  auto* page = Show<TfrmTZKTSysInfo>();
  EXPECT_FALSE(page->Fact(u"System").empty());
  EXPECT_EQ(page->Fact(u"Kernel").substr(0, 6), u"Linux ");
  EXPECT_EQ(page->Fact(u"Screens"), u"1280 x 1024");
  EXPECT_NE(page->Fact(u"Memory").find(u" free of "), String::npos);
  EXPECT_EQ(page->Fact(u"Refreshed"), u"0 times");
  ASSERT_GT(page->volumes->Items()->Count(), 0);
  EXPECT_EQ(Line(*page->volumes, 0).substr(0, 4), u"/   ");

  ClickButton(*page, u"btnRefresh");
  EXPECT_EQ(page->Fact(u"Refreshed"), u"1 time");

  Tick(*page, u"autoRefresh");
  ClickItem(*page, u"interval", 1);  // two seconds
  Run(80);                           // four seconds
  EXPECT_EQ(page->Fact(u"Refreshed"), u"3 times");
  Tick(*page, u"autoRefresh");
  Run(80);
  EXPECT_EQ(page->Fact(u"Refreshed"), u"3 times");
}

TEST_F(SysAppDemosTest, TheApplicationPageLogsEventsAndChangesTheApplication) {
  vcl::Application->SetTitle(u"Before");
  auto* page = Show<TfrmTZKTApplicationCtrl>();
  ASSERT_NE(page->ctrl, nullptr);
  Idle();  // the page came up inactive and is active now: no change of the user's
  EXPECT_EQ(page->log->Items()->Count(), 0);

  ClickButton(*page, u"btnTitle");
  EXPECT_EQ(vcl::Application->Title(), u"Panoshow - Harbour office");
  EXPECT_EQ(Caption(*page, u"shownTitle"), u"Panoshow - Harbour office");
  ClickButton(*page, u"icon2");
  ASSERT_NE(page->ctrl->Icon(), nullptr);
  EXPECT_EQ(page->ctrl->Icon()->Width(), 32);
  ClickItem(*page, u"hintPause", 2);
  EXPECT_EQ(vcl::Application->HintPause(), 1500);
  ClickButton(*page, u"btnFail");
  EXPECT_EQ(Line(*page->log, 0), u"OnException: The printer is out of paper");

  vcl::TWindowSystem::Current().SetActiveWindow(0);
  Idle();
  EXPECT_EQ(Line(*page->log, 0), u"OnDeactivate: another program is active");
  vcl::TWindowSystem::Current().SetActiveWindow(page->Handle());
  Idle();
  EXPECT_EQ(Line(*page->log, 0), u"OnActivate: the program is active");
  EXPECT_GE(page->IdleCount(), 2);
  ClickButton(*page, u"idleCount");
  EXPECT_EQ(Caption(*page, u"idleCount"),
            u"OnIdle: " + vcl::IntToStr(page->IdleCount()) + u" idle moments so far; click again");

  Free();
  EXPECT_EQ(vcl::Application->Title(), u"Before");
  EXPECT_EQ(vcl::Application->HintPause(), 500);
  // Its control is gone with it, so the page can open again.
  EXPECT_NE(Show<TfrmTZKTApplicationCtrl>()->ctrl, nullptr);
}

}  // namespace
