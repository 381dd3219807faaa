/*
 * Stacks the group's visible caption panels down the area inside the bevel and drives an owned
 * vertical scroll bar whose range is the content's overflow. Each panel is as wide as that area,
 * less the scroll bar and twice the spacing. Panels() is rebuilt from the child controls on every
 * call, so each rule and layout pass sees the current order and visibility. The fold rules are
 * private and open to TZKTCustomCaptionPanel as a friend. Every call to Fold is guarded by a watch
 * of the group and of each panel, so a handler that destroys either ends or skips that step.
 * Loaded applies the same two rules through ApplyFold, without watches, and then lays out.
 */
#include "controls/zkt_caption_panel_group.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "controls/zkt_caption_panel.h"
#include "controls/zkt_scroll_bar.h"
#include "core/zkt_bevel.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomCaptionPanelGroup, TZKTCustomPanelFill)

namespace {

// Width of the scroll bar in pixels; narrowed to the area's width when the group is narrower.
constexpr int kScrollBarWidth = 16;
// Far beyond any screen; keeps the sums of heights and gaps within an int.
constexpr int kWidestSpacing = 1 << 16;
// Upper bound for ContentHeight and for each panel's top, so the int64 sums convert back to int.
constexpr int64_t kTallestContent = 1 << 30;
// One notch of the wheel.
constexpr int kWheelStep = 48;

using TWatchedPanels = std::vector<std::pair<TZKTCustomCaptionPanel*, vcl::TLiveness::TWatch>>;

// Pairs each panel with a watch taken before any fold runs. A loop can then skip panels that a
// handler destroyed meanwhile, since a watch tests false once its object is gone.
TWatchedPanels Watched(const std::vector<TZKTCustomCaptionPanel*>& panels) {
  TWatchedPanels watched;
  for (TZKTCustomCaptionPanel* panel : panels) watched.emplace_back(panel, panel->Watch());
  return watched;
}

}  // namespace

TZKTCustomCaptionPanelGroup::TZKTCustomCaptionPanelGroup(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner) {
  // Marks the group opaque and drops csParentBackground, so the parent's background is not drawn
  // behind it.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground});
  scroll_bar_ = new TZKTScrollBar(this);
  scroll_bar_->SetVisible(false);
  scroll_bar_->SetKind(skVertical);
  scroll_bar_->SetThumbMode(tmAuto);
  scroll_bar_->SetSmallChange(16);
  scroll_bar_->SetParent(this);
  // Dragging the bar goes through SetScrollOffset, which clamps the position and realigns the
  // panels.
  scroll_bar_->OnScroll = [this](vcl::TObject*, vcl::TScrollCode, int& position) {
    SetScrollOffset(position);
  };
  Bevel()->SetMode(bmStandard);
  Bevel()->SetStandardStyle(lsLowered);
  SetBounds(Left(), Top(), 200, 300);
}

// ---- Properties ----

void TZKTCustomCaptionPanelGroup::SetSingleExpand(bool value) {
  if (single_expand_ == value) return;
  single_expand_ = value;
  // Switching off, or any change while loading, only records the flag; for a streamed group,
  // Loaded applies the rule.
  if (!value || ComponentState().Contains(vcl::csLoading)) return;
  bool seen = false;
  // Keeps the first open panel and folds each later open one. A fold handler that destroys the
  // group ends the loop.
  for (const auto& [panel, present] : Watched(Panels())) {
    if (!present || panel->Collapsed()) continue;
    if (seen) {
      const vcl::TLiveness::TWatch alive = Watch();
      panel->Fold(true);
      if (!alive) return;
    }
    seen = true;
  }
}

void TZKTCustomCaptionPanelGroup::SetAllowAllCollapsed(bool value) {
  if (allow_all_collapsed_ == value) return;
  allow_all_collapsed_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) KeepOneOpen();
}

void TZKTCustomCaptionPanelGroup::SetSpacing(int value) {
  // Clamped to 0..65536, e.g. -3 becomes 0.
  value = std::clamp(value, 0, kWidestSpacing);
  if (spacing_ == value) return;
  spacing_ = value;
  Realign();
}

void TZKTCustomCaptionPanelGroup::SetScrollOffset(int value) {
  // Clamped to the overflow: with content 500 and an area 300 high, 450 becomes 200. Content
  // shorter than the area pins it at 0.
  value = std::clamp(value, 0, std::max(0, ContentHeight() - PanelArea().Height()));
  if (scroll_offset_ == value) return;
  scroll_offset_ = value;
  Realign();
}

std::vector<TZKTCustomCaptionPanel*> TZKTCustomCaptionPanelGroup::Panels() const {
  std::vector<TZKTCustomCaptionPanel*> panels;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* panel = dynamic_cast<TZKTCustomCaptionPanel*>(Controls(i));
        panel != nullptr && panel->Visible())
      panels.push_back(panel);
  return panels;
}

int TZKTCustomCaptionPanelGroup::ContentHeight() const {
  const std::vector<TZKTCustomCaptionPanel*> panels = Panels();
  if (panels.empty()) return 0;
  // Spacing above the first panel and below each: three panels 100 high with spacing 4 give 4 + 3
  // × 104 = 316. Summed in int64 and capped at kTallestContent.
  int64_t height = spacing_;
  for (const TZKTCustomCaptionPanel* panel : panels) height += panel->Height() + spacing_;
  return static_cast<int>(std::min(height, kTallestContent));
}

TRect TZKTCustomCaptionPanelGroup::PanelArea() const {
  // The inside of the bevel. The max keeps Right and Bottom from falling below Left and Top when
  // the group is smaller than two bevel widths.
  const int e = Bevel()->BevelExtend();
  return {e, e, std::max(e, Width() - e), std::max(e, Height() - e)};
}

// ---- The rules ----

bool TZKTCustomCaptionPanelGroup::MayCollapse(const TZKTCustomCaptionPanel& panel) const {
  // Without AllowAllCollapsed, a panel may fold only while some other visible panel is open, so a
  // panel alone in the group never folds.
  if (allow_all_collapsed_) return true;
  const std::vector<TZKTCustomCaptionPanel*> panels = Panels();
  return std::any_of(panels.begin(), panels.end(), [&](const TZKTCustomCaptionPanel* other) {
    return other != &panel && !other->Collapsed();
  });
}

bool TZKTCustomCaptionPanelGroup::PanelOpening(const TZKTCustomCaptionPanel& opening) {
  // Folds each other open panel, and answers false once a fold handler has destroyed the group, so
  // the caller stops.
  if (!single_expand_) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  for (const auto& [panel, present] : Watched(Panels())) {
    if (!present || panel == &opening || panel->Collapsed()) continue;
    panel->Fold(true);
    if (!alive) return false;
  }
  return true;
}

bool TZKTCustomCaptionPanelGroup::KeepOneOpen() {
  if (allow_all_collapsed_) return true;
  const std::vector<TZKTCustomCaptionPanel*> panels = Panels();
  // Nothing to do with no panels or while any panel is open.
  if (panels.empty() || std::any_of(panels.begin(), panels.end(),
                                    [](const auto* panel) { return !panel->Collapsed(); }))
    return true;
  const vcl::TLiveness::TWatch alive = Watch();
  // Opening the first panel may run handlers; the watch reports whether the group survived them.
  panels.front()->Fold(false);
  return static_cast<bool>(alive);
}

// ---- Layout ----

void TZKTCustomCaptionPanelGroup::Loaded() {
  TZKTCustomPanelFill::Loaded();
  const std::vector<TZKTCustomCaptionPanel*> panels = Panels();
  // Same rule as SetSingleExpand, applied to the loaded state: the first open panel stays open.
  if (single_expand_) {
    bool seen = false;
    for (TZKTCustomCaptionPanel* panel : panels) {
      if (panel->Collapsed()) continue;
      if (seen) panel->ApplyFold(true);
      seen = true;
    }
  }
  // Runs after the single-expand pass, so when every panel is folded the first one ends up the
  // only open panel.
  if (!allow_all_collapsed_ && !panels.empty() &&
      std::all_of(panels.begin(), panels.end(),
                  [](const auto* panel) { return panel->Collapsed(); }))
    panels.front()->ApplyFold(false);
  Realign();
}

void TZKTCustomCaptionPanelGroup::AlignControls(vcl::TControl* control, TRect& rect) {
  // The base alignment may run handlers that destroy the group; the panels are stacked only if it
  // survived.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanelFill::AlignControls(control, rect);
  if (alive) LayoutPanels();
}

void TZKTCustomCaptionPanelGroup::LayoutPanels() {
  const TRect area = PanelArea();
  // The bar shows only while the content overflows, e.g. content 316 in an area 300 high overflows
  // by 16.
  const int overflow = std::max(0, ContentHeight() - area.Height());
  const int barWidth = overflow > 0 ? std::min(kScrollBarWidth, area.Width()) : 0;
  // Re-clamped because a shrunk content or a grown area can leave the old offset past the new
  // overflow.
  scroll_offset_ = std::clamp(scroll_offset_, 0, overflow);
  scroll_bar_->SetBounds(area.Right - barWidth, area.Top, barWidth, area.Height());
  scroll_bar_->SetMax(overflow);
  // One page is the area's height, at least 1.
  scroll_bar_->SetLargeChange(std::max(1, area.Height()));
  scroll_bar_->SetPosition(scroll_offset_);
  scroll_bar_->SetVisible(overflow > 0);

  const vcl::TLiveness::TWatch alive = Watch();
  const int left = area.Left + spacing_;
  // E.g. an area 200 wide with the bar showing and spacing 4 gives panels 200 − 16 − 8 = 176 wide.
  const int width = std::max(0, area.Width() - barWidth - 2 * spacing_);
  // Panels start one spacing below the area's top and are shifted up by the scroll offset.
  int64_t top = area.Top + spacing_ - scroll_offset_;
  for (const auto& [panel, present] : Watched(Panels())) {
    if (!present) continue;
    // This loop alone places the panels, so any alignment they carry is cleared to alNone.
    if (panel->Align() != vcl::alNone) panel->SetAlign(vcl::alNone);
    const int height = panel->Height();
    panel->SetBounds(left, static_cast<int>(std::min(top, kTallestContent)), width, height);
    // SetBounds can run handlers; stop if the group went away.
    if (!alive) return;
    top += height + spacing_;
  }
}

bool TZKTCustomCaptionPanelGroup::DoMouseWheel(vcl::TShiftState shift, int wheelDelta,
                                               vcl::TPoint mousePos) {
  if (!scroll_bar_->Visible())
    return TZKTCustomPanelFill::DoMouseWheel(shift, wheelDelta, mousePos);
  // One notch (a delta of WHEEL_DELTA) moves 48 pixels; a positive delta scrolls toward the top.
  SetScrollOffset(scroll_offset_ - wheelDelta * kWheelStep / vcl::WHEEL_DELTA);
  return true;
}

void TZKTCustomCaptionPanelGroup::GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                                              vcl::TComponent* root) const {
  TZKTCustomPanelFill::GetChildren(
      [&](vcl::TComponent* child) {
        // Filters out the scroll bar, so streaming writes only the other children.
        if (child != scroll_bar_) proc(child);
      },
      root);
}

}  // namespace zkt
