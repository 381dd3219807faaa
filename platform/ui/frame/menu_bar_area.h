#pragma once
// The band of a window's non-client area under the caption that a main menu fills. The frame
// asks the installed band for its height, paints it and forwards presses and moves to it.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

class TCanvas;

// A band of the non-client area under the caption that a main menu fills.
class TMenuBarArea {
 public:
  virtual ~TMenuBarArea() = default;
  virtual int Height(int width) const = 0;  // 0 = no band
  virtual void Paint(TCanvas& canvas, const TRect& band, bool active) const = 0;
  virtual void MouseDown(TPoint bandPoint) = 0;  // a press in the band (HTMENU); opens menus
  virtual void MouseMove(TPoint bandPoint) = 0;  // hot tracking
  virtual void OpenFromKeyboard() = 0;           // Alt pressed and released alone
};

void SetWindowMenuBar(HWND window, TMenuBarArea* bar);  // nullptr removes; frame recalculated
TMenuBarArea* WindowMenuBar(HWND window);

}  // namespace vcl
