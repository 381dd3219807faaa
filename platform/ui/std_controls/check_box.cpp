/*
 * TButtonControl paints a 13-pixel box, centred vertically at the left, with the caption 4 pixels
 * to its right. It also handles focus and takes Space as a click. Subclasses choose the frame
 * through FrameKind and what Click does: TCheckBox toggles, while TRadioButton checks itself, and
 * its SetChecked unchecks every other TRadioButton under the same parent.
 */
#include "platform/ui/std_controls/check_box.h"

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TButtonControl, TCustomControl)
VCL_IMPLEMENT_CLASS(TCheckBox, TButtonControl)
VCL_IMPLEMENT_CLASS(TRadioButton, TButtonControl)

VCL_PUBLISH(TButtonControl, p) {
  p.Bool(u"Checked", &TButtonControl::Checked, &TButtonControl::SetChecked).Default(false);
  p.Bool(u"TabStop", &TButtonControl::TabStop, &TButtonControl::SetTabStop).Default(true);
}
VCL_PUBLISH(TCheckBox, p) {
  (void)p;
}
VCL_PUBLISH(TRadioButton, p) {
  (void)p;
}

namespace {
constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;
}  // namespace

TButtonControl::TButtonControl(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TButtonControl::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Invalidate();
}

void TButtonControl::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  // For the default height of 17 the box starts at top 2.
  const int top = (ClientHeight() - kBoxSize) / 2;
  TRect box{0, top, kBoxSize, top + kBoxSize};
  canvas.DrawFrameControl(box, DFC_BUTTON, FrameKind() | (checked_ ? DFCS_CHECKED : 0u));
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(bsClear);
  TRect text{kBoxSize + kCaptionGap, 0, ClientWidth(), ClientHeight()};
  canvas.DrawText(Caption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // The focus rectangle wraps only the caption's measured width, widened by one pixel each side,
  // and is skipped when the caption is empty.
  if (Focused() && !Caption().empty()) {
    TRect focus = text;
    // DT_CALCRECT only measures: focus takes the caption's size without anything being drawn.
    canvas.DrawText(Caption(), focus, DT_CALCRECT | DT_SINGLELINE);
    // The measured rect's height is replaced by the full caption area.
    focus.Top = text.Top;
    focus.Bottom = text.Bottom;
    canvas.DrawFocusRect(InflateRect(focus, 1, 0));
  }
}

void TButtonControl::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TButtonControl::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

void TButtonControl::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  // Only Space clicks here; Enter is left for other handling.
  if (key == VK_SPACE) {
    key = 0;
    Click();
  }
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {}

unsigned TCheckBox::FrameKind() const {
  return DFCS_BUTTONCHECK;
}

void TCheckBox::Click() {
  // The state toggles before the base Click, so click handlers see the new value.
  SetChecked(!Checked());
  TButtonControl::Click();
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {}

unsigned TRadioButton::FrameKind() const {
  return DFCS_BUTTONRADIO;
}

void TRadioButton::SetChecked(bool value) {
  TButtonControl::SetChecked(value);
  // Unchecking, or having no parent, changes no siblings.
  if (!value || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    // Each sibling's SetChecked(false) returns early, so the unchecking goes no further than one
    // level.
    if (other != nullptr && other != this) other->SetChecked(false);
  }
}

void TRadioButton::Click() {
  // A click always checks, so clicking a checked radio button leaves it checked.
  SetChecked(true);
  TButtonControl::Click();
}

}  // namespace vcl
