#pragma once
// The standard scroll bars any window can show in its non-client area (WS_HSCROLL, WS_VSCROLL):
// their range, page and position, the space they take beside the client area, their painting
// and the mouse on them, which reaches the window as WM_HSCROLL / WM_VSCROLL with the usual codes.

#include "platform/graphics/canvas.h"
#include "platform/ui/messages.h"

namespace vcl {

class TWindow;
class TWindowSystem;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// Low word of WM_HSCROLL / WM_VSCROLL WParam; the high word carries the thumb position for
// SB_THUMBTRACK and SB_THUMBPOSITION.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

struct TScrollInfo {
  int Min = 0;
  int Max = 100;
  int Page = 0;  // 0: the thumb has the bar's thickness
  int Pos = 0;
};

// Position is kept within Min .. Max - Page + 1 (Min .. Max without a page).
void SetScrollInfo(HWND window, int bar, const TScrollInfo& info, bool redraw = true);
TScrollInfo GetScrollInfo(HWND window, int bar);
int SetScrollPos(HWND window, int bar, int pos, bool redraw = true);
int GetScrollPos(HWND window, int bar);
// The highest position the bar takes for its range and page.
int MaxScrollPos(const TScrollInfo& info);
// Shows or hides the bar: the window's style bit changes, the client area makes room and the
// window hears WM_SIZE when its client size changed.
void ShowScrollBar(HWND window, int bar, bool show);
bool ScrollBarVisible(HWND window, int bar);

// For non-client handling: the bars' room added to frame insets, the bar (or size box)
// rectangles in window coordinates, painting them, and hit testing.
void AddScrollBarInsets(const TWindow& window, TRect& insets);
TRect ScrollBarRect(const TWindow& window, int bar);
void PaintScrollBars(const TWindow& window, TCanvas& canvas);
// HTHSCROLL, HTVSCROLL or HTNOWHERE for a point in window coordinates.
LRESULT ScrollBarHitTest(const TWindow& window, TPoint local);
// Takes WM_NCLBUTTONDOWN on a bar and tracks it; forgets a window's bars as it is created and
// destroyed. True when the message was the bars' own.
bool HandleScrollBarMessage(TWindowSystem& system, TWindow& window, TMessage& message);

}  // namespace vcl
