/*
 * Registers the pen enums' names and TPen's published properties, whose defaults match the field
 * initialisers, and copies a whole pen in one step.
 */
#include "platform/graphics/pen.h"

#include "platform/base/published.h"

namespace vcl {

VCL_ENUM_IDENTS(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
VCL_ENUM_IDENTS(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot,
                pmMaskPenNot, pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask,
                pmXor, pmNotXor)

VCL_IMPLEMENT_CLASS(TGraphicsObject, TPersistent)
VCL_IMPLEMENT_CLASS(TPen, TGraphicsObject)

VCL_PUBLISH(TPen, p) {
  p.Color(u"Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
  p.Enum(u"Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
  p.Enum(u"Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  p.Int(u"Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(const TPersistent* source) {
  const auto* pen = dynamic_cast<const TPen*>(source);
  // Sources that are not pens go to TPersistent::Assign.
  if (!pen) return TPersistent::Assign(source);
  // Copying a pen with equal fields sends no OnChange; otherwise all four fields change and
  // Changed fires once, where the setters would fire once for each field.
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
