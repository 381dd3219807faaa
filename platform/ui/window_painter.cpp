/*
 * Collects invalidated areas and paints them into each top-level window's backing bitmap.
 * Invalidation only merges rectangles into a window's update region and sets its erase or frame
 * flag. Painting walks the windows, sends WM_NCPAINT, WM_ERASEBKGND and WM_PAINT with a canvas
 * clipped to what the window actually shows, and grows a bounding rectangle that is presented
 * through the backend. Paint handlers may destroy windows, so the painting code works from handle
 * lists and calls system_.Find again after each message it sends.
 */
#include "platform/ui/window_painter.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Works back from the client origin by the left and top insets. For example, a client origin of
// (20,30) with insets Left 4 and Top 22 gives a rectangle starting at (16,8), with the size of
// Bounds.
TRect WindowRectInTopLevel(const TWindow& w) {
  const TPoint client = w.ClientOriginInTopLevel();
  return Bounds(client.X - w.Insets().Left, client.Y - w.Insets().Top, w.Bounds().Width(),
                w.Bounds().Height());
}

TRect ClientRectInTopLevel(const TWindow& w) {
  const TPoint client = w.ClientOriginInTopLevel();
  const TSize size = w.ClientSize();
  return Bounds(client.X, client.Y, size.cx, size.cy);
}

// The shape is in window coordinates, so it is moved to top-level coordinates and cut to the
// window rectangle. A shape larger than the window therefore never reaches outside it.
TRegion ShapeInTopLevel(const TWindow& w) {
  const TRect r = WindowRectInTopLevel(w);
  if (!w.Shape()) return TRegion(r);
  return TRegion::Combine(w.Shape()->Offsetted(r.Left, r.Top), TRegion(r), RGN_AND);
}

// Copies the handles so a walk over them still works when a paint handler changes the child list.
std::vector<HWND> ChildHandles(const TWindow& w) {
  std::vector<HWND> handles;
  for (const TWindow* child : w.Children()) handles.push_back(child->Handle());
  return handles;
}

// Pre-order, so each window is visited before its children.
template <typename F>
void ForEachInTree(TWindow& w, const F& f) {
  f(w);
  for (TWindow* child : w.Children()) ForEachInTree(*child, f);
}

}  // namespace

// The request is first cut to the client area. A rectangle lying wholly outside it records nothing
// and leaves the erase flag as it was.
void TWindowPainter::Invalidate(TWindow& window, const TRect* rect, bool erase) {
  const TSize size = window.ClientSize();
  TRect r = Rect(0, 0, size.cx, size.cy);
  if (rect) r = IntersectRect(*rect, r);
  if (r.IsEmpty()) return;
  InvalidateRegion(window, TRegion(r), erase);
}

void TWindowPainter::InvalidateRegion(TWindow& window, const TRegion& region, bool erase) {
  if (region.IsEmpty()) return;
  // Regions accumulate until Validate or PaintWindow clears them, so repeated invalidations merge
  // into one paint.
  window.UpdateRegion() = TRegion::Combine(window.UpdateRegion(), region, RGN_OR);
  if (erase) window.SetEraseNeeded(true);
}

void TWindowPainter::InvalidateTree(TWindow& window) {
  ForEachInTree(window, [this](TWindow& w) {
    Invalidate(w, nullptr, true);
    // Only windows with non-zero insets have a frame worth repainting.
    if (w.Insets() != TRect{}) w.SetFrameNeeded(true);
  });
}

// Each window receives the part of area over its client rectangle, shifted to client coordinates.
// For example, area (10,10)-(50,50) and a client at (40,40)-(100,100) give a hit of
// (40,40)-(50,50), which becomes (0,0)-(10,10) locally.
void TWindowPainter::InvalidateArea(TWindow& topLevel, const TRect& area) {
  ForEachInTree(topLevel, [&](TWindow& w) {
    const TRect client = ClientRectInTopLevel(w);
    const TRect hit = IntersectRect(area, client);
    if (!hit.IsEmpty()) {
      const TRect local = OffsetRect(hit, -client.Left, -client.Top);
      Invalidate(w, &local, true);
    }
    // The frame repaints only when the area reaches beyond the client area into it: a child
    // shown or hidden inside a window leaves that window's frame as it was.
    const TRect inWindow = IntersectRect(area, WindowRectInTopLevel(w));
    // inWindow differs from its own intersection with the client rectangle only when part of it
    // lies in the frame.
    if (w.Insets() != TRect{} && !inWindow.IsEmpty() && IntersectRect(inWindow, client) != inWindow)
      w.SetFrameNeeded(true);
  });
}

// A partial validate keeps the erase flag while any update region is left. Only an empty region
// clears it.
void TWindowPainter::Validate(TWindow& window, const TRect* rect) {
  if (!rect) {
    window.UpdateRegion() = TRegion();
  } else {
    window.UpdateRegion() = TRegion::Combine(window.UpdateRegion(), TRegion(*rect), RGN_DIFF);
  }
  if (window.UpdateRegion().IsEmpty()) window.SetEraseNeeded(false);
}

// Hidden windows and everything below them are skipped, so their pending regions never count. The
// walk stops descending once one pending window is found.
bool TWindowPainter::HasPendingPaint() const {
  bool pending = false;
  for (TWindow* top : system_.TopLevels()) {
    if (!top->Visible()) continue;
    std::function<void(TWindow&)> visit = [&](TWindow& w) {
      if (pending || !w.Visible()) return;
      if (!w.UpdateRegion().IsEmpty() || w.FrameNeeded()) pending = true;
      for (TWindow* child : w.Children()) visit(*child);
    };
    visit(*top);
  }
  return pending;
}

// Handles are copied first because paint messages can destroy or restack top-level windows. Each
// handle is looked up again, and Present runs only if the window still exists after its tree was
// painted.
void TWindowPainter::PaintAll() {
  std::vector<HWND> tops;
  for (const TWindow* top : system_.TopLevels()) tops.push_back(top->Handle());
  for (HWND handle : tops) {
    TWindow* top = system_.Find(handle);
    if (!top || !top->Visible()) continue;
    TRect painted;
    PaintTree(*top, painted);
    if (!painted.IsEmpty() && (top = system_.Find(handle)))
      system_.Backend().Present(*top, painted);
  }
}

// Paints only this window's frame and client area, not its children. The top-level handle is taken
// up front so presenting still works if WM_NCPAINT or WM_PAINT changes the tree.
void TWindowPainter::UpdateWindow(TWindow& window) {
  if (!window.Showing()) return;
  const HWND handle = window.Handle();
  const HWND topHandle = window.TopLevel()->Handle();
  TRect painted;
  if (window.FrameNeeded()) PaintFrame(window, painted);
  // Looked up again because WM_NCPAINT may have destroyed the window.
  if (TWindow* w = system_.Find(handle); w && !w->UpdateRegion().IsEmpty())
    PaintWindow(*w, painted);
  if (TWindow* top = system_.Find(topHandle); top && !painted.IsEmpty())
    system_.Backend().Present(*top, painted);
}

// Frame before client and parent before children, so children draw over their parent's pixels in
// the shared bitmap.
void TWindowPainter::PaintTree(TWindow& window, TRect& painted) {
  if (!window.Visible()) return;
  const HWND handle = window.Handle();
  if (window.FrameNeeded()) PaintFrame(window, painted);
  if (TWindow* w = system_.Find(handle); w && !w->UpdateRegion().IsEmpty())
    PaintWindow(*w, painted);
  TWindow* w = system_.Find(handle);
  if (!w) return;
  for (HWND child : ChildHandles(*w))
    if (TWindow* c = system_.Find(child)) PaintTree(*c, painted);
}

// The bitmap matches the top-level window's full Bounds, frame included. It is created on first
// use and resized only when the size differs.
void TWindowPainter::EnsureBacking(TWindow& topLevel) {
  const int width = topLevel.Bounds().Width(), height = topLevel.Bounds().Height();
  if (!topLevel.Backing()) {
    topLevel.SetBacking(std::make_unique<TBitmap>(width, height));
  } else if (topLevel.Backing()->Width() != width || topLevel.Backing()->Height() != height) {
    topLevel.Backing()->SetSize(width, height);
  }
}

// The update region and erase flag are read and cleared before any message is sent. Invalidations
// made inside WM_PAINT therefore stay pending for the next cycle. A fully hidden window is still
// validated but gets no messages.
void TWindowPainter::PaintWindow(TWindow& window, TRect& painted) {
  const TRegion pending = window.UpdateRegion();
  const bool erase = window.EraseNeeded();
  Validate(window, nullptr);
  const TRegion region = TRegion::Combine(pending, VisibleClientRegion(window), RGN_AND);
  if (region.IsEmpty()) return;
  TWindow& top = *window.TopLevel();
  EnsureBacking(top);
  const TPoint origin = window.ClientOriginInTopLevel();
  const TRegion device = region.Offsetted(origin.X, origin.Y);
  TCanvas canvas(*top.Backing());
  canvas.SetOrigin(origin);
  canvas.SetDeviceClipRegion(device);
  const HWND handle = window.Handle();
  // Erase runs before paint on the same canvas. The canvas pointer travels in WParam.
  if (erase) system_.SendMessage(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
  system_.SendMessage(handle, WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
  // painted grows as a bounding rectangle in top-level coordinates, which Present later uses.
  painted = UnionRect(painted, device.Bounds());
}

// The flag is cleared even when nothing is drawn. The frame is the visible window region minus the
// client rectangle.
void TWindowPainter::PaintFrame(TWindow& window, TRect& painted) {
  window.SetFrameNeeded(false);
  if (window.Insets() == TRect{}) return;
  const TRegion frame =
      TRegion::Combine(VisibleWindowRegion(window), TRegion(window.ClientRectInWindow()), RGN_DIFF);
  if (frame.IsEmpty()) return;
  TWindow& top = *window.TopLevel();
  EnsureBacking(top);
  const TPoint origin = WindowRectInTopLevel(window).TopLeft();
  const TRegion device = frame.Offsetted(origin.X, origin.Y);
  TCanvas canvas(*top.Backing());
  canvas.SetOrigin(origin);
  canvas.SetDeviceClipRegion(device);
  system_.SendMessage(window.Handle(), WM_NCPAINT, reinterpret_cast<WPARAM>(&canvas));
  painted = UnionRect(painted, device.Bounds());
}

// Works in top-level coordinates while climbing the parent chain. At each level the region is cut
// to the parent's client area and shape, and the shapes of visible siblings ahead of the current
// window are subtracted. At the end the result is shifted into window coordinates.
TRegion TWindowPainter::VisibleWindowRegion(const TWindow& window) const {
  TRegion visible = ShapeInTopLevel(window);
  for (const TWindow* current = &window; current->Parent(); current = current->Parent()) {
    const TWindow& parent = *current->Parent();
    // Mostly the parent's client area holds all that is left, and a parent without a shape
    // takes nothing more away: its rectangle holds its client area.
    if (const TRect client = ClientRectInTopLevel(parent);
        IntersectRect(visible.Bounds(), client) != visible.Bounds())
      visible = TRegion::Combine(visible, TRegion(client), RGN_AND);
    if (parent.Shape()) visible = TRegion::Combine(visible, ShapeInTopLevel(parent), RGN_AND);
    // Only siblings above that overlap what is still visible take anything away.
    for (const TWindow* sibling : parent.Children()) {
      // Siblings listed before the current window count as in front of it. The loop also ends
      // early once nothing is left to hide.
      if (sibling == current || visible.IsEmpty()) break;
      if (sibling->Visible() &&
          !IntersectRect(WindowRectInTopLevel(*sibling), visible.Bounds()).IsEmpty())
        visible = TRegion::Combine(visible, ShapeInTopLevel(*sibling), RGN_DIFF);
    }
  }
  const TRect r = WindowRectInTopLevel(window);
  return visible.Offset(-r.Left, -r.Top);
}

// Cuts the visible window region to the client rectangle and removes each visible child's shape,
// converted to window coordinates. The final shift by the insets turns window coordinates into
// client coordinates.
TRegion TWindowPainter::VisibleClientRegion(const TWindow& window) const {
  TRegion visible =
      TRegion::Combine(VisibleWindowRegion(window), TRegion(window.ClientRectInWindow()), RGN_AND);
  const TRect window_rect = WindowRectInTopLevel(window);
  for (const TWindow* child : window.Children())
    if (child->Visible())
      visible = TRegion::Combine(
          visible, ShapeInTopLevel(*child).Offset(-window_rect.Left, -window_rect.Top), RGN_DIFF);
  return visible.Offset(-window.Insets().Left, -window.Insets().Top);
}

}  // namespace vcl
