// The tab, page, notebook and dialog button pages driven by clicks and keys: a click on a tab
// shows what it stands for, Ctrl+Tab steps past a hidden page, the assistant turns Next into
// Finish, and the dialog row reports the button pressed without closing the page.

#include <gtest/gtest.h>

#include "controls/zkt_button.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_tab_strip.h"
#include "demos/demo_registry.h"
#include "demos/extended/tab_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/messages.h"

namespace {

class TabDemosTest : public panoshow::testing::DemoTest {
 protected:
  // A click on the middle of a tab, or on the close glyph of a closable one.
  void ClickTab(zkt::TZKTCustomTabStrip& strip, int index,
                vcl::TPointerButton button = vcl::TPointerButton::Left) {
    const vcl::TRect r = strip.Layout().Rects.at(static_cast<size_t>(index));
    const vcl::TPoint at = strip.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    session_.Input().Click(at.X, at.Y, button);
    Pump();
  }
  void ClickClose(zkt::TZKTCustomTabStrip& strip, int index) {
    const vcl::TRect r = strip.CloseRect(index);
    ASSERT_FALSE(r.IsEmpty());
    Click(strip, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  void CtrlKey(uint16_t key, bool shift = false) {
    session_.Input().KeyDown(vcl::VK_CONTROL);
    if (shift) session_.Input().KeyDown(vcl::VK_SHIFT);
    session_.Input().Key(key);
    if (shift) session_.Input().KeyUp(vcl::VK_SHIFT);
    session_.Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }
};

TEST_F(TabDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* name : {u"TfrmZKTTabControl", u"TfrmZKTPageControl", u"TfrmTZKTNoteBook",
                               u"TfrmTZKTDlgButtonPanel"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(TabDemosTest, TabControlShowsTheTopicOfTheTabClickedAndClosesTabs) {
  auto* form = Show<TfrmZKTTabControl>();
  zkt::TZKTTabControl& demo = *form->demo;
  ASSERT_EQ(demo.Tabs()->Count(), 6);
  EXPECT_EQ(Caption(*form, u"report"), u"General is shown.");
  ClickTab(demo, 2);
  EXPECT_EQ(demo.TabIndex(), 2);
  EXPECT_EQ(Caption(*form, u"report"), u"Sound is shown.");
  EXPECT_EQ(form->Area()->BoundsRect(), demo.DisplayRect());

  // Arrows on the focused strip.
  session_.Input().Key(vcl::VK_RIGHT);
  Pump();
  EXPECT_EQ(Caption(*form, u"report"), u"Network is shown.");

  // The area follows the tabs to every side and style.
  for (int position : {2, 3, 1, 0}) {
    ClickItem(*form, u"position", position);
    EXPECT_EQ(demo.TabPosition(), static_cast<zkt::TZKTTabPosition>(position));
    EXPECT_EQ(form->Area()->BoundsRect(), demo.DisplayRect()) << position;
  }
  ClickItem(*form, u"style", 2);
  EXPECT_EQ(demo.TabStyle(), zkt::tsFlatButtons);
  Tick(*form, u"multiline");
  EXPECT_TRUE(demo.MultiLine());
  EXPECT_EQ(form->Area()->BoundsRect(), demo.DisplayRect());
  Tick(*form, u"hottrack");
  EXPECT_TRUE(demo.HotTrack());

  // Closable tabs go with their cross or a middle click; the tabs come back on request.
  Tick(*form, u"closable");
  ClickClose(demo, 0);
  EXPECT_EQ(demo.Tabs()->Count(), 5);
  EXPECT_EQ(Caption(*form, u"report"), u"General was closed.");
  ClickTab(demo, 0, vcl::TPointerButton::Middle);
  EXPECT_EQ(demo.Tabs()->Count(), 4);
  EXPECT_EQ(Caption(*form, u"report"), u"Display was closed.");
  ClickButton(*form, u"restore");
  EXPECT_EQ(demo.Tabs()->Count(), 6);
  EXPECT_TRUE(demo.Tabs()->Items(5)->Closable());
  EXPECT_EQ(Caption(*form, u"report"), u"General is shown.");
}

TEST_F(TabDemosTest, PageControlStepsWithCtrlTabAndSkipsTheHiddenPage) {
  auto* form = Show<TfrmZKTPageControl>();
  zkt::TZKTPageControl& demo = *form->demo;
  ASSERT_EQ(demo.PageCount(), 4);
  EXPECT_EQ(Caption(*form, u"report"), u"General (page 1 of 4)");
  ClickTab(demo, 1);
  EXPECT_EQ(demo.ActivePageIndex(), 1);
  EXPECT_EQ(Caption(*form, u"report"), u"Display (page 2 of 4)");
  for (int i = 0; i < demo.PageCount(); ++i) EXPECT_EQ(demo.Pages(i)->Visible(), i == 1) << i;

  CtrlKey(vcl::VK_TAB);
  EXPECT_EQ(Caption(*form, u"report"), u"Sound (page 3 of 4)");
  CtrlKey(vcl::VK_TAB, true);
  EXPECT_EQ(demo.ActivePageIndex(), 1);

  // The hidden Sound page is stepped over, by keys and by the page's buttons; hiding the active
  // page hands over to the next one.
  Tick(*form, u"hidesound");
  EXPECT_FALSE(demo.Pages(2)->TabVisible());
  ClickTab(demo, 1);  // the strip takes the keys again
  CtrlKey(vcl::VK_TAB);
  EXPECT_EQ(Caption(*form, u"report"), u"Network (page 4 of 4)");
  ClickButton(*form, u"previous");
  EXPECT_EQ(demo.ActivePageIndex(), 1);
  ClickButton(*form, u"next");
  ClickButton(*form, u"next");
  EXPECT_EQ(demo.ActivePageIndex(), 0) << "wraps round";
  Tick(*form, u"hidesound");
  ClickTab(demo, 2);
  Tick(*form, u"hidesound");
  EXPECT_EQ(demo.ActivePageIndex(), 3);
  EXPECT_EQ(Caption(*form, u"report"), u"Network (page 4 of 4)");

  ClickItem(*form, u"position", 3);
  EXPECT_EQ(demo.TabPosition(), zkt::tpRight);
  ClickItem(*form, u"style", 1);
  EXPECT_EQ(demo.TabStyle(), zkt::tsButtons);
}

TEST_F(TabDemosTest, NotebookAssistantTurnsNextIntoFinishAndJumpsByName) {
  auto* form = Show<TfrmTZKTNoteBook>();
  zkt::TZKTNoteBook& demo = *form->demo;
  auto* back = Find<zkt::TZKTButton>(*form, u"back");
  auto* next = Find<zkt::TZKTButton>(*form, u"next");
  EXPECT_EQ(demo.ActivePageName(), u"Welcome");
  EXPECT_FALSE(back->Enabled());
  for (int step = 1; step < 4; ++step) ClickButton(*form, u"next");
  EXPECT_EQ(demo.ActivePageName(), u"Done");
  EXPECT_EQ(next->Caption(), u"Finish");
  EXPECT_EQ(Caption(*form, u"report"), u"Step 4 of 4: page \"Done\"");
  ClickButton(*form, u"back");
  EXPECT_EQ(demo.ActivePageName(), u"Parts");
  EXPECT_EQ(next->Caption(), u"Next >");
  ClickButton(*form, u"next");
  ClickButton(*form, u"next");
  EXPECT_EQ(demo.PageIndex(), 0);
  EXPECT_EQ(Caption(*form, u"report"),
            u"Finished: the samples are copied. The assistant starts again.");
  EXPECT_FALSE(back->Enabled());
  ClickItem(*form, u"jump", 1);
  EXPECT_EQ(demo.ActivePageName(), u"Folder");
  EXPECT_TRUE(back->Enabled());
  // Only the page shown is visible.
  for (int i = 0; i < demo.PageCount(); ++i) EXPECT_EQ(demo.Pages(i)->Visible(), i == 1) << i;
}

TEST_F(TabDemosTest, DialogRowReportsThePressedButtonAndFollowsItsOptions) {
  auto* form = Show<TfrmTZKTDlgButtonPanel>();
  zkt::TZKTDlgButtonPanel& demo = *form->demo;
  EXPECT_EQ(demo.Buttons(), (zkt::TZKTDlgButtons{zkt::dbOK, zkt::dbCancel, zkt::dbHelp}));
  const struct {
    zkt::TZKTDlgButton Button;
    const char16_t* Report;
  } kPresses[] = {
      {zkt::dbCancel, u"Pressed: Cancel, which closes the dialog with mrCancel"},
      {zkt::dbHelp, u"Pressed: Help, which leaves the dialog open"},
      {zkt::dbOK, u"Pressed: OK, which closes the dialog with mrOk"},
  };
  for (const auto& press : kPresses) {
    zkt::TZKTButton* button = demo.Button(press.Button);
    ASSERT_NE(button, nullptr);
    Click(*button, {button->Width() / 2, button->Height() / 2});
    EXPECT_EQ(Caption(*form, u"report"), press.Report);
    EXPECT_EQ(form->ModalResult(), vcl::mrNone) << "the page stays open";
    EXPECT_TRUE(form->Visible());
  }

  // Escape and Enter press the cancel and the default button.
  const struct {
    uint16_t Key;
    const char16_t* Report;
  } kKeys[] = {{vcl::VK_ESCAPE, u"Pressed: Cancel, which closes the dialog with mrCancel"},
               {vcl::VK_RETURN, u"Pressed: OK, which closes the dialog with mrOk"}};
  for (const auto& key : kKeys) {
    session_.Input().Key(key.Key);
    Pump();
    EXPECT_EQ(Caption(*form, u"report"), key.Report);
    EXPECT_EQ(form->ModalResult(), vcl::mrNone);
  }

  // Help off, Yes and No on: the row is made again in the order chosen.
  ClickItem(*form, u"buttons", 2);
  ClickItem(*form, u"buttons", 3);
  ClickItem(*form, u"buttons", 4);
  EXPECT_EQ(demo.Buttons(), (zkt::TZKTDlgButtons{zkt::dbOK, zkt::dbCancel, zkt::dbYes, zkt::dbNo}));
  EXPECT_EQ(demo.Button(zkt::dbHelp), nullptr);
  ClickItem(*form, u"order", 1);
  EXPECT_EQ(demo.ButtonOrder(), zkt::boClassic);
  zkt::TZKTButton* no = demo.Button(zkt::dbNo);
  ASSERT_NE(no, nullptr);
  Click(*no, {no->Width() / 2, no->Height() / 2});
  EXPECT_EQ(Caption(*form, u"report"), u"Pressed: No, which closes the dialog with mrNo");
}

}  // namespace
