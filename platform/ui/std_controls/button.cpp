/*
 * A push button that paints itself from down_. Pressing the left button sets down_; while the
 * button is held, mouse moves set it by whether the pointer is inside; releasing clears it. Space
 * and Enter call Click directly. Every change of down_ and of focus repaints.
 */
#include "platform/ui/std_controls/button.h"

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TButton, TCustomControl)

VCL_PUBLISH(TButton, p) {
  p.Bool(u"TabStop", &TButton::TabStop, &TButton::SetTabStop).Default(true);
}

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDown(bool value) {
  if (value == down_) return;
  down_ = value;
  Invalidate();
}

void TButton::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  // DFCS_PUSHED gives the pressed frame while down_ is set.
  canvas.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | (down_ ? DFCS_PUSHED : 0u));
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(bsClear);
  TRect text = ClientRect();
  // The caption shifts by one pixel right and down when pressed.
  if (down_) text = OffsetRect(text, 1, 1);
  canvas.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (Focused()) {
    // The focus rectangle sits 4 pixels inside the edge.
    canvas.DrawFocusRect(InflateRect(ClientRect(), -4, -4));
  }
}

void TButton::DoEnter() {
  // Focus changes repaint so that the focus rectangle appears or goes.
  Invalidate();
  TCustomControl::DoEnter();
}

void TButton::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

void TButton::KeyDown(uint16_t& key, TShiftState shift) {
  // The base runs first; if it zeroes the key, the check below fails and no click happens.
  TCustomControl::KeyDown(key, shift);
  if (key == VK_SPACE || key == VK_RETURN) {
    // The key is zeroed so it is not handled again further on.
    key = 0;
    Click();
  }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    SetDown(true);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  // Only while the left button is held: dragging out shows the button raised, and dragging back in
  // shows it pressed again.
  if (ControlState().Contains(csLButtonDown)) SetDown(ClientRect().Contains(TPoint{x, y}));
  TCustomControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Releasing always clears the pressed look, wherever the pointer is.
  if (button == mbLeft) SetDown(false);
  TCustomControl::MouseUp(button, shift, x, y);
}

}  // namespace vcl
