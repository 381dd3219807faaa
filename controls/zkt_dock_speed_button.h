#pragma once
// The window-less speed button that the mouse can drag off its place, to dock on a dock site or
// to float in a window of its own; a press that does not move past the drag threshold clicks.

#include "controls/zkt_speed_button.h"
#include "platform/ui/docking.h"

namespace zkt {

class TZKTDockSpeedButton : public TZKTSpeedButton, public vcl::TDockClient {
  VCL_DECLARE_CLASS(TZKTDockSpeedButton)
  explicit TZKTDockSpeedButton(vcl::TComponent* owner);
};

}  // namespace zkt
