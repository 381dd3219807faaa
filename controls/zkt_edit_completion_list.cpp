/*
 * A hidden list box without a tab stop, shown as a top-most popup under an edit; it never
 * activates, so the edit keeps the focus and drives it through Step and OnPick.
 */
#include "controls/zkt_edit_completion_list.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTEditCompletionList, vcl::TCustomListBox)

TZKTEditCompletionList::TZKTEditCompletionList(vcl::TComponent* owner)
    : vcl::TCustomListBox(owner) {
  SetVisible(false);
  SetTabStop(false);
}

void TZKTEditCompletionList::CreateParams(vcl::TCreateParams& params) {
  vcl::TCustomListBox::CreateParams(params);
  params.Style = vcl::WS_POPUP | vcl::WS_BORDER;
  params.ExStyle = vcl::WS_EX_TOOLWINDOW | vcl::WS_EX_TOPMOST | vcl::WS_EX_NOACTIVATE;
  params.Role = vcl::TWindowRole::PopupMenu;
}

void TZKTEditCompletionList::ShowFor(const vcl::TRect& anchor, const vcl::TStrings& lines,
                                     int rows) {
  Items()->Assign(&lines);
  SetItemIndex(-1);
  // The row count stays between one and rows: rows 8 with 3 lines shows 3, and an empty list still
  // shows one.
  const int shown = std::max(1, std::min(rows, lines.Count()));
  SetBounds(anchor.Left, anchor.Bottom, anchor.Width(), shown * ItemHeight() + 4);
  if (!Visible()) Show();
  BringToFront();
  Invalidate();
}

void TZKTEditCompletionList::Close() {
  if (Visible()) Hide();
}

void TZKTEditCompletionList::Step(int delta) {
  if (Count() == 0) return;
  // From no selection (-1), a step of 1 selects the first entry; steps past either end stop there.
  const int index = std::clamp(ItemIndex() + delta, 0, Count() - 1);
  SetItemIndex(index);
  MakeVisible(index);
}

void TZKTEditCompletionList::MouseDown(vcl::TMouseButton button, vcl::TShiftState, int x, int y) {
  // The focus stays in the edit: a click only picks.
  if (button != vcl::mbLeft) return;
  const int index = ItemAtPos({x, y}, true);
  if (index < 0 || !OnPick) return;
  // The copy keeps the handler alive while it runs, even if it reassigns OnPick.
  const auto pick = OnPick;
  pick(Items()->Strings(index));
}

void TZKTEditCompletionList::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_MOUSEACTIVATE) {
    // Refusing mouse activation leaves the focus in the edit when the list is clicked.
    message.Result = vcl::MA_NOACTIVATE;
    return;
  }
  vcl::TCustomListBox::Dispatch(message);
}

}  // namespace zkt
