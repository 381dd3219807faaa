/*
 * Lets the control center be used by keys alone. The constructor chains a handler onto the
 * application's message hook and onto the screen's focus-change hook, and the destructor restores
 * both. Filter passes plain key-downs to KeyDown, which dispatches by Stop(), the region that
 * holds the focus. Tab moves between regions through the Enter* methods. The arrows move the mark
 * within the top row or the bar through MarkTopButton and MarkBarItem. Those two set marked_ and
 * place the shared frame_ over the button or item. Unmark clears marked_ and hides frame_;
 * FollowFocus and mouse clicks call it.
 */
#include "shell/keyboard_walk.h"

#include <algorithm>

#include "catalog/demo_table.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "forms/zkt_form_display.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/screen.h"
#include "shell/control_center.h"
#include "shell/item_search.h"
#include "shell/source_view.h"

namespace panoshow {

VCL_IMPLEMENT_CLASS(TKeyboardWalk, vcl::TComponent)

namespace {

// Pixels by which the dotted rectangle is drawn inside the frame's bounds.
constexpr int kFrameInset = 2;
// Width passed to CalcHintRect when laying out the F1 description.
constexpr int kDescriptionWidth = 360;

// The dotted frame: it draws nothing else, so the button or item under it shows through.
class TFocusFrame : public vcl::TGraphicControl {
 public:
  // Stays hidden until a button or item is marked.
  explicit TFocusFrame(vcl::TComponent* owner) : vcl::TGraphicControl(owner) { SetVisible(false); }

 protected:
  void Paint() override {
    Canvas()->DrawFocusRect(vcl::InflateRect(ClientRect(), -kFrameInset, -kFrameInset));
  }
};

// The control itself counts as inside. A null control is never inside anything.
bool Inside(const vcl::TControl* control, const vcl::TControl* container) {
  for (; control; control = control->Parent())
    if (control == container) return true;
  return false;
}

// A speed button pressed as a click would press it.
void Press(zkt::TZKTSpeedButton& button) {
  // For a grouped button, a click on an up button presses it. A pressed button goes up only when
  // AllowAllUp is set; otherwise it stays pressed.
  if (button.GroupIndex() != 0) button.SetPressed(!button.Pressed() || !button.AllowAllUp());
  button.Click();
}

}  // namespace

TKeyboardWalk::TKeyboardWalk(TfrmControlCenter* center) : vcl::TComponent(center), center_(center) {
  SetName(u"keyboardWalk");
  frame_ = new TFocusFrame(this);
  // The saved handler runs first, and Filter runs only when that handler left the message
  // unhandled.
  previous_ = vcl::Application->OnMessage;
  vcl::Application->OnMessage = [this](vcl::TMsg& msg, bool& handled) {
    if (previous_) previous_(msg, handled);
    if (!handled) handled = Filter(msg);
  };
  previous_focus_change_ = vcl::Screen->OnActiveControlChange;
  vcl::Screen->OnActiveControlChange = [this](vcl::TObject* sender) {
    if (previous_focus_change_) previous_focus_change_(sender);
    FollowFocus();
  };
}

TKeyboardWalk::~TKeyboardWalk() {
  vcl::Application->OnMessage = std::move(previous_);
  vcl::Screen->OnActiveControlChange = std::move(previous_focus_change_);
}

// Searches the center's tab-order list, so a focused control outside that list gives nullptr.
vcl::TWinControl* TKeyboardWalk::FocusedControl() const {
  std::vector<vcl::TWinControl*> controls;
  center_->GetTabOrderList(controls);
  const auto focused =
      std::find_if(controls.begin(), controls.end(), [](auto* c) { return c->Focused(); });
  return focused == controls.end() ? nullptr : *focused;
}

vcl::TWinControl* TKeyboardWalk::DemoArea() const {
  if (center_->SourceView() && center_->SourceView()->Visible()) return center_->SourceView();
  return center_->FormDisplay->ActiveForm();
}

// The matches list counts as the bar, because it takes the bar's place in the Tab cycle.
TKeyboardWalk::TStop TKeyboardWalk::Stop() const {
  const vcl::TWinControl* focused = FocusedControl();
  if (focused == nullptr) return TStop::Elsewhere;
  if (focused == center_->toppanel) return TStop::TopRow;
  if (focused == center_->search) return TStop::Search;
  if (focused == center_->buttonbar || focused == center_->matches) return TStop::Bar;
  if (const vcl::TWinControl* demo = DemoArea(); demo && Inside(focused, demo)) return TStop::Demo;
  return TStop::Elsewhere;
}

// Returning true consumes the message. Clicks clear the mark and the hint but always pass on. Only
// key-downs while the center is active are looked at, and any such key hides a shown description.
// Alt combinations are left alone.
bool TKeyboardWalk::Filter(const vcl::TMsg& msg) {
  if (msg.message == vcl::WM_LBUTTONDOWN || msg.message == vcl::WM_RBUTTONDOWN) {
    Unmark();
    if (description_) description_->ReleaseHandle();
    return false;
  }
  if (msg.message != vcl::WM_KEYDOWN || !center_->Active()) return false;
  if (description_ && description_->Visible()) description_->ReleaseHandle();
  const vcl::TShiftState shift = vcl::KeyboardStateToShiftState();
  if (shift.Contains(vcl::ssAlt)) return false;
  return KeyDown(static_cast<uint16_t>(msg.wParam), shift.Contains(vcl::ssCtrl),
                 shift.Contains(vcl::ssShift));
}

// Tab is handled before the Shift test, so Shift+Tab goes backward while other Shift keys pass
// through.
bool TKeyboardWalk::KeyDown(uint16_t key, bool ctrl, bool shift) {
  if (ctrl) {
    if (shift) return false;
    switch (key) {
      case 'F':
        // The sources have a find field of their own.
        if (center_->SourceView() && Inside(FocusedControl(), center_->SourceView())) return false;
        EnterSearch();
        return true;
      case vcl::VK_PRIOR:
      case vcl::VK_NEXT:
        ChangeSection(key == vcl::VK_NEXT ? 1 : -1);
        return true;
      default:
        return false;
    }
  }
  if (key == vcl::VK_TAB) return Tab(!shift);
  if (shift) return false;
  if (key == vcl::VK_F1) {
    ShowDescription();
    return true;
  }
  const TStop stop = Stop();
  if (stop == TStop::TopRow) {
    const std::vector<zkt::TZKTSpeedButton*> buttons = TopButtons();
    switch (key) {
      case vcl::VK_LEFT:
      case vcl::VK_RIGHT:
        MoveInTopRow(key == vcl::VK_RIGHT ? 1 : -1);
        return true;
      case vcl::VK_RETURN:
      case vcl::VK_SPACE:
        if (marked_ >= 0 && marked_ < static_cast<int>(buttons.size())) {
          // A copy is taken because the click can move the focus, and FollowFocus then resets
          // marked_.
          const int marked = marked_;
          Press(*buttons[static_cast<size_t>(marked)]);
          // The keys stay on the row unless the button sent them into the demo area (the
          // sources' text).
          if (Stop() == TStop::Demo)
            Unmark();
          else if (!center_->toppanel->Focused())
            EnterTopRow(marked);
        }
        return true;
      default:
        return false;
    }
  }
  // The arrows are taken only while the bar itself is focused; the matches list keeps its own
  // arrow keys.
  if (stop == TStop::Bar && center_->buttonbar->Focused()) {
    switch (key) {
      case vcl::VK_UP:
      case vcl::VK_DOWN:
        MoveInBar(key == vcl::VK_DOWN ? 1 : -1);
        return true;
      case vcl::VK_RETURN:
      case vcl::VK_SPACE:
        if (marked_ >= 0) {
          const int item = marked_;
          center_->buttonbarItemClick(center_->buttonbar, center_->buttonbar->Open(), item);
          // The click can take the focus into the opened demo, so the focus is brought back to the
          // bar and the same item is marked again.
          EnterBar(item);
        }
        return true;
      default:
        return false;
    }
  }
  if (stop == TStop::Bar && key == vcl::VK_RETURN) {
    center_->matchesClick(center_->matches);
    return true;
  }
  return false;
}

// Forward order: top row, search, bar (or matches), demo, back to the top row. Backward order is
// the reverse. When there is no demo, the bar and the top row link up directly. A bar with no open
// section gets -1, which leaves nothing marked.
bool TKeyboardWalk::Tab(bool forward) {
  const TStop stop = Stop();
  switch (stop) {
    case TStop::TopRow: {
      const int next = marked_ + (forward ? 1 : -1);
      if (next >= 0 && next < static_cast<int>(TopButtons().size()))
        EnterTopRow(next);
      else if (forward)
        EnterSearch();
      else if (!EnterDemo(false))
        EnterBar(center_->buttonbar->Open() >= 0 ? 0 : -1);
      return true;
    }
    case TStop::Search:
      if (forward)
        EnterBar(0);
      else
        EnterTopRow(static_cast<int>(TopButtons().size()) - 1);
      return true;
    case TStop::Bar:
      if (forward) {
        if (!EnterDemo(true)) EnterTopRow(0);
      } else {
        EnterSearch();
      }
      return true;
    case TStop::Demo: {
      vcl::TWinControl* focused = FocusedControl();
      // A control that types tabs (a memo) keeps them; the demo's own order goes on.
      if ((focused->Perform(vcl::WM_GETDLGCODE) & vcl::DLGC_WANTTAB) != 0) return false;
      if (!LeavesDemo(focused, forward)) return false;
      if (forward)
        EnterTopRow(0);
      else
        EnterBar(0);
      return true;
    }
    case TStop::Elsewhere:
      EnterTopRow(0);
      return true;
  }
  return false;
}

// Built again on each call, so an index refers to the visible, enabled buttons ordered left to
// right. Buttons at the same Left keep their child order.
std::vector<zkt::TZKTSpeedButton*> TKeyboardWalk::TopButtons() const {
  std::vector<zkt::TZKTSpeedButton*> buttons;
  for (int i = 0; i < center_->toppanel->ControlCount(); ++i) {
    auto* button = dynamic_cast<zkt::TZKTSpeedButton*>(center_->toppanel->Controls(i));
    if (button && button->Visible() && button->Enabled()) buttons.push_back(button);
  }
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](auto* a, auto* b) { return a->Left() < b->Left(); });
  return buttons;
}

// The focus moves first, because a focus change after marking would make FollowFocus remove the
// new mark. Example: with 5 buttons, index 7 marks button 4 and index -1 marks button 0.
void TKeyboardWalk::EnterTopRow(int index) {
  const int count = static_cast<int>(TopButtons().size());
  if (count == 0) return;
  if (!center_->toppanel->Focused()) center_->toppanel->SetFocus();
  MarkTopButton(std::clamp(index, 0, count - 1));
}

void TKeyboardWalk::EnterSearch() {
  Unmark();
  if (!center_->hpanel->Visible()) center_->btnClick(center_->btnView);
  if (center_->search->CanFocus()) center_->search->SetFocus();
}

// While the matches list shows, it is focused instead of the bar, item is ignored, and the first
// match is selected when none is. The focus moves before marking for the same reason as in
// EnterTopRow.
void TKeyboardWalk::EnterBar(int item) {
  if (center_->matches->Visible()) {
    Unmark();
    if (center_->matches->CanFocus()) center_->matches->SetFocus();
    if (center_->matches->ItemIndex() < 0 && center_->matches->Items()->Count() > 0)
      center_->matches->SetItemIndex(0);
    return;
  }
  if (!center_->buttonbar->CanFocus()) return;
  if (!center_->buttonbar->Focused()) center_->buttonbar->SetFocus();
  MarkBarItem(item);
}

// Going backward reverses the tab order, so the demo's last stop is taken.
bool TKeyboardWalk::EnterDemo(bool forward) {
  Unmark();
  vcl::TWinControl* demo = DemoArea();
  if (demo == nullptr) return false;
  std::vector<vcl::TWinControl*> controls;
  demo->GetTabOrderList(controls);
  if (!forward) std::reverse(controls.begin(), controls.end());
  for (vcl::TWinControl* control : controls)
    if (control->TabStop() && control->CanFocus()) {
      control->SetFocus();
      return true;
    }
  return false;
}

// Example: with stops A, B, C and C focused, going forward leaves the demo because nothing follows
// C. Going backward the order is C, B, A, so B is still ahead and Tab stays inside. A missing
// demo, or a focused control outside its list, counts as leaving.
bool TKeyboardWalk::LeavesDemo(vcl::TWinControl* focused, bool forward) const {
  vcl::TWinControl* demo = DemoArea();
  if (demo == nullptr) return true;
  std::vector<vcl::TWinControl*> controls;
  demo->GetTabOrderList(controls);
  if (!forward) std::reverse(controls.begin(), controls.end());
  const auto at = std::find(controls.begin(), controls.end(), focused);
  if (at == controls.end()) return true;
  return std::none_of(at + 1, controls.end(),
                      [](auto* c) { return c->TabStop() && c->CanFocus(); });
}

// Wraps around: with 4 buttons, from 3 going right marks 0, and from 0 going left marks 3.
void TKeyboardWalk::MoveInTopRow(int step) {
  const int count = static_cast<int>(TopButtons().size());
  if (count > 0) MarkTopButton((marked_ + step + count) % count);
}

// Clamps instead of wrapping, so the mark stops at the first and last items.
void TKeyboardWalk::MoveInBar(int step) {
  const zkt::TZKTButtonBarSection* section = center_->buttonbar->OpenSection();
  if (section == nullptr) return;
  const int count = section->Items()->Count();
  if (count > 0) MarkBarItem(std::clamp(marked_ + step, 0, count - 1));
}

// Wraps through the sections. The first item is marked only while the bar has the focus, so the
// Ctrl+Page keys don't pull the focus from elsewhere.
void TKeyboardWalk::ChangeSection(int step) {
  zkt::TZKTButtonBar& bar = *center_->buttonbar;
  const int count = bar.Sections()->Count();
  if (count == 0) return;
  if (!center_->hpanel->Visible()) center_->btnClick(center_->btnView);
  bar.SetOpen((bar.Open() + step + count) % count);
  if (bar.Focused()) MarkBarItem(0);
}

// Uses the marked bar item when there is one. Otherwise it searches for the item whose caption
// equals the info label's caption, starting at the open section. Example: with 4 sections and
// section 2 open, sections are searched in the order 2, 3, 0, 1.
void TKeyboardWalk::ShowDescription() {
  const zkt::TZKTButtonBar& bar = *center_->buttonbar;
  const auto sections = BarSections();
  int section = -1;
  int index = -1;
  if (bar.Focused() && marked_ >= 0) {
    section = bar.Open();
    index = marked_;
  } else {
    // The item shown: the first of the open section, then of any, whose caption it bears.
    for (int s = 0; s < static_cast<int>(sections.size()) && index < 0; ++s) {
      const int pick =
          (s + bar.Open() + static_cast<int>(sections.size())) % static_cast<int>(sections.size());
      const auto& items = sections[static_cast<size_t>(pick)].Items;
      for (int i = 0; i < static_cast<int>(items.size()) && index < 0; ++i)
        if (items[static_cast<size_t>(i)].Caption == center_->info->Caption()) {
          section = pick;
          index = i;
        }
    }
  }
  if (section < 0 || section >= static_cast<int>(sections.size()) || index < 0 ||
      index >= static_cast<int>(sections[static_cast<size_t>(section)].Items.size()))
    return;
  const vcl::String caption = sections[static_cast<size_t>(section)].Items[index].Caption;
  vcl::String text = ItemDescription(section, index);
  text = caption + u": " + (text.empty() ? vcl::String(u"no description in the catalog.") : text);
  if (description_ == nullptr) description_ = new vcl::THintWindow(this);
  const vcl::TRect where = description_->CalcHintRect(kDescriptionWidth, text);
  // The hint goes at the bar's top-left when the bar is focused with nothing marked, below the
  // frame when the frame shows, and otherwise below the info label.
  const vcl::TPoint at = bar.Focused() && !frame_->Visible() ? bar.ClientToScreen({0, 0})
                         : frame_->Visible()
                             ? frame_->ClientToScreen({0, frame_->Height()})
                             : center_->info->ClientToScreen({0, center_->info->Height()});
  description_->ActivateHint(vcl::OffsetRect(where, at.X, at.Y), text);
}

// Probes every pixel row in the middle column with ItemAt to find the item's vertical extent. It
// then scrolls one step toward the item when the item isn't seen, when it is cut at the top while
// scrolled, or when it is cut at the bottom but doesn't fill the whole area. Example: the item is
// 3 and row 8 shows first, so it scrolls up. The loop ends when no direction remains or ScrollBy
// refuses; guard caps it at 1000 rounds.
vcl::TRect TKeyboardWalk::BarItemRect(int item) {
  zkt::TZKTButtonBar& bar = *center_->buttonbar;
  const zkt::TZKTButtonBarSection* section = bar.OpenSection();
  if (section == nullptr || item < 0 || item >= section->Items()->Count()) return {};
  const vcl::TRect& area = section->ClientRect();
  const int x = (area.Left + area.Right) / 2;
  // Scrolls until the whole item shows, or as much of it as the area holds.
  for (int guard = 0; guard < 1000; ++guard) {
    // A Top of -1 means no row of the item has been found yet.
    vcl::TRect r{area.Left, -1, area.Right, -1};
    int first_shown = -1;
    for (int y = area.Top; y < area.Bottom; ++y) {
      const int at = bar.ItemAt({x, y});
      if (first_shown < 0) first_shown = at;
      if (at != item) continue;
      if (r.Top < 0) r.Top = y;
      r.Bottom = y + 1;
    }
    int direction = 0;
    if (r.Top < 0)
      direction = first_shown > item ? -1 : 1;
    else if (r.Top == area.Top && section->ScrollPos() > 0)
      direction = -1;
    else if (r.Bottom == area.Bottom && r.Top > area.Top)
      direction = 1;
    if (direction == 0 || !bar.ScrollBy(direction)) return r.Top < 0 ? vcl::TRect{} : r;
  }
  return {};
}

// The frame takes the button's BoundsRect, which is already in toppanel coordinates, and is
// brought to the front so the dotted rectangle draws over the button.
void TKeyboardWalk::MarkTopButton(int index) {
  const std::vector<zkt::TZKTSpeedButton*> buttons = TopButtons();
  if (index < 0 || index >= static_cast<int>(buttons.size())) return Unmark();
  marked_ = index;
  frame_->SetParent(center_->toppanel);
  frame_->SetBoundsRect(buttons[static_cast<size_t>(index)]->BoundsRect());
  frame_->SetVisible(true);
  frame_->BringToFront();
  frame_->Invalidate();
}

// The bar is invalidated as well, so the item under the moved frame is repainted.
void TKeyboardWalk::MarkBarItem(int item) {
  const vcl::TRect r = BarItemRect(item);
  if (r.IsEmpty()) return Unmark();
  marked_ = item;
  frame_->SetParent(center_->buttonbar);
  frame_->SetBoundsRect(r);
  frame_->SetVisible(true);
  frame_->BringToFront();
  frame_->Invalidate();
  center_->buttonbar->Invalidate();
}

void TKeyboardWalk::FollowFocus() {
  // Another form taking the focus leaves the control center's own focused control as it was.
  if (frame_->Visible() && center_->ActiveControl() != frame_->Parent()) Unmark();
}

// marked_ is reset even when the frame is already hidden. The old parent is invalidated so the
// area that was under the frame repaints.
void TKeyboardWalk::Unmark() {
  marked_ = -1;
  if (!frame_->Visible()) return;
  frame_->SetVisible(false);
  if (frame_->Parent()) frame_->Parent()->Invalidate();
}

}  // namespace panoshow
