// The tree combo and check list combo pages, used as a user would: the tree opened with a click,
// walked with the keys and a node picked, a branch that only unfolds once offices alone may be
// chosen, another delimiter; days checked by clicks and Space in one opening, joined by another
// delimiter, and the buttons that check and clear them.

#include <gtest/gtest.h>

#include "controls/zkt_check_list_box.h"
#include "controls/zkt_check_list_combo_box.h"
#include "controls/zkt_tree_combo_box.h"
#include "demos/demo_registry.h"
#include "demos/list/check_list_combo_demo.h"
#include "demos/list/tree_combo_demo.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class TreeCheckComboDemosTest : public DemoTest {
 protected:
  void Space() {
    session_.Input().Type(vcl::VK_SPACE, u' ');
    Pump();
  }
};

TEST_F(TreeCheckComboDemosTest, TheTreeComboPagePicksAnOfficeByKeysAndOnlyLeavesWhenTicked) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTTreeComboBox"));
  auto* page = Show<TfrmTZKTTreeComboBox>();
  EXPECT_EQ(ShowcaseCount<zkt::TZKTTreeComboBox>(*page), 5);
  zkt::TZKTTreeComboBox* demo = page->demo;
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(Caption(*page, u"path"), u"SelectedPath: Europe/Germany/Hamburg");
  Click(*demo, {20, demo->Height() / 2});
  ASSERT_TRUE(demo->DroppedDown());
  EXPECT_EQ(demo->TreePart()->Selected()->Text(), u"Hamburg");  // opened on the value
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"path"), u"SelectedPath: Europe/Germany/Munich");
  EXPECT_EQ(Caption(*page, u"picked"), u"OnSelectNode: Munich, 2 below the top");
  ClickItem(*page, u"delimiter", 1);
  EXPECT_EQ(Caption(*page, u"path"), u"SelectedPath: Europe > Germany > Munich");
  // With only offices allowed, Enter on a country unfolds it and the tree stays.
  Tick(*page, u"leavesOnly");
  EXPECT_TRUE(demo->LeavesOnly());
  Click(*demo, {20, demo->Height() / 2});
  Key(vcl::VK_HOME);
  Key(vcl::VK_RIGHT);  // Europe is open: to its first country
  Key(vcl::VK_RETURN);
  ASSERT_TRUE(demo->DroppedDown());
  EXPECT_EQ(demo->TreePart()->Selected()->Text(), u"France");
  EXPECT_TRUE(demo->TreePart()->Selected()->Expanded());
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(demo->Text(), u"Munich");
}

TEST_F(TreeCheckComboDemosTest, TheCheckListComboPageChecksThreeDaysInOneOpening) {
  EXPECT_TRUE(IsRealDemo(u"TfrmZKTCheckListComboBox"));
  auto* page = Show<TfrmZKTCheckListComboBox>();
  EXPECT_EQ(ShowcaseCount<zkt::TZKTCheckListComboBox>(*page), 5);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTCheckListBox>(*page), 2);
  zkt::TZKTCheckListComboBox* demo = page->demo;
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(Caption(*page, u"text"), u"Text: Monday; Thursday");
  ClickButton(*page, u"clear");
  EXPECT_EQ(Caption(*page, u"text"), u"Text: (no day checked)");
  Click(*demo, {20, demo->Height() / 2});
  ASSERT_TRUE(demo->DroppedDown());
  const auto line = [&](int index) {
    const vcl::TRect r = demo->ListPart()->ItemRect(index);
    return vcl::TPoint{r.Left + 5, (r.Top + r.Bottom) / 2};
  };
  Click(*demo->ListPart(), line(4));
  Click(*demo->ListPart(), line(0));
  Key(vcl::VK_DOWN);
  Key(vcl::VK_DOWN);
  Space();
  EXPECT_TRUE(demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"text"), u"Text: Monday; Wednesday; Friday");
  EXPECT_EQ(Caption(*page, u"count"), u"CheckedCount: 3");
  EXPECT_EQ(Caption(*page, u"changes"), u"OnChange fired 4 times");
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"closed"), u"Closed with 3 checked");
  ClickItem(*page, u"delimiter", 1);
  EXPECT_EQ(Caption(*page, u"text"), u"Text: Monday, Wednesday, Friday");
  ClickButton(*page, u"workdays");  // one change for five checks
  EXPECT_EQ(demo->Text(), u"Monday, Tuesday, Wednesday, Thursday, Friday");
  EXPECT_EQ(Caption(*page, u"changes"), u"OnChange fired 6 times");
}

}  // namespace
}  // namespace panoshow::testing
