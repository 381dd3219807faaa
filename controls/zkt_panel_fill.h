#pragma once
// The published fill panel: a fill object behind a centred FX caption.

#include "controls/zkt_custom_panel_fill.h"

namespace zkt {

class TZKTPanelFill : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTPanelFill)

  explicit TZKTPanelFill(vcl::TComponent* owner);
};

}  // namespace zkt
