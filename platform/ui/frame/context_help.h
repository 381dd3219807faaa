#pragma once
// Context help mode, entered from a window's help button: the next click asks the window under
// it for help with WM_HELP instead of acting.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

constexpr UINT WM_HELP = 0x0053;

// WM_HELP LParam.
struct THelpInfo {
  HWND ItemHandle = 0;  // the window clicked
  TPoint MousePos;      // screen coordinates
};

// Waits for a click: the window under it (inside the same top-level window) gets WM_HELP.
// Escape or a click elsewhere ends the mode without help.
void RunContextHelpMode(HWND window);

}  // namespace vcl
