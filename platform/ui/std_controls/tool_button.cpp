/*
 * Runs a flat tool button whose face is drawn from the down_, hot_ and dropped_ flags and its
 * style; mouse handlers and enter/leave messages set those flags, and each setter repaints only
 * when the value changes. A left press on the arrow part of a drop-down button calls
 * CheckMenuDropdown, which shows the menu under the button and, once the menu has closed, drops
 * the mouse messages still left from that press so its release clicks nothing. The button asks its
 * menu for free notification, and Notification clears the pointer when that menu goes, so a freed
 * menu is never opened.
 */
#include "platform/ui/std_controls/tool_button.h"

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_system.h"

namespace vcl {

// Registers the class so a form file can name it and the published properties below can be read
// and written.
VCL_IMPLEMENT_CLASS(TToolButton, TGraphicControl)

VCL_PUBLISH(TToolButton, p) {
  // Declaring tbsButton as the default lets a button in the plain style leave Style out of a
  // written form.
  p.Enum(u"Style", &TToolButton::Style, &TToolButton::SetStyle).Default(tbsButton);
  p.Reference(u"DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
}

// The starting size is 23 by 22 until bounds are set.
TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
}

void TToolButton::SetStyle(TToolButtonStyle value) {
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

// The old menu is unregistered before the new one is registered, so only the current menu's
// freeing clears the pointer; an equal value returns early and so never registers twice.
void TToolButton::SetDropdownMenu(TPopupMenu* value) {
  if (value == dropdownMenu_) return;
  if (dropdownMenu_ != nullptr) dropdownMenu_->RemoveFreeNotification(this);
  dropdownMenu_ = value;
  if (dropdownMenu_ != nullptr) dropdownMenu_->FreeNotification(this);
}

// The base class handles the notification first; clearing the pointer makes CheckMenuDropdown
// return false and makes a press on the arrow click as the rest of the button does.
void TToolButton::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == dropdownMenu_) dropdownMenu_ = nullptr;
}

bool TToolButton::CheckMenuDropdown() {
  // The check on dropped_ keeps a second menu from opening while the first one is still showing.
  if (dropdownMenu_ == nullptr || dropped_) return false;
  // The watch shows whether the button was freed while the menu was open; if it was, the method
  // returns at once without touching any of its fields.
  const TLiveness::TWatch alive = Watch();
  dropped_ = true;
  Invalidate();
  // The bottom-left corner of the button: for a button 22 high this is ClientToScreen({0, 22}),
  // just below it.
  const TPoint at = ClientToScreen({0, Height()});
  dropdownMenu_->SetPopupComponent(this);
  dropdownMenu_->Popup(at.X, at.Y);
  if (!alive) return true;
  // The press that opened the menu ends with it: its release clicks nothing.
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull()) {
    // Removing the mouse messages queued during the menu and cancelling the mouse mode ends the
    // press that opened it, so the later release produces no click.
    system->Queue().RemoveMessages(WM_MOUSEFIRST, WM_MOUSELAST);
    system->CancelMode();
  }
  // Clearing both flags lets the face return to raised or flat.
  dropped_ = false;
  SetDown(false);
  Invalidate();
  return true;
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The base handler can run user handlers, and the watch lets the method stop if those handlers
  // freed the button.
  const TLiveness::TWatch alive = Watch();
  TGraphicControl::MouseDown(button, shift, x, y);
  if (!alive || button != mbLeft || !Enabled()) return;
  SetDown(true);
  // The button is already set down before the menu opens, so it looks sunken while the menu shows.
  // With width 60 and kArrowWidth 14, a press at x 46 or beyond opens the menu and a press at x 45
  // does not.
  if (OnArrow(x)) CheckMenuDropdown();
}

void TToolButton::MouseMove(TShiftState shift, int x, int y) {
  // While the left button is held, Down follows the pointer, so dragging off the button raises it
  // and dragging back sinks it again.
  if (ControlState().Contains(csLButtonDown)) SetDown(ClientRect().Contains(TPoint{x, y}));
  TGraphicControl::MouseMove(shift, x, y);
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) SetDown(false);
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Dispatch(TMessage& message) {
  // The hot flag is set on enter and leave before the base class sees the message.
  if (message.Msg == CM_MOUSEENTER) SetHot(true);
  if (message.Msg == CM_MOUSELEAVE) SetHot(false);
  TGraphicControl::Dispatch(message);
}

void TToolButton::SetDown(bool value) {
  if (value == down_) return;
  down_ = value;
  Invalidate();
}

void TToolButton::SetHot(bool value) {
  if (value == hot_) return;
  hot_ = value;
  Invalidate();
}

// A frame is drawn only while the button is hot or sunken: sunken while it is down or its menu is
// open, raised while it is only hot. The drop-down style also gets a divider line between the body
// and the arrow part.
void TToolButton::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect whole = ClientRect();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(whole);
  TRect body = whole;
  if (style_ == tbsDropDown) body.Right -= kArrowWidth;
  const bool sunken = down_ || dropped_;
  if (sunken || hot_) {
    TRect frame = whole;
    canvas.DrawEdge(frame, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    if (style_ == tbsDropDown) {
      canvas.Pen()->SetColor(clBtnShadow);
      canvas.MoveTo(body.Right, whole.Top + 2);
      canvas.LineTo(body.Right, whole.Bottom - 2);
    }
  }
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  canvas.Brush()->SetStyle(bsClear);
  // The caption moves one pixel right and down while the button is sunken, to look pressed.
  TRect text = sunken ? OffsetRect(body, 1, 1) : body;
  canvas.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (style_ != tbsDropDown) return;
  // A small arrow pointing down, centred in its part.
  const int cx = whole.Right - kArrowWidth / 2 - 1;
  // For a button 60 wide and 22 high, cx = 60 - 7 - 1 = 52 and cy = 10, giving the triangle
  // (50,10), (54,10), (52,12).
  const int cy = (whole.Top + whole.Bottom) / 2 - 1;
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Enabled() ? clBtnText : clGrayText);
  canvas.Pen()->SetColor(Enabled() ? clBtnText : clGrayText);
  const TPoint arrow[] = {{cx - 2, cy}, {cx + 2, cy}, {cx, cy + 2}};
  canvas.Polygon(arrow);
}

}  // namespace vcl
