/*
 * The combo's edit part and list: each keeps a reference to its combo and hands it typing, line
 * drawing, line heights and csSimple clicks.
 */
#include "controls/zkt_custom_combo_box_parts.h"

#include "controls/zkt_custom_combo_box.h"
#include "core/zkt_bevel.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTComboEdit, TZKTCustomEdit)

TZKTComboEdit::TZKTComboEdit(vcl::TComponent* owner, TZKTCustomComboBox& combo)
    : TZKTCustomEdit(owner), combo_(combo) {
  // The edit sits inside the combo's bevelled frame, so its own bevel is switched off.
  Bevel()->SetMode(bmCustom);
  Bevel()->SetStyleInner(bvNone);
  Bevel()->SetStyleOuter(bvNone);
}

void TZKTComboEdit::KeyPress(char16_t& key) {
  // While a content that takes typing shows, the characters are its own, not the edit's.
  if (key >= u' ' && combo_.DroppedDown() && combo_.DropContentChar(key)) {
    key = 0;
    return;
  }
  // The typed character is kept because the base KeyPress may change key; only printable
  // characters go on to the combo.
  const char16_t typed = key;
  // A handler run by the base KeyPress may free the edit, so the combo is only called while it
  // lives.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomEdit::KeyPress(key);
  if (alive && typed >= u' ') combo_.ComboChar(typed);
}

VCL_IMPLEMENT_CLASS(TZKTComboList, TZKTCustomListBox)

TZKTComboList::TZKTComboList(vcl::TComponent* owner, TZKTCustomComboBox& combo)
    : TZKTCustomListBox(owner), combo_(combo) {
  SetTabStop(false);
  SetBorderStyle(vcl::bsNone);
  // A variable owner-drawn list routes every line's drawing and height through DrawItem and
  // MeasureItem to the combo.
  SetStyle(vcl::lbOwnerDrawVariable);
}

void TZKTComboList::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  combo_.DrawListItem(*Canvas(), index, rect, state);
}

void TZKTComboList::MeasureItem(int index, int& height) {
  height = combo_.ListItemHeight(index);
}

// In csSimple the list is clicked directly: the line clicked becomes the value.
void TZKTComboList::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // The base MouseUp may free the list, so the choice is made only while it lives.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomListBox::MouseUp(button, shift, x, y);
  if (alive && button == vcl::mbLeft && combo_.Style() == csSimple && ItemIndex() >= 0)
    combo_.Choose(ItemIndex(), true);
}

}  // namespace zkt
