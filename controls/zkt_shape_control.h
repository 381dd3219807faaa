#pragma once
// The published shape control: a window-less shape or teeth outline with a caption, drawn
// fast with its brush or filled with a picture, a gradient or an image-list picture.

#include "controls/zkt_base_shape.h"

namespace zkt {

class TZKTShapeControl : public TZKTBaseShape {
  VCL_DECLARE_CLASS(TZKTShapeControl)
  explicit TZKTShapeControl(vcl::TComponent* owner) : TZKTBaseShape(owner) {}
};

}  // namespace zkt
