/*
 * Keeps the range, page and position of each window's horizontal and vertical scroll bars in a
 * static table keyed by handle, and derives the bars' geometry from them. Painting, hit testing
 * and mouse tracking all go through Parts, which turns the stored values and the bar rectangle
 * into arrows, track and thumb. Mouse actions reach the window as WM_HSCROLL or WM_VSCROLL
 * messages. Whether a bar is shown is a window style bit, separate from the stored values.
 */
#include "platform/ui/window_scroll_bars.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/frame/tracking_loop.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

struct TBarPair {
  TScrollInfo bars[2];
};

// The bars' values belong to the window: a window starts with fresh ones (handles are the
// window system's, so they are forgotten as a window is created and again as it goes).
std::unordered_map<HWND, TBarPair>& BarTable() {
  static std::unordered_map<HWND, TBarPair> table;
  return table;
}

// operator[] inserts a default entry for an unknown handle. Reading a bar that was never set
// therefore returns Min 0, Max 100, Page 0, Pos 0 and adds an entry.
TScrollInfo& Info(HWND window, int bar) {
  return BarTable()[window].bars[bar == SB_VERT ? 1 : 0];
}

uint32_t StyleBit(int bar) {
  return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

struct TBarParts {
  TRect lower_arrow, upper_arrow, track, thumb;
  int travel = 0;  // pixels the thumb can move
};

// Example for a vertical bar 17 wide and 200 tall with Min 0, Max 99, Page 10, Pos 45: arrow 17,
// track 166, thumb 166*10/100 = 16, top position 90, travel 150, thumb start start+17+45*150/90 =
// start+92.
TBarParts Parts(const TWindow& window, int bar) {
  const TRect r = ScrollBarRect(window, bar);
  const bool vertical = bar == SB_VERT;
  const int start = vertical ? r.Top : r.Left;
  const int length = vertical ? r.Height() : r.Width();
  const int thickness = vertical ? r.Width() : r.Height();
  // When the bar is shorter than two thicknesses, each arrow takes half the length and the track
  // shrinks to 0 or 1.
  const int arrow = std::min(thickness, length / 2);
  const int track = length - 2 * arrow;
  // Checks count first so that painting a window with no stored values does not insert an entry.
  const TScrollInfo& info = BarTable().count(window.Handle())
                                ? BarTable()[window.Handle()].bars[vertical ? 1 : 0]
                                : TScrollInfo{};
  const int span = info.Max - info.Min + 1;
  int thumb =
      info.Page > 0 && span > 0 ? static_cast<int>(int64_t{track} * info.Page / span) : thickness;
  thumb = std::min(track, std::max(8, thumb));
  const int top_pos = MaxScrollPos(info);
  // With no room to scroll, or a thumb filling the track, the thumb becomes empty and travel is 0.
  // Painting then treats the bar as disabled.
  const bool movable = top_pos > info.Min && track > thumb;
  if (!movable) thumb = 0;
  const int travel = track - thumb;
  // The 64-bit product keeps large ranges from overflowing before the division.
  const int at =
      start + arrow +
      (movable ? static_cast<int>(int64_t{info.Pos - info.Min} * travel / (top_pos - info.Min))
               : 0);
  auto span_of = [&](int from, int to) {
    return vertical ? Rect(r.Left, from, r.Right, to) : Rect(from, r.Top, to, r.Bottom);
  };
  return {span_of(start, start + arrow), span_of(start + length - arrow, start + length),
          span_of(start + arrow, start + length - arrow), span_of(at, at + thumb),
          movable ? travel : 0};
}

// The code goes in the low word and the position in the high word, truncated to 16 bits.
void Notify(TWindowSystem& system, HWND handle, int bar, int code, int pos = 0) {
  system.SendMessage(handle, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                     MakeLong(static_cast<uint16_t>(code), static_cast<uint16_t>(pos)), 0);
}

// Only marks the frame. The bar is redrawn by the next paint cycle, and nothing happens without a
// current window system.
void Redraw(HWND handle) {
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    if (TWindow* window = system->Find(handle)) window->SetFrameNeeded(true);
}

// The parts are computed once, at button-down, and the click is converted from screen to window
// coordinates.
void TrackBar(TWindowSystem& system, TWindow& window, int bar, TPoint screen) {
  const HWND handle = window.Handle();
  const TPoint origin = window.WindowOriginOnScreen();
  const TPoint local{screen.X - origin.X, screen.Y - origin.Y};
  const TBarParts parts = Parts(window, bar);
  const bool vertical = bar == SB_VERT;
  auto along = [&](TPoint p) { return vertical ? p.Y : p.X; };
  if (!parts.thumb.IsEmpty() && parts.thumb.Contains(local)) {
    // grip is the offset of the press inside the thumb, so the thumb keeps its place under the
    // cursor while dragging.
    const int grip = along(local) - along(parts.thumb.TopLeft());
    const int track_start = along(parts.track.TopLeft());
    int last = GetScrollPos(handle, bar);
    RunTrackingLoop(system, handle, [&](const TMsg& msg) {
      if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP) return TTrackStep::Continue;
      const TScrollInfo info = GetScrollInfo(handle, bar);
      // The window origin is read again on each message, so a window moved during the drag still
      // maps correctly.
      const TPoint o = window.WindowOriginOnScreen();
      // The offset is clamped to 0..travel and mapped linearly onto Min..MaxScrollPos. With travel
      // 150 and range 0..90, an offset of 75 gives position 45.
      const int offset = std::clamp(along({msg.pt.X - o.X, msg.pt.Y - o.Y}) - grip - track_start, 0,
                                    std::max(parts.travel, 0));
      const int pos =
          parts.travel > 0
              ? info.Min + static_cast<int>(int64_t{offset} * (MaxScrollPos(info) - info.Min) /
                                            parts.travel)
              : info.Pos;
      // Release sends the final SB_THUMBPOSITION. Moves send SB_THUMBTRACK only when the position
      // changed.
      if (msg.message == WM_LBUTTONUP) {
        Notify(system, handle, bar, SB_THUMBPOSITION, pos);
        return TTrackStep::Done;
      }
      if (pos != last) Notify(system, handle, bar, SB_THUMBTRACK, pos);
      last = pos;
      return TTrackStep::Continue;
    });
  } else {
    // Outside the thumb a press sends a single code, with no repeat while the button is held.
    // Without a thumb, the track's midpoint decides between page up and page down.
    int code = SB_PAGEDOWN;
    if (parts.lower_arrow.Contains(local))
      code = SB_LINEUP;
    else if (parts.upper_arrow.Contains(local))
      code = SB_LINEDOWN;
    else if (parts.thumb.IsEmpty() ? 2 * along(local) < along(parts.track.TopLeft()) +
                                                            along(parts.track.BottomRight())
                                   : along(local) < along(parts.thumb.TopLeft()))
      code = SB_PAGEUP;
    Notify(system, handle, bar, code);
    RunTrackingLoop(system, handle, [&](const TMsg& msg) {
      return msg.message == WM_LBUTTONUP ? TTrackStep::Done : TTrackStep::Continue;
    });
  }
  // SB_ENDSCROLL is sent only if the window survived the tracking.
  if (system.IsWindow(handle)) Notify(system, handle, bar, SB_ENDSCROLL);
}

}  // namespace

// For example, Min 0, Max 99, Page 10 gives 90, and Page 0 gives 99. The result never drops below
// Min.
int MaxScrollPos(const TScrollInfo& info) {
  return std::max(info.Min, info.Max - std::max(info.Page - 1, 0));
}

// Max is raised to Min when lower, Page is clamped to 0..span, and Pos is clamped to
// Min..MaxScrollPos. For example, Min 10, Max 5 becomes Max 10 with a span of 1.
void SetScrollInfo(HWND window, int bar, const TScrollInfo& info, bool redraw) {
  TScrollInfo& stored = Info(window, bar);
  stored = info;
  stored.Max = std::max(info.Max, info.Min);
  stored.Page = std::clamp(info.Page, 0, stored.Max - stored.Min + 1);
  stored.Pos = std::clamp(info.Pos, stored.Min, MaxScrollPos(stored));
  if (redraw) Redraw(window);
}

TScrollInfo GetScrollInfo(HWND window, int bar) {
  return Info(window, bar);
}

// Returns the stored position from before the call, while the new one is clamped like any
// SetScrollInfo.
int SetScrollPos(HWND window, int bar, int pos, bool redraw) {
  TScrollInfo info = Info(window, bar);
  const int previous = info.Pos;
  info.Pos = pos;
  SetScrollInfo(window, bar, info, redraw);
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  return Info(window, bar).Pos;
}

bool ScrollBarVisible(HWND handle, int bar) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  const TWindow* window = system ? system->Find(handle) : nullptr;
  return window && (window->Style() & StyleBit(bar)) != 0;
}

// Does nothing for an unknown window or when the bar is already in the wanted state. SetStyle runs
// a frame change that recomputes the insets, and the window is looked up again because that can
// send messages.
void ShowScrollBar(HWND handle, int bar, bool show) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TWindow* window = system ? system->Find(handle) : nullptr;
  if (!window || ((window->Style() & StyleBit(bar)) != 0) == show) return;
  const TSize before = window->ClientSize();
  const uint32_t style = show ? window->Style() | StyleBit(bar) : window->Style() & ~StyleBit(bar);
  system->SetStyle(handle, style, window->ExStyle());
  window = system->Find(handle);
  if (!window) return;
  const TSize after = window->ClientSize();
  if (after.cx != before.cx || after.cy != before.cy)
    system->SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                        static_cast<LPARAM>(MakeLong(static_cast<uint16_t>(after.cx),
                                                     static_cast<uint16_t>(after.cy))));
}

// Each shown bar widens the right or bottom inset by its system thickness.
void AddScrollBarInsets(const TWindow& window, TRect& insets) {
  if (window.Style() & WS_VSCROLL) insets.Right += GetSystemMetrics(SM_CXVSCROLL);
  if (window.Style() & WS_HSCROLL) insets.Bottom += GetSystemMetrics(SM_CYHSCROLL);
}

// The rectangles lie just outside the client rectangle and only as long as it, so the corner
// between two bars belongs to neither.
TRect ScrollBarRect(const TWindow& window, int bar) {
  const TRect client = window.ClientRectInWindow();
  if (bar == SB_VERT)
    return (window.Style() & WS_VSCROLL)
               ? Rect(client.Right, client.Top, client.Right + GetSystemMetrics(SM_CXVSCROLL),
                      client.Bottom)
               : TRect{};
  return (window.Style() & WS_HSCROLL) ? Rect(client.Left, client.Bottom, client.Right,
                                              client.Bottom + GetSystemMetrics(SM_CYHSCROLL))
                                       : TRect{};
}

// Disabled look when the window is disabled in its tree or the thumb is empty. The thumb is drawn
// last so it sits over the track.
void PaintScrollBars(const TWindow& window, TCanvas& canvas) {
  const bool enabled = window.EnabledInTree();
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (ScrollBarRect(window, bar).IsEmpty()) continue;
    const TBarParts parts = Parts(window, bar);
    const bool vertical = bar == SB_VERT;
    const TThemedState state =
        enabled && !parts.thumb.IsEmpty() ? TThemedState::Normal : TThemedState::Disabled;
    auto draw = [&](TThemedPart part, const TRect& r) {
      if (!r.IsEmpty()) ThemeServices().DrawElement(canvas, {part, state}, r);
    };
    draw(vertical ? TThemedPart::ScrollTrackVert : TThemedPart::ScrollTrackHorz, parts.track);
    draw(vertical ? TThemedPart::ScrollArrowUp : TThemedPart::ScrollArrowLeft, parts.lower_arrow);
    draw(vertical ? TThemedPart::ScrollArrowDown : TThemedPart::ScrollArrowRight,
         parts.upper_arrow);
    draw(vertical ? TThemedPart::ScrollThumbVert : TThemedPart::ScrollThumbHorz, parts.thumb);
  }
  // With both bars shown, the corner between them is filled with the button face colour.
  if ((window.Style() & WS_VSCROLL) && (window.Style() & WS_HSCROLL)) {
    const TRect client = window.ClientRectInWindow();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(Rect(client.Right, client.Bottom, client.Right + GetSystemMetrics(SM_CXVSCROLL),
                         client.Bottom + GetSystemMetrics(SM_CYHSCROLL)));
  }
}

LRESULT ScrollBarHitTest(const TWindow& window, TPoint local) {
  if (ScrollBarRect(window, SB_VERT).Contains(local)) return HTVSCROLL;
  if (ScrollBarRect(window, SB_HORZ).Contains(local)) return HTHSCROLL;
  return HTNOWHERE;
}

// Returns false for creation and destruction so other handling still sees those messages. Erasing
// at both ends means a reused handle starts with default values.
bool HandleScrollBarMessage(TWindowSystem& system, TWindow& window, TMessage& message) {
  switch (message.Msg) {
    case WM_NCCREATE:
    case WM_DESTROY:
    case WM_NCDESTROY:
      BarTable().erase(window.Handle());
      return false;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
      // The hit code comes in WParam and the screen point in LParam.
      const LRESULT hit = static_cast<LRESULT>(message.WParam);
      if (hit != HTVSCROLL && hit != HTHSCROLL) return false;
      TrackBar(system, window, hit == HTVSCROLL ? SB_VERT : SB_HORZ, LParamToPoint(message.LParam));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vcl
