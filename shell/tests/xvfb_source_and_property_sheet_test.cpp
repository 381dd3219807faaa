// Panoshow on a private X server driven by keys and clicks through the server, beside the same
// input on the virtual screen in this process: by keys alone from the start to a demo's
// sources, a word found there and the demo back through the Source button; the inspector
// opened on a demo, a check box picked with Ctrl and Shift held and its caption typed live.
// After each step the server shows the control center and the inspector as the virtual screen
// does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_tab_strip.h"
#include "forms/zkt_form_display.h"
#include "shell/control_center.h"
#include "shell/keyboard_walk.h"
#include "shell/property_sheet.h"
#include "shell/property_sheet_launcher.h"
#include "shell/source_memo.h"
#include "shell/source_view.h"
#include "shell/tests/xvfb_twin.h"
#include "testing/required_tool.h"

namespace panoshow {
namespace {

using vcl::String;
using vcl::TPoint;
using vcl::TRect;
using namespace twin_keys;

String Lower(String text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

TRect ScreenRect(const vcl::TControl& control) {
  const TPoint at = control.ClientToScreen({0, 0});
  return vcl::Rect(at.X, at.Y, at.X + control.ClientWidth(), at.Y + control.ClientHeight());
}

class XvfbSourceAndInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    twin_ = std::make_unique<TPanoshowTwin>();
    ASSERT_TRUE(twin_->Started());
    twin_->RestPointer();
  }

  TfrmControlCenter& Center() { return twin_->Center(); }
  TKeyboardWalk& Walk() {
    return *dynamic_cast<TKeyboardWalk*>(Center().FindComponent(u"keyboardWalk"));
  }
  TfrmPropertyInspector* Inspector() { return InspectorLauncherOf(Center())->Inspector(); }
  // What the control center shows, and the inspector where it is open, the same on both.
  void ExpectSameOnScreen(const char* step) {
    std::vector<TRect> inspector;
    if (TfrmPropertyInspector* shown = Inspector(); shown && shown->Visible()) {
      inspector.push_back(shown->BoundsRect());
      std::string first;
      EXPECT_TRUE(twin_->SameOnScreen(ScreenRect(*shown), first))
          << step << ", the inspector: first difference " << first;
    }
    std::string first;
    EXPECT_TRUE(twin_->SameOnScreen(ScreenRect(Center()), first, inspector))
        << step << ", the control center: first difference " << first;
  }

  std::unique_ptr<TPanoshowTwin> twin_;
};

TEST_F(XvfbSourceAndInspectorTest, KeysAloneReachADemosSourceAndFindAWord) {
  TPanoshowTwin& twin = *twin_;
  TfrmControlCenter& center = Center();
  ExpectSameOnScreen("the start");
  // Tab marks the top row's first button; Right walks along to Demos, Enter opens the bar.
  twin.Press(Tab);
  ASSERT_EQ(Walk().Stop(), TKeyboardWalk::TStop::TopRow);
  ExpectSameOnScreen("the first button marked");
  for (int presses = 0; presses < 12 && Walk().Frame().BoundsRect() != center.btnView->BoundsRect();
       ++presses)
    twin.Press(Right);
  ASSERT_EQ(Walk().Frame().BoundsRect(), center.btnView->BoundsRect());
  twin.Press(Return);
  ASSERT_TRUE(center.btnView->Pressed());
  ExpectSameOnScreen("the bar shown");

  // On along the row, past the search field into the bar, to the item's section and down to it.
  int section = -1, index = -1;
  ASSERT_TRUE(FindItemByPath("Tab ZKT Std/TZKTCheckBox", section, index));
  for (int presses = 0; presses < 12 && Walk().Stop() != TKeyboardWalk::TStop::Search; ++presses)
    twin.Press(Tab);
  ASSERT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Search);
  twin.Press(Tab);
  ASSERT_EQ(Walk().Stop(), TKeyboardWalk::TStop::Bar);
  for (int presses = 0; presses < 10 && center.buttonbar->Open() != section; ++presses)
    twin.Press(PageDown, {Control});
  ASSERT_EQ(center.buttonbar->Open(), section);
  for (int i = 0; i < index; ++i) twin.Press(Down);
  ASSERT_EQ(Walk().Marked(), index);
  ExpectSameOnScreen("the item marked");
  twin.Press(Return);
  ASSERT_EQ(center.info->Caption(), u"TZKTCheckBox");
  ExpectSameOnScreen("the demo shown");

  // Alt+S shows the sources with the keys in the text, and the frame goes with the keys.
  twin.Press(TwinLetter('s'), {Alt});
  TDemoSourceView* view = center.SourceView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->Visible());
  TSourceMemo& memo = *view->Memo();
  EXPECT_TRUE(memo.Focused());
  EXPECT_FALSE(Walk().Frame().Visible());
  ExpectSameOnScreen("the form file");

  // Ctrl+F, the word and Enter find it in the form file; Escape goes back to the text, Ctrl+Tab
  // twice to the unit, where Enter in the find field finds the same word.
  twin.Press(TwinLetter('f'), {Control});
  ASSERT_TRUE(view->FindField()->Focused());
  twin.Type("caption");
  twin.Press(Return);
  EXPECT_EQ(Lower(memo.SelText()), u"caption");
  ExpectSameOnScreen("a word found in the form file");
  twin.Press(Escape);
  twin.Press(Tab, {Control});
  twin.Press(Tab, {Control});
  ASSERT_EQ(view->Tabs()->TabIndex(), 2);
  twin.Press(TwinLetter('f'), {Control});
  twin.Press(Return);
  EXPECT_EQ(Lower(memo.SelText()), u"caption");
  ExpectSameOnScreen("the word found in the unit");

  // The Source button brings the demo back.
  zkt::TZKTSpeedButton& source = *center.btnSource;
  twin.Click(source.ClientToScreen({source.Width() / 2, source.Height() / 2}));
  twin.RestPointer();
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(center.FormDisplay->Visible());
  ExpectSameOnScreen("the demo back");
}

TEST_F(XvfbSourceAndInspectorTest, TheInspectorChangesACheckBoxLive) {
  TPanoshowTwin& twin = *twin_;
  TfrmControlCenter& center = Center();
  // Ctrl+F goes to the search field; Enter opens the first match.
  twin.Press(TwinLetter('f'), {Control});
  twin.Type("tzktcheckbox");
  twin.Press(Return);
  ASSERT_EQ(center.info->Caption(), u"TZKTCheckBox");
  twin.Press(TwinLetter('i'), {Control, Shift});
  TfrmPropertyInspector* inspector = Inspector();
  ASSERT_NE(inspector, nullptr);
  ASSERT_TRUE(inspector->Visible());
  ExpectSameOnScreen("the inspector open");

  auto* box =
      dynamic_cast<zkt::TZKTCheckBox*>(center.FormDisplay->ActiveForm()->FindComponent(u"demo"));
  ASSERT_NE(box, nullptr);
  twin.Click(box->ClientToScreen({box->Height() / 2, box->Height() / 2}), {Control, Shift});
  ASSERT_EQ(inspector->Selected(), box);
  twin.RestPointer();
  ExpectSameOnScreen("the check box picked");

  const TRect box_rect = ScreenRect(*box);
  const std::unique_ptr<vcl::TBitmap> before = twin.Headless().Backend().CaptureScreen();
  auto* caption = dynamic_cast<zkt::TZKTEdit*>(inspector->Editor(u"Caption"));
  ASSERT_NE(caption, nullptr);
  twin.Click(caption->ClientToScreen({caption->Width() / 2, caption->Height() / 2}));
  twin.Press(TwinLetter('a'), {Control});
  twin.Type("pick me");
  twin.RestPointer();
  EXPECT_EQ(box->Caption(), u"pick me");
  ExpectSameOnScreen("the caption typed");
  // The server showed the box as it was before (checked above) and shows it changed now.
  std::string unused;
  EXPECT_GT(DifferingPixels(twin.Server(), *before, box_rect, unused), 0);
}

}  // namespace
}  // namespace panoshow
