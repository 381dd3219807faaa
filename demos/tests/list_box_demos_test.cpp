// The extended list box pages, used with real clicks and keys: the picture list reports the
// command clicked and follows the picture size; the check list packs a bag, refuses the
// passport's line and cycles through "maybe" when allowed; the extended list box scrolls a
// virtual list of 100,000 invoices and grows its lines with the font.

#include <gtest/gtest.h>

#include "controls/zkt_check_list_box.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_image_list_box.h"
#include "demos/list/list_box_demos.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

class ListBoxDemosTest : public DemoTest {
 protected:
  // A click on line index of a list: on its text, or on the check glyph at its left.
  void ClickLine(vcl::TCustomListBox& list, int index, bool onGlyph = false) {
    const vcl::TRect r = list.ItemRect(index);
    Click(list, {onGlyph ? r.Left + 6 : r.Left + 60, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(ListBoxDemosTest, ThePictureListReportsTheCommandAndFollowsThePictureSize) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTImageListBox"));
  auto* page = Show<TfrmTZKTImageListBox>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTImageListBox>(*page), 3);
  zkt::TZKTImageListBox& demo = *page->demo;
  EXPECT_EQ(demo.PictureSize().cx, 24);
  ClickLine(demo, 6);
  EXPECT_EQ(Caption(*page, u"picked"), u"Command: Paste, picture 6");
  ClickItem(*page, u"size", 2);
  EXPECT_EQ(demo.PictureSize().cx, 32);
  EXPECT_GE(demo.ItemHeight(), 34);
  ClickItem(*page, u"size", 0);
  EXPECT_EQ(demo.ItemHeight(), 18);
  Tick(*page, u"pictures");
  EXPECT_EQ(demo.Images(), nullptr);
  Tick(*page, u"pictures");
  EXPECT_EQ(demo.PictureSize().cx, 16);
}

TEST_F(ListBoxDemosTest, TheCheckListPacksTheBagAndKeepsThePassport) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTCheckListBox"));
  auto* page = Show<TfrmTZKTCheckListBox>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTCheckListBox>(*page), 4);
  zkt::TZKTCheckListBox& demo = *page->demo;
  EXPECT_EQ(Caption(*page, u"packed"), u"3 of 10 packed");
  ClickLine(demo, 2, true);
  EXPECT_TRUE(demo.Checked(2));
  EXPECT_EQ(Caption(*page, u"packed"), u"4 of 10 packed");
  EXPECT_EQ(Caption(*page, u"lastcheck"), u"OnClickCheck: Phone charger checked");
  ClickLine(demo, 3);  // the text alone selects
  EXPECT_FALSE(demo.Checked(3));
  Key(vcl::VK_SPACE);
  EXPECT_TRUE(demo.Checked(3));
  ClickLine(demo, 0, true);  // the passport stays packed
  EXPECT_TRUE(demo.Checked(0));
  Tick(*page, u"allowGrayed");
  Tick(*page, u"checkOnClick");
  ClickLine(demo, 5);
  EXPECT_EQ(demo.State(5), zkt::cbGrayed);
  EXPECT_EQ(Caption(*page, u"lastcheck"), u"OnClickCheck: Swimsuit grayed (maybe)");
  ClickLine(demo, 5);
  EXPECT_EQ(demo.State(5), zkt::cbChecked);
  ClickButton(*page, u"btnCheckAll");
  EXPECT_EQ(Caption(*page, u"packed"), u"10 of 10 packed");
}

TEST_F(ListBoxDemosTest, TheExtendedListScrollsManyVirtualLinesAndFollowsTheFont) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTExtListBox"));
  auto* page = Show<TfrmTZKTExtListBox>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_GE(ShowcaseCount<vcl::TCustomListBox>(*page), 3);
  zkt::TZKTExtListBox& demo = *page->demo;
  EXPECT_TRUE(demo.BeveledFocus());
  EXPECT_TRUE(demo.Transparent());
  ClickLine(demo, 1);
  EXPECT_EQ(Caption(*page, u"picked"), u"Line 2 of 12: Venus");
  const int smallLines = demo.ItemHeight();
  ClickItem(*page, u"font", 2);
  EXPECT_GT(demo.ItemHeight(), smallLines);
  ClickItem(*page, u"lines", 1);
  EXPECT_EQ(demo.Count(), 100000);
  ClickLine(demo, 0);
  Key(vcl::VK_END);
  EXPECT_EQ(demo.ItemIndex(), 99999);
  EXPECT_GT(demo.TopIndex(), 99980);
  const int third = demo.TopIndex() + 2;  // not where the last click was: no double click
  ClickLine(demo, third);
  EXPECT_EQ(Caption(*page, u"picked"),
            u"Line " + vcl::IntToStr(third + 1) + u" of 100000: " + demo.ItemText(third));
  Tick(*page, u"transparent");
  EXPECT_FALSE(demo.Transparent());
}

}  // namespace
}  // namespace panoshow::testing
