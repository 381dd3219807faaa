// The tab engine: the pure layout in every position and style, on one and many rows, with 1
// and 1,000 tabs; the strip, page control and notebook through injected keys, clicks and the
// wheel; handlers that refuse, close or free the control; bad indexes; the classic top row
// drawn pixel by pixel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_tab_strip.h"
#include "core/zkt_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/messages.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::TRect;

// ---- Layout ----

TZKTTabLayoutInput Input(std::vector<int> lengths, TZKTTabPosition position, TZKTTabStyle style) {
  // Every expected rectangle in the layout tests is measured against this 200 by 100 area with
  // rows 20 pixels thick; each test changes only the fields it varies.
  TZKTTabLayoutInput in;
  in.Lengths = std::move(lengths);
  in.Width = 200;
  in.Height = 100;
  in.RowThickness = 20;
  in.Position = position;
  in.Style = style;
  return in;
}

TEST(LayoutTabsTest, EveryPositionAndStylePlacesTheFirstTabAndThePage) {
  // Tabs start 2 pixels in and 2 pixels deep so the raised active tab fits; buttons start at the
  // edge with 3 pixels between them and before the page.
  const struct {
    TZKTTabPosition Position;
    TZKTTabStyle Style;
    TRect First, Third, Page;
  } cases[] = {
      {tpTop, tsTabs, Rect(2, 2, 32, 22), Rect(72, 2, 122, 22), Rect(0, 22, 200, 100)},
      {tpBottom, tsTabs, Rect(2, 78, 32, 98), Rect(72, 78, 122, 98), Rect(0, 0, 200, 78)},
      {tpLeft, tsTabs, Rect(2, 2, 22, 32), Rect(2, 72, 22, 122), Rect(22, 0, 200, 100)},
      {tpRight, tsTabs, Rect(178, 2, 198, 32), Rect(178, 72, 198, 122), Rect(0, 0, 178, 100)},
      {tpTop, tsButtons, Rect(0, 0, 30, 20), Rect(76, 0, 126, 20), Rect(0, 23, 200, 100)},
      {tpBottom, tsButtons, Rect(0, 80, 30, 100), Rect(76, 80, 126, 100), Rect(0, 0, 200, 77)},
      {tpLeft, tsFlatButtons, Rect(0, 0, 20, 30), Rect(0, 76, 20, 126), Rect(23, 0, 200, 100)},
      {tpRight, tsFlatButtons, Rect(180, 0, 200, 30), Rect(180, 76, 200, 126),
       Rect(0, 0, 177, 100)},
  };
  // Worked case for tpTop tabs: the lengths 30, 40, 50 run 2..32, 32..72, 72..122, and the page
  // starts at the row's bottom, 22. For tpTop buttons they run 0..30, 33..73, 76..126, and the
  // page starts at 20 + 3 = 23.
  for (const auto& c : cases) {
    TZKTTabLayoutInput in = Input({30, 40, 50}, c.Position, c.Style);
    // The side positions run along the height: make it long enough for all three.
    if (c.Position == tpLeft || c.Position == tpRight) in.Height = 200, in.Width = 200;
    // On the side positions the tab length runs down the height and the row thickness across, so
    // the first tpLeft tab is 20 wide and 30 tall.
    TZKTTabLayout l = LayoutTabs(in);
    TRect page = c.Page;
    // The table lists a bottom of 100, but the side cases above raised the height to 200, so the
    // expected page grows with it.
    if (c.Position == tpLeft || c.Position == tpRight) page.Bottom = 200;
    // The loop reuses the same EXPECT lines, so the trace names the position and style of a
    // failing case.
    SCOPED_TRACE(::testing::Message() << "position " << c.Position << " style " << c.Style);
    EXPECT_EQ(l.Rows, 1);
    EXPECT_FALSE(l.Scrolling);
    EXPECT_EQ(l.Rects[0], c.First);
    EXPECT_EQ(l.Rects[2], c.Third);
    EXPECT_EQ(l.Page, page);
  }
}

TEST(LayoutTabsTest, ManyRowsStretchTabsAndPutTheActiveRowNextToThePage) {
  // Five 40-pixel tabs on a 100-pixel strip: the usable run is 2..98, or 96 pixels, so two tabs
  // fit a row and five need three rows.
  TZKTTabLayoutInput in = Input({40, 40, 40, 40, 40}, tpTop, tsTabs);
  in.Width = 100;
  in.MultiLine = true;
  in.TabIndex = 0;
  TZKTTabLayout l = LayoutTabs(in);
  ASSERT_EQ(l.Rows, 3);
  EXPECT_EQ(l.Row, (std::vector<int>{0, 0, 1, 1, 2}));
  // Row 0 holds the active tab, so it is the deepest; rows 1 and 2 come before it in order.
  EXPECT_EQ(l.Rects[0], Rect(2, 42, 50, 62));
  // Tab rows are stretched to fill the run: two tabs share 96 pixels at 48 each, so 2..50 and
  // 50..98.
  EXPECT_EQ(l.Rects[1], Rect(50, 42, 98, 62));
  // Rows 1 and 2 stack from the top at 2..22 and 22..42, and the active row 0 sits last at 42..62.
  // The page therefore starts at 62.
  EXPECT_EQ(l.Rects[2], Rect(2, 2, 50, 22));
  EXPECT_EQ(l.Rects[4], Rect(2, 22, 98, 42));
  EXPECT_EQ(l.Page, Rect(0, 62, 100, 100));

  // Choosing a tab of the last row moves that row down to the page.
  in.TabIndex = 4;
  // With the active tab in row 2, that row moves to 42..62 and row 0 returns to the top.
  l = LayoutTabs(in);
  // The lone tab of the last row is stretched over the whole 96-pixel run.
  EXPECT_EQ(l.Rects[4], Rect(2, 42, 98, 62));
  EXPECT_EQ(l.Rects[0], Rect(2, 2, 50, 22));

  // Buttons keep their rows in order and their own lengths.
  in.Style = tsButtons;
  // Buttons are not stretched and keep 3-pixel gaps: 0..40 and 43..83, and a third would end at
  // 126, past 100. Rows follow each other 20 pixels apart with no gap, so row 2 sits at 40..60 and
  // the page starts at 60 + 3 = 63.
  l = LayoutTabs(in);
  EXPECT_EQ(l.Rows, 3);
  EXPECT_EQ(l.Rects[1], Rect(43, 0, 83, 20));
  EXPECT_EQ(l.Rects[4], Rect(0, 40, 40, 60));
  EXPECT_EQ(l.Page, Rect(0, 63, 100, 100));
}

TEST(LayoutTabsTest, OneTabAndAThousandTabs) {
  TZKTTabLayout one = LayoutTabs(Input({30}, tpTop, tsTabs));
  EXPECT_EQ(one.Rows, 1);
  EXPECT_EQ(one.Rects[0], Rect(2, 2, 32, 22));

  TZKTTabLayoutInput in = Input(std::vector<int>(1000, 30), tpTop, tsTabs);
  // One row scrolls: the arrows take the last 32 pixels, five tabs fit in front of them.
  TZKTTabLayout l = LayoutTabs(in);
  // The arrows are 16 by 16, at 168..184 and 184..200, aligned to the row's bottom at 22. Tabs
  // must end by 168: five end at 2 + 5 * 30 = 152, and a sixth would end at 182.
  ASSERT_TRUE(l.Scrolling);
  EXPECT_EQ(l.ArrowBack, Rect(168, 6, 184, 22));
  EXPECT_EQ(l.ArrowForward, Rect(184, 6, 200, 22));
  // The greatest offset is 1000 - 5 = 995, the first index that leaves the last five tabs filling
  // the room before the arrows.
  EXPECT_EQ(l.MaxScrollOffset, 995);
  EXPECT_EQ(l.Rects[4], Rect(122, 2, 152, 22));
  EXPECT_TRUE(l.Rects[5].IsEmpty());
  // An offset past the end is clamped to MaxScrollOffset instead of being rejected.
  in.ScrollOffset = 5000;
  l = LayoutTabs(in);
  EXPECT_EQ(l.ScrollOffset, 995);
  // Tabs before the offset get empty rectangles, and the tab at the offset takes the first slot at
  // 2..32.
  EXPECT_TRUE(l.Rects[994].IsEmpty());
  EXPECT_EQ(l.Rects[995], Rect(2, 2, 32, 22));
  EXPECT_EQ(l.Rects[999], Rect(122, 2, 152, 22));

  // Many rows: six tabs a row, 167 rows, every tab placed.
  in.MultiLine = true;
  in.ScrollOffset = 0;
  // Many rows turn scrolling off: 196 / 30 gives six tabs a row, and 1000 tabs fill 166 full rows
  // plus 4 in a 167th, so tab 999 lands in row 166.
  l = LayoutTabs(in);
  EXPECT_FALSE(l.Scrolling);
  EXPECT_EQ(l.Rows, 167);
  EXPECT_EQ(l.Row[999], 166);
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(l.Rects[i].IsEmpty()) << i;
}

TEST(LayoutTabsTest, TabWidthAndMaxTabWidthAndHiddenTabs) {
  const struct {
    int TabWidth, MaxTabWidth;
    int Second, Third;  // the right edges of the first and second tab
  } cases[] = {
      {0, 0, 32, 112},    // natural: 30 and 80
      {0, 50, 32, 82},    // the long tab is cut to 50
      {60, 0, 62, 122},   // every tab 60
      {60, 50, 52, 102},  // the cap wins over the fixed width
  };
  for (const auto& c : cases) {
    // Worked cases: natural widths give 2 + 30 = 32 and 32 + 80 = 112. A cap of 50 cuts only the
    // 80 tab, giving 82. A fixed 60 gives 62 and 122. A fixed 60 with a cap of 50 gives 52 and
    // 102, so the cap is applied after the fixed width.
    TZKTTabLayoutInput in = Input({30, 80}, tpTop, tsTabs);
    in.TabWidth = c.TabWidth;
    in.MaxTabWidth = c.MaxTabWidth;
    const TZKTTabLayout l = LayoutTabs(in);
    EXPECT_EQ(l.Rects[0].Right, c.Second) << c.TabWidth << "/" << c.MaxTabWidth;
    EXPECT_EQ(l.Rects[1].Right, c.Third) << c.TabWidth << "/" << c.MaxTabWidth;
  }
  TZKTTabLayoutInput in = Input({30, 40, 50}, tpTop, tsTabs);
  // A hidden tab gets an empty rectangle and row -1, and the next visible tab takes its slot:
  // 32..82 instead of 72..122.
  in.Visible = {true, false, true};
  const TZKTTabLayout l = LayoutTabs(in);
  EXPECT_TRUE(l.Rects[1].IsEmpty());
  EXPECT_EQ(l.Row[1], -1);
  EXPECT_EQ(l.Rects[2], Rect(32, 2, 82, 22));
}

// ---- Controls ----

class TabStripTest : public testing::ControlsTest {
 protected:
  // Each test's shown form owns and parents every control and sheet it builds, so ComponentCount
  // tells whether freeing a control took its sheets with it.
  vcl::TForm* form_ = nullptr;

  void SetUp() override { form_ = ShowForm(vcl::Bounds(0, 0, 400, 300)); }

  // Five pages; "Two" is hidden and "Three" disabled.
  TZKTPageControl* MakePages() {
    // The sheets below are owned by the form, not by the pages; SetPageControl is what puts each
    // of them on the strip, in creation order.
    auto* pages = new TZKTPageControl(form_);
    pages->SetParent(form_);
    pages->SetBounds(10, 10, 380, 200);
    pages->Font()->SetName(u"ZKT Box Test");
    pages->Font()->SetHeight(-8);
    for (const char16_t* caption : {u"&One", u"Two", u"Three", u"Four", u"Five"}) {
      auto* sheet = new TZKTTabSheet(form_);
      sheet->SetPageControl(pages);
      sheet->SetCaption(caption);
    }
    // Index 1 hidden and index 2 disabled leave 0, 3 and 4 as the pages that keyboard stepping can
    // reach.
    pages->Pages(1)->SetTabVisible(false);
    pages->Pages(2)->SetEnabled(false);
    // Queued messages run here before the caller reads Layout() or sends input.
    Pump();
    return pages;
  }

  TZKTTabControl* MakeTabs(int count) {
    auto* tabs = new TZKTTabControl(form_);
    tabs->SetParent(form_);
    tabs->SetBounds(10, 10, 300, 100);
    tabs->Font()->SetName(u"ZKT Box Test");
    tabs->Font()->SetHeight(-8);
    // Captions are T0, T1, …, so a tab's caption tells its original index after others are
    // removed.
    for (int i = 0; i < count; ++i) tabs->Tabs()->Add(vcl::Format(u"T%d", {i}));
    tabs->SetTabIndex(0);
    Pump();
    return tabs;
  }

  // Modifiers are pressed before the key and released after it in reverse order; the final Pump
  // lets the change happen before the caller checks.
  void CtrlKey(uint16_t key, bool shift = false) {
    Input().KeyDown(vcl::VK_CONTROL);
    if (shift) Input().KeyDown(vcl::VK_SHIFT);
    Input().Key(key);
    if (shift) Input().KeyUp(vcl::VK_SHIFT);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }

  // A click on the middle of tab index, in screen coordinates.
  void ClickTab(TZKTCustomTabStrip* strip, int index,
                vcl::TPointerButton button = vcl::TPointerButton::Left) {
    // Layout rectangles are in client coordinates, and ClientOrigin shifts their centre to the
    // screen coordinates that the injected click needs.
    const TRect r = strip->Layout().Rects[index];
    const vcl::TPoint origin = strip->ClientOrigin();
    Input().Click(origin.X + (r.Left + r.Right) / 2, origin.Y + (r.Top + r.Bottom) / 2, button);
    Pump();
  }
};

TEST_F(TabStripTest, CtrlTabAndCtrlPageKeysStepPastHiddenAndDisabledPagesAndWrap) {
  TZKTPageControl* pages = MakePages();
  ASSERT_EQ(pages->ActivePageIndex(), 0);
  // With the last argument true, hidden page 1 and disabled page 2 are skipped, so forward from 0
  // gives 3 and backward wraps to 4. With false, the hidden page 1 is returned.
  EXPECT_EQ(pages->FindNextPage(pages->Pages(0), true, true), pages->Pages(3));
  EXPECT_EQ(pages->FindNextPage(pages->Pages(0), false, true), pages->Pages(4));
  EXPECT_EQ(pages->FindNextPage(pages->Pages(0), true, false), pages->Pages(1));
  pages->SetFocus();
  Pump();
  std::vector<int> seen;
  pages->OnChange = [&](vcl::TObject*) { seen.push_back(pages->ActivePageIndex()); };
  CtrlKey(vcl::VK_TAB);
  CtrlKey(vcl::VK_TAB);
  CtrlKey(vcl::VK_TAB);
  CtrlKey(vcl::VK_TAB, true);
  CtrlKey(vcl::VK_NEXT);
  CtrlKey(vcl::VK_PRIOR);
  // Trace from page 0: Ctrl+Tab goes to 3, then 4, then wraps to 0. Ctrl+Shift+Tab goes back to 4.
  // Ctrl+PgDn wraps to 0, and Ctrl+PgUp goes back to 4.
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 0, 4, 0, 4}));
  // Only the active page shows.
  for (int i = 0; i < pages->PageCount(); ++i) EXPECT_EQ(pages->Pages(i)->Visible(), i == 4) << i;

  // From a control inside a page, too.
  auto* inner = new vcl::testing::TTestButton(form_, pages->Pages(4), vcl::Bounds(4, 4, 30, 20));
  inner->SetFocus();
  Pump();
  // Focus on a child of page 4 still lets Ctrl+Tab reach the page control, and stepping forward
  // from the last page wraps to 0.
  CtrlKey(vcl::VK_TAB);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST_F(TabStripTest, ArrowsHomeEndAndTheAcceleratorOnAFocusedStrip) {
  TZKTPageControl* pages = MakePages();
  pages->SetFocus();
  Pump();
  // A plain arrow steps past the hidden and disabled pages, from 0 straight to 3.
  Input().Key(vcl::VK_RIGHT);
  Pump();
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  Input().Key(vcl::VK_END);
  Pump();
  EXPECT_EQ(pages->ActivePageIndex(), 4);
  // Unlike Ctrl+Tab, the arrows stop at the last page instead of wrapping.
  Input().Key(vcl::VK_RIGHT);  // the last stays
  Pump();
  EXPECT_EQ(pages->ActivePageIndex(), 4);
  Input().Key(vcl::VK_HOME);
  Pump();
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  // Moving away from page 0 first makes the accelerator's jump back to it visible.
  pages->SetActivePageIndex(4);
  // Alt+O picks "&One".
  Input().KeyDown(vcl::VK_MENU);
  // Alt is held while 'o' is typed, and the lower-case character still matches the "&One"
  // accelerator.
  Input().Type('O', u'o');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST_F(TabStripTest, OnChangingRefusingChangesNothing) {
  TZKTPageControl* pages = MakePages();
  int changes = 0;
  int asked = -1;
  // The handler records the target index and refuses, so any click or key below must leave the
  // active page and both pages' visibility as they were.
  pages->OnChanging = [&](vcl::TObject*, int newIndex, bool& allow) {
    asked = newIndex;
    allow = false;
  };
  pages->OnChange = [&](vcl::TObject*) { ++changes; };
  ClickTab(pages, 3);
  EXPECT_EQ(asked, 3);
  pages->SetFocus();
  // Ctrl+Tab from page 0 also targets 3, so it goes through the same refusal.
  CtrlKey(vcl::VK_TAB);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(pages->Pages(0)->Visible());
  EXPECT_FALSE(pages->Pages(3)->Visible());

  // With no OnChanging handler, the change is allowed and OnChange fires exactly once.
  pages->OnChanging = nullptr;
  ClickTab(pages, 3);
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  EXPECT_EQ(changes, 1);
  // A click on the disabled tab does nothing.
  ClickTab(pages, 2);
  // The disabled page 2 cannot be chosen by a click, so page 3 stays active.
  EXPECT_EQ(pages->ActivePageIndex(), 3);
}

TEST_F(TabStripTest, AMiddleClickOrTheCloseGlyphClosesAClosableTab) {
  TZKTTabControl* tabs = MakeTabs(4);
  tabs->Tabs()->Items(1)->SetClosable(true);
  tabs->Tabs()->Items(2)->SetClosable(true);
  Pump();
  std::vector<int> asked;
  bool allow = false;
  tabs->OnCloseTab = [&](vcl::TObject*, int index, bool& canClose) {
    asked.push_back(index);
    canClose = allow;
  };
  // Tab 0 is not closable, so the middle click does not even consult OnCloseTab; the recorded
  // indexes below therefore all come from tab 1.
  ClickTab(tabs, 0, vcl::TPointerButton::Middle);  // not closable
  ClickTab(tabs, 1, vcl::TPointerButton::Middle);  // refused
  EXPECT_EQ(tabs->Tabs()->Count(), 4);
  allow = true;
  // Removing tab 1 shifts the later tabs down one place, so "T2" becomes index 1.
  ClickTab(tabs, 1, vcl::TPointerButton::Middle);
  ASSERT_EQ(tabs->Tabs()->Count(), 3);
  EXPECT_EQ(tabs->Tabs()->Items(1)->Caption(), u"T2");
  // The glyph of the tab now second.
  const TRect glyph = tabs->CloseRect(1);
  ASSERT_FALSE(glyph.IsEmpty());
  const vcl::TPoint origin = tabs->ClientOrigin();
  // The click lands 5 pixels inside the close glyph's top-left corner, in screen coordinates.
  Input().Click(origin.X + glyph.Left + 5, origin.Y + glyph.Top + 5);
  Pump();
  // The three calls are the refused middle click, the allowed one, and the glyph click on the new
  // tab 1.
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(tabs->Tabs()->Count(), 2);
  // The active tab 0 was never closed, so the tab index stays 0 while the list shrinks from 4 to
  // 2.
  EXPECT_EQ(tabs->TabIndex(), 0);
}

TEST_F(TabStripTest, ClosingOrFreeingTheActivePageHandsOverToTheNextVisibleOne) {
  TZKTPageControl* pages = MakePages();
  pages->SetActivePageIndex(3);
  for (int i = 0; i < pages->PageCount(); ++i) pages->Pages(i)->SetClosable(true);
  TZKTTabSheet* closing = nullptr;
  // The handler leaves the flag untouched, and the close goes ahead; the handler sees the sheet
  // before it is removed.
  pages->OnPageClose = [&](vcl::TObject*, TZKTTabSheet* page, bool&) { closing = page; };
  TZKTTabSheet* four = pages->Pages(3);
  ClickTab(pages, 3, vcl::TPointerButton::Middle);
  EXPECT_EQ(closing, four);
  ASSERT_EQ(pages->PageCount(), 4);
  // Closing "Four" at index 3 hands the active page to "Five", which now sits at index 3.
  EXPECT_EQ(pages->ActivePage()->Caption(), u"Five");
  EXPECT_TRUE(pages->ActivePage()->Visible());
  // Freeing the last page hands back to the one before that is visible and shown.
  delete pages->ActivePage();
  ASSERT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePage()->Caption(), u"Three");
  // Hiding the active tab hands over; with nothing visible left the index is -1.
  pages->ActivePage()->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage()->Caption(), u"&One");
  pages->Pages(0)->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePageIndex(), -1);
  EXPECT_EQ(pages->ActivePage(), nullptr);
}

TEST_F(TabStripTest, AHandlerMayFreeTheControlInOnChange) {
  {
    // Each block frees its control inside a handler; a count of 0 afterward shows that the sheets
    // the form owns were freed with it.
    TZKTPageControl* pages = MakePages();
    pages->SetFocus();
    // The handler deletes its sender while the key is still being handled, so the control must not
    // touch itself after calling OnChange.
    pages->OnChange = [](vcl::TObject* sender) { delete sender; };
    CtrlKey(vcl::VK_TAB);
    EXPECT_EQ(form_->ComponentCount(), 0);
  }
  {
    // Leaving a page takes the focus from a control on it, whose handler frees the pages.
    TZKTPageControl* pages = MakePages();
    auto* inner = new vcl::testing::TTestButton(form_, pages->Pages(0), vcl::Bounds(4, 4, 30, 20));
    inner->SetFocus();
    Pump();
    // Leaving page 0 hides its button, and the button's OnExit frees the pages partway through the
    // change. OnChange must then not fire.
    inner->OnExit = [pages](vcl::TObject*) { delete pages; };
    pages->OnChange = [](vcl::TObject*) { ADD_FAILURE() << "the pages were freed"; };
    CtrlKey(vcl::VK_TAB);
    // The pages went with their sheets and the control on the first.
    EXPECT_EQ(form_->ComponentCount(), 0);
  }
  {
    TZKTTabControl* tabs = MakeTabs(3);
    tabs->OnChange = [](vcl::TObject* sender) { delete sender; };
    ClickTab(tabs, 2);
    EXPECT_EQ(form_->ComponentCount(), 0);
  }
  {
    TZKTTabControl* tabs = MakeTabs(3);
    tabs->Tabs()->Items(1)->SetClosable(true);
    tabs->OnCloseTab = [](vcl::TObject* sender, int, bool&) { delete sender; };
    // The close handler frees the tab control before it returns its answer.
    ClickTab(tabs, 1, vcl::TPointerButton::Middle);
    EXPECT_EQ(form_->ComponentCount(), 0);
  }
}

TEST_F(TabStripTest, IndexesOutOfRangeRaiseAndAStoredOneReadsAsTheNearestTab) {
  TZKTTabControl* tabs = MakeTabs(3);
  // Each rejected index raises EListError, whose message carries that index, and TabIndex keeps
  // its value.
  for (int bad : {3, -2, 100}) {
    try {
      tabs->SetTabIndex(bad);
      ADD_FAILURE() << bad;
    } catch (const vcl::EListError& e) {
      EXPECT_EQ(e.Message(), vcl::Format(u"List index out of bounds (%d)", {bad}));
    }
  }
  EXPECT_EQ(tabs->TabIndex(), 0);
  TZKTPageControl* pages = MakePages();
  EXPECT_THROW(pages->SetActivePageIndex(5), vcl::EListError);
  EXPECT_THROW(pages->Pages(5), vcl::EListError);
  EXPECT_THROW(pages->Pages(0)->SetPageIndex(7), vcl::EListError);

  // A stored index beyond the tabs reads as the last one.
  tabs->SetName(u"Tabs");
  // Only the tab control is kept in the stream, with index 2 stored as its last valid value.
  tabs->SetTabIndex(2);
  delete pages;
  form_->SetName(u"Stored");
  std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  const size_t at = text.find("TabIndex = 2");
  ASSERT_NE(at, std::string::npos);
  // The 12 characters of "TabIndex = 2" are overwritten, so the stream stores index 7 for a
  // control that has only three tabs.
  text.replace(at, 12, "TabIndex = 7");
  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* back = dynamic_cast<TZKTTabControl*>(loaded->FindComponent(u"Tabs"));
  ASSERT_NE(back, nullptr);
  // On loading, the out-of-range index reads as the last tab, index 2, and no exception is raised.
  EXPECT_EQ(back->TabIndex(), 2);
}

TEST_F(TabStripTest, PagesKeepTheirOrderAndActivePageAcrossSavingAndLoading) {
  TZKTPageControl* pages = MakePages();
  pages->SetName(u"Pages");
  const char16_t* names[] = {u"A", u"B", u"C", u"D", u"E"};
  // Names are assigned before the reorder, so "Five" keeps "E" and "Four" keeps "D".
  for (int i = 0; i < 5; ++i) pages->Pages(i)->SetName(names[i]);
  pages->Pages(4)->SetClosable(true);
  pages->Pages(4)->SetTabImageIndex(3);
  // Order after the move: Five, One, Two, Three, Four. The closable flag and image index travel
  // with the sheet to tab 0.
  pages->Pages(4)->SetPageIndex(0);  // "Five" first, its tab's glyph and picture with it
  EXPECT_TRUE(pages->Tabs()->Items(0)->Closable());
  EXPECT_EQ(pages->Tabs()->Items(0)->ImageIndex(), 3);
  EXPECT_FALSE(pages->Tabs()->Items(4)->Closable());
  // After the move, index 4 holds "Four", not "Five".
  pages->SetActivePage(pages->Pages(4));
  EXPECT_EQ(pages->ActivePage()->Caption(), u"Four");
  form_->SetName(u"Stored");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  EXPECT_NE(text.find("Caption = 'Five'"), std::string::npos);
  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* back = dynamic_cast<TZKTPageControl*>(loaded->FindComponent(u"Pages"));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->PageCount(), 5);
  EXPECT_EQ(back->Pages(0)->Caption(), u"Five");
  EXPECT_TRUE(back->Pages(0)->Closable());
  EXPECT_EQ(back->Pages(0)->TabImageIndex(), 3);
  // Index 2 is now "Two", whose tab was hidden by MakePages.
  EXPECT_FALSE(back->Pages(2)->TabVisible());
  EXPECT_EQ(back->ActivePage()->Caption(), u"Four");
  EXPECT_TRUE(back->ActivePage()->Visible());
  // Only the active page is shown after loading; "Five" is first but not active.
  EXPECT_FALSE(back->Pages(0)->Visible());

  // A stored active page whose tab is hidden reads as the next visible page.
  std::string hidden = text;
  const size_t at = hidden.find("ActivePage = D");
  ASSERT_NE(at, std::string::npos);
  // The 14 characters of "ActivePage = D" become "ActivePage = B", pointing at "Two", whose tab is
  // hidden. The next visible page in the stored order is "Three".
  hidden.replace(at, 14, "ActivePage = B");
  loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(hidden.data()), hidden.size()),
                         loaded.get());
  back = dynamic_cast<TZKTPageControl*>(loaded->FindComponent(u"Pages"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ActivePage()->Caption(), u"Three");
  EXPECT_TRUE(back->ActivePage()->Visible());
}

TEST_F(TabStripTest, TheWheelScrollsAStripThatOverflows) {
  TZKTTabControl* tabs = MakeTabs(40);
  // Forty tabs do not fit 300 pixels on one row, so the strip scrolls.
  ASSERT_TRUE(tabs->Layout().Scrolling);
  const vcl::TPoint origin = tabs->ClientOrigin();
  Input().MouseMove(origin.X + 20, origin.Y + 8);
  // A wheel step of -1 scrolls forward by one tab. The following step of +3 tries to go back
  // three, but the offset is clamped at 0.
  Input().Wheel(-1);
  Pump();
  EXPECT_EQ(tabs->ScrollOffset(), 1);
  Input().Wheel(3);
  Pump();
  EXPECT_EQ(tabs->ScrollOffset(), 0);
  // The forward arrow scrolls too, and choosing a tab brings it into view.
  const TRect arrow = tabs->Layout().ArrowForward;
  Input().Click(origin.X + arrow.Left + 4, origin.Y + arrow.Top + 4);
  Pump();
  EXPECT_EQ(tabs->ScrollOffset(), 1);
  tabs->SetFocus();
  // End picks the last tab, and choosing it scrolls the strip far enough that tab 39 gets a
  // non-empty rectangle.
  Input().Key(vcl::VK_END);
  Pump();
  EXPECT_EQ(tabs->TabIndex(), 39);
  EXPECT_FALSE(tabs->Layout().Rects[39].IsEmpty());
}

TEST_F(TabStripTest, ATabChosenFromCodeScrollsIntoView) {
  TZKTTabControl* tabs = MakeTabs(40);
  ASSERT_TRUE(tabs->Layout().Scrolling);
  // The indexes alternate between the far end and the start, so scrolling is checked in both
  // directions.
  for (const int index : {39, 0, 25}) {
    tabs->SetTabIndex(index);
    EXPECT_FALSE(tabs->Layout().Rects[index].IsEmpty()) << index;
  }
  // An index read from a form file too.
  tabs->SetName(u"Tabs");
  tabs->SetTabIndex(39);
  // The stored index is 39 with offset 0, so the loaded control has to scroll tab 39 into view on
  // its own.
  tabs->SetScrollOffset(0);
  form_->SetName(u"Stored");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  auto loaded = std::make_unique<vcl::TForm>(nullptr);
  vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         loaded.get());
  auto* back = dynamic_cast<TZKTTabControl*>(loaded->FindComponent(u"Tabs"));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->Layout().Rects[39].IsEmpty());

  auto* pages = new TZKTPageControl(form_);
  pages->SetParent(form_);
  pages->SetBounds(10, 120, 200, 100);
  pages->Font()->SetName(u"ZKT Box Test");
  pages->Font()->SetHeight(-8);
  // Thirty sheets in 200 pixels overflow, so the page control's strip scrolls too; activating a
  // page, by sheet or by index, scrolls its tab into view.
  for (int i = 0; i < 30; ++i) {
    auto* sheet = new TZKTTabSheet(form_);
    sheet->SetPageControl(pages);
    sheet->SetCaption(vcl::Format(u"P%d", {i}));
  }
  Pump();
  ASSERT_TRUE(pages->Layout().Scrolling);
  pages->SetActivePage(pages->Pages(29));
  EXPECT_FALSE(pages->Layout().Rects[29].IsEmpty());
  pages->SetActivePageIndex(2);
  EXPECT_FALSE(pages->Layout().Rects[2].IsEmpty());
}

TEST_F(TabStripTest, ASheetsCaptionIsItsTabAndAChangeLaysTheStripOutAgain) {
  TZKTPageControl* pages = MakePages();
  const TRect before = pages->Layout().Rects[3];
  // The sheet's caption is its tab's caption, and the longer text pushes every later tab to the
  // right.
  pages->Pages(0)->SetCaption(u"&One, longer");
  EXPECT_EQ(pages->Tabs()->Items(0)->Caption(), u"&One, longer");
  EXPECT_GT(pages->Layout().Rects[3].Left, before.Left);
  // Caption is published on the sheet class, so it is written to and read from form streams.
  EXPECT_NE(vcl::FindProperty(TZKTTabSheet::StaticClassInfo(), u"Caption"), nullptr);
}

TEST_F(TabStripTest, HotTrackFollowsTheMouseAndTheFocusShowsOnTheActiveTab) {
  TZKTTabControl* tabs = MakeTabs(3);
  tabs->SetHotTrack(true);
  const vcl::TPoint origin = tabs->ClientOrigin();
  const TRect second = tabs->Layout().Rects[1];
  Input().MouseMove(origin.X + second.Left + 3, origin.Y + second.Top + 3);
  Pump();
  EXPECT_EQ(tabs->HotIndex(), 1);
  // A point over the page area is not over any tab, so the hot index returns to -1.
  Input().MouseMove(origin.X + 150, origin.Y + 80);  // over the page
  Pump();
  EXPECT_EQ(tabs->HotIndex(), -1);
  // Screen coordinates outside the control also clear the hot index.
  Input().MouseMove(300, 250);  // off the control
  Pump();
  EXPECT_EQ(tabs->HotIndex(), -1);

  const auto before = Capture(*tabs);
  tabs->SetFocus();
  const auto focused = Capture(*tabs);
  const TRect active = tabs->Layout().Rects[0];
  int changed = 0;
  // Every pixel that changes between the two captures must lie inside the active tab's rectangle,
  // and at least one pixel must change.
  for (int y = 0; y < before->Height(); ++y)
    for (int x = 0; x < before->Width(); ++x)
      if (before->ScanLine(y)[x] != focused->ScanLine(y)[x]) {
        ++changed;
        EXPECT_TRUE(active.Contains({x, y})) << x << "," << y;
      }
  EXPECT_GT(changed, 0);
}

TEST_F(TabStripTest, OwnerDrawingAndFillsPaintInsideTheTabs) {
  TZKTTabControl* tabs = MakeTabs(3);
  // With the theme off, the tab fills below decide the tab colours.
  tabs->SetThemeMode(ttmNone);
  tabs->Tabs()->Items(2)->SetVisible(false);
  tabs->ActiveTabFill()->SetStyle(sfBrush);
  tabs->ActiveTabFill()->Brush()->SetColor(vcl::clRed);
  tabs->TabFill()->SetStyle(sfBrush);
  tabs->TabFill()->Brush()->SetColor(vcl::clBlue);
  struct TDrawn {
    int Index;
    TRect Rect;
    bool Active;
  };
  std::vector<TDrawn> drawn;
  tabs->OnDrawTab = [&](vcl::TObject*, vcl::TCanvas*, int index, const TRect& rect, bool active) {
    drawn.push_back({index, rect, active});
  };
  // Capturing paints the control, which calls OnDrawTab once for each visible tab.
  const auto shot = Capture(*tabs);
  // The hidden tab is not drawn; the active one comes last, over its neighbours.
  ASSERT_EQ(drawn.size(), 2u);
  // The inactive tab is drawn first and the active tab last, so the active one overlaps its
  // neighbours.
  EXPECT_EQ(drawn[0].Index, 1);
  EXPECT_FALSE(drawn[0].Active);
  EXPECT_EQ(drawn[1].Index, 0);
  EXPECT_TRUE(drawn[1].Active);
  EXPECT_EQ(drawn[1].Rect, tabs->Layout().Rects[0]);
  // Each fill is read at the centre pixel of its tab's rectangle: red for the active tab 0, blue
  // for tab 1, with OnDrawTab also set.
  const auto colourAt = [&](const TRect& r) {
    return vcl::PixelToRGB(shot->ScanLine((r.Top + r.Bottom) / 2)[(r.Left + r.Right) / 2]);
  };
  EXPECT_EQ(colourAt(tabs->Layout().Rects[0]), vcl::clRed);
  EXPECT_EQ(colourAt(tabs->Layout().Rects[1]), vcl::clBlue);
}

TEST_F(TabStripTest, TheNotebookShowsOnePageChosenByIndexOrName) {
  auto* book = new TZKTNoteBook(form_);
  book->SetParent(form_);
  book->SetBounds(0, 0, 100, 80);
  for (const char16_t* caption : {u"First", u"Second", u"Third"}) {
    auto* page = new TZKTTabSheet(form_);
    page->SetPageControl(book);
    page->SetCaption(caption);
  }
  Pump();
  int changes = 0;
  book->OnChange = [&](vcl::TObject*) { ++changes; };
  EXPECT_EQ(book->PageIndex(), 0);
  // A notebook draws no tabs, so its display rectangle and each page's bounds cover the whole 100
  // by 80 client area.
  EXPECT_EQ(book->DisplayRect(), Rect(0, 0, 100, 80));
  EXPECT_EQ(book->Pages(0)->BoundsRect(), Rect(0, 0, 100, 80));
  // The name match ignores case: "third" selects the page captioned "Third".
  book->SetActivePageName(u"third");
  EXPECT_EQ(book->PageIndex(), 2);
  EXPECT_TRUE(book->Pages(2)->Visible());
  EXPECT_FALSE(book->Pages(0)->Visible());
  // An unknown name and an index past the last page both raise EListError and leave page 2 active.
  EXPECT_THROW(book->SetActivePageName(u"Fourth"), vcl::EListError);
  EXPECT_THROW(book->SetPageIndex(3), vcl::EListError);
  EXPECT_EQ(book->ActivePageName(), u"Third");
  // Only code turns a notebook's pages, so each change is reported, a repeat is not.
  book->SetPageIndex(2);
  book->SetPageIndex(1);
  EXPECT_EQ(changes, 2);
  // Ctrl+Tab does not turn a notebook.
  auto* inner = new vcl::testing::TTestButton(form_, book->Pages(1), vcl::Bounds(4, 4, 30, 20));
  inner->SetFocus();
  // Ctrl+Tab from a control on a notebook page leaves the page index at 1.
  CtrlKey(vcl::VK_TAB);
  EXPECT_EQ(book->PageIndex(), 1);
}

// ---- Pixels ----

TEST_F(TabStripTest, AClassicTopRowRaisesTheActiveTabAndJoinsItToThePageFrame) {
  auto* tabs = new TZKTTabControl(form_);
  tabs->SetParent(form_);
  tabs->SetBounds(0, 0, 28, 20);
  tabs->SetThemeMode(ttmNone);
  tabs->Font()->SetName(u"ZKT Box Test");
  // Each row is 2 + 6 = 8 pixels, so the row runs from 2 to 10 and the page frame's top edge
  // starts at row 10.
  tabs->Font()->SetHeight(-2);  // rows of 2 + 6 pixels
  tabs->SetTabWidth(10);
  tabs->Tabs()->Add(u"");
  tabs->Tabs()->Add(u"");
  tabs->SetTabIndex(0);
  const auto shot = Capture(*tabs);
  // l: 3D light, W: highlight, s: shadow, D: dark shadow, .: face.
  const vcl::testing::Legend legend = {{'.', vcl::ColorToRGB(vcl::clBtnFace)},
                                       {'l', vcl::ColorToRGB(vcl::cl3DLight)},
                                       {'W', vcl::ColorToRGB(vcl::clBtnHighlight)},
                                       {'s', vcl::ColorToRGB(vcl::clBtnShadow)},
                                       {'D', vcl::ColorToRGB(vcl::cl3DDkShadow)}};
  // The active tab is inflated by 2 pixels on each side, to columns 0..13, and starts at row 0.
  // Tab 1 keeps its place at 12..22 and shows from column 14 with its dark edge at 21. In rows 10
  // and 11 the page frame's top lines run only from column 14, so the active tab's face opens into
  // the page.
  EXPECT_TRUE(
      vcl::testing::MatchesGrid(*shot, 0, 0,
                                {
                                    "lllllllllllllD..............", "lWWWWWWWWWWWsD..............",
                                    "lW..........sDlllllllD......", "lW..........sDWWWWWWsD......",
                                    "lW..........sD......sD......", "lW..........sD......sD......",
                                    "lW..........sD......sD......", "lW..........sD......sD......",
                                    "lW..........sD......sD......", "lW..........sD......sD......",
                                    "lW..........sDlllllllllllllD", "lW..........sDWWWWWWWWWWWWsD",
                                    "lW........................sD", "lW........................sD",
                                    "lW........................sD", "lW........................sD",
                                    "lW........................sD", "lW........................sD",
                                    "lssssssssssssssssssssssssssD", "DDDDDDDDDDDDDDDDDDDDDDDDDDDD",
                                },
                                legend));
}

}  // namespace
}  // namespace zkt
