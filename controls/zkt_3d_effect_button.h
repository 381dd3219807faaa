/*
 * Declares the published 3D-effect button, whose constructor sets QuickDraw to false to match its
 * published default.
 */
#pragma once
// The published 3D-effect button.

#include "controls/zkt_custom_3d_button.h"

namespace zkt {

class TZKT3DEffectButton : public TZKTCustom3DButton {
  VCL_DECLARE_CLASS(TZKT3DEffectButton)
  explicit TZKT3DEffectButton(vcl::TComponent* owner) : TZKTCustom3DButton(owner) {
    SetQuickDraw(false);
  }
};

}  // namespace zkt
