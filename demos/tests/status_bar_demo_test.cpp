// The status bar demo, driven by clicks on a virtual clock: the editor's bar shows the caret's
// place, the insert mode and the lock keys the keyboard has, reports the pane clicked, and
// takes its options from the page's controls.

#include <gtest/gtest.h>

#include "controls/zkt_memo.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "demos/demo_registry.h"
#include "demos/extended/status_bar_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/clock.h"
#include "platform/ui/window_system.h"

namespace {

using zkt::TZKTStatusBar;

// The virtual clock the bar's poll runs on, in place before the session starts.
class ClockSetting {
 protected:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
};

class StatusBarDemoTest : protected ClockSetting, public panoshow::testing::DemoTest {
 protected:
  void Run(int ms) {
    for (int done = 0; done < ms; done += 50) {
      clock_.Advance(50);
      Pump();
    }
  }
  static std::vector<vcl::String> Texts(const TZKTStatusBar& bar) {
    std::vector<vcl::String> texts;
    for (int i = 0; i < bar.Panels()->Count(); ++i) {
      const zkt::TZKTStatusPanel* pane = bar.Panels()->Items(i);
      texts.push_back(pane->StyleProps() ? pane->StyleProps()->Text() : pane->Text());
    }
    return texts;
  }
  void ClickPane(TZKTStatusBar& bar, int index) {
    const vcl::TRect r = bar.Panels()->Items(index)->RenderRect();
    Click(bar, {(r.Left + r.Right) / 2, bar.Height() / 2});
  }
};

TEST_F(StatusBarDemoTest, ThePageIsARealDemo) {
  EXPECT_TRUE(panoshow::IsRealDemo(u"TfrmTZKTStatusBar"));
}

TEST_F(StatusBarDemoTest, TheShowcaseHoldsThreeProgramsBars) {
  auto* form = Show<TfrmTZKTStatusBar>();
  auto* showcase = Find<vcl::TWinControl>(*form, u"showcase");
  std::vector<TZKTStatusBar*> bars;
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* bar = dynamic_cast<TZKTStatusBar*>(showcase->Controls(i))) bars.push_back(bar);
  ASSERT_EQ(bars.size(), 3u);
  // The download's meter sits in its container pane, inside the pane's painted rectangle.
  const zkt::TZKTStatusPanel* holder = bars[1]->Panels()->Items(1);
  ASSERT_EQ(holder->Style(), zkt::spPanel);
  ASSERT_NE(holder->Control(), nullptr);
  ASSERT_EQ(holder->Control()->ControlCount(), 1);
  EXPECT_NE(dynamic_cast<zkt::TZKTProgress*>(holder->Control()->Controls(0)), nullptr);
  const vcl::TRect pane = holder->RenderRect();
  const vcl::TRect box = holder->Control()->BoundsRect();
  EXPECT_TRUE(box.Left >= pane.Left && box.Right <= pane.Right && box.Width() > 0)
      << box.Left << ".." << box.Right << " in " << pane.Left << ".." << pane.Right;
  // The drawing program's colour pane is drawn by the program.
  EXPECT_EQ(bars[2]->Panels()->Items(1)->Style(), zkt::spOwnerDraw);
  EXPECT_TRUE(static_cast<bool>(bars[2]->OnOwnerDrawPanel));
}

TEST_F(StatusBarDemoTest, TheBarFollowsTheEditorAndTheKeyboard) {
  auto& keys = vcl::TWindowSystem::Current().Keys();
  keys.SetToggled(vcl::VK_CAPITAL, false);
  keys.SetToggled(vcl::VK_NUMLOCK, true);
  auto* form = Show<TfrmTZKTStatusBar>();
  TZKTStatusBar& bar = *form->demo;
  EXPECT_EQ(Texts(bar)[0], u"Ln 1, Col 1");
  EXPECT_EQ(Texts(bar)[1], u"INS");
  EXPECT_EQ(Texts(bar)[2], u"");
  EXPECT_EQ(Texts(bar)[3], u"NUM");

  // Caps Lock switched elsewhere shows at the bar's next poll, within 250 ms.
  keys.SetToggled(vcl::VK_CAPITAL, true);
  Run(250);
  EXPECT_EQ(Texts(bar)[2], u"CAPS");

  // A click on the third line moves the caret, and the bar follows.
  Click(*form->editor, {40, form->editor->Height() / 2});
  EXPECT_NE(Texts(bar)[0], u"Ln 1, Col 1");
  EXPECT_EQ(Texts(bar)[0], u"Ln " + vcl::IntToStr(form->editor->Row() + 1) + u", Col " +
                               vcl::IntToStr(form->editor->Column()));

  // Insert in the editor switches the program's mode; the pane and the option follow.
  session_.Input().Key(vcl::VK_INSERT);
  Pump();
  EXPECT_EQ(Texts(bar)[1], u"OVR");
  EXPECT_TRUE(Find<zkt::TZKTCheckBox>(*form, u"overwrite")->Checked());
  Tick(*form, u"overwrite");
  EXPECT_EQ(Texts(bar)[1], u"INS");
  EXPECT_TRUE(zkt::ZKTApplication->EditMode().Contains(zkt::emInsert));
}

TEST_F(StatusBarDemoTest, AClickedPaneIsReported) {
  auto* form = Show<TfrmTZKTStatusBar>();
  TZKTStatusBar& bar = *form->demo;
  // A mode pane reports its style object's text, a text pane its own.
  ClickPane(bar, 1);
  EXPECT_EQ(Caption(*form, u"report"), u"Pane 1 clicked: \"INS\"");
  ClickPane(bar, 0);
  EXPECT_EQ(Caption(*form, u"report"), u"Pane 0 clicked: \"Ln 1, Col 1\"");
  // The last pane, widened to the bar's end, is reported in its widened part too.
  const int last = bar.Panels()->Count() - 1;
  Click(bar, {bar.Panels()->Items(last)->RenderRect().Right - 20, bar.Height() / 2});
  EXPECT_TRUE(Caption(*form, u"report").starts_with(u"Pane " + vcl::IntToStr(last) + u" "));
}

TEST_F(StatusBarDemoTest, TheOptionsChangeTheBar) {
  auto* form = Show<TfrmTZKTStatusBar>();
  TZKTStatusBar& bar = *form->demo;
  // Caps and Num are shown at the start; the lock boxes add and take away their panes.
  EXPECT_EQ(bar.Panels()->Count(), 5);
  Tick(*form, u"caps");
  Tick(*form, u"scroll");
  ASSERT_EQ(bar.Panels()->Count(), 5);
  EXPECT_EQ(bar.Panels()->Items(2)->Style(), zkt::spNumLock);
  EXPECT_EQ(bar.Panels()->Items(3)->Style(), zkt::spScrollLock);
  EXPECT_EQ(bar.Panels()->Items(4)->Style(), zkt::spDateTime);

  ClickItem(*form, u"bevel", 2);
  EXPECT_EQ(bar.Bevel()->StyleOuter(), zkt::bvRaised);
  ClickItem(*form, u"panes", 1);
  for (int i = 0; i < bar.Panels()->Count(); ++i)
    EXPECT_EQ(bar.Panels()->Items(i)->Bevel()->StandardStyle(), zkt::lsSingle) << i;
  Tick(*form, u"scroll");  // rebuilt panes keep the flat frames
  EXPECT_EQ(bar.Panels()->Items(0)->Bevel()->StandardStyle(), zkt::lsSingle);

  Tick(*form, u"grip");
  EXPECT_FALSE(bar.SizeGrip());
  Tick(*form, u"simple");
  EXPECT_TRUE(bar.SimplePanel());
  // In the simple mode a click reports no pane.
  const vcl::String before = Caption(*form, u"report");
  Click(bar, {20, bar.Height() / 2});
  EXPECT_EQ(Caption(*form, u"report"), before);
}

}  // namespace
