#pragma once
// The ini control seen as a profile store, for controls that keep their layout in ini storage
// without knowing the system components (button bar, list box, splitter panel): registered by
// class name under the settings layer's interface.

#include <memory>

#include "core/zkt_ini_store_access.h"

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
