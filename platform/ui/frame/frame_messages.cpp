/*
 * Default handling of non-client and system messages for windows with the drawn frame.
 * HandleFrameMessage decodes the hit code from WParam and the screen point from LParam, then
 * routes clicks to move and size tracking, caption-button tracking, the menu bar or the system
 * menu. Button presses and keyboard shortcuts become WM_SYSCOMMAND sent back to the window, so the
 * window's own handler sees them before SystemCommand carries them out. Maximising stores the
 * earlier bounds in the window's frame data for restoring.
 */
#include "platform/ui/frame/frame_messages.h"

#include "platform/ui/frame/classic_frame.h"
#include "platform/ui/frame/context_help.h"
#include "platform/ui/frame/frame_tracking.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/frame/system_menu.h"
#include "platform/ui/frame/window_frame_data.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Relies on the sizing hit codes from HTLEFT to HTBOTTOMRIGHT being consecutive.
bool IsSizingCode(LRESULT hit) {
  return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

WPARAM CommandOfButton(const TWindow& window, LRESULT hit) {
  switch (hit) {
    case HTCLOSE:
      return SC_CLOSE;
    case HTMINBUTTON:
      // Pressing minimise on a minimised window restores it, and maximise on a maximised one
      // likewise.
      return (window.Style() & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON:
      return (window.Style() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case HTHELP:
      return SC_CONTEXTHELP;
    default:
      return 0;
  }
}

// The band's own coordinates of a screen point, or nothing without a band.
TMenuBarArea* MenuBarAt(const TWindow& window, TPoint screen, TPoint& bandPoint) {
  TMenuBarArea* bar = WindowMenuBar(window.Handle());
  if (!bar) return nullptr;
  // Subtracting the window origin gives window coordinates, then subtracting the band's corner
  // gives band coordinates. Example: screen (300,200), origin (100,50) and a band at (4,30) give
  // (196,120).
  const TRect band = WindowFrameLayout(window).MenuBand;
  const TPoint origin = window.WindowOriginOnScreen();
  bandPoint = {screen.X - origin.X - band.Left, screen.Y - origin.Y - band.Top};
  return bar;
}

void LeftButtonDown(TWindowSystem& system, TWindow& window, LRESULT hit, TPoint screen) {
  const HWND handle = window.Handle();
  // A maximised top-level window cannot be dragged by its caption; a child window can.
  if (hit == HTCAPTION && !(window.IsTopLevel() && (window.Style() & WS_MAXIMIZE))) {
    TrackMoveSize(handle, hit, screen);
  } else if (IsSizingCode(hit)) {
    TrackMoveSize(handle, hit, screen);
  } else if (const WPARAM command = CommandOfButton(window, hit); command != 0) {
    // The command goes out only when TrackCaptionButton reports the release over the same button.
    if (TrackCaptionButton(handle, hit))
      system.SendMessage(handle, WM_SYSCOMMAND, command, PointToLParam(screen));
  } else if (hit == HTMENU) {
    TPoint bandPoint;
    if (TMenuBarArea* bar = MenuBarAt(window, screen, bandPoint)) bar->MouseDown(bandPoint);
  } else if (hit == HTSYSMENU) {
    ShowSystemMenu(handle, SystemMenuPoint(handle));
  }
}

void DoubleClick(TWindowSystem& system, TWindow& window, LRESULT hit, TPoint screen) {
  const HWND handle = window.Handle();
  // A caption double-click toggles maximise only with a maximise box; on the icon it closes;
  // anywhere else it acts as a single press.
  if (hit == HTCAPTION && window.IsTopLevel()) {
    if (window.Style() & WS_MAXIMIZEBOX)
      system.SendMessage(handle, WM_SYSCOMMAND,
                         (window.Style() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE,
                         PointToLParam(screen));
  } else if (hit == HTSYSMENU) {
    system.SendMessage(handle, WM_SYSCOMMAND, SC_CLOSE, PointToLParam(screen));
  } else {
    LeftButtonDown(system, window, hit, screen);
  }
}

TRect WorkAreaAround(TWindowSystem& system, const TRect& bounds) {
  // Picks the monitor holding the centre of the bounds, else the primary, else the first, else the
  // bounds themselves when no monitors are reported.
  const TPoint centre{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
  const std::vector<TMonitorInfo> monitors = system.Backend().Monitors();
  for (const TMonitorInfo& m : monitors)
    if (m.Bounds.Contains(centre)) return m.WorkArea;
  for (const TMonitorInfo& m : monitors)
    if (m.Primary) return m.WorkArea;
  return monitors.empty() ? bounds : monitors.front().WorkArea;
}

void SetStateBits(TWindowSystem& system, TWindow& window, uint32_t bits) {
  // Replaces only the two state bits and keeps all other styles.
  const uint32_t style = (window.Style() & ~(WS_MAXIMIZE | WS_MINIMIZE)) | bits;
  system.SetStyle(window.Handle(), style, window.ExStyle());
}

// Windows without a handler of their own maximise to the work area of their monitor and
// restore to where they were; minimised ones are hidden until restored.
void ShowState(TWindowSystem& system, TWindow& window, WPARAM command) {
  const HWND handle = window.Handle();
  const uint32_t style = window.Style();
  switch (command) {
    case SC_MAXIMIZE:
      if (style & WS_MAXIMIZE) return;
      // Bounds are saved before the style change and move so SC_RESTORE can return to them.
      WindowFrameData(handle).RestoreBounds = window.Bounds();
      SetStateBits(system, window, WS_MAXIMIZE);
      system.SetWindowPos(handle, 0, WorkAreaAround(system, window.Bounds()), SWP_NOZORDER);
      return;
    case SC_MINIMIZE:
      if (style & WS_MINIMIZE) return;
      // WS_MAXIMIZE is kept, so restoring from minimised returns to the maximised state rather
      // than normal.
      SetStateBits(system, window, (style & WS_MAXIMIZE) | WS_MINIMIZE);
      system.ShowWindow(handle, false);
      return;
    case SC_RESTORE:
      // Restoring from minimised shows and activates the window; its bounds are left alone because
      // minimising never moved it.
      if (style & WS_MINIMIZE) {
        SetStateBits(system, window, style & WS_MAXIMIZE);
        system.ShowWindow(handle, true);
        system.SetActiveWindow(handle);
      } else if (style & WS_MAXIMIZE) {
        SetStateBits(system, window, 0);
        const TWindowFrameData* data = FindWindowFrameData(handle);
        // A window maximised without saved bounds only loses its state bit and stays where it is.
        if (data && data->RestoreBounds)
          system.SetWindowPos(handle, 0, *data->RestoreBounds, SWP_NOZORDER);
      }
      return;
    default:
      return;
  }
}

void SystemCommand(TWindowSystem& system, TWindow& window, WPARAM command, LPARAM lParam) {
  const HWND handle = window.Handle();
  // The low four bits of a command are masked off before it is matched.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      system.SendMessage(handle, WM_CLOSE);
      break;
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
      // Child windows ignore state commands.
      if (window.IsTopLevel()) ShowState(system, window, command & 0xFFF0);
      break;
    case SC_MOVE:
      // Keyboard-started tracking begins at the cursor; a keyboard size grabs the bottom-right
      // corner.
      TrackMoveSize(handle, HTCAPTION, system.CursorPos(), TTrackStart::Keyboard);
      break;
    case SC_SIZE:
      TrackMoveSize(handle, HTBOTTOMRIGHT, system.CursorPos(), TTrackStart::Keyboard);
      break;
    case SC_CONTEXTHELP:
      RunContextHelpMode(handle);
      break;
    case SC_KEYMENU:
      // Alt+Space sends ' ' and opens the system menu; anything else opens the menu bar from the
      // keyboard when the window has one.
      if (lParam == ' ')
        ShowSystemMenu(handle, SystemMenuPoint(handle));
      else if (TMenuBarArea* bar = WindowMenuBar(handle))
        bar->OpenFromKeyboard();
      break;
    default:
      break;
  }
}

}  // namespace

bool HandleFrameMessage(TWindowSystem& system, TWindow& window, TMessage& message) {
  const LRESULT hit = static_cast<LRESULT>(message.WParam);
  const TPoint screen = LParamToPoint(message.LParam);
  switch (message.Msg) {
    case WM_NCACTIVATE:
      // Only re-checks whether a frame is needed and answers 1.
      window.SetFrameNeeded(window.Insets() != TRect{});
      message.Result = 1;
      return true;
    case WM_NCLBUTTONDOWN:
      LeftButtonDown(system, window, hit, screen);
      return true;
    case WM_NCLBUTTONDBLCLK:
      DoubleClick(system, window, hit, screen);
      return true;
    case WM_NCMOUSEMOVE:
      if (hit == HTMENU) {
        TPoint bandPoint;
        if (TMenuBarArea* bar = MenuBarAt(window, screen, bandPoint)) bar->MouseMove(bandPoint);
      }
      return true;
    case WM_SYSCOMMAND:
      SystemCommand(system, window, message.WParam, message.LParam);
      return true;
    case WM_NCRBUTTONDOWN:
      // A right click on the caption or icon opens the system menu at the click point.
      if (hit == HTCAPTION || hit == HTSYSMENU) ShowSystemMenu(window.Handle(), screen);
      return true;
    case WM_SYSCHAR:
      // Alt+Space opens the window menu of the top-level window.
      if (message.WParam != ' ') return false;
      system.SendMessage(window.TopLevel()->Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
      return true;
    case WM_SYSKEYUP:
      // Alt pressed and released with nothing else between opens the menu bar.
      if (message.WParam != VK_MENU || system.Keys().LastPressed() != VK_MENU) return false;
      system.SendMessage(window.TopLevel()->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
      return true;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window.
      if (message.WParam != VK_F1 + 3) return false;
      system.SendMessage(window.TopLevel()->Handle(), WM_SYSCOMMAND, SC_CLOSE);
      return true;
    case WM_HELP:
      // Help left unanswered climbs to the parent, so a control's request reaches its form; a
      // window without a parent drops it.
      if (window.Parent()) system.Send(window.Parent()->Handle(), message);
      return true;
    default:
      return false;
  }
}

}  // namespace vcl
