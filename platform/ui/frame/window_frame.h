#pragma once
// What title-bar components ask of a window's frame: where the caption leaves room for them,
// where the caption buttons are, and the icon the caption shows. All rectangles are in window
// coordinates (the window's top-left corner is (0, 0)); empty for a window without a caption
// or for a handle that names no window.

#include <memory>

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

class TBitmap;

// The part of the caption bar between the icon and the caption buttons.
TRect FreeCaptionRect(HWND window);
// The whole caption bar, without the line under it.
TRect CaptionBarRect(HWND window);
// The rectangle of the caption button answering hitCode (HTCLOSE, HTMAXBUTTON, HTMINBUTTON,
// HTHELP); empty when the window has no such button.
TRect CaptionButtonRect(HWND window, LRESULT hitCode);
// Paints the window's frame again at the next paint, without touching its client area.
void RedrawFrame(HWND window);
// The icon at the left of the caption, which task bars and switchers show too; nullptr gives
// the window the application's icon.
void SetWindowIcon(HWND window, std::shared_ptr<const TBitmap> icon);
// The icon of every window without one of its own; nullptr leaves them the frame's own small
// window picture.
void SetApplicationIcon(std::shared_ptr<const TBitmap> icon);
// The icon the window shows: its own, else the application's; nullptr for the frame's own
// picture.
std::shared_ptr<const TBitmap> WindowIcon(HWND window);

}  // namespace vcl
