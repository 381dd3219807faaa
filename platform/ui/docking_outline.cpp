/*
 * Builds an always-on-top popup that takes no activation and lets the pointer through, and shapes
 * it into a hollow ring by setting its window region to the full rectangle minus one inset by the
 * ring width. Show moves the window only when the rectangle changes and rebuilds the region only
 * when the size or width changes.
 */
#include "platform/ui/docking_outline.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/region.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/window_system.h"

namespace vcl {

TDockOutline::TDockOutline() : system_(TWindowSystem::Current()) {
  TCreateParams params;
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
  handle_ = system_.CreateWindow(params, [this](TMessage& message) { WindowProc(message); });
}

TDockOutline::~TDockOutline() {
  system_.DestroyWindow(handle_);
}

void TDockOutline::Show(const TRect& screen, int width) {
  // An empty rectangle is widened to one pixel so the window keeps an area; Left 10 and Right 10
  // give Right 11.
  const TRect bounds{screen.Left, screen.Top, std::max(screen.Right, screen.Left + 1),
                     std::max(screen.Bottom, screen.Top + 1)};
  if (bounds != shown_) system_.SetWindowPos(handle_, 0, bounds, SWP_NOACTIVATE);
  if (bounds.Width() != shown_.Width() || bounds.Height() != shown_.Height() || width != width_) {
    const TRect all = Rect(0, 0, bounds.Width(), bounds.Height());
    const TRect inner{width, width, all.Right - width, all.Bottom - width};
    system_.SetWindowRegion(handle_, TRegion::Combine(TRegion(all), TRegion(inner), RGN_DIFF));
  }
  shown_ = bounds;
  width_ = width;
  system_.ShowWindow(handle_, true);
}

void TDockOutline::WindowProc(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    // Answering HTTRANSPARENT sends the pointer's hit test on to whatever window lies beneath.
    message.Result = HTTRANSPARENT;
  } else if (message.Msg == WM_PAINT && message.WParam) {
    TCanvas& canvas = *reinterpret_cast<TCanvas*>(message.WParam);
    canvas.Brush()->SetColor(clWindowFrame);
    // The region clips painting to the ring, so filling the whole client paints only the ring.
    canvas.FillRect(Rect(0, 0, shown_.Width(), shown_.Height()));
  } else {
    DefWindowProc(handle_, message);
  }
}

}  // namespace vcl
