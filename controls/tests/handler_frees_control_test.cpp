// Handlers that free the control that called them, or change it under its feet: after each,
// the control takes no further step of its own and fires nothing more. Under the address
// sanitizer a step on a freed control stops the run; the expectations check the rest.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_items.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_hook_component.h"
#include "controls/zkt_html_data.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_rich_label.h"
#include "controls/zkt_rich_storage.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_splitter_bars.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_timer_pool.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TPoint;

class HandlerFreesControlTest : public ControlsTest {
 public:
  using ControlsTest::Capture;
  using ControlsTest::Input;
  using ControlsTest::Pump;
  // Every case of a test shares this one form; RunCases deletes whatever the form owns between
  // cases, so each case starts on an empty form.
  void SetUp() override { form_ = ShowForm(vcl::Rect(0, 0, 400, 300)); }

  template <typename T>
  T* Add(const vcl::TRect& bounds, const String& caption = u"") {
    // The form owns the control, so a control that no handler frees is still deleted by RunCases.
    auto* control = new T(form_);
    control->Font()->SetName(u"ZKT Box Test");
    control->Font()->SetHeight(-12);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    // An empty caption is not set, so the control keeps its own default caption.
    if (!caption.empty()) control->SetCaption(caption);
    // Pumping here handles the messages that creating and placing the control queued, before the
    // case starts driving it.
    Pump();
    return control;
  }
  // A handler of any event that frees control once and forgets it.
  auto Free(vcl::TComponent* control) {
    victim_ = control;
    return [this](auto&&...) {
      delete victim_;
      victim_ = nullptr;
    };
  }
  // Freed is meaningful only after Free was armed in the same case, since only the armed handler
  // sets victim_ back to null.
  bool Freed() const { return victim_ == nullptr; }
  // A handler of any event that logs what.
  auto Log(const std::string& what) {
    // what is captured by value, so the text outlives the caller's argument; RunCases compares
    // log_ with the case's expected log.
    return [this, what](auto&&...) { log_.push_back(what); };
  }
  void ClickAt(const vcl::TControl& control, TPoint at,
               vcl::TPointerButton button = vcl::TPointerButton::Left) {
    // Input() takes screen coordinates, so the client point is mapped through the control first.
    const TPoint screen = control.ClientToScreen(at);
    Input().Click(screen.X, screen.Y, button);
    Pump();
    // The clock moves only after Pump has handled the click, so this click is complete before the
    // gap opens.
    clock_.Advance(1000);  // the next click is no double click
  }
  void ClickCentre(const vcl::TControl& control) {
    ClickAt(control, {control.Width() / 2, control.Height() / 2});
  }
  void Wait(uint32_t milliseconds) {
    // The fake clock moves first and the pump follows, so any timer that has come due fires inside
    // this call.
    clock_.Advance(milliseconds);
    Pump();
  }
  void Focus(vcl::TWinControl& control) {
    control.SetFocus();
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  // The one component that the handler built by Free deletes; it is null once that handler has
  // run.
  vcl::TComponent* victim_ = nullptr;
  std::vector<std::string> log_;
};

struct FreeCase {
  const char* name;
  // Builds the control, arms a handler that frees it (or empties it) and drives it; answers
  // whether the handler did its work.
  std::function<bool(HandlerFreesControlTest&)> run;
  // What the handlers that must still run logged.
  std::vector<std::string> log = {};
};

// Each case arms one handler to free its control; the steps after it must not touch it, and
// the handlers after it must not run.
const FreeCase kFreedByItsOwnHandler[] = {
    {"header panel, system button",
     [](HandlerFreesControlTest& t) {
       auto* panel = t.Add<TZKTHeaderPanel>(vcl::Bounds(10, 40, 200, 150), u"Sections");
       // The panel is freed during its own system-button click, so OnClose must not log.
       panel->OnSystemButtonClick = t.Free(panel);
       panel->OnClose = t.Log("close");
       t.ClickCentre(*panel->SysButton());
       return t.Freed();
     }},
    {"header bar, click",
     [](HandlerFreesControlTest& t) {
       auto* panel = t.Add<TZKTHeaderPanel>(vcl::Bounds(10, 40, 200, 150), u"Sections");
       panel->SetAlign(vcl::alLeft);
       auto* bar = t.Add<TZKTHeader>(vcl::Bounds(0, 0, 400, 24), u"Content");
       bar->SetAlign(vcl::alTop);
       bar->SetHeaderPanel(panel);
       // This click is made before the free is armed, so closing the panel frees nothing.
       t.ClickCentre(*panel->SysButton());  // closed: the bar's caption floats it open
       bar->OnClick = t.Free(bar);
       panel->OnOpen = t.Log("open");
       const vcl::TRect r = bar->TextRect();
       // The click lands on the midpoint of the bar's text rectangle; freeing the bar in OnClick
       // must keep OnOpen from firing.
       t.ClickAt(*bar, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
       return t.Freed();
     }},
    {"header bar, the panel opening",
     [](HandlerFreesControlTest& t) {
       auto* panel = t.Add<TZKTHeaderPanel>(vcl::Bounds(10, 40, 200, 150), u"Sections");
       panel->SetAlign(vcl::alLeft);
       auto* bar = t.Add<TZKTHeader>(vcl::Bounds(0, 0, 400, 24), u"Content");
       bar->SetAlign(vcl::alTop);
       bar->SetHeaderPanel(panel);
       t.ClickCentre(*panel->SysButton());
       // Here the panel's OnOpen frees the bar, so the bar is freed by another control's event in
       // the middle of its own click.
       panel->OnOpen = t.Free(bar);
       const vcl::TRect r = bar->TextRect();
       t.ClickAt(*bar, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
       return t.Freed();
     }},
    {"button, Space released",
     [](HandlerFreesControlTest& t) {
       auto* button = t.Add<TZKTButton>(vcl::Bounds(10, 10, 80, 25), u"Go");
       t.Focus(*button);
       // The button is freed on the key's release, so OnClick must not follow.
       button->OnKeyUp = t.Free(button);
       button->OnClick = t.Log("click");
       t.Input().Key(vcl::VK_SPACE);
       t.Pump();
       return t.Freed();
     }},
    {"button, focused by its accelerator",
     [](HandlerFreesControlTest& t) {
       // The ampersand makes G the accelerator. Focusing the other button first means the
       // accelerator moves focus and fires OnEnter, which frees the button before any click.
       auto* button = t.Add<TZKTButton>(vcl::Bounds(10, 10, 80, 25), u"&Go");
       auto* other = t.Add<TZKTButton>(vcl::Bounds(10, 50, 80, 25), u"Other");
       t.Focus(*other);
       button->OnEnter = t.Free(button);
       button->OnClick = t.Log("click");
       t.Input().Type('G', u'g');
       t.Pump();
       return t.Freed();
     }},
    {"button bar, an item's click",
     [](HandlerFreesControlTest& t) {
       auto* bar = t.Add<TZKTButtonBar>(vcl::Bounds(10, 5, 100, 190));
       bar->SetSoftScroll(false);
       bar->AddNamedSection(u"S0");
       bar->AddNamedItemToSection(0, u"I0");
       bar->OnItemClick = t.Log("item click");
       // The item's own OnClick frees the whole bar, so the bar's OnItemClick must not log.
       bar->Sections()->Items(0)->Items()->Items(0)->OnClick = t.Free(bar);
       t.Capture(*t.form_);
       // The item's position is read from the open section after the capture, and the click goes
       // to its midpoint.
       const vcl::TRect r = bar->OpenSection()->Items()->Items(0)->DisplayRect();
       t.ClickAt(*bar, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
       return t.Freed();
     }},
    {"check box, its change",
     [](HandlerFreesControlTest& t) {
       auto* box = t.Add<TZKTCheckBox>(vcl::Bounds(10, 10, 105, 17), u"Box");
       // The box is freed by the change that the click causes, so OnClick must not log.
       box->OnChange = t.Free(box);
       box->OnClick = t.Log("click");
       t.ClickAt(*box, {8, 8});
       return t.Freed();
     }},
    {"check box, the mouse released",
     [](HandlerFreesControlTest& t) {
       auto* box = t.Add<TZKTCheckBox>(vcl::Bounds(10, 10, 105, 17), u"Box");
       // The box is freed on mouse-up, before the click can change it, so OnChange must not log.
       box->OnMouseUp = t.Free(box);
       box->OnChange = t.Log("change");
       t.ClickAt(*box, {8, 8});
       return t.Freed();
     }},
    {"radio button, the mouse released",
     [](HandlerFreesControlTest& t) {
       auto* radio = t.Add<TZKTRadioButton>(vcl::Bounds(10, 10, 105, 17), u"Radio");
       // This second radio button is created only to give the first one a sibling.
       t.Add<TZKTRadioButton>(vcl::Bounds(10, 40, 105, 17), u"Other");
       t.Focus(*radio);
       radio->OnMouseUp = t.Free(radio);
       radio->OnClick = t.Log("click");
       t.ClickAt(*radio, {8, 8});
       return t.Freed();
     }},
    {"radio button, a sibling unchecked",
     [](HandlerFreesControlTest& t) {
       auto* radio = t.Add<TZKTRadioButton>(vcl::Bounds(10, 10, 105, 17), u"Radio");
       auto* other = t.Add<TZKTRadioButton>(vcl::Bounds(10, 40, 105, 17), u"Other");
       other->SetChecked(true);
       // Checking radio unchecks other, and other's OnChange frees radio in the middle of radio's
       // own check, so radio's OnClick must not log.
       other->OnChange = t.Free(radio);
       radio->OnClick = t.Log("click");
       t.ClickAt(*radio, {8, 8});
       return t.Freed();
     }},
    {"splitter, a bar dragged",
     [](HandlerFreesControlTest& t) {
       auto* panel = t.Add<TZKTSplitterPanel>(vcl::Bounds(0, 0, 200, 100));
       // With two panes, the panel has exactly one bar, at index 0.
       for (int i = 0; i < 2; ++i) panel->AddPane(new TZKTSplitterPane(t.form_));
       t.Pump();
       panel->OnSplitChange = t.Free(panel);
       // The x coordinate is one pixel inside the bar's left edge. The drag below moves it 40
       // pixels right, and OnSplitChange then frees the panel.
       const int bar = panel->GetBarRect(0).Left + 1;
       t.Input().MouseMove(bar, 10);
       t.Input().MouseDown();
       t.Input().MouseMove(bar + 40, 12);
       t.Input().MouseUp();
       t.Pump();
       return t.Freed();
     }},
    {"hook, before a message",
     [](HandlerFreesControlTest& t) {
       auto* target = new vcl::testing::TTestPanel(t.form_, t.form_, vcl::Bounds(10, 10, 100, 100));
       t.Pump();
       auto* hook = new TZKTHookComponent(t.form_);
       hook->SetControl(target);
       // The hook is freed before it passes the message on. The target's own OnMouseMove must
       // still run, which is why this case expects the log {"move"}.
       hook->OnBeforeMessage = t.Free(hook);
       target->OnMouseMove = t.Log("move");
       t.Input().MouseMove(50, 50);
       t.Pump();
       return t.Freed();
     },
     {"move"}},
    {"timer pool, a tick",
     [](HandlerFreesControlTest& t) {
       auto* pool = new TZKTTimerPool(t.form_, 50);
       // Both timers have a 50 ms interval, so the 60 ms wait makes both due. The first frees the
       // pool, so the second must not log.
       pool->AddTimer(1, 50, t.Free(pool));
       pool->AddTimer(2, 50, t.Log("second timer"));
       t.Wait(60);
       return t.Freed();
     }},
    {"rich label, the item's address click",
     [](HandlerFreesControlTest& t) {
       auto* storage = new TZKTRichStorage(t.form_);
       auto* item = static_cast<TZKTRichStorageItem*>(storage->Items()->Add());
       item->Lines()->SetText(u"{\\rtf1 go www.x.org}");
       auto* label = t.Add<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 60));
       label->Font()->SetHeight(-16);
       label->SetRichStorage(storage);
       label->SetRichStorageItem(0);
       t.Pump();
       // The storage item's handler frees the label that shows it, so the label's own OnURLClick
       // must not log.
       item->OnURLClick = t.Free(label);
       label->OnURLClick = t.Log("label");
       // The click lands at x = 2 + 4 * 8 = 34, y = 5, on the address in the text.
       t.ClickAt(*label, {2 + 4 * 8, 5});
       return t.Freed();
     }},
    {"rich label, the mouse pressed on an address",
     [](HandlerFreesControlTest& t) {
       auto* label = t.Add<TZKTCustomRichLabel>(vcl::Bounds(0, 0, 300, 60));
       label->Font()->SetHeight(-16);
       label->Lines()->SetText(u"{\\rtf1 go www.x.org}");
       t.Pump();
       // Freed on mouse-down, so the address click that would follow on release must not reach
       // OnURLClick.
       label->OnMouseDown = t.Free(label);
       label->OnURLClick = t.Log("label");
       t.ClickAt(*label, {2 + 4 * 8, 5});
       return t.Freed();
     }},
    {"HTML label, an input's change",
     [](HandlerFreesControlTest& t) {
       auto* label = t.Add<TZKTHTMLLabel>(vcl::Bounds(10, 10, 300, 40), u"<input type=checkbox>a");
       // Clicking the checkbox input at (10, 10) checks it, and the render's handler frees the
       // label that owns that render.
       label->Render().OnInputItemChecked = t.Free(label);
       t.ClickAt(*label, {2 + 8, 2 + 8});
       return t.Freed();
     }},
};

// Handlers that empty a group under the button that called them, or build the label's items
// anew under the input that changed.
const FreeCase kEmptiedByTheHandler[] = {
    {"radio group, Items cleared",
     [](HandlerFreesControlTest& t) {
       auto* group = t.Add<TZKTRadioGroup>(vcl::Bounds(10, 10, 150, 100), u"Group");
       group->Items()->SetText(u"one\ntwo");
       t.Pump();
       // The click on the second button fires OnChange, which clears Items and so drops the very
       // buttons the click came through. Success is measured by Buttons() being empty.
       group->OnChange = [group](vcl::TObject*, int) { group->Items()->Clear(); };
       t.ClickAt(*group->Buttons()[1], {8, 8});
       return group->Buttons().empty();
     }},
    {"check group, Items cleared",
     [](HandlerFreesControlTest& t) {
       auto* group = t.Add<TZKTCheckGroup>(vcl::Bounds(10, 10, 150, 100), u"Group");
       group->Items()->SetText(u"one\ntwo");
       t.Pump();
       group->OnChange = [group](vcl::TObject*, int) { group->Items()->Clear(); };
       t.ClickAt(*group->Buttons()[1], {8, 8});
       return group->Buttons().empty();
     }},
    {"HTML radio inputs, the label's text set",
     [](HandlerFreesControlTest& t) {
       // Each input is 17 pixels wide, the text between them 7.
       auto* label =
           t.Add<TZKTHTMLLabel>(vcl::Bounds(10, 10, 300, 40),
                                u"<input type=radio name=g checked=1>a<input type=radio name=g>b");
       // The handler logs and then replaces the caption, which rebuilds the label's inputs while
       // the old input is still handling the click.
       label->Render().OnInputItemChecked = [label, &t](vcl::TObject*, TZKTHTMLInputItem*) {
         t.log_.push_back("checked");
         label->SetCaption(u"<input type=radio name=g>replaced");
       };
       // Following the comment above, the second input starts at 2 + 17 + 7 = 26, so x = 34 is 8
       // pixels into it.
       t.ClickAt(*label, {2 + 24 + 8, 2 + 8});
       // Only the single rebuilt input may remain. The expected log {"checked"} holds only if the
       // handler ran exactly once.
       return label->Render().Data()->ControlsArray().size() == 1;
     },
     {"checked"}},
};

void RunCases(HandlerFreesControlTest& t, std::span<const FreeCase> cases) {
  for (const FreeCase& c : cases) {
    // The case name labels any failed expectation from this iteration.
    SCOPED_TRACE(c.name);
    t.log_.clear();
    EXPECT_TRUE(c.run(t));
    EXPECT_EQ(t.log_, c.log);
    while (t.form_->ComponentCount() > 0) delete t.form_->Components(0);
    // The loop above relies on each delete removing the component from the form's list; otherwise
    // it would never end. Pumping afterwards handles messages left by the deleted controls before
    // the next case.
    t.Pump();
  }
}

TEST_F(HandlerFreesControlTest, TheControlTakesNoStepAfterAHandlerFreedIt) {
  RunCases(*this, kFreedByItsOwnHandler);
}

TEST_F(HandlerFreesControlTest, AGroupOrLabelEmptiedByAHandlerTakesNoStepOnTheOldButtons) {
  RunCases(*this, kEmptiedByTheHandler);
}

}  // namespace
}  // namespace zkt::testing
