#pragma once
// The published combo box.

#include "controls/zkt_custom_combo_box.h"

namespace zkt {

class TZKTComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTComboBox)

  explicit TZKTComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {}
};

}  // namespace zkt
