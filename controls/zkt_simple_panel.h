#pragma once
// The published bevel panel.

#include "controls/zkt_custom_bevel_panel.h"

namespace zkt {

class TZKTSimplePanel : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTSimplePanel)
  explicit TZKTSimplePanel(vcl::TComponent* owner);

  void DefineProperties(vcl::TFiler& filer) override;
};

}  // namespace zkt
