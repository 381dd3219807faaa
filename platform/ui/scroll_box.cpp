/*
 * Implements a scrolling container. Each of its two TControlScrollBar objects, owned by the box,
 * holds one axis's range, position, increment and visibility, and passes every change back to the
 * box. UpdateScrollBars turns the ranges and the client size into shown or hidden window scroll
 * bars. ApplyPosition clamps a new position, then calls ScrollBy, which shifts the free children
 * by the difference. With AutoScroll, AlignControls recomputes both ranges from the children's far
 * edges before the bars are updated. Scroll messages and the mouse wheel each produce a new
 * position that goes through ApplyPosition; updatingBars_ keeps UpdateScrollBars from re-entering
 * itself while it moves children.
 */
#include "platform/ui/scroll_box.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/ui/frame/system_metrics.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TControlScrollBar, TPersistent)
VCL_IMPLEMENT_CLASS(TScrollBox, TWinControl)

VCL_PUBLISH(TControlScrollBar, p) {
  p.Int(u"Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
  p.Int(u"Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange).Default(0);
  p.Int(u"Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
  p.Bool(u"Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

VCL_PUBLISH(TScrollBox, p) {
  p.Object(u"HorzScrollBar", &TScrollBox::HorzScrollBar);
  p.Object(u"VertScrollBar", &TScrollBox::VertScrollBar);
  p.Bool(u"AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll).Default(true);
  p.Enum(u"BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(bsSingle);
}

// ---- TControlScrollBar ----

void TControlScrollBar::SetRange(int value) {
  // Negative ranges become 0. A changed range re-runs UpdateScrollBars, which can pull the
  // position back inside the new range.
  value = std::max(value, 0);
  if (range_ == value) return;
  range_ = value;
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value) {
  // The box clamps the value to 0 .. Range minus the client extent and moves the children in the
  // same step; position_ is never written here directly.
  control_->ApplyPosition(*this, value);
}

void TControlScrollBar::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  control_->UpdateScrollBars();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  // False until the window exists. Otherwise the window is asked, so the result is what
  // UpdateScrollBars last showed, which can differ from visible_.
  return control_->HandleAllocated() && ScrollBarVisible(control_->Handle(), bar_);
}

void TControlScrollBar::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TControlScrollBar*>(source)) {
    increment_ = other->increment_;
    visible_ = other->visible_;
    // The range is copied before the position so that the position is clamped against the copied
    // range rather than the old one. Both go through the setters, so the bars are updated and the
    // children are moved.
    SetRange(other->range_);
    SetPosition(other->position_);
    return;
  }
  // Any other source type falls through to the base class.
  TPersistent::Assign(source);
}

// ---- TScrollBox ----

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner),
      horz_(std::make_unique<TControlScrollBar>(this, SB_HORZ)),
      vert_(std::make_unique<TControlScrollBar>(this, SB_VERT)) {
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csDoubleClicks});
  // Keeps the current position and gives a default size of 185 by 41.
  SetBounds(Left(), Top(), 185, 41);
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::SetAutoScroll(bool value) {
  if (autoScroll_ == value) return;
  autoScroll_ = value;
  Realign();
}

void TScrollBox::SetBorderStyle(TFormBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  // The border is a window style, so an existing window is rebuilt. Before that, CreateParams
  // picks the border up when the window is first made.
  if (HandleAllocated()) RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // Only bsSingle draws a border: a sunken client edge with Ctl3D, otherwise a plain WS_BORDER
  // line.
  if (borderStyle_ != bsSingle) return;
  if (Ctl3D())
    params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    params.Style |= WS_BORDER;
}

void TScrollBox::CreateWnd() {
  TWinControl::CreateWnd();
  // The scroll bars belong to the window, so they are set up again every time a window is created,
  // including after RecreateWnd.
  UpdateScrollBars();
}

int TScrollBox::ClientExtent(const TControlScrollBar& bar) const {
  return bar.bar_ == SB_VERT ? ClientHeight() : ClientWidth();
}

void TScrollBox::AdjustClientRect(TRect& rect) {
  // Children are aligned inside a rect shifted back by the scroll positions and at least as large
  // as the ranges. For example, with horizontal position 30 and range 500 in a 200-wide client,
  // the rect starts at Left minus 30 and is 500 wide.
  rect = Bounds(rect.Left - horz_->position_, rect.Top - vert_->position_,
                std::max(horz_->range_, rect.Width()), std::max(vert_->range_, rect.Height()));
}

void TScrollBox::AlignControls(TControl* control, TRect& rect) {
  TWinControl::AlignControls(control, rect);
  // This runs after the base alignment, so the ranges are measured from where the children now
  // stand.
  if (autoScroll_) CalcAutoRange();
  UpdateScrollBars();
}

void TScrollBox::CalcAutoRange() {
  int right = 0, bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* child = Controls(i);
    if (!child->Visible()) continue;
    // Only children that are free or docked to the near edge extend the horizontal range. Adding
    // the position turns the scrolled coordinate back into a content coordinate: a child with Left
    // 50 and Width 100 at position 30 gives a right edge of 180.
    if (child->Align() == alNone || child->Align() == alLeft || child->Align() == alCustom)
      right = std::max(right, child->Left() + child->Width() + horz_->position_);
    if (child->Align() == alNone || child->Align() == alTop || child->Align() == alCustom)
      bottom = std::max(bottom, child->Top() + child->Height() + vert_->position_);
  }
  // The ranges are written directly, not through SetRange, so they do not trigger
  // UpdateScrollBars; the caller runs it once afterwards.
  horz_->range_ = right;
  vert_->range_ = bottom;
}

void TScrollBox::UpdateScrollBars() {
  // Returns when there is no window yet, or when this call was re-entered through ApplyPosition →
  // ScrollBy → realignment → AlignControls.
  if (!HandleAllocated() || updatingBars_) return;
  updatingBars_ = true;
  const HWND handle = Handle();
  // The room there would be without any bar decides which bars are needed.
  int width = ClientWidth(), height = ClientHeight();
  // Adding back the size of any bar showing now gives the client size as it would be with no bars.
  if (ScrollBarVisible(handle, SB_VERT)) width += GetSystemMetrics(SM_CXVSCROLL);
  if (ScrollBarVisible(handle, SB_HORZ)) height += GetSystemMetrics(SM_CYHSCROLL);
  bool needH = horz_->visible_ && horz_->range_ > width;
  bool needV = vert_->visible_ && vert_->range_ > height;
  // A vertical bar takes width, which can make the horizontal one needed. With width 300 and a
  // 17-pixel bar, a horizontal range of 290 is not needed at first, but it is once the vertical
  // bar shows, since 290 > 283.
  if (needV && !needH)
    needH = horz_->visible_ && horz_->range_ > width - GetSystemMetrics(SM_CXVSCROLL);
  // The mirror case. Together the two checks settle every combination in one pass.
  if (needH && !needV)
    needV = vert_->visible_ && vert_->range_ > height - GetSystemMetrics(SM_CYHSCROLL);
  ShowScrollBar(handle, SB_HORZ, needH);
  ShowScrollBar(handle, SB_VERT, needV);
  // The bars are shown before this loop, so ClientExtent now excludes them.
  for (TControlScrollBar* bar : {horz_.get(), vert_.get()}) {
    const int extent = ClientExtent(*bar);
    const bool shown = bar->bar_ == SB_VERT ? needV : needH;
    // A hidden bar only allows position 0, so hiding a bar scrolls its children back to the start.
    const int limit = shown ? std::max(0, bar->range_ - extent) : 0;
    if (bar->position_ > limit) ApplyPosition(*bar, limit);
    // Passes 0, the range minus one (not below 0), the client extent and the position. A range of
    // 500 in a 200-pixel client gives positions 0 .. 300.
    SetScrollInfo(handle, bar->bar_, {0, std::max(bar->range_ - 1, 0), extent, bar->position_});
  }
  updatingBars_ = false;
}

void TScrollBox::ApplyPosition(TControlScrollBar& bar, int value) {
  // The limit is range minus extent, not below 0. With range 500 and extent 200, a value of 350
  // becomes 300, and any value becomes 0 when the content fits.
  const int limit = std::max(0, bar.range_ - ClientExtent(bar));
  value = std::clamp(value, 0, limit);
  if (value == bar.position_) return;
  // The delta is the old position minus the new one, so scrolling forward from 0 to 40 moves the
  // children by −40.
  const int delta = bar.position_ - value;
  bar.position_ = value;
  if (bar.bar_ == SB_VERT)
    ScrollBy(0, delta);
  else
    ScrollBy(delta, 0);
  // Without a window only the stored position and the children change.
  if (HandleAllocated()) SetScrollPos(Handle(), bar.bar_, value);
}

void TScrollBox::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Alignment is held off so that moving each child does not realign the box once per child.
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    // Only free children are moved here.
    if (child->Align() == alNone || child->Align() == alCustom)
      child->SetBounds(child->Left() + dx, child->Top() + dy, child->Width(), child->Height());
  }
  // Docked children are not moved above. Flagging alignment as needed lets the realignment on
  // EnableAlign place them with the offset from AdjustClientRect.
  SetControlState(ControlState() + TControlState{csAlignmentNeeded});
  EnableAlign();
  Invalidate();
}

void TScrollBox::ScrollMessage(TControlScrollBar& bar, TMessage& message) {
  // The low word of WParam holds the scroll code. Every branch only computes a target;
  // ApplyPosition clamps it.
  const int code = LoWord(message.WParam);
  const int extent = ClientExtent(bar);
  int pos = bar.position_;
  switch (code) {
    case SB_LINEUP:
      pos -= bar.increment_;
      break;
    case SB_LINEDOWN:
      pos += bar.increment_;
      break;
    case SB_PAGEUP:
      pos -= extent;
      break;
    case SB_PAGEDOWN:
      pos += extent;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // For thumb drags the position comes from the high word.
      pos = HiWord(message.WParam);
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      // The full range is out of reach, and ApplyPosition trims it to range minus extent.
      pos = bar.range_;
      break;
    default:
      // Codes not listed here leave the position alone.
      return;
  }
  ApplyPosition(bar, pos);
}

bool TScrollBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  // The base handling, including an OnMouseWheel handler, gets the wheel first.
  if (TWinControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // With no vertical bar showing, the wheel is left unhandled.
  if (!vert_->IsScrollBarVisible()) return false;
  // One notch of WHEEL_DELTA with increment 8 lowers the position by 24. Integer division drops
  // the remainder of smaller deltas.
  ApplyPosition(*vert_, vert_->position_ - wheelDelta * 3 * vert_->increment_ / WHEEL_DELTA);
  return true;
}

void TScrollBox::Dispatch(TMessage& message) {
  // An LParam of 0 marks messages from the window's own scroll bars rather than from a scroll bar
  // control.
  if ((message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) && message.LParam == 0) {
    ScrollMessage(message.Msg == WM_VSCROLL ? *vert_ : *horz_, message);
    return;
  }
  // A Ctl3D change switches between the client edge and WS_BORDER, so the window is rebuilt. The
  // message still reaches the base class.
  if (message.Msg == CM_CTL3DCHANGED && borderStyle_ == bsSingle && HandleAllocated())
    RecreateWnd();
  TWinControl::Dispatch(message);
}

}  // namespace vcl
