#pragma once
// The window menu of a framed window: Restore, Move, Size, Minimise, Maximise and Close, each
// enabled as the window's state allows. Choosing an entry sends its WM_SYSCOMMAND.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

// Opens the menu at a screen point and waits until it closes.
void ShowSystemMenu(HWND window, TPoint screen);
// Where the menu opens from the keyboard or the icon: under the left end of the caption.
TPoint SystemMenuPoint(HWND window);

}  // namespace vcl
