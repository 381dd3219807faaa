/*
 * Builds a group whose buttons are check boxes and keeps its integer Value in step with them, one
 * bit per box. Buttons made by NewButton route their OnChange to ButtonChanged, which recomputes
 * Value from the boxes. SetValue and SetItemCheck work the other way and set the boxes, raising
 * updating_ so the OnChange calls they cause are ignored. Each button passes its keyboard and
 * mouse events to the group, and the group hands incoming focus to its first box or a neighbouring
 * control through a posted message.
 */
#include "controls/zkt_check_group.h"

#include <algorithm>

#include "controls/zkt_button_group_publish.h"
#include "platform/base/format.h"
#include "platform/ui/window_system.h"

namespace zkt {

using P = TZKTCheckGroup;

VCL_IMPLEMENT_CLASS(TZKTCheckGroupButton, TZKTCustomCheckBox)
VCL_IMPLEMENT_CLASS(TZKTCustomCheckGroup, TZKTCustomButtonGroup)
VCL_IMPLEMENT_CLASS(TZKTCheckGroup, TZKTCustomCheckGroup)

VCL_PUBLISH(TZKTCheckGroup, p) {
  PublishButtonGroup(p);
  p.Int(u"GlyphNumber", &P::GlyphNumber, &P::SetGlyphNumber).Default(3);
  p.Bool(u"GlyphTransparent", &P::GlyphTransparent, &P::SetGlyphTransparent).Default(false);
  p.Bool(u"IgnoreValue", &P::IgnoreValue, &P::SetIgnoreValue).Default(false);
  p.Int(u"Value", &P::Value, &P::SetValue).Default(0);
}

namespace {
// Posted to the group when the focus reached it.
constexpr vcl::UINT kPassFocus = vcl::WM_APP + 0x5B3;
}  // namespace

TZKTCheckGroupButton::TZKTCheckGroupButton(TZKTCustomCheckGroup* group)
    : TZKTCustomCheckBox(group), group_(group) {}

TZKTCheckGroupButton::~TZKTCheckGroupButton() {
  // The group is told whenever a button is destroyed, so group_ must outlive every button it made.
  group_->ButtonFreed(this);
}

bool TZKTCheckGroupButton::CanModify() const {
  return group_->CanModify();
}

void TZKTCheckGroupButton::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (!Survives([&] { TZKTCustomCheckBox::KeyDown(key, shift); })) return;
  group_->ForwardKeyDown(key, shift);
}

void TZKTCheckGroupButton::KeyPress(char16_t& key) {
  // The group sees the key first and may clear it to 0, which skips the box's own handling; the
  // other handlers run the box first and forward only if it survived.
  if (!Survives([&] { group_->ForwardKeyPress(key); })) return;
  if (key != 0) TZKTCustomCheckBox::KeyPress(key);
}

void TZKTCheckGroupButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                     int y) {
  if (!Survives([&] { TZKTCustomCheckBox::MouseDown(button, shift, x, y); })) return;
  group_->ForwardMouseDown(*this, button, shift, x, y);
}

void TZKTCheckGroupButton::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomCheckBox::MouseMove(shift, x, y); })) return;
  group_->ForwardMouseMove(*this, shift, x, y);
}

void TZKTCheckGroupButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomCheckBox::MouseUp(button, shift, x, y); })) return;
  group_->ForwardMouseUp(group_, *this, button, shift, x, y);
}

TZKTCustomCheckGroup::TZKTCustomCheckGroup(vcl::TComponent* owner) : TZKTCustomButtonGroup(owner) {
  SetGlyphTransparent(false);
}

TZKTButtonControl* TZKTCustomCheckGroup::NewButton() {
  auto* button = new TZKTCheckGroupButton(this);
  button->OnChange = [this](vcl::TObject* sender) { ButtonChanged(sender); };
  return button;
}

void TZKTCustomCheckGroup::ConfigureButton(TZKTButtonControl& button, int) {
  auto& box = static_cast<TZKTCheckGroupButton&>(button);
  // Each new button takes the group's glyph count and tab stop.
  box.SetGlyphNumber(num_glyphs_);
  box.SetTabStop(TabStop());
}

int TZKTCustomCheckGroup::CheckedBits() const {
  // With IgnoreValue set the bits are always 0. Only the first 31 buttons contribute, so the sign
  // bit is never set. Example: boxes 0 and 2 checked give 1 | 4 = 5.
  if (ignore_item_count_) return 0;
  const int count = std::min(static_cast<int>(Buttons().size()), kMaxCheckGroupItems);
  int bits = 0;
  for (int i = 0; i < count; ++i)
    if (Buttons()[static_cast<size_t>(i)]->GetChecked()) bits |= 1 << i;
  return bits;
}

void TZKTCustomCheckGroup::ShowResult() {
  if (ignore_item_count_) return;
  // Negative values count as 0, and boxes from index 31 on are always unchecked. UpDateNow
  // brackets each SetChecked.
  const int value = std::max(result_, 0);
  for (size_t i = 0; i < Buttons().size(); ++i) {
    TZKTButtonControl& button = *Buttons()[i];
    const int bit = static_cast<int>(i);
    button.UpDateNow(true);
    button.SetChecked(bit < kMaxCheckGroupItems && (value & (1 << bit)) != 0);
    button.UpDateNow(false);
  }
}

void TZKTCustomCheckGroup::SetValue(int value) {
  // With IgnoreValue the stored value is forced to 0. While the component is reading, only result_
  // is stored and the boxes are not touched.
  result_ = ignore_item_count_ ? 0 : value;
  if (IsReading()) return;
  // updating_ makes ButtonChanged ignore the OnChange calls that ShowResult causes, so setting
  // Value reports no change.
  updating_ = true;
  ShowResult();
  updating_ = false;
}

void TZKTCustomCheckGroup::SetIgnoreValue(bool value) {
  if (ignore_item_count_ == value) return;
  ignore_item_count_ = value;
  // Turning IgnoreValue on clears Value; turning it off leaves 0 until a box changes or Value is
  // set.
  if (value) result_ = 0;
}

void TZKTCustomCheckGroup::SetGlyphNumber(int value) {
  value = std::clamp(value, 1, 255);
  if (num_glyphs_ == value) return;
  num_glyphs_ = value;
  ApplyGroupSettings();
}

bool TZKTCustomCheckGroup::GetItemCheck(int index) const {
  if (index < 0 || index >= static_cast<int>(Buttons().size())) return false;
  return Buttons()[static_cast<size_t>(index)]->GetChecked();
}

void TZKTCustomCheckGroup::SetItemCheck(int index, bool value) {
  // Out-of-range indices and writes that change nothing return early. Value is recomputed from the
  // boxes afterwards, and no change is reported.
  if (index < 0 || index >= static_cast<int>(Buttons().size()) || GetItemCheck(index) == value)
    return;
  updating_ = true;
  Buttons()[static_cast<size_t>(index)]->SetChecked(value);
  updating_ = false;
  result_ = CheckedBits();
}

void TZKTCustomCheckGroup::ButtonChanged(vcl::TObject* sender) {
  // Changes made by the group itself are dropped. With IgnoreValue, every box change fires
  // OnChange with the box index unless the group is updating; otherwise a change is reported only
  // when the bits differ.
  if (updating_) return;
  const int index = IndexOfButton(sender);
  if (ignore_item_count_) {
    result_ = 0;
    if (!IsUpdating()) FireEvent(OnChange, this, index);
    return;
  }
  const int old = result_;
  result_ = CheckedBits();
  if (result_ != old) ReportChange(index);
}

// More boxes than Value has bits for are refused, and the list keeps its last good length.
void TZKTCustomCheckGroup::ItemsChanged() {
  const int count = Items()->Count();
  if (!IsReading() && !ignore_item_count_ && count > kMaxCheckGroupItems) {
    // OnChange is detached during the trim so the deletions raise no change notice. The base
    // rebuild then runs for the trimmed list before the error is thrown with the requested count.
    // Example: a 32nd item is deleted and the error reports 32.
    const vcl::TNotifyEvent changed = Items()->OnChange;
    Items()->OnChange = nullptr;
    while (Items()->Count() > kMaxCheckGroupItems) Items()->Delete(Items()->Count() - 1);
    Items()->OnChange = changed;
    TZKTCustomButtonGroup::ItemsChanged();
    throw vcl::EListError(vcl::Format(u"List count out of bounds (%d)", {count}));
  }
  TZKTCustomButtonGroup::ItemsChanged();
}

void TZKTCustomCheckGroup::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_SETFOCUS:
      if (!Survives([&] { TZKTCustomButtonGroup::Dispatch(message); })) return;
      // The hand-off is posted, so it runs later from the message queue rather than inside the
      // focus notification.
      vcl::TWindowSystem::Current().PostMessage(Handle(), kPassFocus);
      return;
    case kPassFocus: {
      // By the time the message arrives, the group may have lost focus or its parent. With Shift
      // held, focus moves on to the previous control. Otherwise the first box takes it if it can,
      // or else the control after the group does.
      if (!Focused() || Parent() == nullptr) return;
      const bool backwards = vcl::TWindowSystem::Current().Keys().IsDown(vcl::VK_SHIFT);
      if (!Buttons().empty() && !backwards && Buttons().front()->CanFocus())
        Buttons().front()->SetFocus();
      else
        Parent()->SelectNext(this, !backwards, true);
      return;
    }
    default:
      break;
  }
  TZKTCustomButtonGroup::Dispatch(message);
}

}  // namespace zkt
