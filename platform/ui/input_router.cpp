/*
 * Converts each raw input event into one message, updating the shared cursor position and keyboard
 * state on the way. TranslateMouse picks the capturing window or the one under the point, tracks
 * the hovered frame to send WM_NCMOUSELEAVE, lets an inactive top-level window activate on a
 * press, and detects double clicks from lastPress_. TranslateKey addresses the focused or active
 * window and builds the key message flags. WindowDestroyed drops stored handles so they are not
 * matched later.
 */
#include "platform/ui/input_router.h"

#include <cstdlib>

#include "platform/os/clock.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

uint16_t ButtonKey(TPointerButton b) {
  switch (b) {
    case TPointerButton::Left:
      return VK_LBUTTON;
    case TPointerButton::Right:
      return VK_RBUTTON;
    case TPointerButton::Middle:
      return VK_MBUTTON;
  }
  // Reached only for a value outside the enum.
  return VK_LBUTTON;
}

// The client message of a button event; non-client messages lie 0x160 lower.
UINT ButtonMessage(TInputKind kind, TPointerButton b, bool doubleClick) {
  const UINT base = b == TPointerButton::Left    ? WM_LBUTTONDOWN
                    : b == TPointerButton::Right ? WM_RBUTTONDOWN
                                                 : WM_MBUTTONDOWN;
  // Relies on each button's down, up and double-click messages being consecutive: WM_LBUTTONDOWN
  // gives WM_LBUTTONUP at +1 and WM_LBUTTONDBLCLK at +2.
  if (kind == TInputKind::MouseUp) return base + 1;
  return doubleClick ? base + 2 : base;
}

constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

}  // namespace

WPARAM TInputRouter::MouseKeyFlags() const {
  const TKeyboardState& keys = system_.Keys();
  WPARAM flags = 0;
  if (keys.IsDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (keys.IsDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (keys.IsDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (keys.IsDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (keys.IsDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

bool TInputRouter::Translate(const TInputEvent& event, TMsg& message) {
  message = {};
  message.time = event.Time;
  switch (event.Kind) {
    case TInputKind::KeyDown:
    case TInputKind::KeyUp:
    case TInputKind::Char:
      // Keyboard events carry no position, so the message gets the current cursor.
      message.pt = system_.CursorPos();
      return TranslateKey(event, message);
    default:
      message.pt = event.ScreenPos;
      return TranslateMouse(event, message);
  }
}

bool TInputRouter::TranslateMouse(const TInputEvent& event, TMsg& message) {
  // Cursor and button state are updated before any window is chosen, so they stay current even
  // when the event is dropped.
  system_.SetCursorPos(event.ScreenPos);
  if (event.Kind == TInputKind::MouseDown) system_.Keys().Press(ButtonKey(event.Button));
  if (event.Kind == TInputKind::MouseUp) system_.Keys().Release(ButtonKey(event.Button));

  LRESULT hit = HTCLIENT;
  // Under capture no hit test is made and the message stays a client one.
  HWND target = system_.Capture();
  if (!target) target = system_.WindowFromPoint(event.ScreenPos, &hit);
  if (event.Kind == TInputKind::MouseMove) {
    // Leaving a frame, for the client area or another window, ends what hovers there.
    const HWND overFrame = hit != HTCLIENT ? target : 0;
    if (frameHover_ && frameHover_ != overFrame) {
      const HWND left = frameHover_;
      frameHover_ = 0;
      // The window is looked up first, since it may already be gone.
      if (system_.Find(left)) system_.SendMessage(left, WM_NCMOUSELEAVE, 0, 0);
    }
    frameHover_ = overFrame;
  }
  TWindow* window = system_.Find(target);
  if (!window || !window->EnabledInTree()) return false;

  if (event.Kind == TInputKind::Wheel || event.Kind == TInputKind::HorizontalWheel) {
    message.hwnd = target;
    message.message = event.Kind == TInputKind::Wheel ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
    // The low word holds the MK_ flags and the high word the signed delta: -120 becomes 0xFF88.
    message.wParam = MakeLong(static_cast<uint16_t>(MouseKeyFlags()),
                              static_cast<uint16_t>(static_cast<int16_t>(event.WheelDelta)));
    message.lParam = PointToLParam(event.ScreenPos);
    return true;
  }

  bool doubleClick = false;
  if (event.Kind == TInputKind::MouseDown) {
    TWindow* top = window->TopLevel();
    const HWND topHandle = top->Handle();
    // Windows with WS_EX_NOACTIVATE, such as hint windows, are never activated by a click.
    if (topHandle != system_.ActiveWindow() && !(top->ExStyle() & WS_EX_NOACTIVATE)) {
      const UINT downMessage = ButtonMessage(event.Kind, event.Button, false);
      const LRESULT answer =
          system_.SendMessage(target, WM_MOUSEACTIVATE, topHandle,
                              static_cast<LPARAM>(MakeLong(static_cast<uint16_t>(hit),
                                                           static_cast<uint16_t>(downMessage))));
      if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT)
        system_.SetActiveWindow(topHandle, WA_CLICKACTIVE);
      // The eat answers swallow the press, whether or not the window was activated.
      if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
      // Looked up again because the WM_MOUSEACTIVATE handler may have destroyed or disabled the
      // target.
      window = system_.Find(target);
      if (!window || !window->EnabledInTree()) return false;
    }
    doubleClick = IsDoubleClick(target, event);
  }

  message.hwnd = target;
  const UINT clientMessage = event.Kind == TInputKind::MouseMove
                                 ? WM_MOUSEMOVE
                                 : ButtonMessage(event.Kind, event.Button, doubleClick);
  if (hit == HTCLIENT) {
    message.message = clientMessage;
    message.wParam = MouseKeyFlags();
    message.lParam = PointToLParam(system_.ScreenToClient(target, event.ScreenPos));
  } else {
    // A non-client message takes the hit-test code as wParam and keeps screen coordinates.
    message.message = clientMessage - kNonClientOffset;
    message.wParam = static_cast<WPARAM>(hit);
    message.lParam = PointToLParam(event.ScreenPos);
  }
  return true;
}

bool TInputRouter::IsDoubleClick(HWND target, const TInputEvent& event) {
  const TWindow* window = system_.Find(target);
  // Only windows whose class has CS_DBLCLKS get double clicks; for others every press is plain and
  // lastPress_ is still updated.
  const bool wanted = window && (window->ClassStyle() & CS_DBLCLKS);
  const bool matches = wanted && lastPress_.Window == target && lastPress_.Button == event.Button &&
                       TicksSince(event.Time, lastPress_.Time) <= doubleClickTime_ &&
                       std::abs(event.ScreenPos.X - lastPress_.Pos.X) <= kDoubleClickDistance &&
                       std::abs(event.ScreenPos.Y - lastPress_.Pos.Y) <= kDoubleClickDistance;
  // A third press starts a new pair.
  lastPress_ = matches ? LastPress{} : LastPress{target, event.Button, event.ScreenPos, event.Time};
  return matches;
}

bool TInputRouter::TranslateKey(const TInputEvent& event, TMsg& message) {
  TKeyboardState& keys = system_.Keys();
  const uint16_t vk = event.VirtualKey;
  // Read before Press, so a repeated KeyDown sets bit 30, the previous-state flag.
  const bool wasDown = keys.IsDown(vk);
  if (event.Kind == TInputKind::KeyDown) keys.Press(vk);
  if (event.Kind == TInputKind::KeyUp) keys.Release(vk);

  // With no focused window, keys go to the active one.
  message.hwnd = system_.Focus() ? system_.Focus() : system_.ActiveWindow();
  TWindow* window = system_.Find(message.hwnd);
  if (!window || !window->EnabledInTree()) return false;

  // Alt with Ctrl is the alternate graphics shift, not a menu key.
  const bool alt = keys.IsDown(VK_MENU) && !keys.IsDown(VK_CONTROL);
  // F10, and Alt itself without Ctrl, also produce system key messages.
  const bool system = alt || vk == VK_F10 || (vk == VK_MENU && !keys.IsDown(VK_CONTROL));
  LPARAM data = 1 | (alt ? KF_ALTDOWN : 0);
  switch (event.Kind) {
    case TInputKind::KeyDown:
      message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
      message.wParam = vk;
      if (wasDown) data |= LPARAM{1} << 30;
      break;
    case TInputKind::KeyUp:
      message.message = system ? WM_SYSKEYUP : WM_KEYUP;
      message.wParam = vk;
      // Key-up messages carry both the previous-state and transition bits, 30 and 31.
      data |= LPARAM{3} << 30;
      break;
    default:
      message.message = alt ? WM_SYSCHAR : WM_CHAR;
      message.wParam = event.Character;
      break;
  }
  message.lParam = data;
  return true;
}

void TInputRouter::WindowDestroyed(HWND handle) {
  // A new window given the same handle could otherwise complete a double click or receive a stray
  // WM_NCMOUSELEAVE.
  if (lastPress_.Window == handle) lastPress_ = {};
  if (frameHover_ == handle) frameHover_ = 0;
}

}  // namespace vcl
