#pragma once
// The published speed button: the pack's window-less button with every look, groups, repeated
// clicks and drop-down menus.

#include "controls/zkt_custom_speed_button.h"

namespace zkt {

class TZKTSpeedButton : public TZKTCustomSpeedButton {
  VCL_DECLARE_CLASS(TZKTSpeedButton)
  explicit TZKTSpeedButton(vcl::TComponent* owner) : TZKTCustomSpeedButton(owner) {}
};

}  // namespace zkt
