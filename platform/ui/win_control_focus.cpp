// Tab order, focus and keyboard handling of windowed controls.

#include <algorithm>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/ui/control_kind.h"
#include "platform/ui/form.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {

// Answers the position in the parent's tabList_, counting from 0, or -1 when there is no parent or
// the control is not listed.
int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// During loading the order is only kept in storedTabOrder_ for Loaded to apply; otherwise the
// parent moves this control at once.
void TWinControl::SetTabOrder(int order) {
  if (ComponentState().Contains(csLoading)) {
    storedTabOrder_ = order;
    return;
  }
  if (Parent()) Parent()->PlaceInTabList(this, order);
}

void TWinControl::PlaceInTabList(TWinControl* child, int order) {
  // Removing the child first keeps it listed once. A negative order appends and a larger one is
  // clamped: with three other entries, orders 7 and -1 both give index 3.
  std::erase(tabList_, child);
  const size_t index =
      order < 0 ? tabList_.size() : std::min(static_cast<size_t>(order), tabList_.size());
  tabList_.insert(tabList_.begin() + static_cast<ptrdiff_t>(index), child);
}

// Applies the orders kept during loading, for children whose stored order is 0 or more, sorted
// stably so equal values keep controls_ order. Example: with stored orders 2 and 0, the child with
// 0 goes to index 0, then the child with 2 goes to index 2, or to the end if fewer entries exist.
// std::exchange resets each stored order to -1.
void TWinControl::Loaded() {
  // Placing the children in ascending order leaves each earlier place as it was.
  std::vector<TWinControl*> stored;
  for (TControl* control : controls_) {
    auto* child = AsWinControl(control);
    if (child != nullptr && child->storedTabOrder_ >= 0) stored.push_back(child);
  }
  std::stable_sort(stored.begin(), stored.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->storedTabOrder_ < b->storedTabOrder_;
  });
  for (TWinControl* child : stored) {
    PlaceInTabList(child, std::exchange(child->storedTabOrder_, -1));
  }
  TControl::Loaded();
  if (ControlState().Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::SetTabStop(bool value) {
  if (value == tabStop_) return;
  tabStop_ = value;
  Perform(CM_TABSTOPCHANGED);
}

// Appends depth first without clearing the list: children A (holding A1 and A2) and B give A, A1,
// A2, B.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

// Walks the flattened tab order cyclically from current, at most once round. Answers the first
// control that can focus and passes the chosen filters, or nullptr.
TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  // A container whose client area is clipped to nothing (a folded panel, a page control too
  // small for its page) shows none of its children: they are no stops on the way.
  const auto outOfSight = [this](const TWinControl* control) {
    for (TWinControl* parent = control->Parent(); parent != nullptr && parent != this;
         parent = parent->Parent()) {
      TRect area = parent->ClientRect();
      parent->AdjustClientRect(area);
      if (area.IsEmpty()) return true;
    }
    return false;
  };
  const auto n = static_cast<ptrdiff_t>(list.size());
  const auto found = std::find(list.begin(), list.end(), current);
  // Without a current control the search starts before the first (or after the last).
  ptrdiff_t index = found == list.end() ? (goForward ? n - 1 : 0) : found - list.begin();
  for (ptrdiff_t step = 0; step < n; ++step) {
    index = goForward ? (index + 1) % n : (index - 1 + n) % n;
    TWinControl* candidate = list[static_cast<size_t>(index)];
    // Arriving back at current means nothing else qualified; current itself is never answered.
    if (candidate == current) return nullptr;
    if (!candidate->CanFocus()) continue;
    if (checkTabStop && !candidate->TabStop()) continue;
    if (checkParent && candidate->Parent() != this) continue;
    if (outOfSight(candidate)) continue;
    return candidate;
  }
  return nullptr;
}

// When tab stops are ignored, only direct children qualify.
void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop))
    next->SetFocus();
}

// Picks the first tab stop in tab order, or else the first focusable control.
void TWinControl::SelectFirst() {
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  if (!first) first = FindNextControl(nullptr, true, false, false);
  if (first) first->SetFocus();
}

// Checks this control and its parents up to and including the nearest form; controls above a form
// are not looked at.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
    if (c->Is<TCustomForm>()) break;
  }
  return true;
}

// Uses handle_, so asking never creates a window.
bool TWinControl::Focused() const {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  return handle_ && system && system->Focus() == handle_;
}

// Inside a form, the form does the focusing. A formless control checks CanFocus itself and may
// create its window through Handle().
void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
    return;
  }
  if (!CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  TWindowSystem::Current().SetFocus(Handle());
}

void TWinControl::SetCtl3D(bool value) {
  // An explicit value stops following the parent, even when the value is unchanged.
  parentCtl3D_ = false;
  if (value == ctl3D_) return;
  ctl3D_ = value;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (value == parentCtl3D_) return;
  parentCtl3D_ = value;
  if (value && Parent()) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::SetParentBackground(bool value) {
  if (value == ParentBackground()) return;
  TControlStyle style = ControlStyle();
  if (value)
    style << csParentBackground;
  else
    style >> csParentBackground;
  SetControlStyle(style);
  Invalidate();
}

void TWinControl::DoEnter() {
  FireEvent(OnEnter, this);
}

void TWinControl::DoExit() {
  FireEvent(OnExit, this);
}

// ---- Keys ----

void TWinControl::HandleKeyDownSpecial(TMessage& message) {
  // Result stays 1 (handled) unless neither a CM_CHILDKEY handler nor the form takes the key.
  message.Result = 1;
  if (Perform(CM_CHILDKEY, message.WParam, reinterpret_cast<LPARAM>(this)) != 0) return;
  LRESULT mask = 0;
  switch (message.WParam) {
    case VK_TAB:
      mask = DLGC_WANTTAB;
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      mask = DLGC_WANTARROWS;
      break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
      mask = DLGC_WANTALLKEYS;
      break;
    default:
      break;
  }
  // The form gets CM_DIALOGKEY only when the control claims the key neither by CM_WANTSPECIALKEY
  // nor by its dialog code; keys without a mask never reach the form.
  if (mask != 0 && Perform(CM_WANTSPECIALKEY, message.WParam) == 0 &&
      (Perform(WM_GETDLGCODE) & mask) == 0) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->Perform(CM_DIALOGKEY, message.WParam, message.LParam) != 0) return;
  }
  message.Result = 0;
}

void TWinControl::HandleDialogChar(TMessage& message, bool plainChar) {
  message.Result = 0;
  // A plain character that the control wants stays with it, and a non-plain space is never passed
  // on; otherwise the form's answer becomes Result.
  if (plainChar && (Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) != 0) return;
  if (!plainChar && message.WParam == VK_SPACE) return;
  if (TCustomForm* form = GetParentForm(this))
    message.Result = form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam);
}

// With KeyPreview the form sees the key first, unless this control is the form. KeyDown may change
// or zero the key; the key goes back into WParam, and a zero counts as used.
bool TWinControl::DoKeyDown(TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  // The form's handler may free this control: the key then counts as used.
  if (bool used = false; form && form != this && form->KeyPreview() &&
                         (!Survives([&] { used = form->DoKeyDown(message); }) || used))
    return true;
  auto key = static_cast<uint16_t>(message.WParam);
  KeyDown(key, KeyDataToShiftState(message.LParam));
  message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  // The form's handler may free this control: the key then counts as used.
  if (bool used = false; form && form != this && form->KeyPreview() &&
                         (!Survives([&] { used = form->DoKeyUp(message); }) || used))
    return true;
  auto key = static_cast<uint16_t>(message.WParam);
  KeyUp(key, KeyDataToShiftState(message.LParam));
  message.WParam = key;
  return key == 0;
}

// Follows the same order as DoKeyDown, here for a char16_t character.
bool TWinControl::DoKeyPress(TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  // The form's handler may free this control: the key then counts as used.
  if (bool used = false; form && form != this && form->KeyPreview() &&
                         (!Survives([&] { used = form->DoKeyPress(message); }) || used))
    return true;
  auto ch = static_cast<char16_t>(message.WParam);
  KeyPress(ch);
  message.WParam = ch;
  return ch == 0;
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  FireEvent(OnKeyDown, this, key, shift);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  FireEvent(OnKeyUp, this, key, shift);
}

void TWinControl::KeyPress(char16_t& key) {
  FireEvent(OnKeyPress, this, key);
}

}  // namespace vcl
