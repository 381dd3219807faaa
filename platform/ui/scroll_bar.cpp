/*
 * Lays out the arrows, track and thumb from the bar's size and Min, Max and Position whenever
 * needed, paints them through the theme services, and turns clicks and thumb drags into Scroll
 * calls. Scroll lets OnScroll change the proposed position through its reference, then passes it
 * to SetParams, which clamps it and fires OnChange only when Position moved.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/themes/theme_services.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TScrollBar, TCustomControl)

VCL_PUBLISH(TScrollBar, p) {
  p.Enum(u"Kind", &TScrollBar::Kind, &TScrollBar::SetKind).Default(sbHorizontal);
  p.Int(u"Min", &TScrollBar::Min, &TScrollBar::SetMin).Default(0);
  p.Int(u"Max", &TScrollBar::Max, &TScrollBar::SetMax).Default(100);
  p.Int(u"Position", &TScrollBar::Position, &TScrollBar::SetPosition).Default(0);
  p.Int(u"SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange).Default(1);
  p.Int(u"LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange).Default(1);
  p.Event<TNotifyEvent>(u"OnChange", &TScrollBar::OnChange);
}

TScrollBar::TScrollBar(TComponent* owner) : TCustomControl(owner) {
  // A new bar is horizontal, 121 wide and as high as the system's horizontal scroll bar.
  SetBounds(Left(), Top(), 121, GetSystemMetrics(SM_CYHSCROLL));
  SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (kind_ == value) return;
  kind_ = value;
  // A change of kind swaps width and height, except while the component is loading.
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

void TScrollBar::SetParams(int position, int min, int max) {
  // SetParams(5, 10, 0) gives Min 10, Max 10 and Position 10.
  max = std::max(max, min);
  position = std::clamp(position, min, max);
  const bool moved = position != position_;
  if (!moved && min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  position_ = position;
  Invalidate();
  if (moved && OnChange) OnChange(this);
}

TScrollBar::Parts TScrollBar::Layout() const {
  const int length = kind_ == sbHorizontal ? Width() : Height();
  const int thickness = kind_ == sbHorizontal ? Height() : Width();
  // An arrow is as long as the bar is thick, at most half the length; the thumb is at least 8 long
  // and at most the track. A 121 by 17 bar: arrows 17, track 87, thumb 17; Position 50 of 0..100
  // puts the thumb at 17 + 50*70/100 = 52.
  const int arrow = std::min(thickness, length / 2);
  const int track = length - 2 * arrow;
  const int thumb = std::min(track, std::max(8, thickness));
  const int range = max_ - min_;
  const int thumb_at =
      arrow +
      (range > 0 ? static_cast<int>(int64_t{position_ - min_} * (track - thumb) / range) : 0);
  auto span = [&](int from, int to) {
    return kind_ == sbHorizontal ? Rect(from, 0, to, Height()) : Rect(0, from, Width(), to);
  };
  return {span(0, arrow), span(length - arrow, length), span(arrow, length - arrow),
          span(thumb_at, thumb_at + thumb)};
}

void TScrollBar::Paint() {
  const Parts parts = Layout();
  const bool horizontal = kind_ == sbHorizontal;
  const TThemedState state = Enabled() ? TThemedState::Normal : TThemedState::Disabled;
  auto draw = [&](TThemedPart part, const TRect& r) {
    if (!r.IsEmpty()) ThemeServices().DrawElement(*Canvas(), {part, state}, r);
  };
  draw(horizontal ? TThemedPart::ScrollTrackHorz : TThemedPart::ScrollTrackVert, parts.track);
  draw(horizontal ? TThemedPart::ScrollArrowLeft : TThemedPart::ScrollArrowUp, parts.lower_arrow);
  draw(horizontal ? TThemedPart::ScrollArrowRight : TThemedPart::ScrollArrowDown,
       parts.upper_arrow);
  // The thumb is left out when the bar is disabled or Min equals Max.
  if (Enabled() && max_ > min_)
    draw(horizontal ? TThemedPart::ScrollThumbHorz : TThemedPart::ScrollThumbVert, parts.thumb);
}

void TScrollBar::Scroll(TScrollCode code, int position) {
  if (OnScroll) OnScroll(this, code, position);
  SetPosition(position);
}

void TScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  const Parts parts = Layout();
  const TPoint p{x, y};
  if (PtInRect(parts.lower_arrow, p)) {
    Scroll(scLineUp, position_ - small_change_);
  } else if (PtInRect(parts.upper_arrow, p)) {
    Scroll(scLineDown, position_ + small_change_);
  } else if (PtInRect(parts.thumb, p)) {
    dragging_ = true;
    // The grab point within the thumb is kept, so the thumb does not jump to put its start under
    // the mouse.
    drag_offset_ = Along(x, y) - Along(parts.thumb.Left, parts.thumb.Top);
  } else if (Along(x, y) < Along(parts.thumb.Left, parts.thumb.Top)) {
    Scroll(scPageUp, position_ - large_change_);
  } else {
    Scroll(scPageDown, position_ + large_change_);
  }
}

void TScrollBar::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  const Parts parts = Layout();
  const int thumb =
      Along(parts.thumb.Right, parts.thumb.Bottom) - Along(parts.thumb.Left, parts.thumb.Top);
  const int track_start = Along(parts.track.Left, parts.track.Top);
  const int travel = Along(parts.track.Right, parts.track.Bottom) - track_start - thumb;
  if (travel <= 0) return;
  // The thumb start is held within the track, then scaled to Min..Max: travel 70 and offset 35 on
  // 0..100 give 50.
  const int offset = std::clamp(Along(x, y) - drag_offset_ - track_start, 0, travel);
  Scroll(scTrack, min_ + static_cast<int>(int64_t{offset} * (max_ - min_) / travel));
}

void TScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (button == mbLeft && dragging_) {
    dragging_ = false;
    // Releasing the thumb reports scPosition with the position reached.
    Scroll(scPosition, position_);
  }
}

}  // namespace vcl
