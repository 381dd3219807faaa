#pragma once
// The bevelled label that the mouse can drag off its place, to dock on a dock site or to float
// in a window of its own.

#include "controls/zkt_label.h"
#include "platform/ui/docking.h"

namespace zkt {

class TZKTDockLabel : public TZKTLabel, public vcl::TDockClient {
  VCL_DECLARE_CLASS(TZKTDockLabel)
  explicit TZKTDockLabel(vcl::TComponent* owner);
};

}  // namespace zkt
