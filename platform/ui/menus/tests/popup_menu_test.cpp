/*
 * Drives a popup menu through queued keyboard, character and mouse input, then checks which items
 * were clicked and that no menu window or tracker is left behind. The tests rely on Popup
 * returning only after its menu loop ends. Input is therefore either queued before Popup is called
 * or injected from the loop's wait hook through WhileOpen, which receives the open menu levels.
 * Most checks go through clicks_, which is keyed by the caption without its hotkey marker. A
 * separate table checks PlaceMenu: it moves a menu to the other side of its anchor when the work
 * area runs out, and keeps it inside when neither side fits.
 */
#include "platform/ui/popup_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl {
namespace {

// Integer midpoint; for example, Left 10 and Right 90 give X 50.
TPoint Centre(const TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A menu "&Open", "&Print" (disabled), "-", "&Recent" > ("&One", "&Two"), "&Quit", whose items
// count their clicks by caption.
class PopupMenuTest : public testing::UiTest {
 protected:
  // Top-level indices are 0 Open, 1 Print, 2 separator, 3 Recent and 4 Quit, and the tests address
  // items by these numbers; Recent holds 0 One and 1 Two.
  PopupMenuTest() : menu_(new TPopupMenu(nullptr)) {
    Add(menu_->Items(), u"&Open");
    Add(menu_->Items(), u"&Print")->SetEnabled(false);
    Add(menu_->Items(), u"-");
    TMenuItem* recent = Add(menu_->Items(), u"&Recent");
    Add(recent, u"&One");
    Add(recent, u"&Two");
    Add(menu_->Items(), u"&Quit");
  }

  TMenuItem* Add(TMenuItem* parent, const String& caption) {
    // Every item is owned by menu_, so all items go away when the fixture destroys the menu.
    auto* item = new TMenuItem(menu_.get());
    item->SetCaption(caption);
    // caption is captured by value because the argument does not outlive Add; the map key drops
    // the hotkey marker, so "&Two" counts under "Two".
    item->OnClick = [this, caption](TObject*) { ++clicks_[StringToUtf8(StripHotkey(caption))]; };
    parent->Add(item);
    return item;
  }

  // Runs `step` each time the menu loop waits, with the open levels, until it answers false.
  void WhileOpen(std::function<bool(const TMenuTracker&)> step) {
    // A counter stops a loop that never closes by throwing after 1000 waits.
    session_.Backend().OnWait = [this, step](int) {
      if (++waits_ > 1000) throw EInvalidOperation(u"The menu never closed");
      // step runs only while a tracker is active; once it answers false the hook is cleared, so
      // later waits inject nothing.
      if (const TMenuTracker* tracker = TMenuTracker::Active(); tracker && !step(*tracker))
        session_.Backend().OnWait = nullptr;
    };
  }

  // Counts visible, non-activating top-level windows that have no control, which the tests treat
  // as the open menu levels.
  int MenuWindowCount() const {
    int count = 0;
    for (const TWindow* top : TWindowSystem::Current().TopLevels())
      if (top->ExStyle() & WS_EX_NOACTIVATE && top->Style() & WS_VISIBLE && !top->Control())
        ++count;
    return count;
  }

  std::unique_ptr<TPopupMenu> menu_;
  std::map<std::string, int> clicks_;
};

TEST_F(PopupMenuTest, KeyboardChoiceFiresTheRightItemOnce) {
  // Down: Open, Print (disabled, still selectable), Recent (the line is skipped); Right opens
  // it on One; Down: Two; Enter.
  for (uint16_t key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}) Input().Key(key);
  menu_->Popup(100, 100);
  // Only Two may be clicked, and only once: the disabled Print and the separator must not fire.
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Two", 1}}));
  EXPECT_EQ(MenuWindowCount(), 0);
  EXPECT_EQ(TMenuTracker::Active(), nullptr);
}

// Each case has its own key and character sequence and the clicks it should produce, and is run
// against the same menu.
TEST_F(PopupMenuTest, KeysThatChooseNothing) {
  const struct {
    const char* Name;
    std::vector<uint16_t> Keys;
    std::vector<char16_t> Chars;
    std::map<std::string, int> Clicks;
  } cases[] = {
      {"escape closes", {VK_DOWN, VK_ESCAPE}, {}, {}},
      // Up wraps to Quit, then Recent; after Escape closed One's level, Enter opens it again.
      {"escape closes one level at a time",
       {VK_UP, VK_UP, VK_RIGHT, VK_ESCAPE, VK_RETURN, VK_RETURN},
       {},
       {{"One", 1}}},
      {"enter on a disabled item does nothing", {VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}, {}, {}},
      {"an accelerator chooses", {}, {u'q'}, {{"Quit", 1}}},
      {"an accelerator opens a submenu", {}, {u'R', u't'}, {{"Two", 1}}},
      {"left closes a submenu",
       {VK_UP, VK_UP, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN},
       {},
       {{"Quit", 1}}},
  };
  for (const auto& c : cases) {
    // Clicks are cleared per case so counts from earlier cases do not carry over.
    clicks_.clear();
    for (uint16_t key : c.Keys) Input().Key(key);
    for (char16_t ch : c.Chars) Input().Char(ch);
    Input().Key(VK_ESCAPE);  // closes a menu the case left open
    menu_->Popup(100, 100);
    EXPECT_EQ(clicks_, c.Clicks) << c.Name;
    // Clears input the menu did not consume, for example keys left over after a case closed the
    // menu early, so that the next case starts from an empty queue.
    session_.Windows().Queue().RemoveInput();
    EXPECT_EQ(MenuWindowCount(), 0) << c.Name;
  }
}

// Step 0 hovers over Recent (index 3); step 1 expects the submenu as a second level and clicks Two
// (its index 1). Answering false after step 1 removes the hook.
TEST_F(PopupMenuTest, MouseOpensTheSubmenuAndChoosesInIt) {
  int step = 0;
  WhileOpen([&](const TMenuTracker& tracker) {
    if (step == 0) {
      Input().MouseMove(Centre(tracker.Levels()[0]->ItemRectOnScreen(3)).X,
                        Centre(tracker.Levels()[0]->ItemRectOnScreen(3)).Y);
    } else if (step == 1) {
      EXPECT_EQ(tracker.Levels().size(), 2u) << "hovering Recent opens it";
      const TPoint two = Centre(tracker.Levels()[1]->ItemRectOnScreen(1));
      Input().Click(two.X, two.Y);
    }
    return ++step < 2;
  });
  menu_->Popup(100, 100);
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Two", 1}}));
}

// While the menu is open its first level window must hold the pointer grab, and the grab must be
// released once Popup returns.
TEST_F(PopupMenuTest, TheOpenMenuHoldsThePointer) {
  HWND held = 0;
  WhileOpen([&](const TMenuTracker& tracker) {
    held = session_.Backend().PointerGrab();
    EXPECT_EQ(held, tracker.Levels()[0]->Handle());
    Input().Key(VK_ESCAPE);
    return false;
  });
  menu_->Popup(100, 100);
  EXPECT_NE(held, HWND{0});
  EXPECT_EQ(session_.Backend().PointerGrab(), HWND{0});
}

// Up, Up, Right opens Recent on One; the hook deletes Recent once two levels exist. The Enter that
// follows must click nothing, and the top level drops from 5 to 4 items.
TEST_F(PopupMenuTest, TakingItemsAwayWhileOpenClosesTheMenu) {
  // The submenu is open on One when something else deletes its parent item.
  for (uint16_t key : {VK_UP, VK_UP, VK_RIGHT}) Input().Key(key);
  WhileOpen([&](const TMenuTracker& tracker) {
    if (tracker.Levels().size() == 2) delete menu_->Items()->Items(3);
    Input().Key(VK_RETURN);
    return false;
  });
  menu_->Popup(100, 100);
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(MenuWindowCount(), 0);
  EXPECT_EQ(menu_->Items()->Count(), 4);
}

TEST_F(PopupMenuTest, ReleasingWithoutMovingChoosesNothing) {
  // The menu opens under the cursor, as on a right-button press: the release alone is no choice.
  Input().MouseMove(100, 100);
  // Pump delivers the move, so the cursor is already at 100,100 where the menu opens.
  Pump();
  WhileOpen([&](const TMenuTracker&) {
    Input().MouseUp();
    Input().Key(VK_ESCAPE);
    return false;
  });
  menu_->Popup(100, 100);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(PopupMenuTest, OnlyTheClickThatClosedTheMenuIsSwallowed) {
  // The click lands on a button outside the menu, so it is a click that closes the menu.
  TForm* form = ShowForm(Rect(400, 300, 700, 500));
  auto* button = new testing::TTestButton(form, form, Rect(10, 10, 90, 40));
  Pump();
  const TPoint onButton = form->ClientToScreen({50, 25});
  WhileOpen([&](const TMenuTracker&) {
    Input().Click(onButton.X, onButton.Y);
    return false;
  });
  menu_->Popup(100, 100);
  Pump();
  // The closing click must not reach the button; the second click, made with the menu closed, must
  // reach it.
  EXPECT_EQ(button->Clicks, 0);
  EXPECT_EQ(MenuWindowCount(), 0);

  Input().Click(onButton.X, onButton.Y);
  Pump();
  EXPECT_EQ(button->Clicks, 1);
  EXPECT_TRUE(clicks_.empty());
}

// OnPopup must run and PopupPoint must record the position even though the menu has no items, and
// no window may be shown.
TEST_F(PopupMenuTest, OnPopupRunsFirstAndAnEmptyMenuStaysClosed) {
  TPopupMenu empty(nullptr);
  bool popped = false;
  empty.OnPopup = [&](TObject*) { popped = true; };
  empty.Popup(10, 20);
  EXPECT_TRUE(popped);
  EXPECT_EQ(empty.PopupPoint(), (TPoint{10, 20}));
  EXPECT_EQ(MenuWindowCount(), 0);
}

TEST_F(PopupMenuTest, AContextMenuRequestOpensTheControlsMenu) {
  TForm* form = ShowForm(Rect(400, 300, 700, 500));
  auto* panel = new testing::TTestPanel(form, form, Rect(10, 10, 90, 40));
  panel->SetPopupMenu(menu_.get());
  Pump();
  // The keys are queued before the request, and the menu loop started by Perform consumes them,
  // choosing Open.
  Input().Key(VK_DOWN);
  Input().Key(VK_RETURN);
  const TPoint at = panel->ClientToScreen({5, 5});
  panel->Perform(WM_CONTEXTMENU, 0, PointToLParam(at));
  EXPECT_EQ(menu_->PopupComponent(), panel);
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Open", 1}}));
}

// The menu size is 100 by 100 in an 800 by 600 work area. For example, a point at x 750 gives 750
// + 100 > 800, so the menu goes left to 650. With neither side fitting at 750 or 50, it is clamped
// to 800 - 100 = 700.
TEST(MenuPlacementTest, FlipsWhereTheWorkAreaEnds) {
  const TRect work = Rect(0, 0, 800, 600);
  const struct {
    const char* Name;
    TRect Anchor;
    bool Sideways;
    TPoint Expected;
  } cases[] = {
      {"below right of a point", Rect(100, 100, 100, 100), false, {100, 100}},
      {"left of a point at the right edge", Rect(750, 100, 750, 100), false, {650, 100}},
      {"above a point at the bottom", Rect(100, 580, 100, 580), false, {100, 480}},
      {"below a bar item", Rect(10, 20, 50, 40), false, {10, 40}},
      {"right of an item", Rect(100, 200, 250, 220), true, {250, 200}},
      {"left of an item at the right edge", Rect(600, 200, 750, 220), true, {500, 200}},
      {"up from an item at the bottom", Rect(100, 560, 250, 580), true, {250, 480}},
      {"kept inside when neither side fits", Rect(50, 0, 750, 0), true, {700, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceMenu({100, 100}, c.Anchor, c.Sideways, work), c.Expected) << c.Name;
}

}  // namespace
}  // namespace vcl
