// The combo box pages, used with real clicks and keys: the destination opens, steps and accepts
// and reports its events, the options change its style, order and lines, the country field
// shows the column chosen; the flights' drop-down sorts by the header clicked and the page
// follows.

#include <gtest/gtest.h>

#include "controls/zkt_combo_box.h"
#include "controls/zkt_header_list_combo_box.h"
#include "controls/zkt_list_combo_box.h"
#include "controls/zkt_radio_group.h"
#include "demos/demo_registry.h"
#include "demos/list/combo_box_demos.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

// Function key codes are consecutive, so F1 plus 3 is F4. The tests below show it opening the
// drop-down, and a second press after Enter opens it again.
constexpr uint16_t kF4 = vcl::VK_F1 + 3;

class ComboBoxDemosTest : public DemoTest {
 protected:
  // A click on a header section of the open drop-down, and on one of its rows.
  void ClickSection(zkt::TZKTCustomListComboBox& combo, int section) {
    // Clicks the middle of the section. The point is relative to the header control, with its
    // height halved for the vertical middle.
    vcl::THeaderControl& header = *combo.ListBox()->Header();
    const vcl::TRect r = header.SectionRect(section);
    Click(header, {(r.Left + r.Right) / 2, r.Height() / 2});
  }
  void ClickRow(zkt::TZKTCustomListComboBox& combo, int row) {
    vcl::TCustomListBox& list = *combo.ListBox()->ListBox();
    const vcl::TRect r = list.ItemRect(row);
    // Clicks a few pixels in from the row's left edge, at its vertical middle, so the click lands
    // on the row whatever its text.
    Click(list, {r.Left + 5, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(ComboBoxDemosTest, TheDestinationOpensStepsAcceptsAndReportsItsEvents) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTComboBox"));
  auto* page = Show<TfrmTZKTComboBox>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_GE(ShowcaseCount<zkt::TZKTComboBox>(*page), 7);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTListComboBox>(*page), 1);
  zkt::TZKTComboBox& demo = *page->demo;
  // The click gives the combo focus, so the keys that follow reach it.
  Click(demo, {10, demo.Height() / 2});
  Key(kF4);
  ASSERT_TRUE(demo.DroppedDown());
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(demo.DroppedDown());
  EXPECT_EQ(demo.Text(), u"Porto");
  EXPECT_EQ(Caption(*page, u"picked"), u"Destination: Porto, line 3 of 27");
  // Accepting through the keyboard reports the drop, the selection, the change and an accepted
  // close, in that order.
  EXPECT_EQ(Caption(*page, u"events"),
            u"Events: OnDropDown, OnSelect, OnChange, OnCloseUp (accepted)");
  Key(kF4);
  // Escape closes without accepting: only the drop and the close are reported, and the text stays
  // Porto.
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(Caption(*page, u"events"), u"Events: OnDropDown, OnCloseUp (not accepted)");
  EXPECT_EQ(demo.Text(), u"Porto");
}

TEST_F(ComboBoxDemosTest, TheOptionsReachTheDestinationAndTheCountryShowsItsColumn) {
  auto* page = Show<TfrmTZKTComboBox>();
  zkt::TZKTComboBox& demo = *page->demo;
  ClickItem(*page, u"style", 2);
  EXPECT_EQ(demo.Style(), zkt::csSimple);
  // In the simple style the list is always shown, which the demo reflects as a taller control.
  EXPECT_EQ(demo.Height(), 100);
  ClickItem(*page, u"style", 1);
  EXPECT_EQ(demo.Style(), zkt::csDropDownList);
  EXPECT_EQ(demo.Text(), u"Lisbon");
  // Sorting reorders the items but keeps the chosen text.
  Tick(*page, u"sorted");
  EXPECT_EQ(demo.Items()->Strings(0), u"Amsterdam");
  EXPECT_EQ(demo.Text(), u"Lisbon");
  Tick(*page, u"ownerDraw");
  EXPECT_TRUE(static_cast<bool>(demo.OnDrawItem));
  Tick(*page, u"dropOnTyping");
  EXPECT_TRUE(demo.AutoDropDown());

  zkt::TZKTListComboBox& country = *page->country;
  EXPECT_EQ(country.Text(), u"Portugal");
  // The result column decides which column's text fills the field: column 2 shows the country's
  // dialling code.
  ClickItem(*page, u"resultColumn", 2);
  EXPECT_EQ(country.Text(), u"+351");
  EXPECT_EQ(Caption(*page, u"countrypicked"), u"The field holds \"+351\"");
  Click(country, {10, country.Height() / 2});
  ASSERT_TRUE(country.DroppedDown());
  // Rows can be ordered differently from items, so item 11 is mapped to its shown row before
  // clicking.
  ClickRow(country, country.RowOfItem(11));
  EXPECT_FALSE(country.DroppedDown());
  EXPECT_EQ(country.Text(), u"+39");
}

TEST_F(ComboBoxDemosTest, TheFlightsSortByTheHeaderClickedAndThePageFollows) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTHeaderListComboBox"));
  auto* page = Show<TfrmTZKTHeaderListComboBox>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_EQ(ShowcaseCount<zkt::TZKTHeaderListComboBox>(*page), 3);
  zkt::TZKTHeaderListComboBox& demo = *page->demo;
  EXPECT_EQ(demo.Text(), u"PX 3127");
  Click(demo, {10, demo.Height() / 2});
  ASSERT_TRUE(demo.DroppedDown());
  // A header click sorts the open list without closing it, and row 0 is then the lowest fare.
  ClickSection(demo, 3);
  ASSERT_TRUE(demo.DroppedDown());
  ClickRow(demo, 0);  // the cheapest
  EXPECT_FALSE(demo.DroppedDown());
  EXPECT_EQ(Caption(*page, u"picked"), u"Chosen: PX 9045 to Berlin at 15:10, 64.00");
  EXPECT_EQ(Caption(*page, u"order"), u"The drop-down is sorted by Fare, lowest first.");
  // The page's radio items run one ahead of the column numbers: section 3 shows as item 4, and
  // item 2 below sets column 1.
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*page, u"sortColumn")->ItemIndex(), 4);

  Tick(*page, u"reverse");
  EXPECT_TRUE(demo.SortDescending());
  // After reversing, row 0 holds item 11, the highest fare.
  EXPECT_EQ(demo.ItemOfRow(0), 11);  // Athens, the dearest
  ClickItem(*page, u"sortColumn", 2);
  EXPECT_EQ(demo.SortColumn(), 1);
  EXPECT_EQ(Caption(*page, u"order"), u"The drop-down is sorted by To, highest first.");
  ClickItem(*page, u"resultColumn", 1);
  EXPECT_EQ(demo.Text(), u"Berlin");
}

}  // namespace
}  // namespace panoshow::testing
