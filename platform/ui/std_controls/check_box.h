#pragma once
// TCheckBox and TRadioButton: a box or circle with a caption beside it. A click or Space toggles
// a check box; a radio button becomes checked and unchecks the radio buttons beside it.

#include "platform/ui/custom_control.h"

namespace vcl {

// What check boxes and radio buttons share: the checked state, painting and the input.
class TButtonControl : public TCustomControl {
  VCL_DECLARE_CLASS(TButtonControl)

  explicit TButtonControl(TComponent* owner);

  bool Checked() const { return checked_; }
  virtual void SetChecked(bool value);

 protected:
  // DFCS_BUTTONCHECK or DFCS_BUTTONRADIO.
  virtual unsigned FrameKind() const = 0;
  void Paint() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  bool checked_ = false;
};

class TCheckBox : public TButtonControl {
  VCL_DECLARE_CLASS(TCheckBox)

  explicit TCheckBox(TComponent* owner);
  void Click() override;

 protected:
  unsigned FrameKind() const override;
};

class TRadioButton : public TButtonControl {
  VCL_DECLARE_CLASS(TRadioButton)

  explicit TRadioButton(TComponent* owner);
  // Checking unchecks the other radio buttons of the same parent.
  void SetChecked(bool value) override;
  void Click() override;

 protected:
  unsigned FrameKind() const override;
};

}  // namespace vcl
