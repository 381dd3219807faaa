// The button bar through injected input: hot tracking, clicks and their vetoes, section
// changes, read-only clicks, dragging items, scrolling on the virtual clock and the soft change.

#include <gtest/gtest.h>

#include "controls/tests/button_bar_test_support.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/screen.h"

namespace zkt::testing {
namespace {

using vcl::TPoint;
using vcl::TRect;

// Built on ButtonBarTest, which supplies MakeBar, the event `log`, the veto flags `allowItem` and
// `allowSection`, Section and the pointer helpers.
class ButtonBarInputTest : public ButtonBarTest {
 protected:
  // Four sections of three items each, item 0 of section 0 logged with its own click.
  TZKTButtonBar* LoggedBar(int items = 3) {
    // Item captions read "I<section>.<item>", as the caption checks below expect.
    TZKTButtonBar* bar = MakeBar(4, items);
    LogEvents(bar);
    // Item 1 exists only when a section has more than one item; its own click logs "own 1" before
    // the bar's click.
    if (items > 1)
      Section(bar, 0)->Items()->Items(1)->OnClick = [this](vcl::TObject*) {
        log.push_back("own 1");
      };
    // Lays the bar out so item rectangles are valid before the first pointer move.
    bar->UpdateLayout();
    return bar;
  }
  TPoint ItemCentre(TZKTButtonBar* bar, int item) {
    // Capture paints the form first, and the item's display rectangle is read after that painting.
    Capture(*form_);
    return Centre(bar->OpenSection()->Items()->Items(item)->DisplayRect());
  }
  // Captions in order are how the tests see whether a drop moved an item.
  std::vector<std::string> Captions(TZKTButtonBarSection* section) {
    std::vector<std::string> captions;
    for (int i = 0; i < section->Items()->Count(); ++i)
      captions.push_back(vcl::StringToUtf8(section->Items()->Items(i)->Caption()));
    return captions;
  }
};

// Moving between items logs the old item's exit before the new item's enter, and leaving the bar
// clears the highlight to -1.
TEST_F(ButtonBarInputTest, HotTrackingExitsTheOldItemBeforeEnteringTheNew) {
  TZKTButtonBar* bar = LoggedBar();
  MoveIn(bar, ItemCentre(bar, 0));
  MoveIn(bar, ItemCentre(bar, 1));
  MoveAway();
  EXPECT_EQ(log, (std::vector<std::string>{"enter 0", "exit 0", "enter 1", "exit 1"}));
  EXPECT_EQ(bar->HighlightedItem(), -1);
}

// The press selects item 1 and the release clears the selection; the order is the veto, the item's
// own click, then the bar's click.
TEST_F(ButtonBarInputTest, ClickFiresTheItemsOwnClickThenTheBars) {
  TZKTButtonBar* bar = LoggedBar();
  PressIn(bar, ItemCentre(bar, 1));
  EXPECT_EQ(bar->SelectedItem(), 1);
  Release();
  EXPECT_EQ(bar->SelectedItem(), -1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter 1", "beforeclick 0 1", "own 1", "click 0 1"}));
}

// With `allowItem` false, no click follows the item veto; with `allowSection` false, section 3 is
// asked for and refused, so section 0 stays open.
TEST_F(ButtonBarInputTest, VetoesKeepItemAndSection) {
  TZKTButtonBar* bar = LoggedBar();
  allowItem = false;
  ClickOn(bar, ItemCentre(bar, 0).X, ItemCentre(bar, 0).Y);
  allowSection = false;
  ClickOn(bar, 50, 175);  // section 3's button
  EXPECT_EQ(bar->Open(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"enter 0", "beforeclick 0 0", "exit 0", "before 0 3"}));
}

TEST_F(ButtonBarInputTest, SectionChangeEventsComeInOrderAndDisabledSectionsStayShut) {
  TZKTButtonBar* bar = LoggedBar();
  ClickOn(bar, 50, 155);  // section 2's button, from the bottom up: 3 at 170, 2 at 150
  EXPECT_EQ(bar->Open(), 2);
  // "before" and "change" give old then new; "changed" gives new then old.
  EXPECT_EQ(log, (std::vector<std::string>{"before 0 2", "change 0 2", "changed 2 0"}));
  log.clear();
  // Section 3 is disabled: the veto is still asked, as the log shows, and the section still does
  // not open.
  Section(bar, 3)->SetEnabled(false);
  ClickOn(bar, 50, 175);
  EXPECT_EQ(bar->Open(), 2);
  bar->SetOpen(3);
  EXPECT_EQ(bar->Open(), 2);
  // The veto is asked first, by the button and by Open alike.
  EXPECT_EQ(log, (std::vector<std::string>{"before 2 3", "before 2 3"}));
}

// In a read-only bar moving far away starts no drag, and the release clicks the pressed item
// wherever it happens.
TEST_F(ButtonBarInputTest, ReadOnlyBarClicksThePressedItemOnReleaseAnywhere) {
  TZKTButtonBar* bar = LoggedBar();
  bar->SetReadOnly(true);
  PressIn(bar, ItemCentre(bar, 1));
  MoveTo(bar, 300, 150);  // far outside the bar
  EXPECT_FALSE(bar->Dragging());
  Release();
  EXPECT_EQ(log.back(), "click 0 1");
  EXPECT_EQ(Captions(Section(bar, 0)), (std::vector<std::string>{"I0.0", "I0.1", "I0.2"}));
}

// A drag starts only past the thresholds: 10 pixels across or 8 down do not start one, 11 across
// or 9 down do.
TEST_F(ButtonBarInputTest, DraggingStartsBeyondTenAcrossOrEightDown) {
  TZKTButtonBar* bar = LoggedBar();
  const TPoint p = ItemCentre(bar, 0);
  struct Case {
    int dx, dy;
    bool drags;
  };
  for (const Case c :
       {Case{10, 0, false}, Case{11, 0, true}, Case{0, 8, false}, Case{0, 9, true}}) {
    PressIn(bar, p);
    MoveIn(bar, {p.X + c.dx, p.Y + c.dy});
    EXPECT_EQ(bar->Dragging(), c.drags) << c.dx << "," << c.dy;
    if (c.drags) {
      // Still over its own place: no drop there.
      EXPECT_EQ(bar->OldBarPos(), -1);
      EXPECT_EQ(bar->Cursor(), vcl::crNoDrop);
    }
    Release();
  }
  // No case dropped anywhere, so the order is unchanged.
  EXPECT_EQ(Captions(Section(bar, 0)), (std::vector<std::string>{"I0.0", "I0.1", "I0.2"}));
}

TEST_F(ButtonBarInputTest, DropInsideASectionMovesTheItem) {
  TZKTButtonBar* bar = LoggedBar();
  // Taller items give room to start a drag well inside item 0 before reaching item 2.
  bar->SetLargeItemHeight(30);
  const TPoint from = ItemCentre(bar, 0);
  const TPoint to = ItemCentre(bar, 2);
  PressIn(bar, from);
  MoveIn(bar, {from.X, from.Y + 20});
  MoveIn(bar, to);
  // Drop position 2 over item 2: on release item 0 is taken out and reinserted before what was
  // item 2, so it ends at index 1.
  EXPECT_EQ(bar->OldBarPos(), 2);
  EXPECT_EQ(bar->Cursor(), vcl::crDrag);
  Release();
  EXPECT_EQ(Captions(Section(bar, 0)), (std::vector<std::string>{"I0.1", "I0.0", "I0.2"}));
  // The cursor returns to the default once the drag ends.
  EXPECT_EQ(bar->Cursor(), vcl::crDefault);
  EXPECT_EQ(log.back(), "beforeclick 0 0") << "no click follows a drop";
}

TEST_F(ButtonBarInputTest, DropIntoAnotherSectionOpenedByHoveringItsButton) {
  // One item per section, so section 0 is left empty after the drop.
  TZKTButtonBar* bar = LoggedBar(1);
  const TPoint from = ItemCentre(bar, 0);
  PressIn(bar, from);
  MoveIn(bar, {from.X, from.Y + 20});
  // Hovering a section's button during a drag opens that section.
  MoveIn(bar, {50, 155});  // section 2's button
  EXPECT_EQ(bar->Open(), 2);
  // Relays out the newly opened section so its client rectangle is current.
  bar->UpdateLayout();
  // Below the only item of section 2: the drop goes to the end.
  const TRect area = Section(bar, 2)->ClientRect();
  MoveIn(bar, {50, area.Bottom - 5});
  // Position 1 is after section 2's only item.
  EXPECT_EQ(bar->OldBarPos(), 1);
  Release();
  EXPECT_EQ(Captions(Section(bar, 2)), (std::vector<std::string>{"I2.0", "I0.0"}));
  EXPECT_EQ(Section(bar, 0)->Items()->Count(), 0);
}

TEST_F(ButtonBarInputTest, ReleaseWithoutADropPositionChangesNothing) {
  TZKTButtonBar* bar = LoggedBar();
  const TPoint from = ItemCentre(bar, 0);
  PressIn(bar, from);
  MoveIn(bar, {from.X, from.Y + 30});
  // Off the bar there is no drop position, so the release moves nothing and the drag ends.
  MoveTo(bar, 300, 150);
  EXPECT_EQ(bar->OldBarPos(), -1);
  Release();
  EXPECT_EQ(Captions(Section(bar, 0)), (std::vector<std::string>{"I0.0", "I0.1", "I0.2"}));
  EXPECT_FALSE(bar->Dragging());
}

TEST_F(ButtonBarInputTest, RemovingItemsFromAHandlerResetsHoverSelectionAndDrag) {
  TZKTButtonBar* bar = LoggedBar();
  // Clearing the items inside the enter handler must leave no highlighted item behind.
  bar->OnMouseEnterItem = [bar](vcl::TObject*, int) { bar->OpenSection()->Items()->Clear(); };
  MoveIn(bar, ItemCentre(bar, 1));
  EXPECT_EQ(bar->HighlightedItem(), -1);
  // A press where no item remains selects nothing.
  PressIn(bar, {50, 60});
  Release();
  EXPECT_EQ(bar->SelectedItem(), -1);
}

TEST_F(ButtonBarInputTest, ItemHintShowsAfterThePauseAndGoesAfterTheHidePause) {
  TZKTButtonBar* bar = LoggedBar();
  Section(bar, 0)->SetShowHint(true);
  Section(bar, 0)->SetHintPause(100);
  Section(bar, 0)->SetHideHintPause(1000);
  Section(bar, 0)->Items()->Items(0)->SetHint(u"First");
  // With a 100 ms pause the hint is not up after 50 ms but is after 110; with a 1000 ms hide pause
  // it is gone by 1210.
  MoveIn(bar, ItemCentre(bar, 0));
  Wait(50);
  EXPECT_FALSE(bar->HintShowing());
  Wait(60);
  ASSERT_TRUE(bar->HintShowing());
  EXPECT_TRUE(bar->HintWindow()->Visible());
  EXPECT_EQ(bar->HintWindow()->Caption(), u"First");
  Wait(1100);
  EXPECT_FALSE(bar->HintWindow()->Visible());
  // Another item (without a hint) ends a hint at once; so does a section change.
  MoveIn(bar, ItemCentre(bar, 2));
  MoveIn(bar, ItemCentre(bar, 0));
  Wait(110);
  ASSERT_TRUE(bar->HintShowing());
  // Moving to another item hides the hint at once, without waiting.
  MoveIn(bar, ItemCentre(bar, 1));
  EXPECT_FALSE(bar->HintWindow()->Visible());
  MoveIn(bar, ItemCentre(bar, 0));
  Wait(110);
  // Changing the open section hides the hint too.
  bar->SetOpen(1);
  EXPECT_FALSE(bar->HintWindow()->Visible());
}

TEST_F(ButtonBarInputTest, SaveAndRestoreKeepTheSectionsInTheNamedFile) {
  vcl::testing::TempDir folder;
  const vcl::String file = vcl::Utf8ToString(folder.File("sections.bin"));
  TZKTButtonBar* bar = MakeBar(2, 1);
  bar->SetSaveAndRestore(true);
  bar->OnGetSectionStoreFilename = [&file](vcl::TObject*, vcl::String& name) { name = file; };
  // Deleting the bar writes its sections to the file named by the handler.
  delete bar;  // saves
  // A bar with one empty section, so two sections afterwards can only come from the file.
  TZKTButtonBar* other = MakeBar(1, 0);
  other->SetSaveAndRestore(true);
  other->Loaded();  // no name given: nothing
  EXPECT_EQ(other->Sections()->Count(), 1);
  other->OnGetSectionStoreFilename = [&file](vcl::TObject*, vcl::String& name) { name = file; };
  // Once a file name is given, Loaded reads back both sections and their items.
  other->Loaded();
  ASSERT_EQ(other->Sections()->Count(), 2);
  EXPECT_EQ(Section(other, 1)->Items()->Items(0)->Caption(), u"I1.0");
  // Cleared because the handler refers to `file`, which goes out of scope at the end of the test.
  other->OnGetSectionStoreFilename = nullptr;
}

// ---- Scrolling

class ButtonBarScrollTest : public ButtonBarInputTest {
 protected:
  // Section 0: five items of 48 pixels in an area 108 high (21..129): 132 pixels to scroll.
  TZKTButtonBar* ScrollBar() {
    TZKTButtonBar* bar = LoggedBar(5);
    bar->SetLargeItemHeight(48);
    // Capture paints the form so the scroll rectangles and positions are set before the test uses
    // them.
    Capture(*form_);
    return bar;
  }
};

// A held arrow scrolls by one item, 48 pixels, per 50 ms tick: 48, then 96, then 132 where 144
// would pass the end; the release adds no step.
TEST_F(ButtonBarScrollTest, HeldArrowStepsOneItemAndEndsFlush) {
  TZKTButtonBar* bar = ScrollBar();
  EXPECT_EQ(bar->MaxScrollPos(), 132);
  const TPoint arrow = Centre(Section(bar, 0)->ScrollDownRect());
  PressIn(bar, arrow);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 0);
  Wait(50);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 48);
  Wait(50);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 96);
  Wait(50);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 132);
  Wait(50);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 132);
  Release();
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 132) << "no extra step after ticks";
}

// A click released before the first tick scrolls once, by the scroll step of 10, and clicks no
// item.
TEST_F(ButtonBarScrollTest, ReleaseBeforeTheFirstTickScrollsOnce) {
  TZKTButtonBar* bar = ScrollBar();
  bar->SetScrollStep(10);
  ClickOn(bar, Centre(Section(bar, 0)->ScrollDownRect()).X,
          Centre(Section(bar, 0)->ScrollDownRect()).Y);
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 10);
  EXPECT_TRUE(log.empty() || log.back() != "click 0 2");
}

// The zones are the first and last 5 pixels of the area 21 to 129: the bottom one covers 124 to
// 128.
TEST_F(ButtonBarScrollTest, FivePixelEdgeZonesScrollWhereThereIsRoom) {
  TZKTButtonBar* bar = ScrollBar();
  // Top zone with nothing above: an ordinary item press.
  PressIn(bar, {30, 21 + 2});
  EXPECT_EQ(bar->SelectedItem(), 0);
  Release();
  // Bottom zone (124..128) scrolls down; just above it does not.
  PressIn(bar, {30, 129 - 5});
  Wait(50);
  // One tick in the bottom zone scrolls by one item, to 48.
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 48);
  Release();
  PressIn(bar, {30, 129 - 6});
  Release();
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 48);
  // Now there is room above: the top zone scrolls up.
  ClickOn(bar, 30, 21 + 4);
  // With 48 above, the top zone scrolls up, and one step of 48 brings the position back to 0.
  EXPECT_EQ(Section(bar, 0)->ScrollPos(), 0);
}

// ---- The soft change

class TRecordingBar : public TZKTButtonBar {
 public:
  using TZKTButtonBar::TZKTButtonBar;
  // Every step the bar paints during a soft change, in order.
  std::vector<TZKTSoftStep> Steps;

 protected:
  // Records the step and still paints it, so the bar behaves as usual.
  void PaintSoftStep(vcl::TCanvas& canvas, vcl::TBitmap& image, const TZKTSoftStep& step) override {
    Steps.push_back(step);
    TZKTButtonBar::PaintSoftStep(canvas, image, step);
  }
};

// Step k copies a strip D+k high; in the first case k=1 gives 41 pixels, 20 to 61 at one end of
// the band, and k=109 gives the whole band of 149.
TEST(ButtonBarSoftSteps, StripsGrowByStepsOfHeightLessDistanceOver300) {
  struct Case {
    TRect band;
    int distance;
    bool down;
    size_t count;
    TZKTSoftStep first, last;
  };
  const std::vector<Case> cases = {
      // H 149, D 40: s = 1, k = 1..109.
      {{0, 20, 100, 169},
       40,
       true,
       109,
       {{0, 20, 100, 61}, {0, 128, 100, 169}},
       {{0, 20, 100, 169}, {0, 20, 100, 169}}},
      {{0, 20, 100, 169},
       40,
       false,
       109,
       {{0, 128, 100, 169}, {0, 20, 100, 61}},
       {{0, 20, 100, 169}, {0, 20, 100, 169}}},
      // H 1000, D 100: s = 4, k = 1, 5, ..., 897.
      {{0, 0, 10, 1000},
       100,
       true,
       225,
       {{0, 0, 10, 101}, {0, 899, 10, 1000}},
       {{0, 0, 10, 997}, {0, 3, 10, 1000}}},
  };
  for (const Case& c : cases) {
    // Down copies from the top of the band to its bottom, up the reverse; in the third case k=897
    // gives a strip 997 high, 0 to 997 copied to 3 to 1000.
    const std::vector<TZKTSoftStep> steps = SoftChangeSteps(c.band, c.distance, c.down, false);
    ASSERT_EQ(steps.size(), c.count);
    EXPECT_EQ(steps.front().Source, c.first.Source);
    EXPECT_EQ(steps.front().Dest, c.first.Dest);
    EXPECT_EQ(steps.back().Source, c.last.Source);
    EXPECT_EQ(steps.back().Dest, c.last.Dest);
  }
}

TEST_F(ButtonBarInputTest, SoftChangePresentsEveryStripAsAnUpdateOfTheWindow) {
  auto* bar = new TRecordingBar(form_);
  bar->SetParent(form_);
  bar->SetBounds(10, 5, 100, 190);
  // Without bevels the band starts right below section 0's button, at 20.
  bar->Bevel()->SetStyleInner(bvNone);
  bar->Bevel()->SetStyleOuter(bvNone);
  for (int s = 0; s < 4; ++s) bar->AddNamedSection(u"S");
  Capture(*form_);
  // Presents are counted from here so only those of the soft change count.
  const int presents = session_.Backend().PresentCount();
  bar->SetOpen(2);
  // Band from below section 0's button to the new area's foot (20..169), D = 40.
  ASSERT_EQ(bar->Steps.size(), 109u);
  EXPECT_EQ(bar->Steps.front().Source, TRect(0, 20, 100, 61));
  EXPECT_EQ(bar->Steps.front().Dest, TRect(0, 128, 100, 169));
  // Each of the 109 strips is presented as an update of the window, and at least one more follows.
  EXPECT_GE(session_.Backend().PresentCount() - presents, 110);
  bar->Steps.clear();
  // Going back to section 0 runs the same strips in the other direction, so the first source and
  // destination swap.
  bar->SetOpen(0);
  ASSERT_EQ(bar->Steps.size(), 109u);
  EXPECT_EQ(bar->Steps.front().Source, TRect(0, 128, 100, 169));
  EXPECT_EQ(bar->Steps.front().Dest, TRect(0, 20, 100, 61));
}

}  // namespace
}  // namespace zkt::testing
