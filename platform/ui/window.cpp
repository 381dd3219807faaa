/*
 * Implements the window object behind each windowed control. Tree queries such as TopLevel,
 * Showing and EnabledInTree walk parent_ up to the top level, and the coordinate helpers add each
 * window's bounds and insets along that same chain. AttachTo, Detach and MoveInZOrder keep parent_
 * and the parent's children_ list in step, with index 0 being the front-most child.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"

namespace vcl {

TWindow::TWindow(HWND handle, const TCreateParams& params, TWindowProcedure procedure)
    : handle_(handle),
      style_(params.Style),
      exStyle_(params.ExStyle),
      classStyle_(params.ClassStyle),
      role_(params.Role),
      bounds_(vcl::Bounds(params.X, params.Y, params.Width, params.Height)),
      owner_((params.Style & WS_CHILD) ? 0 : params.WndParent),
      text_(params.Caption),
      procedure_(std::move(procedure)) {}

TWindow::~TWindow() = default;

TWindow* TWindow::TopLevel() {
  TWindow* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

bool TWindow::IsDescendantOf(const TWindow* other) const {
  for (const TWindow* w = this; w; w = w->parent_)
    if (w == other) return true;
  return false;
}

bool TWindow::Showing() const {
  for (const TWindow* w = this; w; w = w->parent_)
    if (!w->Visible()) return false;
  return true;
}

bool TWindow::EnabledInTree() const {
  for (const TWindow* w = this; w; w = w->parent_)
    if (!w->Enabled()) return false;
  return true;
}

TRect TWindow::ClientRectInWindow() const {
  const TRect r{insets_.Left, insets_.Top, bounds_.Width() - insets_.Right,
                bounds_.Height() - insets_.Bottom};
  // The result is clamped so the client area is never negative: a width of 10 with a left inset of
  // 8 and a right inset of 5 gives Left 8, Right 8, width 0.
  return {r.Left, r.Top, std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

TSize TWindow::ClientSize() const {
  const TRect r = ClientRectInWindow();
  return {r.Width(), r.Height()};
}

// Example: a parent client origin at (100, 50) and bounds at (10, 20) give (110, 70); insets of 2
// then give a client origin of (112, 72).
TPoint TWindow::WindowOriginOnScreen() const {
  if (!parent_) return bounds_.TopLeft();
  const TPoint p = parent_->ClientOriginOnScreen();
  return {p.X + bounds_.Left, p.Y + bounds_.Top};
}

TPoint TWindow::ClientOriginOnScreen() const {
  const TPoint p = WindowOriginOnScreen();
  return {p.X + insets_.Left, p.Y + insets_.Top};
}

TPoint TWindow::ClientOriginInTopLevel() const {
  // A top-level window contributes only its insets, not its screen bounds.
  TPoint p{insets_.Left, insets_.Top};
  if (parent_) {
    const TPoint parentOrigin = parent_->ClientOriginInTopLevel();
    p.X += parentOrigin.X + bounds_.Left;
    p.Y += parentOrigin.Y + bounds_.Top;
  }
  return p;
}

bool TWindow::ContainsScreenPoint(TPoint p) const {
  const TPoint origin = WindowOriginOnScreen();
  const TPoint local{p.X - origin.X, p.Y - origin.Y};
  if (!vcl::Bounds(0, 0, bounds_.Width(), bounds_.Height()).Contains(local)) return false;
  return !shape_ || shape_->PtInRegion(local);
}

void TWindow::SetBacking(std::unique_ptr<TBitmap> backing) {
  backing_ = std::move(backing);
}

void TWindow::Deliver(TMessage& message) {
  // The procedure may replace itself while it runs; keep the running one alive.
  const TWindowProcedure procedure = procedure_;
  if (procedure) procedure(message);
}

TWindowProcedure TWindow::ReplaceProcedure(TWindowProcedure procedure) {
  std::swap(procedure_, procedure);
  return procedure;
}

void TWindow::AttachTo(TWindow* parent, size_t zIndex) {
  parent_ = parent;
  if (!parent) return;
  // An index past the end appends, putting the window behind its siblings. The window is not
  // removed from any earlier parent's list.
  zIndex = std::min(zIndex, parent->children_.size());
  parent->children_.insert(parent->children_.begin() + static_cast<ptrdiff_t>(zIndex), this);
}

void TWindow::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void TWindow::MoveInZOrder(size_t zIndex) {
  TWindow* parent = parent_;
  Detach();
  AttachTo(parent, zIndex);
}

// Example: children A, B, C with frontFirst C, X give C, A, B; X is ignored because it is not a
// child.
bool TWindow::ReorderChildren(const std::vector<TWindow*>& frontFirst) {
  std::vector<TWindow*> order;
  order.reserve(children_.size());
  for (TWindow* w : frontFirst)
    if (std::find(children_.begin(), children_.end(), w) != children_.end()) order.push_back(w);
  for (TWindow* w : children_)
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  if (order == children_) return false;
  children_ = std::move(order);
  return true;
}

}  // namespace vcl
