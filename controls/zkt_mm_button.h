#pragma once
// The published multimedia button.

#include "controls/zkt_custom_mm_button.h"

namespace zkt {

class TZKTMMButton : public TZKTCustomMMButton {
  VCL_DECLARE_CLASS(TZKTMMButton)
  explicit TZKTMMButton(vcl::TComponent* owner) : TZKTCustomMMButton(owner) {}
};

}  // namespace zkt
