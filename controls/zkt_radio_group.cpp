/*
 * Implements a radio group whose buttons are TZKTRadioGroupButton objects made by NewButton, with
 * result_ holding the checked index (-1 for none). Each button runs its own input handler first
 * and hands the event on to the group only when Survives answers true; KeyPress is the exception
 * and lets the group see the key first. Button clicks reach ButtonChanged, which records the new
 * index and reports it, while SetItemIndex checks a button by code and reports nothing.
 * ButtonFreed keeps result_ pointing at the same button as buttons go away. Focus that lands on
 * the group itself is handled later through a posted message, which passes it to the checked
 * button or on past other groups that have nothing chosen.
 */
#include "controls/zkt_radio_group.h"

#include <algorithm>

#include "controls/zkt_button_group_publish.h"
#include "platform/ui/window_system.h"

namespace zkt {

using P = TZKTRadioGroup;

VCL_IMPLEMENT_CLASS(TZKTRadioGroupButton, TZKTRadioButton)
VCL_IMPLEMENT_CLASS(TZKTCustomRadioGroup, TZKTCustomButtonGroup)
VCL_IMPLEMENT_CLASS(TZKTRadioGroup, TZKTCustomRadioGroup)

VCL_PUBLISH(TZKTRadioGroup, p) {
  PublishButtonGroup(p);
  p.Bool(u"GlyphTransparent", &P::GlyphTransparent, &P::SetGlyphTransparent).Default(true);
  // The -1 default is the same no-choice value that the constructor stores.
  p.Int(u"ItemIndex", &P::ItemIndex, &P::SetItemIndex).Default(-1);
}

namespace {
// Posted to the group when the focus reached it, with the window it came from.
constexpr vcl::UINT kPassFocus = vcl::WM_APP + 0x5B2;

// Whether a control would only pass the focus on: a radio group with no chosen button to take it.
bool PassesFocusOn(const vcl::TWinControl* control) {
  // Only radio groups can pass the focus on, so any other control answers false.
  const auto* group = dynamic_cast<const TZKTCustomRadioGroup*>(control);
  if (group == nullptr) return false;
  const int index = group->ItemIndex();
  // Example: with ItemIndex 2 and two buttons, the index is out of range, so the group has no
  // button to give the focus to and would pass it on.
  return index < 0 || index >= static_cast<int>(group->Buttons().size()) ||
         !group->Buttons()[static_cast<size_t>(index)]->CanFocus();
}
}  // namespace

TZKTRadioGroupButton::TZKTRadioGroupButton(TZKTCustomRadioGroup* group)
    : TZKTRadioButton(group), group_(group) {}

TZKTRadioGroupButton::~TZKTRadioGroupButton() {
  // Lets the group fix its chosen index before this button leaves the group's list.
  group_->ButtonFreed(this);
}

// Whether the button can be changed is decided by the group.
bool TZKTRadioGroupButton::CanModify() const {
  return group_->CanModify();
}

void TZKTRadioGroupButton::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (!Survives([&] { TZKTRadioButton::KeyDown(key, shift); })) return;
  group_->ForwardKeyDown(key, shift);
}

void TZKTRadioGroupButton::KeyPress(char16_t& key) {
  // The group sees the key first and may clear it to 0; a cleared key never reaches the button's
  // own handler.
  if (!Survives([&] { group_->ForwardKeyPress(key); })) return;
  if (key != 0) TZKTRadioButton::KeyPress(key);
}

void TZKTRadioGroupButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                     int y) {
  if (!Survives([&] { TZKTRadioButton::MouseDown(button, shift, x, y); })) return;
  group_->ForwardMouseDown(*this, button, shift, x, y);
}

void TZKTRadioGroupButton::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTRadioButton::MouseMove(shift, x, y); })) return;
  group_->ForwardMouseMove(*this, shift, x, y);
}

void TZKTRadioGroupButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTRadioButton::MouseUp(button, shift, x, y); })) return;
  group_->ForwardMouseUp(this, *this, button, shift, x, y);
}

void TZKTRadioGroupButton::KeyUp(uint16_t& key, vcl::TShiftState shift) {
  if (!Survives([&] { TZKTRadioButton::KeyUp(key, shift); })) return;
  group_->ForwardKeyUp(key, shift);
}

void TZKTRadioGroupButton::DblClick() {
  if (!Survives([this] { TZKTRadioButton::DblClick(); })) return;
  // The handler is called with the group as sender, not the button, so a double click anywhere in
  // the group looks like one on the group.
  if (const vcl::TNotifyEvent handler = group_->OnDblClick) handler(group_);
}

TZKTCustomRadioGroup::TZKTCustomRadioGroup(vcl::TComponent* owner) : TZKTCustomButtonGroup(owner) {
  result_ = -1;
}

TZKTButtonControl* TZKTCustomRadioGroup::NewButton() {
  auto* button = new TZKTRadioGroupButton(this);
  // Every button the group makes sends its clicks to ButtonChanged.
  button->OnClick = [this](vcl::TObject* sender) { ButtonChanged(sender); };
  return button;
}

void TZKTCustomRadioGroup::ShowResult() {
  // A result_ outside the button list, such as one set while reading before the items exist,
  // checks nothing.
  if (result_ >= 0 && result_ < static_cast<int>(Buttons().size()))
    Buttons()[static_cast<size_t>(result_)]->SetChecked(true);
}

void TZKTCustomRadioGroup::ButtonChanged(vcl::TObject* sender) {
  // While updating_ is set, clicks leave result_ unchanged.
  if (updating_) return;
  const int old = result_;
  result_ = IndexOfButton(sender);
  // A click on the button that is already checked gives the same index, so nothing is reported.
  if (result_ != old) ReportChange(result_);
}

void TZKTCustomRadioGroup::SetItemIndex(int value) {
  // While reading, the value is stored without clamping; ItemsChanged also leaves it alone while
  // reading.
  if (IsReading()) {
    result_ = value;
    return;
  }
  // Example: with 3 buttons, 7 becomes 2 and -5 becomes -1; with no buttons both limits are -1, so
  // any value becomes -1.
  value = std::clamp(value, -1, static_cast<int>(Buttons().size()) - 1);
  if (value == result_) return;
  bool hadFocus = false;
  if (result_ >= 0 && result_ < static_cast<int>(Buttons().size())) {
    TZKTButtonControl* old = Buttons()[static_cast<size_t>(result_)];
    // If the old button had the focus, the focus moves to the new one below.
    hadFocus = old->Focused();
    old->SetChecked(false);
  }
  result_ = value;
  // -1 leaves every button unchecked.
  if (value < 0) return;
  TZKTButtonControl* button = Buttons()[static_cast<size_t>(value)];
  button->SetChecked(true);
  if (hadFocus && button->CanFocus()) button->SetFocus();
}

void TZKTCustomRadioGroup::ItemsChanged() {
  // Only lowers the index. Example: result 4 and the items cut down to 3 gives 2, and no items
  // gives -1; -1 stays -1.
  if (!IsReading()) result_ = std::min(result_, Items()->Count() - 1);
  TZKTCustomButtonGroup::ItemsChanged();
}

// A freed button takes its selection along.
void TZKTCustomRadioGroup::ButtonFreed(TZKTButtonControl* button) {
  // The index is looked up before the base class handles the freed button.
  const int index = IndexOfButton(button);
  TZKTCustomButtonGroup::ButtonFreed(button);
  if (index < 0) return;
  // Example: with result 3, freeing index 3 gives -1, freeing index 1 gives 2, and freeing index 5
  // leaves 3.
  if (index == result_)
    result_ = -1;
  else if (index < result_)
    --result_;
}

void TZKTCustomRadioGroup::PassFocus(vcl::HWND from) {
  // The message was posted, so the focus may have moved on before it arrives; after that there is
  // nothing to do.
  if (!Focused() || Parent() == nullptr) return;
  // With Shift held, the walk goes backwards through the tab order.
  const bool backwards = vcl::TWindowSystem::Current().Keys().IsDown(vcl::VK_SHIFT);
  TZKTButtonControl* checked = result_ >= 0 && result_ < static_cast<int>(Buttons().size())
                                   ? Buttons()[static_cast<size_t>(result_)]
                                   : nullptr;
  // The checked button is skipped when the focus came from it, because giving it back would send
  // the focus straight back where it was leaving.
  if (checked != nullptr && checked->CanFocus() &&
      !(checked->HandleAllocated() && checked->Handle() == from)) {
    checked->SetFocus();
    return;
  }
  // Past the groups with nothing chosen, which would only pass the focus on again: when the
  // way comes back here, there is nothing else to go to and the group keeps the focus.
  for (vcl::TWinControl* next = Parent()->FindNextControl(this, !backwards, true, false);
       next != nullptr && next != this;
       next = Parent()->FindNextControl(next, !backwards, true, false)) {
    // The first control that would keep the focus gets it.
    if (!PassesFocusOn(next)) {
      next->SetFocus();
      return;
    }
  }
}

void TZKTCustomRadioGroup::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_SETFOCUS:
      // The base class handles the focus change first, and the decision is posted so it runs after
      // that change is complete; WParam carries the window that lost the focus.
      if (!Survives([&] { TZKTCustomButtonGroup::Dispatch(message); })) return;
      vcl::TWindowSystem::Current().PostMessage(Handle(), kPassFocus, message.WParam);
      return;
    case kPassFocus:
      PassFocus(static_cast<vcl::HWND>(message.WParam));
      return;
    case vcl::CM_DIALOGCHAR:
      // When the accelerator matches the caption, the message is marked handled and the focus goes
      // to the checked button, or through SelectFirst when nothing is checked.
      if (ShowAccelChar() && vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) &&
          CanFocus()) {
        message.Result = 1;
        if (result_ >= 0 && result_ < static_cast<int>(Buttons().size()))
          Buttons()[static_cast<size_t>(result_)]->SetFocus();
        else
          SelectFirst();
        return;
      }
      break;
    default:
      break;
  }
  TZKTCustomButtonGroup::Dispatch(message);
}

}  // namespace zkt
