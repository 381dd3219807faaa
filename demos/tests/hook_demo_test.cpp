// The hook component's page: presses on the panel reported, only the listed messages once a
// filter is chosen, stopped before the panel when asked, and nothing once the hook is inactive.

#include <gtest/gtest.h>

#include "controls/zkt_hook_component.h"
#include "controls/zkt_simple_panel.h"
#include "demos/system/hook_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using HookDemoTest = DemoTest;

TEST_F(HookDemoTest, PressesAreReportedFilteredStoppedAndLeftAloneWhenInactive) {
  auto* page = Show<TfrmTZKTHookComponent>();
  ASSERT_NE(page->demo, nullptr);
  auto* target = Find<zkt::TZKTSimplePanel>(*page, u"target");
  int reached = 0;
  target->OnMouseDown = [&](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    ++reached;
  };
  ClickItem(*page, u"filter", 1);
  ClickButton(*page, u"clear");
  Click(*target, {40, 40});
  EXPECT_EQ(Caption(*page, u"log"),
            u"2 reported, 1 presses\n$0202  left button up\n$0201  left button down");
  EXPECT_EQ(reached, 1);

  Tick(*page, u"block");
  Click(*target, {40, 40});
  EXPECT_EQ(reached, 1) << "the stopped press never reaches the panel";
  EXPECT_NE(Caption(*page, u"log").find(u"left button down (stopped)"), vcl::String::npos);

  Tick(*page, u"active");
  ClickButton(*page, u"clear");
  Click(*target, {40, 40});
  EXPECT_EQ(Caption(*page, u"log"), u"Nothing reported");
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace panoshow::testing
