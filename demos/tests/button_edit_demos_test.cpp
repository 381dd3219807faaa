// The pages of the edits with buttons and of the edit actions: each is live, shows its samples,
// and tells what its demo holds as the user works it.

#include <gtest/gtest.h>

#include "controls/zkt_browse_edit.h"
#include "controls/zkt_calendar_edit.h"
#include "controls/zkt_color_edit.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_edit_actions.h"
#include "controls/zkt_ext_spin_edit.h"
#include "controls/zkt_file_edit.h"
#include "controls/zkt_special_buttons.h"
#include "controls/zkt_speed_button.h"
#include "demos/demo_registry.h"
#include "demos/edit/button_edit_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/date_time.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/desktop/clipboard.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;
using ButtonEditDemosTest = DemoTest;

// Each page name must be registered as a real demo before its showcase is counted.
TEST_F(ButtonEditDemosTest, EveryPageIsLiveWithItsSamples) {
  for (const char16_t* page :
       {u"TfrmTZKTExtSpinEdit", u"TfrmTZKTColorEdit", u"TfrmTZKTCalendarEdit",
        u"TfrmTZKTBrowseEdit", u"TfrmTZKTFileOpenEdit", u"TfrmTZKTFileSaveEdit",
        u"TfrmTZKTEditActions"})
    EXPECT_TRUE(IsRealDemo(page)) << vcl::StringToUtf8(page);
  // Each count is of the samples of the demo's own control type in the page's showcase; the
  // actions page is counted by its speed buttons, not by edits.
  EXPECT_EQ(ShowcaseCount<zkt::TZKTExtSpinEdit>(*Show<TfrmTZKTExtSpinEdit>()), 6);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTColorEdit>(*Show<TfrmTZKTColorEdit>()), 5);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTCalendarEdit>(*Show<TfrmTZKTCalendarEdit>()), 5);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTBrowseEdit>(*Show<TfrmTZKTBrowseEdit>()), 4);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTFileOpenEdit>(*Show<TfrmTZKTFileOpenEdit>()), 4);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTFileSaveEdit>(*Show<TfrmTZKTFileSaveEdit>()), 4);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTSpeedButton>(*Show<TfrmTZKTEditActions>()), 7);
}

TEST_F(ButtonEditDemosTest, TheSpinPageCountsTheStepsAndClampsOnLeaving) {
  auto* page = Show<TfrmTZKTExtSpinEdit>();
  page->demo->SetFocus();
  // Pump lets the focus change take effect before any key is sent to the field.
  Pump();
  Key(vcl::VK_UP);
  Key(vcl::VK_UP);
  // Each up key counts as one change, so two presses read 2 and the field shows 22.
  EXPECT_EQ(Caption(*page, u"value"), u"The field shows 22; changes so far: 2");
  page->demo->SelectAll();
  Type(u"500");
  // Tab moves the focus away, and only then is the typed 500 clamped to the maximum of 100.
  Key(vcl::VK_TAB);
  EXPECT_EQ(page->demo->Value(), 100);
}

TEST_F(ButtonEditDemosTest, TheColourPageTintsThePosterAndTellsARefusal) {
  auto* page = Show<TfrmTZKTColorEdit>();
  // The colour is typed into the inner edit part, and Return commits it to the poster.
  page->demo->EditPart()->SetFocus();
  page->demo->EditPart()->SelectAll();
  Type(u"#FF8000");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*page, u"value"), u"The poster's background is #FF8000");
  page->demo->EditPart()->SelectAll();
  Type(u"bluish");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*page, u"events"), u"No colour is called \"bluish\".");
  // The refused name does not stay in the field: it goes back to the last accepted colour.
  EXPECT_EQ(page->demo->Text(), u"#FF8000");
}

TEST_F(ButtonEditDemosTest, TheCalendarPageStepsTheTripByKeys) {
  auto* page = Show<TfrmTZKTCalendarEdit>();
  page->demo->EditPart()->SetFocus();
  Pump();
  // The field starts on 21 June 2026, and "+" moves it one day on to Monday the 22nd.
  EXPECT_EQ(page->demo->Text(), u"2026-06-21");
  Type(u"+");
  EXPECT_EQ(page->demo->Date(), vcl::EncodeDate(2026, 6, 22));
  EXPECT_EQ(Caption(*page, u"value"), u"The trip starts on Monday, 22 June 2026");
}

TEST_F(ButtonEditDemosTest, TheBrowsePagesButtonTakesTheNextTheme) {
  auto* page = Show<TfrmTZKTBrowseEdit>();
  // The browse edit's first custom button; one click at its centre runs it once and sets the next
  // theme.
  zkt::TZKTSpeedButton& button = *page->demo->CustomButtons()->Items(0)->Btn();
  Click(button, {button.Width() / 2, button.Height() / 2});
  EXPECT_EQ(page->demo->Text(), u"Orchard in bloom");
  EXPECT_EQ(Caption(*page, u"value"), u"The button ran 1 times; the theme is Orchard in bloom");
}

TEST_F(ButtonEditDemosTest, TheBrowsePagesFolderFieldRunsItsLinkedFolderDialog) {
  auto* page = Show<TfrmTZKTBrowseEdit>();
  ASSERT_NE(page->folder, nullptr);
  // The folder dialog runs modally, so its keystrokes are queued to run when its loop idles,
  // before the click that opens it.
  vcl::testing::TModalSteps steps(session_.Backend());
  steps.WhenIdle({[&] {
    session_.Input().KeyDown(vcl::VK_CONTROL);
    session_.Input().Key(vcl::VK_RETURN);  // OK: the folder shown, "~" read as the home folder
    session_.Input().KeyUp(vcl::VK_CONTROL);
  }});
  zkt::TZKTSpeedButton& button = *page->folder->CustomButtons()->Items(0)->Btn();
  Click(button, {button.Width() / 2, button.Height() / 2});
  // HomeFolder gives UTF-8, so it is converted to String before it is compared with the field and
  // the caption.
  const String home = vcl::Utf8ToString(vcl::HomeFolder());
  EXPECT_EQ(page->folder->Text(), home);
  EXPECT_EQ(Caption(*page, u"folderchosen"), u"The posters are kept in " + home);
}

TEST_F(ButtonEditDemosTest, TheOpenPageTellsATypedNameOfNoFile) {
  auto* page = Show<TfrmTZKTFileOpenEdit>();
  const String before = page->demo->Text();
  page->demo->SetFocus();
  Pump();
  // SetText puts in a path to no file without typing it; the check runs only when the focus
  // leaves.
  page->demo->SetText(u"/zkt-no-such-folder/poster.png");
  // The page's only tab stop: the focus leaves for a sample.
  const auto* showcase = Find<vcl::TWinControl>(*page, u"showcase");
  // The first file open sample found in the showcase takes the focus. If there is none, the focus
  // stays, and the ASSERT below stops the test.
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* sample = dynamic_cast<zkt::TZKTFileOpenEdit*>(showcase->Controls(i))) {
      sample->SetFocus();
      break;
    }
  Pump();
  ASSERT_FALSE(page->demo->Focused());
  // The refused name is dropped, and the field holds its earlier text again.
  EXPECT_EQ(page->demo->Text(), before);
  EXPECT_EQ(Caption(*page, u"value"), u"There is no file \"/zkt-no-such-folder/poster.png\".");
}

TEST_F(ButtonEditDemosTest, TheActionsPagesToolBarFollowsTheFocusedField) {
  auto* page = Show<TfrmTZKTEditActions>();
  auto* name = Find<zkt::TZKTEdit>(*page, u"name");
  name->SetFocus();
  name->SelectAll();
  // With the clipboard empty, Paste has nothing to take, so tool2 should start disabled; Refresh
  // makes the bar read that state.
  vcl::Clipboard()->Clear();
  page->demo->Refresh();
  auto* cut = Find<zkt::TZKTSpeedButton>(*page, u"tool0");
  auto* paste = Find<zkt::TZKTSpeedButton>(*page, u"tool2");
  EXPECT_TRUE(cut->Enabled());
  EXPECT_FALSE(paste->Enabled());
  // Cut empties the field and fills the clipboard, so after the next Refresh Paste is enabled.
  Click(*cut, {10, 10});
  page->demo->Refresh();
  EXPECT_EQ(name->Text(), u"");
  EXPECT_TRUE(paste->Enabled());
  // The focused field uses the action bar's own popup menu.
  EXPECT_EQ(name->PopupMenu(), page->demo->PopupMenu());
}

}  // namespace
}  // namespace panoshow::testing
