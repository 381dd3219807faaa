/*
 * Lays out up to four panes inside a bevelled panel, separated by up to three bars that the user
 * can drag, and keeps the arrangement in an ini store. Panes join through AddPane, reached from
 * SetPanel or from being parented here, and leave through RemovePane; the bar collection grows and
 * shrinks with them. Every layout runs UpdateLayout, then UpdateDirections, then UpdateRanges
 * (each bar's range and trimming), then Realign, whose AlignControls places the visible panes from
 * the bar positions. Quiet stops layout while building_ is set, inside an update, and while
 * loading or destroying. The mouse handlers move a bar itself or a painted ghost of it; Loaded
 * reads the stored arrangement and the destructor writes it.
 */
#include "controls/zkt_splitter_panel.h"

#include <algorithm>
#include <array>

#include "controls/zkt_ini_store.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_ini_store_access.h"
#include "platform/base/color_names.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::String;
using vcl::TPoint;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTSplitterPane, TZKTScrollBox)
VCL_IMPLEMENT_CLASS(TZKTSplitterPanel, TZKTCustomBevelPanel)

VCL_PUBLISH(TZKTSplitterPane, p) {
  p.Bool(u"ParentCtlXP", &TZKTSplitterPane::ParentCtlXP, &TZKTSplitterPane::SetParentCtlXP)
      .Default(true);
}

using P = TZKTSplitterPanel;
// IniSaveOptions defaults to storing the pane order, pane visibility and bar positions; pane
// colours are stored only when soColor is added.
VCL_PUBLISH(TZKTSplitterPanel, p) {
  p.Bool(u"AutoResizePanes", &P::AutoResizePanes, &P::SetAutoResizePanes).Default(true);
  p.Object(u"Bars", &P::Bars);
  p.Object(u"Bevel", &P::Bevel);
  p.Bool(u"InstantUpdate", &P::InstantUpdate, &P::SetInstantUpdate).Default(false);
  p.Str(u"IniKey", &P::IniKey, &P::SetIniKey).Default(u"SplitPanel");
  p.Reference(u"IniLink", &P::IniLink, &P::SetIniLink);
  p.SetOf(u"IniSaveOptions", &P::IniSaveOptions, &P::SetIniSaveOptions)
      .Default(TZKTSplitterIniSaveOptions{ssOrderVisible, ssPosition});
  p.Enum(u"IniUse", &P::IniUse, &P::SetIniUse).Default(ioNone);
  p.Enum(u"Orientation", &P::Orientation, &P::SetOrientation).Default(spVertRight);
  p.Str(u"Section", &P::Section, &P::SetSection).Default(u"Common");
  p.Event<TZKTSplitChangeEvent>(u"OnSplitChange", &P::OnSplitChange);
}

namespace {

// An empty text gives no items rather than one empty item. "a,,b" gives three items with an empty
// middle one, and a trailing comma gives a trailing empty item.
std::vector<String> SplitList(const String& text) {
  std::vector<String> items;
  if (text.empty()) return items;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(u',', start);
    items.push_back(text.substr(start, at == String::npos ? String::npos : at - start));
    if (at == String::npos) return items;
    start = at + 1;
  }
}

// The inverse of SplitList, except that a list holding one empty item also joins to an empty text.
String JoinList(const std::vector<String>& items) {
  String text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += u',';
    text += items[i];
  }
  return text;
}

// to_string yields only ASCII digits and '-', which widen unchanged into UTF-16 characters.
String Number(int value) {
  const std::string digits = std::to_string(value);
  return String(digits.begin(), digits.end());
}

// A stored number: an optional minus and decimal digits.
std::optional<int> StoredNumber(const String& text) {
  // At most ten characters, counting the sign. An empty text, a lone "-" or any other character
  // gives nothing, so " 5" and "5 " both fail.
  size_t i = !text.empty() && text[0] == u'-' ? 1 : 0;
  if (i >= text.size() || text.size() > 10) return std::nullopt;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i] - u'0');
  }
  return text[0] == u'-' ? -value : value;
}

}  // namespace

// ---- TZKTSplitterPane ----

TZKTSplitterPane::TZKTSplitterPane(vcl::TComponent* owner) : TZKTScrollBox(owner) {}

// A pane still in a panel leaves it as the pane is freed, which renumbers the remaining panes and
// can drop a bar.
TZKTSplitterPane::~TZKTSplitterPane() {
  if (panel_ != nullptr) panel_->RemovePane(this);
}

void TZKTSplitterPane::SetPanel(TZKTSplitterPanel* value) {
  if (panel_ == value) return;
  // SetPanel never sets panel_ itself: RemovePane clears it and AddPane sets it. A panel that
  // already holds four panes therefore leaves the pane with no panel.
  if (panel_ != nullptr) panel_->RemovePane(this);
  if (value != nullptr) value->AddPane(this);
}

void TZKTSplitterPane::SetParent(vcl::TWinControl* parent) {
  // AddPane sets panel_ before it parents the pane here, so the check below does not call AddPane
  // a second time.
  TZKTScrollBox::SetParent(parent);
  // A pane read into a splitter panel joins it.
  if (auto* panel = dynamic_cast<TZKTSplitterPanel*>(parent); panel && panel_ != panel)
    SetPanel(panel);
}

void TZKTSplitterPane::Dispatch(vcl::TMessage& message) {
  if (!Survives([&] { TZKTScrollBox::Dispatch(message); })) return;
  // Only when the base handling leaves Survives true is the panel told, so that hiding or showing
  // a pane lays the others out again.
  if (message.Msg == vcl::CM_VISIBLECHANGED && panel_ != nullptr) panel_->PaneVisibilityChanged();
}

// ---- TZKTSplitterPanel ----

TZKTSplitterPanel::TZKTSplitterPanel(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner), bars_(std::make_unique<TZKTSplitterBars>(this)) {
  // A new panel is 200 by 100 pixels at its current place.
  SetBounds(Left(), Top(), 200, 100);
  SetTabStop(false);
  SetColor(vcl::clBtnFace);
}

TZKTSplitterPanel::~TZKTSplitterPanel() {
  // From here every watch on this control reads false: the store handlers see it going.
  EndLiveness();
  // A store that cannot be written loses this arrangement, not the program.
  if (!ComponentState().Contains(vcl::csDesigning)) try {
      WriteData();
    } catch (const vcl::Exception& error) {
      ReportSettingsFailure(u"cannot save the arrangement of " + Name(), error);
    }
  // With building_ set and each pane's link cleared, a pane freed later neither calls RemovePane
  // here nor starts a layout of this panel.
  building_ = true;
  for (TZKTSplitterPane* pane : panes_) {
    pane->panel_ = nullptr;
    pane->pane_index_ = -1;
  }
  panes_.clear();
  // Undoes the FreeNotification asked for in SetIniLink.
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
}

bool TZKTSplitterPanel::Quiet() const {
  const auto state = ComponentState();
  return building_ || update_count_ > 0 || state.Contains(vcl::csLoading) ||
         state.Contains(vcl::csDestroying);
}

// In bmWindows mode the bevel takes no room from the panes and bars; in any other mode its extent
// is kept clear on every side.
int TZKTSplitterPanel::BevelExtent() const {
  return Bevel()->Mode() == bmWindows ? 0 : Bevel()->BevelExtend();
}

void TZKTSplitterPanel::SetIniLink(vcl::TComponent* value) {
  if (ini_link_ == value) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  // Asking for free notification lets Notification null the link if the linked component is freed
  // first.
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

void TZKTSplitterPanel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomBevelPanel::Notification(component, operation);
  if (operation == vcl::opRemove && component == ini_link_) ini_link_ = nullptr;
}

void TZKTSplitterPanel::SetOrientation(TZKTSplitterOrientation value) {
  if (orientation_ == value) return;
  // Cross needs four panes, so with fewer the change is silently ignored. While loading it is
  // accepted, because the panes may not have been read yet.
  if (value == spCross && PaneCount() < 4 && !ComponentState().Contains(vcl::csLoading)) return;
  orientation_ = value;
  UpdateLayout(true);
}

// ---- Panes ----

int TZKTSplitterPanel::AddPane(TZKTSplitterPane* pane) {
  // At most four panes, and a pane already here keeps its index. The index is the pane's place in
  // adding order, which the stored pane order refers to.
  if (pane == nullptr || PaneCount() >= 4) return -1;
  if (std::find(panes_.begin(), panes_.end(), pane) != panes_.end()) return pane->pane_index_;
  panes_.push_back(pane);
  pane->panel_ = this;
  pane->pane_index_ = PaneCount() - 1;
  // A bar is added when there are fewer bars than gaps; for example, the second pane brings the
  // first bar.
  if (bars_->Count() < PaneCount() - 1) bars_->Add();
  if (pane->Parent() != this) pane->SetParent(this);
  // While building, no layout happens here.
  if (!building_) UpdateLayout(true);
  return pane->pane_index_;
}

void TZKTSplitterPanel::RemovePane(TZKTSplitterPane* pane) {
  auto it = std::find(panes_.begin(), panes_.end(), pane);
  if (it == panes_.end()) return;
  panes_.erase(it);
  pane->panel_ = nullptr;
  pane->pane_index_ = -1;
  RenumberPanes();
  // Cross needs four panes, so any removal falls back to spVertRight without a layout step of its
  // own.
  if (orientation_ == spCross) orientation_ = spVertRight;
  // While building or destroying, the bars are left as they are.
  if (building_ || ComponentState().Contains(vcl::csDestroying)) return;
  // Otherwise the last bar goes when no gap needs it. Example: going from three panes to two
  // leaves 2 bars for 2 panes, so one bar is deleted.
  if (bars_->Count() >= PaneCount() && bars_->Count() > 0) bars_->Delete(bars_->Count() - 1);
  UpdateLayout(true);
}

void TZKTSplitterPanel::RenumberPanes() {
  // pane_index_ ties a pane to the stored order. Swaps and moves keep it, and only a removal
  // closes the gaps.
  for (int i = 0; i < PaneCount(); ++i) panes_[static_cast<size_t>(i)]->pane_index_ = i;
}

void TZKTSplitterPanel::ClearPanes() {
  while (!panes_.empty()) delete panes_.back();
}

void TZKTSplitterPanel::ExChangePanes(int first, int second) {
  if (PaneCount() < 2 || first < 0 || second < 0 || first >= PaneCount() || second >= PaneCount())
    return;
  // The panes swap places and the tab order follows the new places. The bars keep their positions
  // and only the panes are realigned.
  std::swap(panes_[static_cast<size_t>(first)], panes_[static_cast<size_t>(second)]);
  for (int i = 0; i < PaneCount(); ++i) panes_[static_cast<size_t>(i)]->SetTabOrder(i);
  if (update_count_ == 0) Realign();
}

void TZKTSplitterPanel::MovePane(int oldIndex, int newIndex) {
  if (PaneCount() < 2 || oldIndex < 0 || newIndex < 0 || oldIndex >= PaneCount() ||
      newIndex >= PaneCount())
    return;
  TZKTSplitterPane* pane = panes_[static_cast<size_t>(oldIndex)];
  // The pane is taken out before it is reinserted, so newIndex counts in the shortened list.
  // Moving 3 to 0 in A,B,C,D gives D,A,B,C.
  panes_.erase(panes_.begin() + oldIndex);
  panes_.insert(panes_.begin() + newIndex, pane);
  for (int i = 0; i < PaneCount(); ++i) panes_[static_cast<size_t>(i)]->SetTabOrder(i);
  if (update_count_ == 0) Realign();
}

void TZKTSplitterPanel::RotatePanes() {
  // The last pane becomes the first and the others shift one place on.
  MovePane(PaneCount() - 1, 0);
}

TZKTSplitterPane* TZKTSplitterPanel::GetPane(int index) const {
  return index >= 0 && index < PaneCount() ? panes_[static_cast<size_t>(index)] : nullptr;
}

int TZKTSplitterPanel::VisiblePaneCount() const {
  // At design time every pane counts as visible, so hidden panes can still be arranged.
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  return static_cast<int>(std::count_if(panes_.begin(), panes_.end(),
                                        [&](auto* pane) { return designing || pane->Visible(); }));
}

TZKTSplitterPane* TZKTSplitterPanel::GetVisiblePanes(int index) const {
  const bool designing = ComponentState().Contains(vcl::csDesigning);
  for (TZKTSplitterPane* pane : panes_)
    if ((designing || pane->Visible()) && index-- == 0) return pane;
  return nullptr;
}

int TZKTSplitterPanel::BarsInUse() const {
  // One bar per gap between visible panes, never more than exist; with no visible pane or only
  // one, the result is 0.
  return std::clamp(VisiblePaneCount() - 1, 0, bars_->Count());
}

void TZKTSplitterPanel::PaneVisibilityChanged() {
  // Any change of visibility leaves cross for spVertRight, since cross needs all four panes.
  if (orientation_ == spCross) orientation_ = spVertRight;
  UpdateLayout(true);
}

void TZKTSplitterPanel::EndUpdate(bool realign) {
  // Extra calls never take the count below 0, and only the outermost call with realign set lays
  // out.
  if (update_count_ > 0) --update_count_;
  if (update_count_ == 0 && realign) UpdateLayout(true);
}

// ---- Layout ----

void TZKTSplitterPanel::UpdateDirections() {
  const int used = BarsInUse();
  if (used == 0) return;
  // Bar 0 takes the panel's Horizontal() direction and bar 1 crosses it. Bar 2 runs with bar 0 in
  // cross, and with bar 1 otherwise.
  const bool first = Horizontal();
  bars_->Items(0)->horizontal_ = first;
  if (used >= 2) bars_->Items(1)->horizontal_ = !first;
  if (used >= 3) bars_->Items(2)->horizontal_ = orientation_ == spCross ? first : !first;
}

void TZKTSplitterPanel::UpdateRanges(bool fromPercent) {
  // While building or loading the ranges stay as they are; Loaded lays out afterwards.
  if (building_ || ComponentState().Contains(vcl::csLoading)) return;
  const int e = BevelExtent();
  const int cw = ClientWidth() - 2 * e, ch = ClientHeight() - 2 * e;
  const int visible = VisiblePaneCount();
  const bool horz = Horizontal();
  // Each bar's length is the client side it moves across, inside the bevel. With two visible panes
  // only bar 0 has one. Three visible panes in cross get none, and in cross bar 2 gets length 0,
  // so it has no range.
  std::array<int, 3> lengths{0, 0, 0};
  if (visible == 2) {
    lengths[0] = horz ? ch : cw;
  } else if (visible == 3 && orientation_ != spCross) {
    lengths = horz ? std::array<int, 3>{ch, cw, 0} : std::array<int, 3>{cw, ch, 0};
  } else if (visible == 4) {
    lengths = orientation_ == spCross ? std::array<int, 3>{cw, ch, 0}
              : horz                  ? std::array<int, 3>{ch, cw, cw}
                                      : std::array<int, 3>{cw, ch, ch};
  }
  for (int i = 0; i < BarsInUse(); ++i) {
    TZKTSplitterBarItem& bar = *bars_->Items(i);
    // The range is the length less the bar's width, at least 0. Example: a client 200 wide with no
    // bevel and a bar 3 wide gives 197. A zero range makes TrimValues skip the bar.
    bar.max_abs_ = std::max(lengths[static_cast<size_t>(i)] - bar.width_, 0);
    bar.TrimValues(fromPercent);
  }
}

void TZKTSplitterPanel::UpdateLayout(bool fromPercent) {
  if (Quiet()) return;
  UpdateDirections();
  UpdateRanges(fromPercent);
  // Realign runs AlignControls, which places the panes; Invalidate repaints the bars.
  Realign();
  Invalidate();
}

void TZKTSplitterPanel::Relayout() {
  UpdateLayout(true);
}

void TZKTSplitterPanel::BoundsChanged(bool sized) {
  TZKTCustomBevelPanel::BoundsChanged(sized);
  if (sized && !Quiet()) {
    UpdateDirections();
    // With AutoResizePanes set, the bars keep their percentage and scale with the panel; without
    // it they keep their pixels and the percentage is recomputed. Example: 98 on range 197 (50
    // percent) becomes 148 on range 297 with it, and stays 98 (33 percent) without it.
    UpdateRanges(auto_resize_);
    Realign();
  }
}

TRect TZKTSplitterPanel::GetBarRect(int index) const {
  // Bar rects are in client coordinates, offset by the bevel extent, and a negative (unset)
  // position counts as 0. Bar 0 spans the whole inner width or height; the other bars span only
  // the part on one side of bar 0.
  if (index < 0 || index >= BarsInUse()) return {};
  const int e = BevelExtent();
  const int cw = ClientWidth() - 2 * e, ch = ClientHeight() - 2 * e;
  auto pos = [&](int i) { return std::max(bars_->Items(i)->position_, 0); };
  auto width = [&](int i) { return bars_->Items(i)->width_; };
  const int p0 = pos(0), w0 = width(0);
  auto fullHorizontal = [&](int i) { return vcl::Bounds(e, pos(i) + e, cw, width(i)); };
  auto verticalBelow = [&](int i) {
    return vcl::Bounds(pos(i) + e, p0 + e + w0, width(i), ch - p0 - w0);
  };
  auto verticalAbove = [&](int i) { return vcl::Bounds(pos(i) + e, e, width(i), p0); };
  auto horizontalRight = [&](int i) {
    return vcl::Bounds(p0 + e + w0, pos(i) + e, cw - p0 - w0, width(i));
  };
  auto horizontalLeft = [&](int i) { return vcl::Bounds(e, pos(i) + e, p0, width(i)); };
  if (index == 0) return Horizontal() ? fullHorizontal(0) : vcl::Bounds(p0 + e, e, w0, ch);
  const int visible = VisiblePaneCount();
  // With three visible panes only bar 1 remains, placed by orientation. For example, spHorzDown
  // puts a vertical bar 1 below bar 0, and spVertLeft puts a horizontal one to its left.
  if (visible == 3) {
    switch (orientation_) {
      case spHorzDown:
        return verticalBelow(1);
      case spHorzUp:
        return verticalAbove(1);
      case spVertRight:
        return horizontalRight(1);
      case spVertLeft:
        return horizontalLeft(1);
      default:
        return {};
    }
  }
  // In cross, bar 1 crosses the whole width and bar 2 has no rect.
  if (orientation_ == spCross) return index == 1 ? fullHorizontal(1) : TRect{};
  // With four panes, bars 1 and 2 each split one side of bar 0.
  if (Horizontal()) return index == 1 ? verticalAbove(1) : verticalBelow(2);
  return index == 1 ? horizontalLeft(1) : horizontalRight(2);
}

void TZKTSplitterPanel::AlignControls(vcl::TControl* control, TRect& rect) {
  // The panes share the area inside the bevel, taken before the base shrinks rect to it.
  TRect r = rect;
  // AdjustClientRect gives the area inside the bevel.
  AdjustClientRect(r);
  TZKTCustomBevelPanel::AlignControls(control, rect);
  const int visible = VisiblePaneCount();
  // Nothing is placed while building, or while there are too few bars for the visible panes; this
  // keeps Items(i) below in range.
  if (visible == 0 || building_ || bars_->Count() < visible - 1) return;
  const int l = r.Left, t = r.Top, rr = r.Right, b = r.Bottom;
  auto P = [&](int i) { return std::max(bars_->Items(i)->position_, 0); };
  auto W = [&](int i) { return bars_->Items(i)->width_; };
  std::vector<TRect> places;
  if (visible == 1) {
    places = {r};
  } else if (visible == 2) {
    places = Horizontal() ? std::vector<TRect>{vcl::Rect(l, t, rr, t + P(0)),
                                               vcl::Rect(l, t + P(0) + W(0), rr, b)}
                          : std::vector<TRect>{vcl::Rect(l, t, l + P(0), b),
                                               vcl::Rect(l + P(0) + W(0), t, rr, b)};
  } else if (visible == 3) {
    // With three panes, one pane takes the whole of one side of bar 0 and bar 1 splits the other
    // side. The default case serves spVertRight and any other orientation.
    switch (orientation_) {
      case spHorzDown:
        places = {vcl::Rect(l, t, rr, t + P(0)), vcl::Rect(l + P(1) + W(1), t + P(0) + W(0), rr, b),
                  vcl::Rect(l, t + P(0) + W(0), l + P(1), b)};
        break;
      case spHorzUp:
        places = {vcl::Rect(l, t, l + P(1), t + P(0)), vcl::Rect(l + P(1) + W(1), t, rr, t + P(0)),
                  vcl::Rect(l, t + P(0) + W(0), rr, b)};
        break;
      case spVertLeft:
        places = {vcl::Rect(l, t, l + P(0), t + P(1)), vcl::Rect(l + P(0) + W(0), t, rr, b),
                  vcl::Rect(l, t + P(1) + W(1), l + P(0), b)};
        break;
      default:
        places = {vcl::Rect(l, t, l + P(0), b), vcl::Rect(l + P(0) + W(0), t, rr, t + P(1)),
                  vcl::Rect(l + P(0) + W(0), t + P(1) + W(1), rr, b)};
        break;
    }
  } else if (Horizontal()) {
    // Four panes go clockwise from the top left. Laid out horizontally, bar 1 splits the top part
    // and bar 2 the bottom part.
    places = {vcl::Rect(l, t, l + P(1), t + P(0)), vcl::Rect(l + P(1) + W(1), t, rr, t + P(0)),
              vcl::Rect(l + P(2) + W(2), t + P(0) + W(0), rr, b),
              vcl::Rect(l, t + P(0) + W(0), l + P(2), b)};
  } else {
    // Laid out vertically, bar 1 splits the left column. The right column is split by bar 2, or in
    // cross also by bar 1, so that the two splits line up.
    const int k = orientation_ == spCross ? 1 : 2;
    places = {vcl::Rect(l, t, l + P(0), t + P(1)), vcl::Rect(l + P(0) + W(0), t, rr, t + P(k)),
              vcl::Rect(l + P(0) + W(0), t + P(k) + W(k), rr, b),
              vcl::Rect(l, t + P(1) + W(1), l + P(0), b)};
  }
  for (int i = 0; i < visible && i < static_cast<int>(places.size()); ++i) {
    TRect place = places[static_cast<size_t>(i)];
    // A bar beyond the far side would give a negative size, so the pane gets a zero width or
    // height instead.
    place.Right = std::max(place.Right, place.Left);
    place.Bottom = std::max(place.Bottom, place.Top);
    // The places go to the visible panes in their current order.
    GetVisiblePanes(i)->SetBoundsRect(place);
  }
}

// ---- Painting ----

void TZKTSplitterPanel::Paint() {
  // With no visible pane only the base panel is painted, plus a hint at design time.
  if (VisiblePaneCount() == 0) {
    TZKTCustomBevelPanel::Paint();
    if (ComponentState().Contains(vcl::csDesigning)) {
      Canvas()->Brush()->SetStyle(vcl::bsClear);
      Canvas()->TextOut(5, 5, u"No Panes (use Context Menu to add Panes).");
    }
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  EffectiveBevel().PaintBevel(canvas, ClientRect(), true);
  for (int i = 0; i < BarsInUse(); ++i) {
    TZKTSplitterBarItem& bar = *bars_->Items(i);
    PaintBar(canvas, bar, GetBarRect(i));
    // Without instant update, a drag paints the bar at its old place and an inverted ghost where
    // it would go, across the same span as the bar.
    if (bar.moving_ && !instant_update_) {
      // The ghost of a bar being dragged.
      TRect ghost = GetBarRect(i);
      if (bar.horizontal_)
        ghost = vcl::Bounds(ghost.Left, BevelExtent() + bar.ghost_, ghost.Width(), bar.width_);
      else
        ghost = vcl::Bounds(BevelExtent() + bar.ghost_, ghost.Top, bar.width_, ghost.Height());
      canvas.InvertRect(ghost);
    }
  }
}

void TZKTSplitterPanel::PaintBar(vcl::TCanvas& canvas, TZKTSplitterBarItem& bar,
                                 const TRect& rect) {
  // An empty rect, such as bar 2 in cross, draws nothing.
  if (rect.IsEmpty()) return;
  TRect fill = rect;
  if (bar.border_style_ != lsNone) DrawStandardBorder(canvas, fill, bar.border_style_, 0);
  // The extended styles grow the fill by one pixel at the bottom right (lowered) or at the top
  // left (raised).
  if (bar.border_style_ == lsLoweredExt) {
    ++fill.Right;
    ++fill.Bottom;
  } else if (bar.border_style_ == lsRaisedExt) {
    --fill.Left;
    --fill.Top;
  }
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(bar.color_);
  canvas.FillRect(fill);
  // Cleared on every paint, so the hit tests in UpdateCursor, MouseMove and MouseUp use the button
  // as last painted, and a bar with no button has no button rect.
  bar.button_rect_ = {};
  if (bar.button_style_ == rbsNoButton) return;
  // The button: 50 pixels along the bar, centred, clipped to it.
  TRect button = bar.horizontal_
                     ? vcl::Bounds((rect.Left + rect.Right) / 2 - 25, rect.Top, 50, rect.Height())
                     : vcl::Bounds(rect.Left, (rect.Top + rect.Bottom) / 2 - 25, rect.Width(), 50);
  // Example: a horizontal bar from 0 to 200 gets a button from 75 to 125, and a bar only 30 long
  // gets a button the size of the bar.
  button = vcl::Rect(std::max(button.Left, rect.Left), std::max(button.Top, rect.Top),
                     std::min(button.Right, rect.Right), std::min(button.Bottom, rect.Bottom));
  if (button.IsEmpty()) return;
  bar.button_rect_ = button;
  canvas.Brush()->SetColor(bar.resize_color_);
  canvas.FillRect(button);
  // The raised grip styles are always framed; the flat ones are framed only while the mouse is
  // over the button.
  const bool framed = bar.button_style_ == rbsGripOnly || bar.button_style_ == rbsGripWithArrows ||
                      bar.over_button_;
  if (framed) {
    canvas.Brush()->SetColor(vcl::clGray);
    canvas.FrameRect(button);
    canvas.Pen()->SetColor(vcl::clWhite);
    canvas.MoveTo(button.Left + 1, button.Bottom - 2);
    canvas.LineTo(button.Left + 1, button.Top + 1);
    canvas.LineTo(button.Right - 1, button.Top + 1);
  }
  const int thickness = bar.horizontal_ ? rect.Height() : rect.Width();
  // g is the dot spacing and the arrow size: a bar 3 thick gives 1, one 5 thick gives 3, and 8 or
  // more gives 4. Bars thicker than 5 also keep a 3-pixel margin inside the button.
  const int g = thickness < 8 ? std::max(thickness - 2, 1) : 4;
  TRect grip = thickness > 5 ? vcl::InflateRect(button, -3, -3) : button;
  const int along = bar.horizontal_ ? grip.Width() : grip.Height();
  const int middle =
      bar.horizontal_ ? (grip.Top + grip.Bottom) / 2 - 1 : (grip.Left + grip.Right) / 2 - 1;
  // Dots run from 2g up to the last g of the grip. With g at 4 and a 44-pixel grip they sit at 8,
  // 12, and so on up to 36, which makes eight dots.
  for (int at = 2 * g; at < along - g; at += g) {
    const TPoint dot =
        bar.horizontal_ ? TPoint{grip.Left + at, middle} : TPoint{middle, grip.Top + at};
    canvas.Brush()->SetColor(vcl::clBtnShadow);
    canvas.FillRect(vcl::Bounds(dot.X, dot.Y, 2, 2));
    canvas.SetPixel(dot.X, dot.Y, vcl::clWhite);
  }
  if (bar.button_style_ == rbsGripWithArrows || bar.button_style_ == rbsFlatGripWithArrows) {
    // The arrows point the way a click would move the bar: toward the collapse side while open,
    // and away from it while collapsed. Example: sjUpLeft on an open bar points up or left.
    const bool towardsStart = (bar.direction_ == sjUpLeft) == (bar.old_position_ == -1);
    canvas.Brush()->SetColor(vcl::clBlack);
    canvas.Pen()->SetColor(vcl::clBlack);
    for (int end = 0; end < 2; ++end) {
      // One arrow is drawn at each end of the grip.
      const int base = bar.horizontal_ ? (end == 0 ? grip.Left : grip.Right - g)
                                       : (end == 0 ? grip.Top : grip.Bottom - g);
      std::array<TPoint, 3> tri;
      if (bar.horizontal_) {
        const int y0 = middle - g / 2, y1 = middle + g / 2 + 1;
        tri = towardsStart
                  ? std::array<TPoint, 3>{TPoint{base, y1}, {base + g, y1}, {base + g / 2, y0}}
                  : std::array<TPoint, 3>{TPoint{base, y0}, {base + g, y0}, {base + g / 2, y1}};
      } else {
        const int x0 = middle - g / 2, x1 = middle + g / 2 + 1;
        tri = towardsStart
                  ? std::array<TPoint, 3>{TPoint{x1, base}, {x1, base + g}, {x0, base + g / 2}}
                  : std::array<TPoint, 3>{TPoint{x0, base}, {x0, base + g}, {x1, base + g / 2}};
      }
      canvas.Polygon(tri);
    }
  }
}

// ---- Mouse ----

void TZKTSplitterPanel::UpdateCursor(TPoint p) {
  // Counts the unlocked bars under the point. Two bars at a crossing show the cross cursor; one
  // bar shows a split cursor across its direction, unless the point is over its button, which
  // keeps the default cursor.
  int hits = 0;
  const TZKTSplitterBarItem* hit = nullptr;
  for (int i = 0; i < BarsInUse(); ++i) {
    const TZKTSplitterBarItem* bar = bars_->Items(i);
    if (!bar->locked_ && GetBarRect(i).Contains(p)) {
      ++hits;
      hit = bar;
    }
  }
  if (hits >= 2)
    SetCursor(vcl::crCross);
  else if (hits == 1 && !hit->button_rect_.Contains(p))
    SetCursor(hit->horizontal_ ? vcl::crVSplit : vcl::crHSplit);
  else
    SetCursor(vcl::crDefault);
}

void TZKTSplitterPanel::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseDown(button, shift, x, y); })) return;
  if (button != vcl::mbLeft) return;
  // The mouse is captured so that the drag keeps getting events outside the panel; MouseUp
  // releases it.
  SetMouseCapture(true);
  last_point_ = {x, y};
  // Every unlocked bar under the point starts moving, so a press where two bars cross drags both
  // of them. The ghost starts at the bar's position.
  for (int i = 0; i < BarsInUse(); ++i) {
    TZKTSplitterBarItem& bar = *bars_->Items(i);
    if (!bar.locked_ && GetBarRect(i).Contains({x, y})) {
      bar.moving_ = true;
      bar.selected_ = true;
      moving_ = true;
      bar.ghost_ = bar.position_;
    } else {
      bar.selected_ = false;
    }
  }
  if (moving_ && !instant_update_) Invalidate();
}

void TZKTSplitterPanel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseMove(shift, x, y); })) return;
  // Without a drag, only the hover over buttons and the cursor are tracked, and the hover is not
  // tracked at design time.
  if (!moving_ || !shift.Contains(vcl::ssLeft)) {
    if (!ComponentState().Contains(vcl::csDesigning))
      for (int i = 0; i < BarsInUse(); ++i) {
        TZKTSplitterBarItem& bar = *bars_->Items(i);
        const bool over = bar.button_rect_.Contains({x, y});
        if (over != bar.over_button_) {
          bar.over_button_ = over;
          Invalidate();
        }
      }
    UpdateCursor({x, y});
    return;
  }
  for (int i = 0; i < BarsInUse(); ++i) {
    TZKTSplitterBarItem& bar = *bars_->Items(i);
    if (!bar.moving_) continue;
    const int current = instant_update_ ? bar.position_ : bar.ghost_;
    const int from = bar.horizontal_ ? last_point_.Y : last_point_.X;
    int to = bar.horizontal_ ? y : x;
    // The bar's value stays within Min .. MaxAbs - Max.
    const int low = bar.min_, high = std::max(bar.max_abs_ - bar.max_, low);
    // The mouse is clamped so the bar's value stays within its limits. Example: low 0, high 197,
    // current 190 and from x 200 allow x up to 207, so a mouse at 220 moves the bar 7, to 197.
    to = std::clamp(to, from + (low - current), from + (high - current));
    const int delta = to - from;
    if (delta != 0) {
      bar.moved_ = true;
      if (instant_update_) {
        bar.position_ += delta;
        // moving_ is set, so TrimValues makes the percentage follow the new position.
        bar.TrimValues(false);
        Realign();
      } else {
        bar.ghost_ += delta;
      }
      Invalidate();
    }
    // The clamped coordinate becomes the next last_point_, so moving back moves the bar back at
    // once. A horizontal bar clamps only y and a vertical bar only x, so two bars dragged at a
    // crossing each keep their own axis.
    if (bar.horizontal_)
      y = to;
    else
      x = to;
  }
  last_point_ = {x, y};
}

void TZKTSplitterPanel::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseUp(button, shift, x, y); })) return;
  if (button != vcl::mbLeft || !moving_) return;
  moving_ = false;
  for (int i = 0; i < BarsInUse(); ++i) {
    TZKTSplitterBarItem& bar = *bars_->Items(i);
    if (!bar.moving_) continue;
    const bool onButton = bar.button_rect_.Contains({x, y});
    bar.moving_ = false;
    // Without instant update, a drag of at most 5 pixels that ends on the button counts as a
    // click: the bar collapses or restores, and no OnSplitChange fires for it.
    if (!instant_update_ && std::abs(bar.ghost_ - bar.position_) <= 5 && onButton) {
      // A short drag that ends on the button is a click on it.
      bar.moved_ = false;
      bar.ToggleCollapse();
      continue;
    }
    if (!instant_update_) {
      bar.moving_ = true;  // the percentage follows the dragged position
      bar.position_ = bar.ghost_;
      bar.TrimValues(false);
      bar.moving_ = false;
    }
    // With instant update, a press and release on the button with no movement also toggles the
    // bar.
    if (onButton && !bar.moved_) bar.ToggleCollapse();
    bar.moved_ = false;
    // The handler may free this panel or change its bars.
    if (!FireEvent(OnSplitChange, this, i)) return;
  }
  // Reached only when every OnSplitChange left the panel alive; the mouse capture is released
  // here.
  Realign();
  Invalidate();
  SetMouseCapture(false);
}

void TZKTSplitterPanel::Dispatch(vcl::TMessage& message) {
  if (!Survives([&] { TZKTCustomBevelPanel::Dispatch(message); })) return;
  // Leaving the panel clears any button hover, so the frame of a flat grip is painted away.
  if (message.Msg == vcl::CM_MOUSELEAVE)
    for (int i = 0; i < bars_->Count(); ++i)
      if (bars_->Items(i)->over_button_) {
        bars_->Items(i)->over_button_ = false;
        Invalidate();
      }
  if (message.Msg == vcl::CM_CONTROLCHANGE || message.Msg == vcl::CM_CONTROLLISTCHANGE) {
    // A pane moved to another parent leaves this panel; the control comes in WParam.
    auto* control = reinterpret_cast<vcl::TControl*>(message.WParam);
    if (auto* pane = dynamic_cast<TZKTSplitterPane*>(control); pane && pane->Parent() != this)
      RemovePane(pane);
  }
}

// ---- Ini storage ----

void TZKTSplitterPanel::ReadData() {
  vcl::TComponent* used = nullptr;
  // When no store is open nothing is read, but OnIniReadData still fires afterwards.
  if (auto ini = OpenControlIniStore(ini_use_, ini_link_, used)) {
    const bool wasBuilding = building_;
    // building_ stops the visibility and colour changes below from laying out one at a time;
    // Loaded lays out afterwards.
    building_ = true;
    // Each key is key_ plus a suffix, inside section_.
    const std::vector<String> order = SplitList(ini->ReadString(section_, key_ + u"PaneO", u""));
    if (static_cast<int>(order.size()) == PaneCount()) {
      // Only a true reordering of the panes is applied.
      std::vector<TZKTSplitterPane*> reordered;
      for (const String& item : order) {
        const auto index = StoredNumber(item);
        TZKTSplitterPane* pane = nullptr;
        for (TZKTSplitterPane* p : panes_)
          if (index && p->pane_index_ == *index) pane = p;
        // A stored index that names no pane, or names a pane twice, stops the scan and the order
        // stays as designed. Example: "2,0,1" with three panes puts the pane added third first.
        if (pane == nullptr ||
            std::find(reordered.begin(), reordered.end(), pane) != reordered.end())
          break;
        reordered.push_back(pane);
      }
      if (reordered.size() == panes_.size()) panes_ = reordered;
    }
    const std::vector<String> shown = SplitList(ini->ReadString(section_, key_ + u"PaneV", u""));
    // Applied only with one entry per pane: "1" shows a pane and any other text hides it.
    if (static_cast<int>(shown.size()) == PaneCount())
      for (int i = 0; i < PaneCount(); ++i)
        panes_[static_cast<size_t>(i)]->SetVisible(shown[static_cast<size_t>(i)] == u"1");
    const std::vector<String> percents = SplitList(ini->ReadString(section_, key_ + u"Bars", u""));
    const std::vector<String> olds = SplitList(ini->ReadString(section_, key_ + u"BarsOld", u""));
    // Percentages and old positions are read only with one entry per bar. Entries that are not
    // numbers are skipped; the others are clamped to 0..100 and to at least -1, and the layout
    // then places the bars from the percentages.
    if (static_cast<int>(percents.size()) == bars_->Count())
      for (int i = 0; i < bars_->Count(); ++i)
        if (const auto v = StoredNumber(percents[static_cast<size_t>(i)]))
          bars_->Items(i)->pos_percent_ = std::clamp(*v, 0, 100);
    if (static_cast<int>(olds.size()) == bars_->Count())
      for (int i = 0; i < bars_->Count(); ++i)
        if (const auto v = StoredNumber(olds[static_cast<size_t>(i)]))
          bars_->Items(i)->old_position_ = std::max(*v, -1);
    const std::vector<String> colors = SplitList(ini->ReadString(section_, key_ + u"Colors", u""));
    if (static_cast<int>(colors.size()) == PaneCount()) {
      // A damaged colour leaves that pane's designed colour, and is told once.
      bool damaged = false;
      for (int i = 0; i < PaneCount(); ++i) {
        try {
          panes_[static_cast<size_t>(i)]->SetColor(
              vcl::StringToColor(colors[static_cast<size_t>(i)]));
        } catch (const vcl::EConvertError&) {
          damaged = true;
        }
      }
      if (damaged)
        ReportSettingsFailure(Name(), u"a stored pane colour is damaged; the designed one stays");
    }
    // Restored only on this normal path; Loaded restores it when the read throws.
    building_ = wasBuilding;
  }
  FireEvent(OnIniReadData, this, used, section_);
}

void TZKTSplitterPanel::WriteData() {
  vcl::TComponent* used = nullptr;
  if (auto ini = OpenControlIniStore(ini_use_, ini_link_, used)) {
    const String k = key_;
    if (save_options_.Contains(ssOrderVisible)) {
      std::vector<String> order, shown;
      for (const TZKTSplitterPane* pane : panes_) {
        // Each pane's index is written in display order, so ReadData can map it back. After
        // RotatePanes on three panes this gives "2,0,1".
        order.push_back(Number(pane->pane_index_));
        shown.push_back(pane->Visible() ? u"1" : u"0");
      }
      ini->WriteString(section_, k + u"PaneO", JoinList(order));
      ini->WriteString(section_, k + u"PaneV", JoinList(shown));
    } else {
      ini->DeleteKey(section_, k + u"PaneO");
      ini->DeleteKey(section_, k + u"PaneV");
    }
    if (save_options_.Contains(ssPosition)) {
      std::vector<String> percents, olds;
      for (int i = 0; i < BarsInUse(); ++i) {
        // One entry per bar in use, with each position given as a percentage.
        percents.push_back(Number(bars_->Items(i)->pos_percent_));
        olds.push_back(Number(bars_->Items(i)->old_position_));
      }
      ini->WriteString(section_, k + u"Bars", JoinList(percents));
      ini->WriteString(section_, k + u"BarsOld", JoinList(olds));
    } else {
      ini->DeleteKey(section_, k + u"Bars");
    }
    if (save_options_.Contains(soColor)) {
      std::vector<String> colors;
      for (const TZKTSplitterPane* pane : panes_)
        colors.push_back(vcl::ColorToString(pane->Color()));
      ini->WriteString(section_, k + u"Colors", JoinList(colors));
    } else {
      ini->DeleteKey(section_, k + u"Colors");
    }
    // Fonts in the ini control's font form are kept by the system components; this panel
    // removes the key so that no stale list is read back.
    ini->DeleteKey(section_, k + u"Fonts");
    // Writes the store out once, after all the keys.
    ini->UpdateFile();
  }
  FireEvent(OnIniWriteData, this, used, section_);
}

void TZKTSplitterPanel::Loaded() {
  // The base runs first, so ReadData sees the loaded panes and settings.
  TZKTCustomBevelPanel::Loaded();
  // A store that cannot be read leaves the designed arrangement, and the panel lays out.
  if (!ComponentState().Contains(vcl::csDesigning)) {
    const bool wasBuilding = building_;
    try {
      ReadData();
    } catch (const vcl::Exception& error) {
      // ReadData sets building_ and leaves it set when it throws.
      building_ = wasBuilding;
      ReportSettingsFailure(u"cannot read the arrangement of " + Name(), error);
    }
  }
  // Lays out from the percentages read from the form or from the store.
  UpdateLayout(true);
}

}  // namespace zkt
