/*
 * Holds a colour and a transparency mode as a streamable object whose field defaults match the
 * published ones, and can copy both from another instance.
 */
#include "controls/zkt_transparent.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTransparent, TZKTObject)

VCL_PUBLISH(TZKTTransparent, p) {
  p.Color(u"Color", &TZKTTransparent::Color, &TZKTTransparent::SetColor).Default(vcl::clBtnFace);
  p.Enum(u"Mode", &TZKTTransparent::Mode, &TZKTTransparent::SetMode).Default(tpNone);
}

void TZKTTransparent::Assign(const TPersistent* source) {
  // Only another TZKTTransparent is copied, through the setters between BeginUpdate and EndUpdate;
  // any other source goes to the base class.
  if (const auto* other = dynamic_cast<const TZKTTransparent*>(source)) {
    BeginUpdate();
    SetColor(other->color_);
    SetMode(other->mode_);
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

}  // namespace zkt
