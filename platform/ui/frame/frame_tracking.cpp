/*
 * Runs the two modal loops a press on a frame starts: moving or sizing a window, and holding a
 * caption button down. TrackMoveSize finds which edges the hit moves and reads the size limits
 * once, from the frame defaults, WM_GETMINMAXINFO and the control's Constraints. Each pointer move
 * then rebuilds the rectangle from the original bounds and the total offset since the start, so
 * clamping never builds up. TrackCaptionButton records the held button in the file-wide g_pressed,
 * which PressedCaptionButton reads when the frame is painted. Both loops look the window up again
 * after messages are handed on, since it may be destroyed meanwhile.
 */
#include "platform/ui/frame/frame_tracking.h"

#include <algorithm>

#include "platform/ui/frame/classic_frame.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/frame/tracking_loop.h"
#include "platform/ui/size_constraints.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Each arrow press moves the tracked pointer by this much; three Right presses while sizing by the
// right border widen the window by 24 pixels.
constexpr int kKeyboardStep = 8;  // pixels an arrow key moves the pointer while tracking

// The held caption button: Window 0 means no button loop is running, and Down says whether the
// pointer is on the button so it is drawn pressed.
struct TPressedButton {
  HWND Window = 0;
  LRESULT Hit = HTNOWHERE;
  bool Down = false;
};
// Only one tracking loop runs at a time: it owns this while it runs.
TPressedButton g_pressed;

bool IsArrow(WPARAM key) {
  return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// The default case stands for VK_DOWN; callers check IsArrow first.
TPoint ArrowStep(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return {-kKeyboardStep, 0};
    case VK_RIGHT:
      return {kKeyboardStep, 0};
    case VK_UP:
      return {0, -kKeyboardStep};
    default:
      return {0, kKeyboardStep};
  }
}

// The size limits: the frame's defaults, what the window answers to WM_GETMINMAXINFO and
// the control's Constraints.
TMinMaxInfo SizeLimits(TWindowSystem& system, const TWindow& window) {
  // Top-level windows start from the display-derived tracking sizes. Child windows start from
  // their frame insets, at least 1 pixel, with INT16_MAX as the upper bound; insets 4, 23, 4, 4
  // give a minimum of 8 x 27.
  TMinMaxInfo info;
  if (window.IsTopLevel()) {
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  } else {
    const TRect insets = window.Insets();
    info.ptMinTrackSize = {std::max(1, insets.Left + insets.Right),
                           std::max(1, insets.Top + insets.Bottom)};
    info.ptMaxTrackSize = {INT16_MAX, INT16_MAX};
  }
  const HWND handle = window.Handle();
  // The window may change info here; it may also be destroyed by its handler, so it is looked up
  // again before its control is used.
  system.SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const TWindow* still = system.Find(handle);
  // A constraint of 0 is unset; the others only narrow the range, raising the minimum or lowering
  // the maximum.
  if (const TControl* control = still ? still->Control() : nullptr) {
    const TSizeConstraints& c = *control->Constraints();
    if (c.MinWidth() > 0) info.ptMinTrackSize.X = std::max(info.ptMinTrackSize.X, c.MinWidth());
    if (c.MinHeight() > 0) info.ptMinTrackSize.Y = std::max(info.ptMinTrackSize.Y, c.MinHeight());
    if (c.MaxWidth() > 0) info.ptMaxTrackSize.X = std::min(info.ptMaxTrackSize.X, c.MaxWidth());
    if (c.MaxHeight() > 0) info.ptMaxTrackSize.Y = std::min(info.ptMaxTrackSize.Y, c.MaxHeight());
  }
  // Raising the maximum to the minimum keeps least <= most for std::clamp in MoveSide; a MinWidth
  // of 200 with a MaxWidth of 150 gives both as 200.
  info.ptMaxTrackSize.X = std::max(info.ptMaxTrackSize.X, info.ptMinTrackSize.X);
  info.ptMaxTrackSize.Y = std::max(info.ptMaxTrackSize.Y, info.ptMinTrackSize.Y);
  return info;
}

struct TMovingEdges {
  bool Left = false, Top = false, Right = false, Bottom = false;
};

// HTCAPTION moves all four edges, which is a move; any other hit moves none, and TrackMoveSize
// then returns at once.
TMovingEdges EdgesOf(LRESULT hit) {
  switch (hit) {
    case HTCAPTION:
      return {true, true, true, true};
    case HTLEFT:
      return {true, false, false, false};
    case HTRIGHT:
      return {false, false, true, false};
    case HTTOP:
      return {false, true, false, false};
    case HTBOTTOM:
      return {false, false, false, true};
    case HTTOPLEFT:
      return {true, true, false, false};
    case HTTOPRIGHT:
      return {false, true, true, false};
    case HTBOTTOMLEFT:
      return {true, false, false, true};
    case HTBOTTOMRIGHT:
      return {false, false, true, true};
    default:
      return {};
  }
}

// One side of the rectangle after the pointer moved by delta; the size stays within
// [least, most] and the edge that does not move stays put.
void MoveSide(int& low, int& high, bool lowMoves, bool highMoves, int delta, int least, int most) {
  // Both edges move: the rectangle is shifted and its size is never clamped.
  if (lowMoves && highMoves) {
    low += delta;
    high += delta;
    return;
  }
  // The low edge moves and high stays: with low 100, high 400, delta +250 and least 112, the size
  // 50 is clamped to 112 and low becomes 288.
  if (lowMoves) low = high - std::clamp(high - (low + delta), least, most);
  // The high edge moves and low stays: with low 100, high 400, delta -250 and least 112, the size
  // 50 is clamped to 112 and high becomes 212.
  if (highMoves) high = low + std::clamp(high + delta - low, least, most);
}

}  // namespace

void TrackMoveSize(HWND handle, LRESULT hit, TPoint start, TTrackStart how) {
  TWindowSystem& system = TWindowSystem::Current();
  const TWindow* window = system.Find(handle);
  const TMovingEdges edges = EdgesOf(hit);
  // An unknown window or a hit that moves no edge starts no loop and sends no WM_ENTERSIZEMOVE.
  if (!window || !(edges.Left || edges.Top || edges.Right || edges.Bottom)) return;
  const TRect original = window->Bounds();
  const TMinMaxInfo limits = SizeLimits(system, *window);
  system.SendMessage(handle, WM_ENTERSIZEMOVE);
  // pointer keeps the last position, whether set by the mouse or by arrow keys, so the next arrow
  // steps from there.
  TPoint pointer = start;

  auto follow = [&](TPoint to) {
    pointer = to;
    TRect next = original;
    MoveSide(next.Left, next.Right, edges.Left, edges.Right, to.X - start.X,
             limits.ptMinTrackSize.X, limits.ptMaxTrackSize.X);
    MoveSide(next.Top, next.Bottom, edges.Top, edges.Bottom, to.Y - start.Y,
             limits.ptMinTrackSize.Y, limits.ptMaxTrackSize.Y);
    // SetWindowPos is called only when the window still exists and its bounds would change.
    const TWindow* current = system.Find(handle);
    if (current && current->Bounds() != next)
      system.SetWindowPos(handle, 0, next, SWP_NOZORDER | SWP_NOACTIVATE);
  };

  RunTrackingLoop(system, handle, [&](const TMsg& msg) {
    switch (msg.message) {
      case WM_MOUSEMOVE:
        follow(msg.pt);
        return TTrackStep::Continue;
      case WM_LBUTTONUP:
        follow(msg.pt);
        return TTrackStep::Done;
      case WM_LBUTTONDOWN:
        // A loop started from the keyboard ends on a click and keeps the current bounds; a loop
        // started by the mouse ignores further presses.
        return how == TTrackStart::Keyboard ? TTrackStep::Done : TTrackStep::Continue;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        if (msg.wParam == VK_ESCAPE) {
          // Escape puts back the bounds from before the loop, even if the pointer never moved.
          system.SetWindowPos(handle, 0, original, SWP_NOZORDER | SWP_NOACTIVATE);
          return TTrackStep::Done;
        }
        if (msg.wParam == VK_RETURN) return TTrackStep::Done;
        if (IsArrow(msg.wParam)) {
          const TPoint step = ArrowStep(msg.wParam);
          follow({pointer.X + step.X, pointer.Y + step.Y});
        }
        return TTrackStep::Continue;
      default:
        return TTrackStep::Continue;
    }
  });
  // WM_EXITSIZEMOVE pairs with WM_ENTERSIZEMOVE, but only when the window survived the loop.
  if (system.IsWindow(handle)) system.SendMessage(handle, WM_EXITSIZEMOVE);
}

bool TrackCaptionButton(HWND handle, LRESULT hit) {
  TWindowSystem& system = TWindowSystem::Current();
  TWindow* window = system.Find(handle);
  // A second button loop is refused while one holds g_pressed; a missing or disabled button also
  // returns false without a loop.
  if (!window || g_pressed.Window) return false;
  const TFrameLayout layout = WindowFrameLayout(*window);
  const TCaptionButton* button = layout.ButtonAt(hit);
  if (!button || !button->Enabled) return false;
  const TRect bounds = button->Bounds;

  // Marking the frame as needing a repaint lets the painter pick up the new state through
  // PressedCaptionButton.
  auto show = [&](bool down) {
    g_pressed.Down = down;
    if (TWindow* w = system.Find(handle)) w->SetFrameNeeded(true);
  };
  // The destructor clears g_pressed on every way out of the function, so a later press is not
  // refused by the check above.
  struct TPressScope {
    ~TPressScope() { g_pressed = {}; }
  } pressScope;
  g_pressed = {handle, hit, true};
  show(true);
  bool released = false;
  // Button bounds are relative to the window's origin, so the screen point is shifted by that
  // origin; a destroyed window counts as off the button.
  auto onButton = [&](TPoint screen) {
    const TWindow* w = system.Find(handle);
    if (!w) return false;
    const TPoint origin = w->WindowOriginOnScreen();
    return bounds.Contains({screen.X - origin.X, screen.Y - origin.Y});
  };
  RunTrackingLoop(system, handle, [&](const TMsg& msg) {
    switch (msg.message) {
      case WM_MOUSEMOVE:
        // The frame is repainted only when the pointer crosses the button's edge.
        if (onButton(msg.pt) != g_pressed.Down) show(!g_pressed.Down);
        return TTrackStep::Continue;
      case WM_LBUTTONUP:
        released = onButton(msg.pt);
        return TTrackStep::Done;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        // Escape ends the loop with released still false.
        return msg.wParam == VK_ESCAPE ? TTrackStep::Done : TTrackStep::Continue;
      default:
        return TTrackStep::Continue;
    }
  });
  // The button is drawn up again before the guard clears g_pressed.
  show(false);
  return released;
}

LRESULT PressedCaptionButton(HWND window) {
  // HTNOWHERE while no loop runs for this window, or while the pointer is off the held button.
  return g_pressed.Window == window && g_pressed.Down ? g_pressed.Hit : HTNOWHERE;
}

}  // namespace vcl
