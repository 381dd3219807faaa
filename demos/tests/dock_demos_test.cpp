// The dock label, dock speed button and dock button pages: the live control dragged between
// the docks, off them to float and back by a double click on the float caption, Escape, and
// the page's options, by injected input.

#include <gtest/gtest.h>

#include "controls/zkt_simple_panel.h"
#include "demos/standard/dock_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/docking.h"
#include "platform/ui/docking_float.h"

namespace {

using vcl::TPoint;

class DockDemosTest : public panoshow::testing::DemoTest {
 protected:
  // Presses the live control 8 pixels into it, drags it to a point of `to` (or the screen)
  // and lets go, with Escape first when cancelled.
  void DragDemo(TDockDemoPage& page, TPoint to, bool cancel = false) {
    const TPoint press = page.Demo()->ClientToScreen({8, 8});
    session_.Input().MouseMove(press.X, press.Y);
    session_.Input().MouseDown();
    session_.Input().MouseMove(press.X + 10, press.Y);
    session_.Input().MouseMove(to.X, to.Y);
    if (cancel) session_.Input().Key(vcl::VK_ESCAPE);
    session_.Input().MouseUp();
    Pump();
  }
  void DoubleClickFloatCaption(TDockDemoPage& page) {
    vcl::TDockFloatForm* window = page.DemoDocking().FloatWindow();
    ASSERT_NE(window, nullptr);
    const TPoint caption{window->Left() + window->Width() / 2,
                         (window->Top() + window->ClientOrigin().Y) / 2};
    session_.Input().Click(caption.X, caption.Y);
    session_.Input().Click(caption.X, caption.Y);
    Pump();
  }
};

TEST_F(DockDemosTest, EachPageDocksFloatsCancelsAndDocksBackItsLiveControl) {
  for (const vcl::TClassInfo* cls :
       {&TfrmTZKTDockLabel::StaticClassInfo(), &TfrmTZKTDockSpeedButton::StaticClassInfo(),
        &TfrmTZKTDockButton::StaticClassInfo()}) {
    SCOPED_TRACE(vcl::StringToUtf8(cls->Name()));
    EXPECT_TRUE(panoshow::IsRealDemo(cls->Name()));
    auto* page = dynamic_cast<TDockDemoPage*>(ShowClass(*cls));
    ASSERT_NE(page, nullptr);
    auto* left = Find<vcl::TWinControl>(*page, u"leftdock");
    auto* right = Find<vcl::TWinControl>(*page, u"rightdock");
    vcl::TControl* demo = page->Demo();
    ASSERT_EQ(demo->Parent(), left);

    DragDemo(*page, right->ClientToScreen({60, 50}));
    EXPECT_EQ(demo->Parent(), right);
    EXPECT_NE(Caption(*page, u"report").find(u"docked on the right dock at"), vcl::String::npos);

    DragDemo(*page, left->ClientToScreen({100, 60}), true);
    EXPECT_EQ(demo->Parent(), right);
    EXPECT_NE(Caption(*page, u"report").find(u"the drag was cancelled"), vcl::String::npos);

    // Below the docks, still on the page: it floats.
    DragDemo(*page, page->ClientToScreen({200, 400}));
    EXPECT_TRUE(page->DemoDocking().Floating());
    EXPECT_NE(Caption(*page, u"report").find(u"floats in its own window"), vcl::String::npos);
    EXPECT_EQ(page->DemoDocking().FloatWindow()->Caption(), u"Tools");
    DoubleClickFloatCaption(*page);
    EXPECT_EQ(demo->Parent(), right);

    ClickButton(*page, u"floatit");
    EXPECT_TRUE(page->DemoDocking().Floating());
    ClickButton(*page, u"dockleft");
    EXPECT_EQ(demo->Parent(), left);
    Free();
  }
}

TEST_F(DockDemosTest, TheOptionsStopDragsAndNameTheFloatWindow) {
  auto* page = Show<TfrmTZKTDockSpeedButton>();
  auto* right = Find<vcl::TWinControl>(*page, u"rightdock");
  Tick(*page, u"dockable");
  DragDemo(*page, right->ClientToScreen({60, 50}));
  EXPECT_EQ(page->Demo()->Parent(), Find<vcl::TWinControl>(*page, u"leftdock"));
  EXPECT_EQ(Find<vcl::TDockClient>(*page, u"save")->Dockable(), false);

  ClickItem(*page, u"floattitle", 2);
  ClickButton(*page, u"floatit");
  ASSERT_TRUE(page->DemoDocking().Floating());
  EXPECT_EQ(page->DemoDocking().FloatWindow()->Caption(), u"Open");
  ClickItem(*page, u"floattitle", 1);
  EXPECT_EQ(page->DemoDocking().FloatWindow()->Caption(), u"Palette");
}

}  // namespace
