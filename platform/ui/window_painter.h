#pragma once
// The paint cycle. Invalidation gathers an update region (and an erase flag) per window; once
// the queue is empty every window with a pending region gets WM_ERASEBKGND (when asked) and
// WM_PAINT, with a canvas on its top-level window's backing bitmap whose origin is the
// window's client origin and whose clip is the pending area it can actually show.
// The canvas travels in WParam.

#include "platform/graphics/region.h"
#include "platform/ui/window.h"

namespace vcl {

class TWindowSystem;
class TCanvas;

class TWindowPainter {
 public:
  explicit TWindowPainter(TWindowSystem& system) : system_(system) {}

  // rect in client coordinates; nullptr = the whole client area.
  void Invalidate(TWindow& window, const TRect* rect, bool erase);
  void InvalidateRegion(TWindow& window, const TRegion& region, bool erase);
  // The window, its frame and every window inside it.
  void InvalidateTree(TWindow& window);
  // Every window of the tree that shows pixels inside area (top-level window coordinates).
  void InvalidateArea(TWindow& topLevel, const TRect& area);
  void Validate(TWindow& window, const TRect* rect);

  bool HasPendingPaint() const;
  // Paints every pending window, parents before children, and presents the changes.
  void PaintAll();
  // Paints the window's pending area now (its children wait for the cycle).
  void UpdateWindow(TWindow& window);

  // What of the client area is on view, in client coordinates: inside every parent, not under
  // a child or a sibling in front, and inside the shapes on the way.
  TRegion VisibleClientRegion(const TWindow& window) const;
  // The same for the whole window rectangle, in window coordinates.
  TRegion VisibleWindowRegion(const TWindow& window) const;

 private:
  void PaintTree(TWindow& window, TRect& painted);
  void PaintWindow(TWindow& window, TRect& painted);
  void PaintFrame(TWindow& window, TRect& painted);
  void EnsureBacking(TWindow& topLevel);

  TWindowSystem& system_;
};

}  // namespace vcl
