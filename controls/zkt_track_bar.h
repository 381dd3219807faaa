#pragma once
// The published slider.

#include "controls/zkt_custom_track_bar.h"

namespace zkt {

class TZKTTrackBar : public TZKTCustomTrackBar {
  VCL_DECLARE_CLASS(TZKTTrackBar)
  explicit TZKTTrackBar(vcl::TComponent* owner);
};

}  // namespace zkt
