#pragma once
// The modal loops a press on a frame starts: moving or sizing a window (top-level or child)
// and holding a caption button down. Each loop holds the capture, follows the mouse until the
// button comes up, and hands every other message to its window meanwhile.

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

// WM_GETMINMAXINFO LParam: the sizes a window may take while it is sized by its borders.
struct TMinMaxInfo {
  TPoint ptReserved;
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

enum class TTrackStart { Mouse, Keyboard };

// Moves (HTCAPTION) or sizes (HTLEFT … HTBOTTOMRIGHT) the window from screen point start.
// A loop started by the mouse ends when the left button comes up; one started from the
// keyboard ends on a click or Enter. Escape puts the window back where it was.
void TrackMoveSize(HWND window, LRESULT hit, TPoint start, TTrackStart how = TTrackStart::Mouse);

// Holds the caption button hit down while the mouse stays on it; true when it was released
// on the button.
bool TrackCaptionButton(HWND window, LRESULT hit);

// The caption button of this window drawn pressed now; HTNOWHERE when none.
LRESULT PressedCaptionButton(HWND window);

}  // namespace vcl
