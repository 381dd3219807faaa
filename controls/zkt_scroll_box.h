#pragma once
// TZKTScrollBox: the bevelled scroll box with its properties published.

#include "controls/zkt_custom_scroll_box.h"

namespace zkt {

class TZKTScrollBox : public TZKTCustomScrollBox {
  VCL_DECLARE_CLASS(TZKTScrollBox)

  explicit TZKTScrollBox(vcl::TComponent* owner) : TZKTCustomScrollBox(owner) {}
};

}  // namespace zkt
