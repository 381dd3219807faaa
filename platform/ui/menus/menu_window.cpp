/*
 * Builds one open menu level as a pop-up window. The constructor lays out the parent's items,
 * places the window beside an anchor inside the work area of the monitor under the anchor's
 * top-left corner, and then creates a topmost window that does not take activation. That window's
 * procedure paints through the owner-draw hook when one is given, or through the default painter.
 * Screen points are turned into items by subtracting the window's origin before asking the layout.
 * Changing the selection invalidates the window, so the next paint shows the new selected item.
 */
#include "platform/ui/menus/menu_window.h"

#include <algorithm>

#include "platform/ui/default_window_proc.h"
#include "platform/ui/menus/menu_painter.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// When no monitor contains the point, the whole screen rectangle is used instead.
TRect WorkAreaAt(const TWindowSystem& system, TPoint p) {
  for (const TMonitorInfo& monitor : system.Backend().Monitors())
    if (monitor.Bounds.Contains(p)) return monitor.WorkArea;
  return system.ScreenRect();
}

// One axis: after `after` (or before `before` when that does not fit), kept inside [low, high).
int PlaceAxis(int size, int after, int before, int low, int high) {
  int start = after;
  // The menu flips only when the other side has room: size 100, after 950 and before 900 in [0,
  // 1000) give 950 + 100 > 1000 and 900 - 100 = 800 >= 0, so the start is 800.
  if (start + size > high && before - size >= low) start = before - size;
  // The clamp keeps the far edge below high. When size exceeds high - low, the max with low wins,
  // so the start edge stays visible.
  return std::max(low, std::min(start, high - size));
}

}  // namespace

TPoint PlaceMenu(TSize size, const TRect& anchor, bool sideways, const TRect& workArea) {
  // Sideways goes right of the anchor and down from its top, flipping to end at its left or
  // bottom. Otherwise the menu goes below the anchor starting at its left, flipping to end at its
  // right or above its top.
  if (sideways)
    return {PlaceAxis(size.cx, anchor.Right, anchor.Left, workArea.Left, workArea.Right),
            PlaceAxis(size.cy, anchor.Top, anchor.Bottom, workArea.Top, workArea.Bottom)};
  return {PlaceAxis(size.cx, anchor.Left, anchor.Right, workArea.Left, workArea.Right),
          PlaceAxis(size.cy, anchor.Bottom, anchor.Top, workArea.Top, workArea.Bottom)};
}

TMenuWindow::TMenuWindow(TMenuItem& parent, const TCustomImageList* images, const TRect& anchor,
                         bool sideways, const TMenuOwnerDraw* ownerDraw, int level)
    : parent_(parent),
      images_(images),
      ownerDraw_(ownerDraw),
      level_(level),
      layout_(parent, images, ownerDraw ? ownerDraw->LeftMargin(level) : 0) {
  TWindowSystem& system = TWindowSystem::Current();
  const TPoint at =
      PlaceMenu(layout_.Size(), anchor, sideways, WorkAreaAt(system, {anchor.Left, anchor.Top}));
  bounds_ = Bounds(at.X, at.Y, layout_.Size().cx, layout_.Size().cy);
  TCreateParams params;
  params.Style = WS_POPUP | WS_VISIBLE;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  params.ClassStyle = CS_SAVEBITS | CS_DROPSHADOW;
  params.Role = TWindowRole::PopupMenu;
  params.X = bounds_.Left;
  params.Y = bounds_.Top;
  params.Width = bounds_.Width();
  params.Height = bounds_.Height();
  // The procedure captures this, so the window has to be destroyed before the object is; the
  // destructor does that.
  handle_ = system.CreateWindow(params, [this](TMessage& m) { WindowProc(m); });
}

TMenuWindow::~TMenuWindow() {
  // Does nothing when the window system is gone or the handle is no longer a window.
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (system->IsWindow(handle_)) system->DestroyWindow(handle_);
}

void TMenuWindow::WindowProc(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // The canvas arrives as a pointer in WParam; a paint message without one draws nothing.
      if (!message.WParam) return;
      if (ownerDraw_)
        ownerDraw_->PaintPopup(*reinterpret_cast<TCanvas*>(message.WParam), parent_, layout_,
                               selected_, level_);
      else
        PaintPopupMenu(*reinterpret_cast<TCanvas*>(message.WParam), parent_, layout_, selected_,
                       images_);
      return;
    case WM_ERASEBKGND:
      message.Result = 1;  // the painting covers everything
      return;
    case WM_MOUSEACTIVATE:
      message.Result = MA_NOACTIVATE;
      return;
    default:
      DefWindowProc(handle_, message);
  }
}

int TMenuWindow::ItemAtScreen(TPoint p) const {
  // Inside points become window-relative: (130, 210) in a window at (100, 200) asks the layout for
  // (30, 10).
  if (!bounds_.Contains(p)) return -1;
  return layout_.ItemAt({p.X - bounds_.Left, p.Y - bounds_.Top});
}

TRect TMenuWindow::ItemRectOnScreen(int index) const {
  return OffsetRect(layout_.ItemRect(index), bounds_.Left, bounds_.Top);
}

void TMenuWindow::Select(int index) {
  // Selecting the current index again skips the repaint.
  if (index == selected_) return;
  selected_ = index;
  TWindowSystem& system = TWindowSystem::Current();
  if (TWindow* window = system.Find(handle_)) system.Painter().Invalidate(*window, nullptr, false);
}

int TMenuWindow::NextSelectable(int from, bool forward) const {
  return StepIndex(from, layout_.Count(), forward, [this](int i) {
    // Items whose layout rectangle is empty, and separator lines, never take the selection.
    return !layout_.ItemRect(i).IsEmpty() && !parent_.Items(i)->IsLine();
  });
}

}  // namespace vcl
