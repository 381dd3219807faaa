#pragma once
// TZKTDropDownWindow: the pop-up that hangs under a control (a combo's list, later a calendar
// or a calculator): a borderless window that never takes the focus (override-redirect on X11),
// below its anchor or above it where the screen ends, with the pointer grabbed while it shows
// so that a press anywhere else reaches its owner. The content is any control parented to it.

#include "platform/ui/custom_control.h"

namespace zkt {

class TZKTDropDownWindow : public vcl::TCustomControl {
  VCL_DECLARE_CLASS(TZKTDropDownWindow)

  explicit TZKTDropDownWindow(vcl::TComponent* owner);
  ~TZKTDropDownWindow() override;

  // Shows the window with size under anchor (screen), flipped above it when it does not fit
  // below, kept inside the work area, and grabs the pointer.
  void Open(const vcl::TRect& anchor, vcl::TSize size);
  // Hides the window and lets the pointer go; nothing when closed.
  void Close();
  bool IsOpen() const { return open_; }
  bool OpenedAbove() const { return above_; }
  bool ContainsScreen(vcl::TPoint p) const { return BoundsRect().Contains(p); }

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;

 private:
  bool open_ = false;
  bool above_ = false;
};

}  // namespace zkt
