/*
 * Default handling for window-system messages. DefWindowProc first offers each message to the
 * scroll-bar and frame handlers. It then answers non-client sizing, hit testing and painting,
 * forwards wheel, context-menu and activation messages to the parent window, and stores and
 * reports the window's text. Top-level frame geometry and painting go through g_frame, which falls
 * back to the classic frame.
 */
#include "platform/ui/default_window_proc.h"

#include "platform/graphics/canvas.h"
#include "platform/ui/frame/classic_frame.h"
#include "platform/ui/frame/frame_messages.h"
#include "platform/ui/surface_identity.h"
#include "platform/ui/window_scroll_bars.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

const TClassicFrame kClassicFrame;
// Never null, because SetTopLevelFrame replaces a null argument with kClassicFrame. TopLevelFrame
// can therefore dereference it unchecked.
const TNonClientFrame* g_frame = &kClassicFrame;

LRESULT HitTest(const TWindow& window, TPoint screen) {
  const TPoint origin = window.WindowOriginOnScreen();
  const TPoint local{screen.X - origin.X, screen.Y - origin.Y};
  // The tests run in order: outside the window gives HTNOWHERE, then the client area, then the
  // scroll bars, then the frame. A child window answers HTBORDER for whatever is left.
  if (!Bounds(0, 0, window.Bounds().Width(), window.Bounds().Height()).Contains(local))
    return HTNOWHERE;
  if (window.ClientRectInWindow().Contains(local)) return HTCLIENT;
  if (const LRESULT bar = ScrollBarHitTest(window, local); bar != HTNOWHERE) return bar;
  return window.IsTopLevel() ? TopLevelFrame().HitTest(window, local) : HTBORDER;
}

}  // namespace

const TNonClientFrame* SetTopLevelFrame(const TNonClientFrame* frame) {
  const TNonClientFrame* previous = g_frame;
  g_frame = frame ? frame : &kClassicFrame;
  // Reports the classic frame as nullptr, the same convention as the argument, so passing the
  // result back reinstalls whatever was there before.
  return previous == &kClassicFrame ? nullptr : previous;
}

const TNonClientFrame& TopLevelFrame() {
  return *g_frame;
}

TRect ChildFrameInsets(uint32_t style, uint32_t exStyle) {
  int width = 0;
  if (style & WS_BORDER) width += 1;
  // The widths add up. For example, WS_BORDER with WS_EX_CLIENTEDGE gives 3 on every side.
  if (exStyle & WS_EX_CLIENTEDGE) width += 2;
  if (exStyle & WS_EX_STATICEDGE) width += 1;
  return {width, width, width, width};
}

void DefWindowProc(HWND handle, TMessage& message) {
  TWindowSystem& system = TWindowSystem::Current();
  TWindow* window = system.Find(handle);
  // Result is zeroed first, so an unknown handle or an unhandled message answers 0.
  message.Result = 0;
  if (!window) return;
  if (HandleScrollBarMessage(system, *window, message)) return;
  if (HandleFrameMessage(system, *window, message)) return;
  const HWND parent = window->Parent() ? window->Parent()->Handle() : 0;
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      *reinterpret_cast<TRect*>(message.LParam) =
          window->IsTopLevel() ? TopLevelFrame().Insets(*window)
                               : ChildFrameInsets(window->Style(), window->ExStyle());
      // LParam points at the TRect that receives the frame insets. The scroll-bar widths are then
      // added on top of them.
      AddScrollBarInsets(*window, *reinterpret_cast<TRect*>(message.LParam));
      break;
    case WM_NCHITTEST:
      message.Result = HitTest(*window, LParamToPoint(message.LParam));
      break;
    case WM_NCPAINT:
      // WParam carries the TCanvas to paint on. With no canvas, nothing is painted.
      if (!message.WParam) break;
      if (window->IsTopLevel())
        TopLevelFrame().Paint(*window, *reinterpret_cast<TCanvas*>(message.WParam));
      else
        PaintThinFrame(window->Style(), window->ExStyle(),
                       Rect(0, 0, window->Bounds().Width(), window->Bounds().Height()),
                       *reinterpret_cast<TCanvas*>(message.WParam));
      PaintScrollBars(*window, *reinterpret_cast<TCanvas*>(message.WParam));
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
      // The same TMessage goes to the parent, so whatever the parent writes into Result becomes
      // this window's answer.
      if (parent) system.Send(parent, message);
      break;
    case WM_RBUTTONUP: {
      const TPoint screen = system.ClientToScreen(handle, LParamToPoint(message.LParam));
      // The release point is converted to screen coordinates and sent back to this window as
      // WM_CONTEXTMENU. Unless something handles it, that message reaches the parent through the
      // case above.
      system.SendMessage(handle, WM_CONTEXTMENU, handle, PointToLParam(screen));
      break;
    }
    case WM_MOUSEACTIVATE:
      if (parent) system.Send(parent, message);
      // When there is no parent, or the parent left Result at 0, the window is activated.
      if (message.Result == 0) message.Result = MA_ACTIVATE;
      break;
    case WM_SETTEXT:
      window->SetText(message.LParam ? String(reinterpret_cast<const char16_t*>(message.LParam))
                                     : String());
      // The caption shows the text, and task bars and switchers do.
      if (window->IsTopLevel() && window->Insets() != TRect{}) window->SetFrameNeeded(true);
      TellIdentityChanged(*window);
      message.Result = 1;
      break;
    case WM_GETTEXT:
      if (message.LParam) *reinterpret_cast<String*>(message.LParam) = window->Text();
      // The length is reported as Text().size() counts it, whether or not a buffer was given.
      message.Result = static_cast<LRESULT>(window->Text().size());
      break;
    case WM_GETTEXTLENGTH:
      message.Result = static_cast<LRESULT>(window->Text().size());
      break;
    case WM_CLOSE:
      system.DestroyWindow(handle);
      break;
    case WM_CANCELMODE:
      // Capture is only released when this window holds it.
      if (system.Capture() == handle) system.ReleaseCapture();
      break;
    default:
      break;
  }
}

}  // namespace vcl
