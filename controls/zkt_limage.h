#pragma once
// The published picture control.

#include "controls/zkt_custom_limage.h"

namespace zkt {

class TZKTLImage : public TZKTCustomLImage {
  VCL_DECLARE_CLASS(TZKTLImage)

  explicit TZKTLImage(vcl::TComponent* owner) : TZKTCustomLImage(owner) {}
};

}  // namespace zkt
