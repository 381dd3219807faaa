// The styled caption pages through clicks and keys: the check box toggled by its accelerator,
// the colour choice restyling the page's controls, the buttons counting presses, the list's
// lines growing with their style and the groups reporting their choice.

#include <gtest/gtest.h>

#include "controls/zkt_html_data.h"
#include "controls/zkt_text_buttons.h"
#include "controls/zkt_text_check_box.h"
#include "controls/zkt_text_groups.h"
#include "controls/zkt_text_list_box.h"
#include "demos/demo_registry.h"
#include "demos/tests/demo_test_support.h"
#include "demos/text/text_caption_demos.h"
#include "dialogs/zkt_text_hints.h"

namespace {

class TextCaptionDemosTest : public panoshow::testing::DemoTest {};

// A fixture with no members of its own: each test relies on the page helpers from DemoTest, such
// as Show, Find, Click, ClickItem, Tick and Caption.
bool HasRunColoured(const zkt::TZKTTextObject& text, vcl::TColor colour) {
  const zkt::TZKTHTMLData& data = text.Data();
  // Scans every item of the text's HTML data. It returns true at the first character item whose
  // font colour matches. Items of other types never count, and empty data gives false.
  for (int i = 0; i < data.ItemCount(); ++i) {
    if (data.Item(i)->FItemType == zkt::hitChar && data.Item(i)->FontColor == colour) return true;
  }
  return false;
}

TEST_F(TextCaptionDemosTest, ThePagesAreRealDemos) {
  // Each of the eight page classes must be registered as a real demo. On failure, the name is
  // printed in UTF-8.
  for (const char16_t* page :
       {u"TfrmTZKTTextCheckBox", u"TfrmTZKTTextRadioButton", u"TfrmTZKTTextButton",
        u"TfrmTZKTTextListBox", u"TfrmTZKTTextRadioGroup", u"TfrmTZKTTextCheckGroup",
        u"TfrmTZKTTextHint", u"TfrmTZKTTextShapeHint"})
    EXPECT_TRUE(panoshow::IsRealDemo(page)) << vcl::StringToUtf8(page);
}

TEST_F(TextCaptionDemosTest, TheCheckBoxIsToggledByItsAcceleratorAndRestyledByTheColour) {
  auto* form = Show<TfrmTZKTTextCheckBox>();
  ASSERT_NE(form->demo, nullptr);
  EXPECT_TRUE(HasRunColoured(form->demo->TextObject(), vcl::clNavy));
  // Focus goes to the "grayed" control first, so the typed R can reach the demo only through its
  // accelerator and not as a key to a focused box.
  Find<vcl::TWinControl>(*form, u"grayed")->SetFocus();
  Pump();
  session_.Input().Type('R', u'r');
  Pump();
  EXPECT_TRUE(form->demo->Checked());
  EXPECT_EQ(Caption(*form, u"report"), u"The box is checked");
  // Item 1 of the colour choice turns the text's runs from navy to maroon.
  ClickItem(*form, u"colour", 1);
  EXPECT_TRUE(HasRunColoured(form->demo->TextObject(), vcl::clMaroon));
}

TEST_F(TextCaptionDemosTest, TheButtonsCountTheirPresses) {
  auto* form = Show<TfrmTZKTTextButton>();
  ASSERT_TRUE(form->demo != nullptr && form->speed != nullptr);
  ClickButton(*form, u"demo");
  ClickButton(*form, u"speed");
  // One press of each button adds to the same count shown on the page, so two presses read
  // "Pressed 2 times".
  EXPECT_EQ(form->Presses(), 2);
  EXPECT_EQ(Caption(*form, u"report"), u"Pressed 2 times");
}

TEST_F(TextCaptionDemosTest, TheListsTitleLinesGrowWithTheirStyle) {
  auto* form = Show<TfrmTZKTTextListBox>();
  ASSERT_NE(form->demo, nullptr);
  // Item 0 is a title line and item 2 a plain one. Ticking "large" must grow only the title's
  // height, leaving the plain line as it was.
  const int title = form->demo->ItemRect(0).Height();
  const int plain = form->demo->ItemRect(2).Height();
  EXPECT_GT(title, plain);
  Tick(*form, u"large");
  EXPECT_GT(form->demo->ItemRect(0).Height(), title);
  EXPECT_EQ(form->demo->ItemRect(2).Height(), plain);
}

TEST_F(TextCaptionDemosTest, TheGroupsReportTheirChoice) {
  auto* radios = Show<TfrmTZKTTextRadioGroup>();
  ASSERT_NE(radios->demo, nullptr);
  ClickItem(*radios, u"demo", 2);
  EXPECT_EQ(radios->demo->ItemIndex(), 2);
  // The item index is zero-based and the report counts from one, so index 2 shows as "item 3".
  EXPECT_EQ(Caption(*radios, u"report"), u"Chosen: item 3");
  auto* checks = Show<TfrmTZKTTextCheckGroup>();
  ASSERT_NE(checks->demo, nullptr);
  ClickItem(*checks, u"demo", 0);
  // After items 0 and 2 are checked, the group's value must read 5.
  ClickItem(*checks, u"demo", 2);
  EXPECT_EQ(Caption(*checks, u"report"), u"Value: 5");
}

TEST_F(TextCaptionDemosTest, TheHintPagesLinkTheirHintsToTheirStyles) {
  auto* plain = Show<TfrmTZKTTextHint>();
  ASSERT_NE(plain->demo, nullptr);
  // Each hint page links its hint to the page's own looks control.
  EXPECT_EQ(plain->demo->Container(), plain->looks);
  auto* shaped = Show<TfrmTZKTTextShapeHint>();
  ASSERT_NE(shaped->demo, nullptr);
  EXPECT_EQ(shaped->demo->Container(), shaped->looks);
}

}  // namespace
