// The button bar's mouse: hot tracking, item clicks with their veto, section changes from the
// buttons, scrolling by the arrows and the edge zones, and dragging items between places.

#include <cstdlib>

#include "controls/zkt_button_bar.h"
#include "core/zkt_timer.h"

namespace zkt {

using vcl::TPoint;

namespace {

// Depth in pixels of the strips at the top and bottom of the item area that scroll while pressed.
constexpr int kEdgeZone = 5;
// A press on an item becomes a drag only once the mouse moves more than these distances from the
// press point.
constexpr int kDragThresholdX = 10;
constexpr int kDragThresholdY = 8;

}  // namespace

// Up is tested first: the up arrow, or the top 5 pixels when scrolled away from the top (area top
// 100 gives y 100 to 104); down is the down arrow, or the bottom 5 pixels while below the largest
// scroll position.
bool TZKTButtonBar::EdgeScrollZone(const TPoint& p, int& direction) const {
  const TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr) return false;
  const vcl::TRect area = section->ClientRect();
  if (!PtInRect(area, p)) return false;
  if (PtInRect(section->ScrollUpRect(), p) ||
      (p.Y < area.Top + kEdgeZone && section->ScrollPos() > 0)) {
    direction = -1;
    return true;
  }
  if (PtInRect(section->ScrollDownRect(), p) ||
      (p.Y >= area.Bottom - kEdgeZone && section->ScrollPos() < MaxScrollPos())) {
    direction = 1;
    return true;
  }
  return false;
}

// An open rename is ended with its text kept before anything else. The watch catches a base
// handler that frees the bar. A right press records the context item for the popup menu. A left
// press in an edge zone starts scrolling without setting mouse_down_. A press on an enabled item
// selects it and remembers it as the drag origin; the click itself fires on release.
void TZKTButtonBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (Renaming()) EndRename(true);
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseDown(button, shift, x, y);
  if (!alive) return;
  const TPoint p{x, y};
  if (button == vcl::mbRight) {
    UpdateLayout();
    context_item_ = ItemAt(p);
  }
  if (button != vcl::mbLeft) return;
  last_mouse_ = p;
  UpdateLayout();
  if (int direction = 0; EdgeScrollZone(p, direction)) return StartScrolling(direction);
  mouse_down_ = true;
  TZKTButtonBarSection* section = OpenSection();
  if (section != nullptr && PtInRect(section->ClientRect(), p)) {
    const int item = ItemAt(p);
    if (item < 0 || !section->Items()->Items(item)->Enabled()) return;
    if (OnBeforeItemClick) {
      bool allow = true;
      if (!FireEvent(OnBeforeItemClick, this, EffectiveOpen(), item, allow)) return;
      // The veto handler may have changed the open section or removed items, so the press is
      // checked again before it is used.
      if (!allow || OpenSection() != section || item >= section->Items()->Count()) return;
    }
    selected_item_ = item;
    drag_item_ = item;
    drag_section_ = EffectiveOpen();
    click_pos_ = p;
    Invalidate();
    return;
  }
  const int index = SectionButtonAt(p);
  if (index < 0) return;
  if (OnBeforeSectionChange) {
    bool allow = true;
    if (!FireEvent(OnBeforeSectionChange, this, open_, index, allow) || !allow) return;
  }
  // Checked after the veto, since its handler may have removed or disabled sections.
  if (index >= sections_->Count() || !sections_->Items(index)->Enabled()) return;
  SetPressedSection(index);
  // Forced without asking the veto again, which was just asked.
  OpenSectionAt(index, true, false);
}

// While scrolling, only the edge zone matters. While pressed, moving over another enabled section
// button opens that section (with the veto), which lets a drag reach items of other sections. Past
// the threshold a press on an item becomes a drag, unless the bar is read only. The cursor and
// drop position then follow the mouse, and hover highlighting only runs while no button is held.
void TZKTButtonBar::MouseMove(vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseMove(shift, x, y);
  if (!alive) return;
  const TPoint p{x, y};
  last_mouse_ = p;
  if (scroll_direction_ != 0) {
    int direction = 0;
    if (!EdgeScrollZone(p, direction) || direction != scroll_direction_) {
      scrolled_ = true;  // leaving the zone stops without a further step
      StopScrolling();
    }
    return;
  }
  const int button = SectionButtonAt(p);
  SetHotSection(button);
  if (mouse_down_ && button >= 0 && button != open_ && sections_->Items(button)->Enabled()) {
    OpenSectionAt(button, false, true);
    if (!alive) return;
    UpdateLayout();
  }
  if (mouse_down_ && drag_item_ >= 0 && !dragging_ && !read_only_ &&
      (std::abs(p.X - click_pos_.X) > kDragThresholdX ||
       std::abs(p.Y - click_pos_.Y) > kDragThresholdY)) {
    dragging_ = true;
    rest_cursor_ = Cursor();
  }
  if (dragging_) {
    const int position = DropPositionAt(p);
    UpdateDragCursor(position);
    SetOldBarPos(position);
    return;
  }
  if (!mouse_down_) SetHighlighted(ItemAt(p));
}

// Over empty space below the last item the drop goes to the end. In the drag's own section,
// dragging item 2 onto position 2 or 3 gives -1, because either would leave it where it is.
int TZKTButtonBar::DropPositionAt(const TPoint& p) const {
  const TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr || section->ReadOnly() || !PtInRect(section->ClientRect(), p)) return -1;
  int position = ItemAt(p);
  if (position < 0) {
    if (p.Y < ItemsBottom(*section)) return -1;
    position = section->Items()->Count();
  }
  // Before or after itself, the item would stay where it is.
  if (drag_section_ == EffectiveOpen() && (position == drag_item_ || position == drag_item_ + 1))
    return -1;
  return position;
}

void TZKTButtonBar::UpdateDragCursor(int position) {
  SetCursor(position >= 0 ? vcl::crDrag : vcl::crNoDrop);
}

// The click fires on release. selected_item_ is cleared before the handlers run, so they see no
// pending selection.
void TZKTButtonBar::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseUp(button, shift, x, y);
  if (!alive || button != vcl::mbLeft) return;
  StopScrolling();
  SetPressedSection(-1);
  mouse_down_ = false;
  if (dragging_) return FinishDrag();
  drag_item_ = drag_section_ = -1;
  if (selected_item_ >= 0) {
    const int item = selected_item_;
    selected_item_ = -1;
    Invalidate();
    ClickItem(item);
  }
}

// The open index is taken before the handler runs, because the handler may change or free the bar;
// OnItemClick only fires if the bar is still alive.
void TZKTButtonBar::ClickItem(int item) {
  TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr || item >= section->Items()->Count()) return;
  const int open = EffectiveOpen();
  const vcl::TLiveness::TWatch alive = Watch();
  if (const vcl::TNotifyEvent handler = section->Items()->Items(item)->OnClick)
    handler(section->Items()->Items(item));  // may free this bar
  if (alive) FireEvent(OnItemClick, this, open, item);
}

// The drop position and the source item are read before the drag state is reset. The move happens
// only with a valid position and neither the bar nor the target section read only; otherwise the
// item stays where it was.
void TZKTButtonBar::FinishDrag() {
  const int position = old_bar_pos_;
  TZKTButtonBarSection* target = OpenSection();
  TZKTButtonBarSection* source = drag_section_ >= 0 && drag_section_ < sections_->Count()
                                     ? sections_->Items(drag_section_)
                                     : nullptr;
  TZKTButtonBarItem* original =
      source != nullptr && drag_item_ >= 0 && drag_item_ < source->Items()->Count()
          ? source->Items()->Items(drag_item_)
          : nullptr;
  dragging_ = false;
  drag_item_ = drag_section_ = -1;
  ResetItemStates();
  SetCursor(rest_cursor_);
  if (target != nullptr && original != nullptr && position >= 0 &&
      position <= target->Items()->Count() && !read_only_ && !target->ReadOnly()) {
    // The copy is placed first; only then the original goes, found by itself, not by an
    // index the insertion may have shifted.
    auto* copy = static_cast<TZKTButtonBarItem*>(target->Items()->Insert(position));
    copy->Assign(original);
    delete original;
  }
  RepaintNow();
}

// Also drops the press state, so returning with the button up does not drag or open sections.
void TZKTButtonBar::MouseExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::MouseExit();
  if (!alive) return;
  SetHotSection(-1);
  SetHighlighted(-1);
  mouse_down_ = false;
}

// ---- Scrolling

void TZKTButtonBar::StartScrolling(int direction) {
  // Replacing the timer releases any earlier one; the first step comes from the timer or, failing
  // that, from StopScrolling.
  scroll_direction_ = direction;
  scrolled_ = false;
  scroll_timer_ = std::make_unique<TZKTTimer>(
      static_cast<uint16_t>(scroll_delay_), [this](vcl::TObject*) { ScrollTimerTick(); }, true,
      use_global_timer_);
  Invalidate();
}

void TZKTButtonBar::StopScrolling() {
  if (scroll_direction_ == 0) return;
  const int direction = scroll_direction_;
  scroll_direction_ = 0;
  scroll_timer_.reset();
  // A release before the first tick still scrolls once.
  if (!scrolled_) ScrollBy(direction);
  RepaintNow();
}

// The items move under a still mouse, so the highlight is taken again at the last mouse position.
void TZKTButtonBar::ScrollTimerTick() {
  scrolled_ = true;
  ScrollBy(scroll_direction_);
  if (!mouse_down_) SetHighlighted(ItemAt(last_mouse_));
}

bool TZKTButtonBar::ScrollBy(int direction) {
  TZKTButtonBarSection* section = OpenSection();
  if (section == nullptr || direction == 0) return false;
  UpdateLayout();
  // A step of -1 means one section item height. Upwards clamps at 0, downwards at MaxScrollPos:
  // position 10, step 24 gives 0 upwards and, with max 30, 30 downwards.
  const int step = scroll_step_ == -1 ? section->ItemHeight() : scroll_step_;
  const int pos = section->ScrollPos();
  const int max = MaxScrollPos();
  const int next = direction < 0 ? std::max(0, pos - step) : std::min(max, pos + step);
  if (next == pos || (direction > 0 && pos >= max)) return false;
  section->SetScrollPos(next);
  RepaintNow();
  return true;
}

}  // namespace zkt
