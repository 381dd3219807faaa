// Focus, tab order, dialog keys and accelerators, through injected keys.

#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

// Fixture: a, b and e sit on the form, c and d inside a panel lower down, and a, b and e carry
// captions whose & letters serve as Alt accelerators.
class KeyboardFocusTest : public UiTest {
 protected:
  // The controls exist before Show, so showing the form can pick its first tab stop; Pump lets the
  // pending show and focus messages run before any test looks.
  void SetUp() override {
    form_ = CreateForm<TForm>(Application);
    form_->SetBoundsRect(Bounds(0, 0, 400, 300));
    a_ = new TTestButton(form_, form_, Bounds(10, 10, 60, 20));
    b_ = new TTestButton(form_, form_, Bounds(80, 10, 60, 20));
    panel_ = new TTestPanel(form_, form_, Bounds(0, 100, 400, 100));
    c_ = new TTestButton(form_, panel_, Bounds(10, 10, 60, 20));
    d_ = new TTestButton(form_, panel_, Bounds(80, 10, 60, 20));
    e_ = new TTestButton(form_, form_, Bounds(150, 10, 60, 20));
    a_->SetCaption(u"&Apply");
    b_->SetCaption(u"&Save");
    e_->SetCaption(u"E&xit");
    form_->Show();
    Pump();
  }
  // Maps the window system's focus handle back to its control, so the checks compare control
  // pointers.
  TWinControl* Focused() { return FindControl(session_.Windows().Focus()); }

  TForm* form_ = nullptr;
  TTestPanel* panel_ = nullptr;
  TTestButton *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *d_ = nullptr, *e_ = nullptr;
};

TEST_F(KeyboardFocusTest, ShowingTheFormFocusesTheFirstTabStop) {
  EXPECT_EQ(Focused(), a_);
  EXPECT_EQ(form_->ActiveControl(), a_);
  EXPECT_EQ(Screen->ActiveForm(), form_);
  EXPECT_EQ(Screen->ActiveControl(), a_);
}

TEST_F(KeyboardFocusTest, TabCyclesInTabOrderSkippingDisabledAndHidden) {
  // Tab order: a, b, panel (no tab stop) with c and d, e.
  b_->SetEnabled(false);
  d_->SetVisible(false);
  std::vector<TWinControl*> visited;
  // From a, the four Tabs visit c, e, a, c: disabled b and hidden d are passed, the panel takes no
  // stop of its own, and the cycle wraps after e.
  for (int i = 0; i < 4; ++i) {
    Input().Key(VK_TAB);
    Pump();
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<TWinControl*>{c_, e_, a_, c_}));

  // Shift is held across the Tab so the key state reports it; from c, Shift+Tab passes disabled b
  // and lands on a.
  Input().KeyDown(VK_SHIFT);
  Input().Key(VK_TAB);
  Input().KeyUp(VK_SHIFT);
  Pump();
  EXPECT_EQ(Focused(), a_);
  // A disabled parent hides its children from the cycle too.
  panel_->SetEnabled(false);
  // With the panel disabled, Tab from a passes b and both panel children and reaches e.
  Input().Key(VK_TAB);
  Pump();
  EXPECT_EQ(Focused(), e_);
}

TEST_F(KeyboardFocusTest, TabOrderFollowsSetTabOrder) {
  // Tab order 0 makes e first, so a forward search from no current control lands on e, and the
  // next Tab goes on to a.
  e_->SetTabOrder(0);
  form_->SelectNext(nullptr, true, true);
  EXPECT_EQ(Focused(), e_);
  Input().Key(VK_TAB);
  Pump();
  EXPECT_EQ(Focused(), a_);
}

TEST_F(KeyboardFocusTest, EnterAndExitFollowTheFocusThroughContainers) {
  EventLog log;
  for (auto [control, name] : std::vector<std::pair<TWinControl*, std::string>>{
           {a_, "a"}, {panel_, "panel"}, {c_, "c"}, {d_, "d"}}) {
    control->OnEnter = [&log, name](TObject*) { log.push_back(name + ":enter"); };
    control->OnExit = [&log, name](TObject*) { log.push_back(name + ":exit"); };
  }
  c_->SetFocus();
  d_->SetFocus();
  a_->SetFocus();
  // Entering c from a fires the panel's OnEnter before c's; moving from c to d stays inside the
  // panel, so the panel hears nothing; leaving for a exits d, then the panel, then enters a.
  EXPECT_EQ(log, (EventLog{"a:exit", "panel:enter", "c:enter", "c:exit", "d:enter", "d:exit",
                           "panel:exit", "a:enter"}));
}

TEST_F(KeyboardFocusTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
  b_->Default = true;
  e_->Cancel = true;
  c_->SetFocus();
  // The focus is on c, which is not Default, so Return clicks b; each Escape clicks the Cancel
  // button e, two clicks in all.
  Input().Key(VK_RETURN);
  Input().Key(VK_ESCAPE);
  Input().Key(VK_ESCAPE);
  Pump();
  EXPECT_EQ(b_->Clicks, 1);
  EXPECT_EQ(e_->Clicks, 2);
  EXPECT_EQ(c_->Clicks, 0);
}

TEST_F(KeyboardFocusTest, AControlThatWantsAKeyKeepsIt) {
  b_->Default = true;
  uint16_t seen = 0;
  c_->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { seen = key; };
  // Answering WM_GETDLGCODE with DLGC_WANTALLKEYS, without calling next, tells the form that c
  // wants Return, so it reaches c's OnKeyDown and the Default button is not clicked.
  c_->AddWindowHook([](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_GETDLGCODE) {
      m.Result = DLGC_WANTALLKEYS;
      return;
    }
    next(m);
  });
  c_->SetFocus();
  Input().Key(VK_RETURN);
  Pump();
  EXPECT_EQ(b_->Clicks, 0);
  EXPECT_EQ(seen, VK_RETURN);
}

TEST_F(KeyboardFocusTest, AcceleratorsReachTheirControl) {
  Input().KeyDown(VK_MENU);
  Input().Type('S', u's');
  Input().KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(b_->Clicks, 1);
  // Without Alt too, as the focused control does not take characters.
  Input().Type('X', u'x');
  Pump();
  EXPECT_EQ(e_->Clicks, 1);
  // A control that takes characters keeps them.
  char16_t typed = 0;
  a_->OnKeyPress = [&](TObject*, char16_t& key) { typed = key; };
  // next runs first and DLGC_WANTCHARS is then added to its answer, so a keeps its other codes;
  // the plain x then goes to a's OnKeyPress and e's count stays at 1.
  a_->AddWindowHook([](TMessage& m, const TWndMethod& next) {
    next(m);
    if (m.Msg == WM_GETDLGCODE) m.Result |= DLGC_WANTCHARS;
  });
  a_->SetFocus();
  Input().Type('X', u'x');
  Pump();
  EXPECT_EQ(e_->Clicks, 1);
  EXPECT_EQ(typed, u'x');
}

TEST_F(KeyboardFocusTest, AContainerClippedToNothingHidesItsChildrenFromTabAndAccelerators) {
  c_->SetCaption(u"&Copy");
  // A height of 0 leaves c and d no area: Tab from a cycles b, e, a, b, and Alt+C does not click
  // c.
  panel_->SetHeight(0);
  std::vector<TWinControl*> visited;
  for (int i = 0; i < 4; ++i) {
    Input().Key(VK_TAB);
    Pump();
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<TWinControl*>{b_, e_, a_, b_}));
  Input().KeyDown(VK_MENU);
  Input().Type('C', u'c');
  Input().KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(c_->Clicks, 0);
  // Opened again, it takes part as before.
  panel_->SetHeight(100);
  Input().Key(VK_TAB);
  Pump();
  EXPECT_EQ(Focused(), c_);
  b_->SetFocus();
  Input().KeyDown(VK_MENU);
  Input().Type('C', u'c');
  Input().KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(c_->Clicks, 1);
}

TEST_F(KeyboardFocusTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  form_->SetKeyPreview(true);
  std::vector<std::string> order;
  form_->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
    order.push_back("form");
    // Clearing the key in the previewing form's handler stops it there: W reaches the form and
    // then a, Q only the form.
    if (key == 'Q') key = 0;
  };
  a_->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { order.push_back("a"); };
  Input().Key('W');
  Input().Key('Q');
  Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"form", "a", "form"}));
}

TEST_F(KeyboardFocusTest, KeyStateFollowsInjectedKeys) {
  TShiftState seen;
  a_->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
    if (key == 'K') seen = shift;
  };
  Input().KeyDown(VK_CONTROL);
  Input().Key('K');
  Input().KeyUp(VK_CONTROL);
  // One tap of Caps Lock leaves its KeyState at 1 once released, while Ctrl, released after K, is
  // no longer down; K itself saw ssCtrl.
  Input().Key(VK_CAPITAL);
  Pump();
  EXPECT_EQ(seen, TShiftState{ssCtrl});
  EXPECT_FALSE(session_.Windows().Keys().IsDown(VK_CONTROL));
  EXPECT_EQ(session_.Windows().Keys().KeyState(VK_CAPITAL), 1);
}

TEST_F(KeyboardFocusTest, FocusCannotGoToDisabledOrHiddenControls) {
  b_->SetEnabled(false);
  EXPECT_THROW(b_->SetFocus(), EInvalidOperation);
  EXPECT_THROW(form_->SetActiveControl(b_), EInvalidOperation);
  // Disabling the focused control moves the focus off it.
  a_->SetEnabled(false);
  EXPECT_NE(Focused(), a_);
}

}  // namespace
}  // namespace vcl::testing
