#include "platform/ui/default_window_proc.h"

#include "platform/graphics/canvas.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

class TPlainFrame final : public TNonClientFrame {
 public:
  TRect Insets(const TWindow&) const override { return {}; }
  LRESULT HitTest(const TWindow&, TPoint) const override { return HTBORDER; }
  void Paint(const TWindow&, TCanvas&) const override {}
};

const TPlainFrame kPlainFrame;
const TNonClientFrame* g_frame = &kPlainFrame;

LRESULT HitTest(const TWindow& window, TPoint screen) {
  const TPoint origin = window.WindowOriginOnScreen();
  const TPoint local{screen.X - origin.X, screen.Y - origin.Y};
  if (!Bounds(0, 0, window.Bounds().Width(), window.Bounds().Height()).Contains(local))
    return HTNOWHERE;
  if (window.ClientRectInWindow().Contains(local)) return HTCLIENT;
  return window.IsTopLevel() ? TopLevelFrame().HitTest(window, local) : HTBORDER;
}

// Outermost first: the plain border, the sunken client edge, the thin static edge.
void PaintChildFrame(const TWindow& window, TCanvas& canvas) {
  TRect r = Rect(0, 0, window.Bounds().Width(), window.Bounds().Height());
  if (window.Style() & WS_BORDER) {
    canvas.Brush()->SetColor(clWindowFrame);
    canvas.FrameRect(r);
    r = InflateRect(r, -1, -1);
  }
  if (window.ExStyle() & WS_EX_CLIENTEDGE) canvas.DrawEdge(r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (window.ExStyle() & WS_EX_STATICEDGE) canvas.DrawEdge(r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

}  // namespace

const TNonClientFrame* SetTopLevelFrame(const TNonClientFrame* frame) {
  const TNonClientFrame* previous = g_frame;
  g_frame = frame ? frame : &kPlainFrame;
  return previous == &kPlainFrame ? nullptr : previous;
}

const TNonClientFrame& TopLevelFrame() {
  return *g_frame;
}

TRect ChildFrameInsets(uint32_t style, uint32_t exStyle) {
  int width = 0;
  if (style & WS_BORDER) width += 1;
  if (exStyle & WS_EX_CLIENTEDGE) width += 2;
  if (exStyle & WS_EX_STATICEDGE) width += 1;
  return {width, width, width, width};
}

void DefWindowProc(HWND handle, TMessage& message) {
  TWindowSystem& system = TWindowSystem::Current();
  TWindow* window = system.Find(handle);
  message.Result = 0;
  if (!window) return;
  const HWND parent = window->Parent() ? window->Parent()->Handle() : 0;
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      *reinterpret_cast<TRect*>(message.LParam) =
          window->IsTopLevel() ? TopLevelFrame().Insets(*window)
                               : ChildFrameInsets(window->Style(), window->ExStyle());
      break;
    case WM_NCHITTEST:
      message.Result = HitTest(*window, LParamToPoint(message.LParam));
      break;
    case WM_NCPAINT:
      if (!message.WParam) break;
      if (window->IsTopLevel())
        TopLevelFrame().Paint(*window, *reinterpret_cast<TCanvas*>(message.WParam));
      else
        PaintChildFrame(*window, *reinterpret_cast<TCanvas*>(message.WParam));
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
      if (parent) system.Send(parent, message);
      break;
    case WM_RBUTTONUP: {
      const TPoint screen = system.ClientToScreen(handle, LParamToPoint(message.LParam));
      system.SendMessage(handle, WM_CONTEXTMENU, handle, PointToLParam(screen));
      break;
    }
    case WM_MOUSEACTIVATE:
      if (parent) system.Send(parent, message);
      if (message.Result == 0) message.Result = MA_ACTIVATE;
      break;
    case WM_SETTEXT:
      window->SetText(message.LParam ? String(reinterpret_cast<const char16_t*>(message.LParam))
                                     : String());
      message.Result = 1;
      break;
    case WM_GETTEXT:
      if (message.LParam) *reinterpret_cast<String*>(message.LParam) = window->Text();
      message.Result = static_cast<LRESULT>(window->Text().size());
      break;
    case WM_GETTEXTLENGTH:
      message.Result = static_cast<LRESULT>(window->Text().size());
      break;
    case WM_SYSCOMMAND:
      if ((message.WParam & 0xFFF0) == SC_CLOSE) system.SendMessage(handle, WM_CLOSE);
      break;
    case WM_CLOSE:
      system.DestroyWindow(handle);
      break;
    case WM_CANCELMODE:
      if (system.Capture() == handle) system.ReleaseCapture();
      break;
    default:
      break;
  }
}

}  // namespace vcl
