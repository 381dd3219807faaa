#pragma once
// The windowed push button that the mouse can drag off its place, to dock on a dock site or to
// float in a window of its own; a press that does not move past the drag threshold clicks.

#include "controls/zkt_button.h"
#include "platform/ui/docking.h"

namespace zkt {

class TZKTDockButton : public TZKTButton, public vcl::TDockClient {
  VCL_DECLARE_CLASS(TZKTDockButton)
  explicit TZKTDockButton(vcl::TComponent* owner);
};

}  // namespace zkt
