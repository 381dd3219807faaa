// Alignment of child controls: anchored controls follow the parent's size, then the aligned
// ones take their edge of what is left, in the order top, bottom, left, right, client, custom.

#include <algorithm>

#include "platform/ui/win_control.h"

namespace vcl {
namespace {

// Where a control stands in the order of its alignment: nearer its edge goes first.
int AlignKey(const TControl& c, TAlign align) {
  switch (align) {
    case alTop:
      return c.Top();
    case alBottom:
      return -(c.Top() + c.Height());
    case alLeft:
      return c.Left();
    case alRight:
      return -(c.Left() + c.Width());
    default:
      return 0;
  }
}

}  // namespace

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::CustomAlignPosition(TControl*, int&, int&, int&, int&, TRect&) {}

void TWinControl::AlignControl(TControl* control) {
  if (ComponentState().Contains(csDestroying)) return;
  // While a form file is read, sizes and alignments arrive one by one: align once at the end,
  // when the last child read has heard that it is loaded (each child asks as it hears).
  const bool childrenLoading =
      !controls_.empty() && controls_.back()->ComponentState().Contains(csLoading);
  if (alignLevel_ > 0 || ComponentState().Contains(csLoading) || childrenLoading) {
    SetControlState(ControlState() + TControlState{csAlignmentNeeded});
    return;
  }
  DisableAlign();
  // A child's resize handler may free this control.
  const TLiveness::TWatch alive = Watch();
  try {
    TRect rect = ClientRect();
    AlignControls(control, rect);
  } catch (...) {
    if (!alive) throw;
    SetControlState(ControlState() - TControlState{csAlignmentNeeded});
    EnableAlign();
    throw;
  }
  if (!alive) return;
  SetControlState(ControlState() - TControlState{csAlignmentNeeded});
  EnableAlign();
}

void TWinControl::EnableAlign() {
  if (alignLevel_ == 0) return;
  if (--alignLevel_ == 0 && ControlState().Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() {
  AlignControl(nullptr);
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  AdjustClientRect(rect);
  const TSize size{rect.Width(), rect.Height()};
  // A child's resize handler may free this control or any child: the walk skips the children
  // that went and stops when this control went.
  const TLiveness::TWatch alive = Watch();
  const std::vector<TControl*> children = controls_;
  std::vector<TLiveness::TWatch> present;
  present.reserve(children.size());
  for (TControl* child : children) present.push_back(child->Watch());
  for (size_t i = 0; i < children.size(); ++i) {
    TControl* child = children[i];
    if (present[i] && child->Align() == alNone && child->Visible()) child->ApplyAnchorRules(size);
    if (!alive) return;
  }
  // Most parents hold no aligned child: then the passes below would do nothing.
  bool anyAligned = false;
  for (size_t i = 0; i < children.size() && !anyAligned; ++i)
    anyAligned = present[i] && children[i]->Align() != alNone && children[i]->Visible();
  if (!anyAligned) return;

  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom}) {
    std::vector<size_t> list;
    for (size_t i = 0; i < children.size(); ++i)
      if (present[i] && children[i]->Align() == align && children[i]->Visible()) list.push_back(i);
    // The control being moved wins a tie, so it can be dropped in front of another.
    std::stable_sort(list.begin(), list.end(), [&](size_t ia, size_t ib) {
      const TControl* a = children[ia];
      const TControl* b = children[ib];
      const int ka = AlignKey(*a, align), kb = AlignKey(*b, align);
      if (ka != kb) return ka < kb;
      return a == control && b != control;
    });
    for (const size_t index : list) {
      if (!present[index]) continue;
      TControl* child = children[index];
      int left = child->Left(), top = child->Top();
      int width = child->Width(), height = child->Height();
      const int restWidth = std::max(0, rect.Width());
      const int restHeight = std::max(0, rect.Height());
      switch (align) {
        case alTop:
          left = rect.Left, top = rect.Top, width = restWidth;
          break;
        case alBottom:
          left = rect.Left, top = rect.Bottom - height, width = restWidth;
          break;
        case alLeft:
          left = rect.Left, top = rect.Top, height = restHeight;
          break;
        case alRight:
          left = rect.Right - width, top = rect.Top, height = restHeight;
          break;
        case alClient:
          left = rect.Left, top = rect.Top, width = restWidth, height = restHeight;
          break;
        case alCustom:
          CustomAlignPosition(child, left, top, width, height, rect);
          break;
        default:
          break;
      }
      child->SetBounds(left, top, width, height);
      if (!alive) return;
      if (!present[index]) continue;
      // The control may have refused or limited the size; the rest is what it left free.
      switch (align) {
        case alTop:
          rect.Top += child->Height();
          break;
        case alBottom:
          rect.Bottom -= child->Height();
          break;
        case alLeft:
          rect.Left += child->Width();
          break;
        case alRight:
          rect.Right -= child->Width();
          break;
        default:
          break;
      }
    }
  }
}

bool TWinControl::CanAutoSize(int& newWidth, int& newHeight) {
  TRect extent;
  bool any = false;
  for (TControl* child : controls_) {
    if (!child->Visible()) continue;
    extent = any ? UnionRect(extent, child->BoundsRect()) : child->BoundsRect();
    any = true;
  }
  if (!any) return false;
  const TRect client = ClientRect();
  newWidth = Width() - client.Width() + std::max(0, extent.Right);
  newHeight = Height() - client.Height() + std::max(0, extent.Bottom);
  return true;
}

}  // namespace vcl
