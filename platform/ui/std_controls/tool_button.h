#pragma once
// TToolButton: a flat button of a tool row, drawn raised while the mouse is over it and sunken
// while pressed. In the drop-down style an arrow part at its right opens its drop-down menu
// below it; the rest clicks as a plain button does.

#include "platform/base/enum_info.h"
#include "platform/ui/graphic_control.h"

namespace vcl {

class TPopupMenu;

enum TToolButtonStyle { tbsButton, tbsDropDown };
VCL_ENUM_IDENTS(TToolButtonStyle, tbsButton, tbsDropDown)

class TToolButton : public TGraphicControl {
  VCL_DECLARE_CLASS(TToolButton)

  explicit TToolButton(TComponent* owner);

  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle value);
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* value);
  // Whether the menu is open now.
  bool Dropped() const { return dropped_; }
  bool Down() const { return down_; }

  // Opens the drop-down menu below the button and returns when it closed; false when there is
  // no menu to open.
  bool CheckMenuDropdown();

  // The width of the arrow part of a drop-down button.
  static constexpr int kArrowWidth = 14;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;

 private:
  bool OnArrow(int x) const { return style_ == tbsDropDown && x >= Width() - kArrowWidth; }
  void SetDown(bool value);
  void SetHot(bool value);

  TToolButtonStyle style_ = tbsButton;
  TPopupMenu* dropdownMenu_ = nullptr;
  bool down_ = false;
  bool hot_ = false;
  bool dropped_ = false;
};

}  // namespace vcl
