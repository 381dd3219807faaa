#pragma once
// The ini control seen as a profile store, for controls that keep their layout in ini storage
// without knowing the system components (the button bar): registered by class name.

#include "controls/zkt_button_bar_store.h"

namespace zkt {

class TZKTIniCtrl;

class TZKTIniCtrlStoreAccess : public TZKTIniStoreAccess {
  VCL_DECLARE_CLASS(TZKTIniCtrlStoreAccess)

 public:
  TZKTIniCtrlStoreAccess() = default;
  // A link that is no ini control, or no global one, opens nothing.
  std::unique_ptr<vcl::TCustomIniFile> OpenStore(vcl::TComponent* iniCtrl) override;
};

// Registers TZKTIniCtrlStoreAccess, so button bars reach ini controls.
void RegisterIniStoreAccess();

}  // namespace zkt
