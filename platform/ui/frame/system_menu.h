#pragma once
// The window menu of a framed window: Restore, Move, Size, Minimise, Maximise and Close, each
// enabled as the window's state allows. Choosing an entry sends its WM_SYSCOMMAND.
//
// Before the menu opens the window receives WM_INITMENUPOPUP with WParam = the menu's root
// TMenuItem* and LParam = kWindowMenuMark: a hook of the window may add entries there (each
// handles its own OnClick) or change the built-in ones. The menu is made anew each time, so
// what a hook added goes when the hook does.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

// WM_INITMENUPOPUP's LParam for the window menu: its high word set, as the menu is the window's.
constexpr LPARAM kWindowMenuMark = 0x10000;

// Opens the menu at a screen point and waits until it closes.
void ShowSystemMenu(HWND window, TPoint screen);
// Where the menu opens from the keyboard or the icon: under the left end of the caption.
TPoint SystemMenuPoint(HWND window);

}  // namespace vcl
