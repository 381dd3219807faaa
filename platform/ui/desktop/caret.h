#pragma once
// The caret: one per program, owned by a window, drawn by inverting its rectangle (or by
// combining a bitmap into it) on the window's pixels after the window painted, and blinking
// on the loop's timers. It is taken off before the window paints and put back afterwards, so
// painting never leaves a half caret behind. A new caret is hidden until ShowCaret.

#include "platform/graphics/bitmap.h"
#include "platform/ui/messages.h"

namespace vcl {

// bitmap: pixels combined into the window's with exclusive or (nullptr: the rectangle is
// inverted); width and height 0 stand for one pixel. Replaces the caret there was.
bool CreateCaret(HWND window, const TBitmap* bitmap, int width, int height);
bool DestroyCaret();
// In the owner's client coordinates.
bool SetCaretPos(int x, int y);
TPoint GetCaretPos();
// The caret's width and height (0 x 0 without a caret).
TSize GetCaretSize();
// Hides nest: a caret hidden twice is shown again by the second ShowCaret. False when the
// window does not own the caret (0 = whichever window does).
bool ShowCaret(HWND window);
bool HideCaret(HWND window);
uint32_t GetCaretBlinkTime();
void SetCaretBlinkTime(uint32_t ms);
// The window that owns the caret (0 = none) and whether it shows on screen right now.
HWND CaretWindow();
bool CaretDrawn();

}  // namespace vcl
