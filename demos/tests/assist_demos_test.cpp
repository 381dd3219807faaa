// The form tab control and assistant pages driven by clicks and keys: a hosted form renamed and
// closed by its own buttons, another opened; the assistant refusing Next without a name,
// passing a skipped page, finishing with Enter and cancelling with Escape.

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "controls/zkt_assist.h"
#include "controls/zkt_button.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_form_tab_control.h"
#include "demos/demo_registry.h"
#include "demos/extended/assist_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/messages.h"

namespace {

class AssistDemosTest : public panoshow::testing::DemoTest {
 protected:
  void ClickTab(zkt::TZKTCustomTabStrip& strip, int index) {
    const vcl::TRect r = strip.Layout().Rects.at(static_cast<size_t>(index));
    Click(strip, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  void Key(uint16_t key) {
    session_.Input().Key(key);
    Pump();
  }
  void Type(const char* text) {
    for (const char* c = text; *c != 0; ++c)
      session_.Input().Type(static_cast<uint16_t>(std::toupper(*c)), static_cast<char16_t>(*c));
    Pump();
  }
  std::vector<vcl::String> Captions(const zkt::TZKTFormTabControl& tabs) {
    std::vector<vcl::String> captions;
    for (int i = 0; i < tabs.Tabs()->Count(); ++i)
      captions.push_back(tabs.Tabs()->Items(i)->Caption());
    return captions;
  }
};

TEST_F(AssistDemosTest, ThePagesAreRealDemos) {
  for (const char16_t* name : {u"TfrmTZKTFormTabControl", u"TfrmTZKTAssist"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(AssistDemosTest, HostedFormsAreRenamedClosedAndOpenedByClicks) {
  auto* form = Show<TfrmTZKTFormTabControl>();
  zkt::TZKTFormTabControl& demo = *form->demo;
  ASSERT_EQ(Captions(demo),
            (std::vector<vcl::String>{u"Letter to Ann", u"Invoice 114", u"Shopping list"}));
  ClickTab(demo, 1);
  EXPECT_EQ(Caption(*form, u"report"), u"Invoice 114 is shown.");
  vcl::TCustomForm* invoice = demo.ActiveForm();

  // Renaming the form renames its tab.
  auto* name = Find<zkt::TZKTEdit>(*invoice, u"newname");
  Click(*name, {20, 10});
  name->SetText(u"");
  Type("Invoice 115");
  ClickButton(*invoice, u"rename");
  EXPECT_EQ(demo.Tabs()->Items(1)->Caption(), u"Invoice 115");
  EXPECT_EQ(Caption(*form, u"report"), u"Renamed to Invoice 115; its tab follows.");

  // The form's own Close button takes its tab; the next form shows.
  ClickButton(*invoice, u"closeform");
  EXPECT_EQ(Captions(demo), (std::vector<vcl::String>{u"Letter to Ann", u"Shopping list"}));
  EXPECT_EQ(Caption(*form, u"report"), u"Invoice 115 was closed; its tab went with it.");
  EXPECT_EQ(demo.ActiveForm()->Caption(), u"Shopping list");
  EXPECT_TRUE(demo.ActiveForm()->Visible());

  ClickButton(*form, u"add");
  EXPECT_EQ(demo.FormCount(), 3);
  EXPECT_EQ(demo.ActiveFormIndex(), 2);
  EXPECT_EQ(Caption(*form, u"report"), u"Note 1 is open and shown.");

  // The glyph closes a form too; the options reach the control.
  Tick(*form, u"closable");
  ASSERT_TRUE(demo.FormsClosable());
  const vcl::TRect glyph = demo.CloseRect(0);
  Click(demo, {(glyph.Left + glyph.Right) / 2, (glyph.Top + glyph.Bottom) / 2});
  EXPECT_EQ(Captions(demo), (std::vector<vcl::String>{u"Shopping list", u"Note 1"}));
  ClickItem(*form, u"position", 1);
  EXPECT_EQ(demo.TabPosition(), zkt::tpBottom);
  ClickItem(*form, u"style", 1);
  EXPECT_EQ(demo.TabStyle(), zkt::tsButtons);
  EXPECT_EQ(demo.ActiveForm()->BoundsRect(), demo.DisplayRect());
}

TEST_F(AssistDemosTest, TheAssistantRefusesNextWithoutANameSkipsAndFinishes) {
  auto* form = Show<TfrmTZKTAssist>();
  zkt::TZKTAssist& demo = *form->demo;
  ASSERT_EQ(demo.PageCount(), 4);
  EXPECT_EQ(Caption(*form, u"report"), u"Step 1 of 4: Make a photo album");
  Click(*demo.NextButton(), {10, 10});
  EXPECT_EQ(demo.PageIndex(), 1);
  // No name yet: Next is refused and the field takes the focus.
  Click(*demo.NextButton(), {10, 10});
  EXPECT_EQ(demo.PageIndex(), 1);
  EXPECT_EQ(Caption(*form, u"report"), u"Type a name for the album first.");
  auto* name = Find<zkt::TZKTEdit>(*form, u"albumname");
  EXPECT_TRUE(name->Focused());
  Type("Cliffs");
  // Enter is Next; the skipped layout page is passed over.
  Tick(*form, u"skiplayout");
  name->SetFocus();
  Key(vcl::VK_RETURN);
  EXPECT_EQ(demo.PageIndex(), 3);
  EXPECT_EQ(demo.NextButton()->Caption(), u"&Finish");
  EXPECT_EQ(Caption(*form, u"summary"), u"Ready: the album \"Cliffs\" with the usual layout.");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*form, u"report"),
            u"Finished: the album \"Cliffs\" with the usual layout. The assistant starts again.");
  EXPECT_EQ(demo.PageIndex(), 0);

  // Back over the layout page once it is no longer skipped; Escape cancels.
  Tick(*form, u"skiplayout");
  Click(*demo.NextButton(), {10, 10});
  Click(*demo.NextButton(), {10, 10});
  EXPECT_EQ(demo.PageIndex(), 2);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(demo.PageIndex(), 0);
  EXPECT_EQ(Caption(*form, u"report"), u"Cancelled: no album was made.");
  Tick(*form, u"showhelp");
  EXPECT_EQ(demo.ButtonPanel()->Button(zkt::dbHelp), nullptr);
}

}  // namespace
