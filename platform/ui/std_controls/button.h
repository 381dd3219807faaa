#pragma once
// TButton: a push button that clicks on a mouse release inside it and on Space or Enter.

#include "platform/ui/custom_control.h"

namespace vcl {

class TButton : public TCustomControl {
  VCL_DECLARE_CLASS(TButton)

  explicit TButton(TComponent* owner);

  // Drawn pressed while the mouse holds it down over it.
  bool Down() const { return down_; }

 protected:
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void SetDown(bool value);

  bool down_ = false;
};

}  // namespace vcl
