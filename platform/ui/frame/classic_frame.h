#pragma once
// The classic frame of top-level windows: raised borders, a caption bar with a gradient,
// icon, title and caption buttons, the menu bar band and the sunken client edge.

#include "platform/ui/default_window_proc.h"
#include "platform/ui/frame/frame_layout.h"

namespace vcl {

class TClassicFrame final : public TNonClientFrame {
 public:
  TRect Insets(const TWindow& window) const override;
  LRESULT HitTest(const TWindow& window, TPoint windowPoint) const override;
  void Paint(const TWindow& window, TCanvas& canvas) const override;
};

// The layout of the window's frame as it is now, with its menu bar.
TFrameLayout WindowFrameLayout(const TWindow& window);

// Paints the thin frame of a window without a caption: border, client edge, static edge.
void PaintThinFrame(uint32_t style, uint32_t exStyle, TRect bounds, TCanvas& canvas);

}  // namespace vcl
