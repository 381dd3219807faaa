#pragma once
// The message hint: balloons shown on demand at a point or next to a control, several at a
// time when allowed, each with a display order, optionally holding the mouse until the user
// presses a key or clicks.

#include "dialogs/zkt_hint_windows.h"

namespace zkt {

class TZKTMessageHint;

class TZKTMessageHintWindow : public TZKTShapeHintWindow {
  VCL_DECLARE_CLASS(TZKTMessageHintWindow)

  TZKTMessageHintWindow(TComponent* owner, TZKTMessageHint* hint, bool custom);
  ~TZKTMessageHintWindow() override;

  int DisplayOrder() const { return display_order_; }
  void SetDisplayOrder(int value) { display_order_ = value; }

  void ActivateHint(const TRect& rect, const String& hint) override;
  void Dispatch(vcl::TMessage& message) override;
  // A key, a click or an activation ended a hint that holds the mouse.
  void CloseFromInput();
  // Hide notification, then free.
  void HideAndFree();

 protected:
  // A message hint tells the desktop it is a notification, not a tooltip.
  void CreateParams(vcl::TCreateParams& params) override;
  void HideNotification() override;

 private:
  TZKTMessageHint* MessageHint() const;
  bool HoldsMouse() const;
  void StopHolding();

  int display_order_ = 0;
  bool holding_ = false;
  bool closing_ = false;
};

class TZKTMessageHint : public TZKTCustomShapeHint {
  VCL_DECLARE_CLASS(TZKTMessageHint)

  explicit TZKTMessageHint(TComponent* owner);
  ~TZKTMessageHint() override;

  bool AllowMultipleHints() const { return allow_multiple_hints_; }
  // Allowing several hints stops them holding the mouse.
  void SetAllowMultipleHints(bool value);
  // Whether a shown hint holds the mouse until a key, a click or an activation.
  bool SetCapture() const { return set_capture_; }
  void SetSetCapture(bool value) { set_capture_ = value; }

  void ShowMessage(const String& msg, int x, int y, const String& title, TColor color,
                   TZKTHintIconType icon, int displayOrder);
  // At the screen centre of control, with its own hint when msg is empty; nothing for a
  // missing, hidden or parentless control.
  void ShowControlMessage(const String& msg, vcl::TControl* control, const String& title,
                          TColor color, TZKTHintIconType icon, int displayOrder);
  void HideMessage() { HideMessages(-1); }
  // Hides and frees the windows of displayOrder, every window for -1, newest first.
  void HideMessages(int displayOrder);
  bool IsDisplaying() const { return !Windows().empty(); }

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  bool AcceptsHook() const override { return false; }
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;

 private:
  bool allow_multiple_hints_ = false;
  bool set_capture_ = true;
};

}  // namespace zkt
