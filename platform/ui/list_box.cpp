/*
 * Draws and drives a scrolling list whose lines come either from an owned string list or, in the
 * virtual styles, from OnData with a count set by SetCount. ItemsChanged is where the per-line
 * marks, caret, anchor, scroll bar and top line are re-fitted after the lines, their height or the
 * style change. Layout always walks lines from topIndex_ adding HeightOf for each, so painting,
 * hit testing and the visible-line count agree. Keys, clicks and drags go through MoveTo, which
 * applies the single, toggle or extended selection rules and fires OnSelect only when the
 * selection really changed.
 */
#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/window_scroll_bars.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TCustomListBox, TCustomControl)

using L = TCustomListBox;
VCL_PUBLISH(TCustomListBox, p) {
  p.Object(u"Items", &L::Items);
  p.Int(u"ItemHeight", &L::ItemHeight, &L::SetItemHeight).Default(16);
  p.Bool(u"MultiSelect", &L::MultiSelect, &L::SetMultiSelect).Default(false);
  p.Bool(u"ExtendedSelect", &L::ExtendedSelect, &L::SetExtendedSelect).Default(true);
  p.Bool(u"Sorted", &L::Sorted, &L::SetSorted).Default(false);
  p.Enum(u"Style", &L::Style, &L::SetStyle).Default(lbStandard);
  p.Enum(u"BorderStyle", &L::BorderStyle, &L::SetBorderStyle).Default(bsSingle);
}

TCustomListBox::TCustomListBox(TComponent* owner)
    : TCustomControl(owner), items_(std::make_unique<TStringList>()) {
  // Any edit of Items, including a clear, runs ItemsChanged so the marks and caret follow the new
  // count.
  items_->OnChange = [this](TObject*) { ItemsChanged(); };
  SetBounds(Left(), Top(), 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
}

TCustomListBox::~TCustomListBox() {
  // From here on a change notice from the string list no longer calls back into this list while it
  // is being torn down.
  items_->OnChange = nullptr;
}

int TCustomListBox::Count() const {
  // In the virtual styles the strings in Items are not counted at all.
  return IsVirtual() ? virtualCount_ : items_->Count();
}

void TCustomListBox::SetCount(int value) {
  // A negative count is stored as 0; outside the virtual styles the count is kept but has no
  // effect until the style becomes virtual, when SetStyle runs ItemsChanged.
  virtualCount_ = std::max(value, 0);
  if (IsVirtual()) ItemsChanged();
}

String TCustomListBox::ItemText(int index) const {
  // Out-of-range indexes, including -1 for no caret line, give an empty string.
  if (index < 0 || index >= Count()) return {};
  if (!IsVirtual()) return items_->Strings(index);
  String data;
  // Without an OnData handler a virtual line reads as empty.
  if (OnData) OnData(const_cast<TCustomListBox*>(this), index, data);
  return data;
}

int TCustomListBox::FindVirtual(const String& text) const {
  // -1 when no OnDataFind handler is set.
  return OnDataFind ? OnDataFind(const_cast<TCustomListBox*>(this), text) : -1;
}

void TCustomListBox::ItemsChanged() {
  // Growing keeps existing marks and adds unselected ones; shrinking drops the marks of lines that
  // are gone.
  selected_.resize(static_cast<size_t>(Count()), false);
  // With no lines left this sets the caret to -1.
  if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
  // A range anchor past the end is dropped rather than clamped, so the next Shift move starts
  // again from the caret.
  if (anchor_ >= Count()) anchor_ = -1;
  UpdateScrollBar();
  // Re-clamps the top line, since fewer or taller lines may leave empty space at the bottom.
  SetTopIndex(topIndex_);
  Invalidate();
}

void TCustomListBox::SetItemIndex(int value) {
  // Example: with 5 lines, 9 becomes 4 and -7 becomes -1; with no lines every value becomes -1.
  value = std::clamp(value, -1, Count() - 1);
  if (value == itemIndex_) return;
  itemIndex_ = value;
  if (value >= 0) MakeVisible(value);
  Invalidate();
}

void TCustomListBox::SetTopIndex(int value) {
  // The highest allowed top line leaves VisibleLines lines on screen: 20 lines with 5 visible
  // allow tops 0 to 15. The position goes to the scroll bar even when the top line is unchanged,
  // so ItemsChanged and resizes resync it.
  value = std::clamp(value, 0, std::max(0, Count() - VisibleLines()));
  if (HandleAllocated() && ScrollBarVisible(Handle(), SB_VERT))
    SetScrollPos(Handle(), SB_VERT, value);
  if (value == topIndex_) return;
  topIndex_ = value;
  Invalidate();
}

void TCustomListBox::SetItemHeight(int value) {
  // Zero and negative heights are ignored.
  if (value <= 0 || value == itemHeight_) return;
  itemHeight_ = value;
  ItemsChanged();
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (multiSelect_ == value) return;
  multiSelect_ = value;
  // Switching mode drops every mark and, in single mode, the caret line.
  ClearSelection();
}

bool TCustomListBox::Sorted() const {
  return items_->Sorted();
}

void TCustomListBox::SetSorted(bool value) {
  items_->SetSorted(value);
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (style_ == value) return;
  style_ = value;
  ItemsChanged();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  // The border is a window style, so a live window has to be created again to show it.
  if (HandleAllocated()) RecreateWnd();
}

bool TCustomListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) return false;
  // In single mode the selected line is simply the caret line; selected_ is only read in
  // multi-select.
  return multiSelect_ ? selected_[static_cast<size_t>(index)] : index == itemIndex_;
}

void TCustomListBox::SetSelected(int index, bool value) {
  if (index < 0 || index >= Count()) return;
  // In single mode selecting a line moves the caret to it, and deselecting clears the caret only
  // when it is that line.
  if (!multiSelect_) {
    if (value)
      SetItemIndex(index);
    else if (index == itemIndex_)
      SetItemIndex(-1);
    return;
  }
  selected_[static_cast<size_t>(index)] = value;
  Invalidate();
}

int TCustomListBox::SelCount() const {
  // -1 tells single mode apart from a multi-select box with no marks.
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TCustomListBox::ClearSelection() {
  std::fill(selected_.begin(), selected_.end(), false);
  if (!multiSelect_) itemIndex_ = -1;
  Invalidate();
}

void TCustomListBox::Clear() {
  // Fields are reset first so each ItemsChanged run starts from an empty state; the explicit call
  // covers the virtual count, which items_ does not hold.
  virtualCount_ = 0;
  itemIndex_ = -1;
  anchor_ = -1;
  topIndex_ = 0;
  items_->Clear();
  ItemsChanged();
}

bool TCustomListBox::IsOwnerDraw() const {
  return style_ == lbOwnerDrawFixed || style_ == lbOwnerDrawVariable ||
         style_ == lbVirtualOwnerDraw;
}

void TCustomListBox::MeasureItem(int index, int& height) {
  if (OnMeasureItem) OnMeasureItem(this, index, height);
}

int TCustomListBox::HeightOf(int index) const {
  int height = itemHeight_;
  // Fixed styles use ItemHeight for every line; only the variable and virtual owner-draw styles
  // ask OnMeasureItem.
  if (style_ == lbOwnerDrawVariable || style_ == lbVirtualOwnerDraw)
    const_cast<TCustomListBox*>(this)->MeasureItem(index, height);
  // At least 1 pixel, so the layout loops that add heights always advance.
  return std::max(height, 1);
}

TRect TCustomListBox::ItemRect(int index) const {
  // Lines above the top line or past the end get an empty rectangle.
  if (index < topIndex_ || index >= Count()) return {};
  int top = 0;
  // The sum stops once past the client bottom, so a line far below the view gets a rectangle below
  // the client area without every line before it being measured.
  for (int i = topIndex_; i < index && top < ClientHeight(); ++i) top += HeightOf(i);
  return Rect(0, top, ClientWidth(), top + HeightOf(index));
}

int TCustomListBox::VisibleLines() const {
  int lines = 0;
  for (int i = topIndex_, y = 0; i < Count(); ++i) {
    y += HeightOf(i);
    if (y > ClientHeight()) break;
    ++lines;
  }
  // At least 1 even when one line is taller than the client area, so paging always moves.
  return std::max(lines, 1);
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  // Points left, right or above the client area never hit a line.
  if (pos.X >= 0 && pos.X < ClientWidth() && pos.Y >= 0) {
    for (int i = topIndex_, y = 0; i < Count() && y < ClientHeight(); ++i) {
      y += HeightOf(i);
      if (pos.Y < y) return i;
    }
  }
  return existing ? -1 : Count();
}

void TCustomListBox::MakeVisible(int index) {
  // A line above the view becomes the top line.
  if (index < topIndex_) {
    SetTopIndex(index);
    return;
  }
  int height = 0;
  int top = index;
  // The highest top line that still shows the whole line.
  while (top >= 0 && height + HeightOf(top) <= std::max(ClientHeight(), HeightOf(index))) {
    height += HeightOf(top);
    --top;
  }
  if (topIndex_ <= top) SetTopIndex(top + 1);
}

void TCustomListBox::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  int total = 0;
  // The sum stops once it passes the client height plus one line, which is enough to decide on the
  // scroll bar without measuring a long list.
  for (int i = 0; i < Count() && total <= ClientHeight() + itemHeight_; ++i) total += HeightOf(i);
  const HWND handle = Handle();
  int height = ClientHeight();
  if (ScrollBarVisible(handle, SB_VERT) && HandleAllocated()) height = ClientHeight();
  ShowScrollBar(handle, SB_VERT, total > height);
  // The range counts lines, not pixels: positions 0 to Count-1, a page of VisibleLines lines and
  // the thumb at the top line.
  SetScrollInfo(handle, SB_VERT, {0, std::max(Count() - 1, 0), VisibleLines(), topIndex_});
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  // Only the single border adds anything: a sunken client edge with Ctl3D, else a plain line
  // border.
  if (borderStyle_ != bsSingle) return;
  if (Ctl3D())
    params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    params.Style |= WS_BORDER;
}

void TCustomListBox::CreateWnd() {
  TCustomControl::CreateWnd();
  // UpdateScrollBar does nothing without a handle, so the scroll bar is set up again once the
  // window exists.
  UpdateScrollBar();
}

void TCustomListBox::BoundsChanged(bool sized) {
  TCustomControl::BoundsChanged(sized);
  // A new size changes how many lines fit, so the scroll bar and the allowed top line are
  // recomputed.
  if (sized) {
    UpdateScrollBar();
    SetTopIndex(topIndex_);
  }
}

void TCustomListBox::Paint() {
  TCanvas& canvas = *Canvas();
  // The area below the lines first: what lines draw beyond their rectangles stays.
  int bottom = 0;
  // bottom ends where the last drawn line ends, or at or past the client bottom when lines fill
  // it.
  for (int i = topIndex_; i < Count() && bottom < ClientHeight(); ++i) bottom += HeightOf(i);
  if (bottom < ClientHeight()) PaintEmptyArea(Rect(0, bottom, ClientWidth(), ClientHeight()));
  int y = 0;
  for (int i = topIndex_; i < Count() && y < ClientHeight(); ++i) {
    const TRect r = Rect(0, y, ClientWidth(), y + HeightOf(i));
    y = r.Bottom;
    TOwnerDrawState state;
    if (Selected(i)) state << odSelected;
    if (!Enabled()) state << odDisabled;
    // Only the caret line of a focused box gets the focus mark, drawn after the line by DrawFocus.
    if (Focused() && i == itemIndex_) state << odFocused;
    // Font and brush style are reset for each line, since DrawItem leaves the brush clear and
    // OnDrawItem may change either.
    canvas.Font()->Assign(Font());
    canvas.Brush()->SetStyle(bsSolid);
    DrawItem(i, r, state);
    if (state.Contains(odFocused)) DrawFocus(r);
  }
}

void TCustomListBox::DrawFocus(const TRect& rect) {
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->DrawFocusRect(rect);
}

void TCustomListBox::PaintEmptyArea(const TRect& rect) {
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(rect);
}

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // An owner-draw style without OnDrawItem falls back to the standard text drawing.
  if (IsOwnerDraw() && OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  TCanvas& canvas = *Canvas();
  const bool selected = state.Contains(odSelected);
  canvas.Brush()->SetColor(selected ? clHighlight : Color());
  canvas.FillRect(rect);
  // Selected lines use the highlight colours, disabled ones grey text, others the control's font
  // colour.
  canvas.Font()->SetColor(selected                     ? clHighlightText
                          : state.Contains(odDisabled) ? clGrayText
                                                       : Font()->Color());
  canvas.Brush()->SetStyle(bsClear);
  // The text starts 2 pixels in from the left, on one line centred vertically, with ampersands
  // shown as typed.
  TRect text = Rect(rect.Left + 2, rect.Top, rect.Right, rect.Bottom);
  canvas.DrawText(ItemText(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TCustomListBox::SelectionChanged() {
  FireEvent(OnSelect, this);
}

void TCustomListBox::SelectRange(int from, int to) {
  if (from > to) std::swap(from, to);
  for (int i = std::max(from, 0); i <= to && i < Count(); ++i)
    selected_[static_cast<size_t>(i)] = true;
}

void TCustomListBox::MoveTo(int index, TShiftState shift, bool byMouse) {
  if (Count() == 0) return;
  index = std::clamp(index, 0, Count() - 1);
  // Only a multiple selection keeps the lines' marks; a single one is the caret line alone, so
  // stepping through a long virtual list copies nothing.
  std::vector<bool> before;
  if (multiSelect_) before = selected_;
  const int beforeIndex = itemIndex_;
  if (!multiSelect_) {
    // Single selection: the caret line is the selection.
    itemIndex_ = index;
  } else if (!extendedSelect_) {
    // Toggle mode: a click flips the line's mark, while keys only move the caret.
    if (byMouse) selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
    itemIndex_ = index;
  } else if (shift.Contains(ssShift)) {
    if (anchor_ < 0) anchor_ = itemIndex_ >= 0 ? itemIndex_ : index;
    if (!shift.Contains(ssCtrl)) std::fill(selected_.begin(), selected_.end(), false);
    SelectRange(anchor_, index);
    itemIndex_ = index;
  } else if (shift.Contains(ssCtrl)) {
    // Ctrl alone: a click flips one mark and restarts the range there; with keys it moves caret
    // and anchor without changing any mark.
    if (byMouse) selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
    itemIndex_ = index;
    anchor_ = index;
  } else {
    // A plain move selects just the target and makes it the new anchor.
    std::fill(selected_.begin(), selected_.end(), false);
    selected_[static_cast<size_t>(index)] = true;
    itemIndex_ = index;
    anchor_ = index;
  }
  MakeVisible(index);
  Invalidate();
  // Multi-select compares every mark, so a move that leaves the marks as they were fires nothing.
  const bool changed = multiSelect_ ? before != selected_ : beforeIndex != itemIndex_;
  if (changed) SelectionChanged();
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    // The focus arriving may run a handler that frees this list.
    if (CanFocus() && !Focused() && !Survives([this] { SetFocus(); })) return;
    const int index = ItemAtPos({x, y}, true);
    if (index >= 0) {
      // Until MouseUp, moves with the left button down extend the selection.
      selecting_ = true;
      // The base handler is skipped when MoveTo's handlers freed the list.
      if (!Survives([&] { MoveTo(index, shift, true); })) return;
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomListBox::MouseMove(TShiftState shift, int x, int y) {
  // Drags are ignored in toggle mode, where each click stands alone.
  if (selecting_ && (!multiSelect_ || extendedSelect_)) {
    // y is held inside the client area, so a drag above or below the list still picks a shown
    // line.
    const int index = ItemAtPos({x, std::clamp(y, 0, std::max(ClientHeight() - 1, 0))}, true);
    if (index >= 0 && index != itemIndex_ && !Survives([&] {
          // In multi-select a drag acts as Shift, extending from the anchor set by the press.
          MoveTo(index, multiSelect_ ? shift + TShiftState{ssShift} : shift, false);
        }))
      return;
  }
  TCustomControl::MouseMove(shift, x, y);
}

void TCustomListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) selecting_ = false;
  TCustomControl::MouseUp(button, shift, x, y);
}

void TCustomListBox::KeyDown(uint16_t& key, TShiftState shift) {
  // Returns at once when the base handler freed the list; a handler that zeroed key falls to the
  // default case.
  if (!Survives([&] { TCustomControl::KeyDown(key, shift); })) return;
  const int page = VisibleLines();
  const int current = itemIndex_;
  int target;
  switch (key) {
    case VK_UP:
      target = current - 1;
      break;
    case VK_DOWN:
      target = current + 1;
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = Count() - 1;
      break;
    case VK_PRIOR:
      // Example: caret 20 with 10 lines shown: Page Up goes to 11 and Page Down to 29, so the old
      // caret line stays on the new page.
      target = current - page + 1;
      break;
    case VK_NEXT:
      target = current + page - 1;
      break;
    case VK_SPACE:
      // Space flips the caret line's mark in multi-select and restarts the range there; it is
      // consumed in every mode.
      if (multiSelect_ && current >= 0) {
        selected_[static_cast<size_t>(current)] = !selected_[static_cast<size_t>(current)];
        anchor_ = current;
        Invalidate();
        SelectionChanged();
      }
      key = 0;
      return;
    default:
      return;
  }
  if (current < 0) target = std::max(target, 0);
  MoveTo(target, shift, false);
  // Zeroing key tells the caller the key was handled.
  key = 0;
}

bool TCustomListBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // A notch of WHEEL_DELTA moves three lines, up for a positive delta: top 10 becomes 7. Smaller
  // deltas are cut toward zero by the integer division.
  SetTopIndex(topIndex_ - wheelDelta * 3 / WHEEL_DELTA);
  return true;
}

void TCustomListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Arrow keys come to the list instead of moving the dialog focus.
      message.Result = DLGC_WANTARROWS;
      return;
    case WM_VSCROLL: {
      // Messages from a separate scroll bar control carry its handle in LParam and go on to the
      // base handler.
      if (message.LParam != 0) break;
      const int page = VisibleLines();
      switch (LoWord(message.WParam)) {
        case SB_LINEUP:
          SetTopIndex(topIndex_ - 1);
          break;
        case SB_LINEDOWN:
          SetTopIndex(topIndex_ + 1);
          break;
        case SB_PAGEUP:
          SetTopIndex(topIndex_ - page);
          break;
        case SB_PAGEDOWN:
          SetTopIndex(topIndex_ + page);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // The position is in lines, matching the range set in UpdateScrollBar.
          SetTopIndex(HiWord(message.WParam));
          break;
        case SB_TOP:
          SetTopIndex(0);
          break;
        case SB_BOTTOM:
          // SetTopIndex clamps Count to the top of the last full page.
          SetTopIndex(Count());
          break;
        default:
          break;
      }
      return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The focus mark is drawn only while focused, so gaining or losing focus repaints; the
      // message still reaches the base handler.
      Invalidate();
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(message);
}

}  // namespace vcl
