#pragma once
// TZKTExtListBox: the pack's list box as the column list builds on it; it publishes the
// extras of TZKTCustomListBox.

#include "controls/zkt_custom_list_box.h"

namespace zkt {

class TZKTExtListBox : public TZKTCustomListBox {
  VCL_DECLARE_CLASS(TZKTExtListBox)

  explicit TZKTExtListBox(vcl::TComponent* owner) : TZKTCustomListBox(owner) {}
};

}  // namespace zkt
