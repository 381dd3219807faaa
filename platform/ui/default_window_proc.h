#pragma once
// What a window does with a message nobody else handled, including its non-client area.
// Child windows get the thin frame their border styles ask for. Top-level frames (title bar,
// caption buttons, sizing borders) come from the installed TNonClientFrame; the one in place
// by default is the classic frame of platform/ui/frame/, which also moves and sizes windows
// from presses on their frames.

#include "platform/ui/messages.h"

namespace vcl {

class TWindow;
class TCanvas;

class TNonClientFrame {
 public:
  virtual ~TNonClientFrame() = default;
  // Widths of the frame on each side.
  virtual TRect Insets(const TWindow& window) const = 0;
  // Answer for a point of the frame (window coordinates, outside the client area).
  virtual LRESULT HitTest(const TWindow& window, TPoint windowPoint) const = 0;
  // Paints the frame on a canvas whose origin is the window's top-left corner.
  virtual void Paint(const TWindow& window, TCanvas& canvas) const = 0;
};

// Installs the frame of top-level windows (nullptr = the classic frame) and answers the previous.
const TNonClientFrame* SetTopLevelFrame(const TNonClientFrame* frame);
const TNonClientFrame& TopLevelFrame();

// Frame widths of a child window with these styles.
TRect ChildFrameInsets(uint32_t style, uint32_t exStyle);

void DefWindowProc(HWND handle, TMessage& message);

}  // namespace vcl
