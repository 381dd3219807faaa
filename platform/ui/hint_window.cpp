/*
 * Implements the hint popup: a hidden, bordered, topmost tool window that is never activated and
 * lets mouse input pass to the window below. CalcHintRect measures the wrapped text, ActivateHint
 * places and shows it, and Paint draws the caption inside the same margin.
 */
#include "platform/ui/hint_window.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(THintWindow, TCustomControl)

namespace {
constexpr int kMargin = 2;  // between the border and the text
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  SetVisible(false);
  SetColor(clInfoBk);
  Font()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  params.Role = TWindowRole::Tooltip;
}

TRect THintWindow::CalcHintRect(int maxWidth, const String& hint) {
  TRect r = Rect(0, 0, maxWidth, 0);
  Canvas()->Font()->Assign(Font());
  Canvas()->DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  // kMargin plus one more pixel on each side: text measuring 100 by 13 gives a 106 by 19
  // rectangle.
  const int frame = 2 * (kMargin + 1);
  return Rect(0, 0, r.Width() + frame, r.Height() + frame);
}

void THintWindow::ActivateHint(const TRect& rect, const String& hint) {
  SetCaption(hint);
  SetBoundsRect(rect);
  Show();
  BringToFront();
  Invalidate();
}

void THintWindow::Paint() {
  TRect r = ClientRect();
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(r);
  r = InflateRect(r, -kMargin, -kMargin);
  // The text is drawn without its own background over the fill.
  Canvas()->SetBackgroundMode(bmTransparent);
  Canvas()->DrawText(Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void THintWindow::Dispatch(TMessage& message) {
  // The hint never takes the mouse from the window below it.
  if (message.Msg == WM_NCHITTEST) {
    message.Result = HTTRANSPARENT;
    return;
  }
  TCustomControl::Dispatch(message);
}

}  // namespace vcl
