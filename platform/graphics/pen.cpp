#include "platform/graphics/pen.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TGraphicsObject, TPersistent)
VCL_IMPLEMENT_CLASS(TPen, TGraphicsObject)

void TPen::Assign(const TPersistent* source) {
  const auto* pen = dynamic_cast<const TPen*>(source);
  if (!pen) return TPersistent::Assign(source);
  if (color_ == pen->color_ && width_ == pen->width_ && style_ == pen->style_ &&
      mode_ == pen->mode_)
    return;
  color_ = pen->color_;
  width_ = pen->width_;
  style_ = pen->style_;
  mode_ = pen->mode_;
  Changed();
}

}  // namespace vcl
