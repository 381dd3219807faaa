#pragma once
// A windowed control that holds other controls.

#include "controls/zkt_custom_control.h"

namespace zkt {

class TZKTCustomPanel : public TZKTCustomControl {
  VCL_DECLARE_CLASS(TZKTCustomPanel)

  explicit TZKTCustomPanel(vcl::TComponent* owner);

  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }

 private:
  bool locked_ = false;
};

}  // namespace zkt
