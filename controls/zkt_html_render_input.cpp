// Finding the item at a point of a painted HTML text, and moving its selection by mouse and
// keys through links, check boxes, radio buttons and embedded controls.

#include <algorithm>

#include "controls/zkt_html_paint.h"
#include "controls/zkt_html_render.h"
#include "platform/ui/win_control.h"

namespace zkt {

TZKTHTMLItem* TZKTHTMLRender::ItemAt(vcl::TPoint point, vcl::TPoint srcPoint,
                                     const vcl::TRect& r) const {
  if (data_ == nullptr) return nullptr;
  // An empty r means the rect stored by the last paint.
  const vcl::TRect rect = r.IsEmpty() ? data_->Rect() : r;
  // The point is taken from the corner the text was painted at, in the text's coordinates.
  const int px = point.X - rect.Left + srcPoint.X;
  const int py = point.Y - rect.Top + srcPoint.Y;
  const int count = data_->ItemCount();
  int lineBottom = 0;
  int i = 0;
  while (i < count) {
    // A line runs from one line-start item to the next. Only a break item gives it a height;
    // otherwise the line counts as zero high.
    auto* start = dynamic_cast<TZKTHTMLBreakItem*>(data_->Item(i));
    int end = i + 1;
    while (end < count && !IsHTMLLineStart(data_->Item(end)->FItemType)) ++end;
    const int lineHeight = start != nullptr ? start->FHeight : 0;
    lineBottom += lineHeight;
    // Line bottoms add up line by line. Only the first line whose bottom passes py is searched, so
    // a miss inside it gives nullptr.
    if (lineBottom <= py) {
      i = end;
      continue;
    }
    // The x painting gave each item: alignment, the entry's number and absolute indents too.
    int x = start != nullptr ? HTMLLineStartX(*start, rect.Width()) + start->FNumberWidth : 0;
    for (int k = start != nullptr ? i + 1 : i; k < end; ++k) {
      TZKTHTMLItem* item = data_->Item(k);
      if (item->FItemType == hitIndent) {
        x = (item->FBoolState & kHTMLAbsoluteIndentState) != 0 ? item->FWidth : x + item->FWidth;
        continue;
      }
      const int width = item->FWidth;
      const int h = item->FHeight;
      int lift = 0;
      // The hit box is moved like TextRun's baseline. For example, a superscript with h 16 gets
      // lift 8 and a box from lineBottom-24 to lineBottom-8.
      if (item->IsSuper()) lift = h / 2;
      if (item->IsSub()) lift = -(h / 4);
      const bool across = px >= x && px <= x + width;
      const bool down = py >= lineBottom - h - lift && py <= lineBottom - lift;
      // Rules are never hit and take no width.
      if (across && down && item->FItemType != hitHR) return item;
      // A bitmap takes one extra pixel, as in Paint.
      if (item->FItemType != hitHR) x += width + (item->FItemType == hitBitmap ? 1 : 0);
    }
    return nullptr;
  }
  return nullptr;
}

bool TZKTHTMLRender::IsCursorOverLink(vcl::TPoint point, vcl::TPoint srcPoint, String& href,
                                      const vcl::TRect& r) const {
  const TZKTHTMLItem* item = ItemAt(point, srcPoint, r);
  const bool link = item != nullptr && item->IsLink();
  // href is cleared when the point is not over a link.
  href = link ? item->FLinkRef : String();
  return link;
}

void TZKTHTMLRender::SelectLinkAt(vcl::TPoint point, vcl::TPoint srcPoint, const vcl::TRect& r) {
  // A miss selects nullptr, which clears the selection.
  if (data_ != nullptr) data_->SetSelectedItem(ItemAt(point, srcPoint, r));
}

void TZKTHTMLRender::SelectLink(int step) {
  if (data_ == nullptr) return;
  const int count = data_->ItemCount();
  int index = -1;
  // The loop does not run without a selection, and the last matching index wins.
  for (int i = 0; i < count && data_->SelectedItem() != nullptr; ++i) {
    if (data_->Item(i) == data_->SelectedItem()) index = i;
  }
  // With nothing selected, or a selection not in the list, the walk starts just before the first
  // item or just after the last. It stops at either end without wrapping.
  if (index < 0) index = step > 0 ? -1 : count;
  for (int i = index + step; i >= 0 && i < count; i += step) {
    if (data_->Item(i)->IsLink()) {
      data_->SetSelectedItem(data_->Item(i));
      return;
    }
  }
}

void TZKTHTMLRender::SelectNextLink() {
  SelectLink(1);
}

void TZKTHTMLRender::SelectPrevLink() {
  SelectLink(-1);
}

void TZKTHTMLRender::SelectSuitable(int step) {
  if (data_ == nullptr) return;
  const auto& controls = data_->ControlsArray();
  const int count = static_cast<int>(controls.size());
  if (count == 0) return;
  const auto found = std::find(controls.begin(), controls.end(), data_->SelectedItem());
  int index = found == controls.end() ? (step > 0 ? -1 : count)
                                      : static_cast<int>(found - controls.begin());
  // This wraps in both directions. For example, with count 3, index 2 and step 1 gives 0; index 0
  // and step -1 gives ((-1)%3+3)%3 = 2.
  index = ((index + step) % count + count) % count;
  TZKTHTMLItem* item = controls[static_cast<size_t>(index)];
  data_->SetSelectedItem(item);
  if (auto* controlItem = dynamic_cast<TZKTHTMLControlItem*>(item)) {
    auto* windowed = dynamic_cast<vcl::TWinControl*>(controlItem->Control());
    // Only windowed controls that can take the focus receive it; other items are just selected.
    if (windowed != nullptr && windowed->CanFocus()) windowed->SetFocus();
  }
}

void TZKTHTMLRender::SelectNextSuitableItem() {
  SelectSuitable(1);
}

void TZKTHTMLRender::SelectPrevSuitableItem() {
  SelectSuitable(-1);
}

void TZKTHTMLRender::MouseMoveTransfer(vcl::TShiftState shift, int x, int y, const vcl::TRect& r) {
  (void)shift;
  if (data_ == nullptr) return;
  TZKTHTMLItem* item = ItemAt({x, y}, {0, 0}, r);
  // Only input items become active, and anything else clears it; Change is raised only when the
  // active item changes.
  TZKTHTMLItem* active = item != nullptr && item->FItemType == hitInput ? item : nullptr;
  if (active == data_->ActiveItem()) return;
  data_->SetActiveItem(active);
  Change();
}

void TZKTHTMLRender::ClickTransfer(int x, int y, const vcl::TRect& r) {
  if (data_ == nullptr) return;
  TZKTHTMLItem* item = ItemAt({x, y}, {0, 0}, r);
  // Every click clears the selection first, so a click on plain text or outside the text
  // deselects.
  data_->SetSelectedItem(nullptr);
  if (auto* input = dynamic_cast<TZKTHTMLInputItem*>(item)) {
    data_->SetSelectedItem(input);
    // The watch is taken before Click because a handler may free the render. In that case nothing
    // else, not even Change, touches its members.
    const vcl::TLiveness::TWatch alive = liveness_.Watch();
    input->Click();  // a handler may free this render with its host
    if (!alive) return;
  } else if (item != nullptr && item->IsLink() && link_select_) {
    data_->SetSelectedItem(item);
  }
  Change();
}

void TZKTHTMLRender::KeyDownTransfer(uint16_t& key, vcl::TShiftState shift) {
  if (data_ == nullptr) return;
  if (key == vcl::VK_TAB) {
    // Without anything to focus, Tab is left to the host.
    if (data_->ControlsArray().empty()) return;
    if (shift.Empty()) {
      SelectNextSuitableItem();
    } else if (shift == vcl::TShiftState{vcl::ssShift}) {
      SelectPrevSuitableItem();
    } else {
      return;
    }
    Change();
    return;
  }
  // Any other key goes to the selected input item, which may change key.
  if (auto* input = dynamic_cast<TZKTHTMLInputItem*>(data_->SelectedItem())) {
    input->KeyDownTransfer(key, shift);
  }
}

}  // namespace zkt
