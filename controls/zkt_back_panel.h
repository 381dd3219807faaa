#pragma once
// The published image panel: a bevel panel whose background is a tiled image-list picture,
// shown to transparent children through its buffer.

#include "controls/zkt_custom_parent_panel.h"

namespace zkt {

class TZKTBackPanel : public TZKTCustomParentPanel {
  VCL_DECLARE_CLASS(TZKTBackPanel)

  explicit TZKTBackPanel(vcl::TComponent* owner);
};

}  // namespace zkt
