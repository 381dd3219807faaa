/*
 * Keeps each splitter bar's place both as a pixel position and as a percentage of the bar's range
 * (max_abs_, which the panel's layout sets), and keeps the two in step through TrimValues. Every
 * setter stores its field and then either trims and asks the owning panel to lay out again, or
 * only repaints. A pixel position is remembered together with the range it was given for, so a
 * layout led by the percentage gives that position back exactly instead of rounding it through a
 * whole percent. Collapsing moves the bar to 0 or 100 percent and keeps the earlier position in
 * old_position_ until a restore, or until a drag moves the bar to a new percentage.
 */
#include "controls/zkt_splitter_bars.h"

#include <cmath>

#include "controls/zkt_splitter_panel.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSplitterBarItem, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTSplitterBars, vcl::TOwnedCollection)

using I = TZKTSplitterBarItem;
VCL_PUBLISH(TZKTSplitterBarItem, p) {
  p.Enum(u"BorderStyle", &I::BorderStyle, &I::SetBorderStyle).Default(lsNone);
  p.Color(u"Color", &I::Color, &I::SetColor).Default(vcl::clBtnFace);
  p.Bool(u"Locked", &I::Locked, &I::SetLocked).Default(false);
  p.Int(u"Max", &I::Max, &I::SetMax).Default(0);
  p.Int(u"Min", &I::Min, &I::SetMin).Default(0);
  p.Int(u"OldPosition", &I::OldPosition, &I::SetOldPosition).Default(-1);
  p.Int(u"Position", &I::Position, &I::SetPosition).Default(-1);
  p.Int(u"PosPercent", &I::PosPercent, &I::SetPosPercent).Default(50);
  p.Enum(u"ResizeButtonStyle", &I::ResizeButtonStyle, &I::SetResizeButtonStyle)
      .Default(rbsNoButton);
  p.Color(u"ResizeColor", &I::ResizeColor, &I::SetResizeColor).Default(vcl::clBtnFace);
  p.Enum(u"ResizeDirection", &I::ResizeDirection, &I::SetResizeDirection).Default(sjUpLeft);
  p.Bool(u"Transparent", &I::Transparent, &I::SetTransparent).Default(false);
  p.Int(u"Width", &I::Width, &I::SetWidth).Default(3);
}

namespace {

// Percent of a position in a range, rounded half to even.
int PercentOf(int position, int range) {
  // Only callers with a nonzero range reach this, because TrimValues returns first on a zero
  // max_abs_. Example: 124 of 300 is 41.33, which gives 41.
  return static_cast<int>(std::nearbyint(static_cast<double>(position) / range * 100.0));
}

}  // namespace

TZKTSplitterBarItem::TZKTSplitterBarItem(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection) {}

TZKTSplitterPanel* TZKTSplitterBarItem::Panel() const {
  auto* bars = dynamic_cast<TZKTSplitterBars*>(Collection());
  return bars ? bars->Panel() : nullptr;
}

bool TZKTSplitterBarItem::Loading() const {
  const TZKTSplitterPanel* panel = Panel();
  return panel != nullptr && panel->ComponentState().Contains(vcl::csLoading);
}

void TZKTSplitterBarItem::Relayout() {
  if (TZKTSplitterPanel* panel = Panel()) panel->Relayout();
}

void TZKTSplitterBarItem::Repaint() {
  if (TZKTSplitterPanel* panel = Panel()) panel->Invalidate();
}

void TZKTSplitterBarItem::TrimValues(bool fromPercent) {
  // With no range yet, before the first layout, nothing is trimmed and the values wait for
  // UpdateRanges.
  if (max_abs_ == 0) return;
  // While dragging, the position leads and the percentage follows it. A collapsed bar that is
  // dragged to a new percentage stops being collapsed, so a later restore does not jump back.
  if (moving_) {
    if (old_position_ != -1 && PercentOf(position_, max_abs_) != pos_percent_) old_position_ = -1;
    pos_percent_ = PercentOf(position_, max_abs_);
    Anchor();
  } else if (fromPercent || position_ == -1) {
    position_ = PositionFromPercent();
    if (position_ < min_) position_ = min_;
    // The upper limit wins over Min.
    if (position_ > max_abs_ - max_) position_ = max_abs_ - max_;
  } else {
    // Otherwise the pixel position leads and is not clamped here. The percentage follows it, and
    // the position becomes the new anchor.
    pos_percent_ = PercentOf(position_, max_abs_);
    Anchor();
  }
}

void TZKTSplitterBarItem::Anchor() {
  anchor_position_ = position_;
  anchor_range_ = max_abs_;
}

// A position given in pixels (set, dragged or read from a form) is kept, scaled to the range,
// while the percentage still describes it: a whole percent is up to a pixel off on every range
// above 100, and deriving the position from it again on every layout would move the bar.
int TZKTSplitterBarItem::PositionFromPercent() {
  // Example: 124 set on range 300 reads as 41 percent. While the percentage is still 41, range 300
  // gives 124 back and range 600 gives 248, where 41 * 600 / 100 would give 246. Once the
  // percentage has changed, the anchor is passed over.
  if (anchor_position_ >= 0) {
    // Read from a form before the range was known: the range now is the one it was given for.
    if (anchor_range_ == 0) anchor_range_ = max_abs_;
    if (PercentOf(anchor_position_, anchor_range_) == pos_percent_) {
      return anchor_range_ == max_abs_
                 ? anchor_position_
                 : static_cast<int>(std::lround(static_cast<double>(anchor_position_) * max_abs_ /
                                                anchor_range_));
    }
  }
  return pos_percent_ * max_abs_ / 100;
}

// The anchor is set first so that the relayout that follows, which trims from the percentage,
// reproduces this exact pixel value. A value of -1 instead lets the percentage place the bar.
void TZKTSplitterBarItem::SetPosition(int value) {
  position_ = value;
  anchor_position_ = value;
  anchor_range_ = max_abs_;
  TrimValues(false);
  if (OnChange) OnChange(this);
  Relayout();
}

void TZKTSplitterBarItem::SetPosPercent(TZKTPercent value) {
  pos_percent_ = value;
  // A percentage set at run time places the bar by itself; one read from a form may describe
  // the position read with it, in either order.
  if (!Loading()) anchor_position_ = -1;
  TrimValues(true);
  if (OnChange) OnChange(this);
  Relayout();
}

// Min, Max and Width reach the position through the relayout, which trims from the percentage and
// clamps. Width also changes the range that UpdateRanges gives.
void TZKTSplitterBarItem::SetMin(int value) {
  min_ = value;
  TrimValues(false);
  Relayout();
}

void TZKTSplitterBarItem::SetMax(int value) {
  max_ = value;
  TrimValues(false);
  Relayout();
}

void TZKTSplitterBarItem::SetWidth(int value) {
  width_ = std::max(value, 0);
  TrimValues(false);
  Relayout();
}

void TZKTSplitterBarItem::SetLocked(bool value) {
  locked_ = value;
  Repaint();
}

void TZKTSplitterBarItem::SetColor(vcl::TColor value) {
  color_ = value;
  Repaint();
}

void TZKTSplitterBarItem::SetBorderStyle(TZKTBorderStyle value) {
  border_style_ = value;
  Relayout();
}

void TZKTSplitterBarItem::SetResizeButtonStyle(TZKTResizeButtonStyle value) {
  button_style_ = value;
  Relayout();
}

void TZKTSplitterBarItem::SetResizeDirection(TZKTSplitterJump value) {
  direction_ = value;
  Relayout();
}

void TZKTSplitterBarItem::SetResizeColor(vcl::TColor value) {
  resize_color_ = value;
  Relayout();
}

void TZKTSplitterBarItem::SetTransparent(bool value) {
  transparent_ = value;
  Repaint();
}

void TZKTSplitterBarItem::Minimize() {
  if (old_position_ == -1) ToggleCollapse();
}

void TZKTSplitterBarItem::Restore() {
  if (old_position_ != -1) ToggleCollapse();
}

void TZKTSplitterBarItem::ToggleCollapse() {
  if (old_position_ == -1) {
    // The position is read before SetPosPercent moves the bar, and old_position_ is set after that
    // call, so the value kept is the one from before collapsing. OnChange, which fires inside
    // SetPosPercent, still sees OldPosition as -1.
    const int remembered = position_;
    SetPosPercent(direction_ == sjUpLeft ? 0 : 100);
    old_position_ = remembered;
  } else {
    const int back = old_position_;
    // Cleared first, so the bar already reads as not collapsed when SetPosition fires OnChange and
    // relays out.
    old_position_ = -1;
    SetPosition(back);
  }
}

// Copies the stored settings and the anchor, but not the layout state (range, direction, drag and
// hover flags) and not OnChange. The relayout then recomputes the ranges and trims.
void TZKTSplitterBarItem::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTSplitterBarItem*>(source)) {
    position_ = other->position_;
    pos_percent_ = other->pos_percent_;
    min_ = other->min_;
    max_ = other->max_;
    locked_ = other->locked_;
    color_ = other->color_;
    border_style_ = other->border_style_;
    button_style_ = other->button_style_;
    direction_ = other->direction_;
    resize_color_ = other->resize_color_;
    transparent_ = other->transparent_;
    width_ = other->width_;
    old_position_ = other->old_position_;
    anchor_position_ = other->anchor_position_;
    anchor_range_ = other->anchor_range_;
    Relayout();
    return;
  }
  vcl::TCollectionItem::Assign(source);
}

void TZKTSplitterBarItem::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // An older name, read and never written.
  filer.DefineProperty(
      u"ResizeButton",
      [this](vcl::TReader& reader) {
        // A stored true turns on the flat grip with arrows, and false leaves the style as it is.
        // The null writer and false mean this property is never written.
        if (reader.ReadBoolean()) button_style_ = rbsFlatGripWithArrows;
      },
      nullptr, false);
}

TZKTSplitterBars::TZKTSplitterBars(TZKTSplitterPanel* panel)
    : vcl::TOwnedCollection(panel, TZKTSplitterBarItem::StaticClassInfo()), panel_(panel) {}

}  // namespace zkt
