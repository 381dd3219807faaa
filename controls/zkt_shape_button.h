#pragma once
// The published shape button.

#include "controls/zkt_custom_shape_button.h"

namespace zkt {

class TZKTShapeButton : public TZKTCustomShapeButton {
  VCL_DECLARE_CLASS(TZKTShapeButton)
  explicit TZKTShapeButton(vcl::TComponent* owner) : TZKTCustomShapeButton(owner) {}
};

}  // namespace zkt
