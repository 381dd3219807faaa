/*
 * Holds a rich text bevel's outer style, inner style and sides. Every setter stores its value and
 * fires OnChange through Changed, even when the value is the same.
 */
#include "controls/zkt_rich_bevel.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRTFBevel, vcl::TPersistent)

VCL_PUBLISH(TZKTRTFBevel, p) {
  p.SetOf(u"BorderSides", &TZKTRTFBevel::BorderSides, &TZKTRTFBevel::SetBorderSides)
      .Default(kAllRTFFrameSides);
  p.Enum(u"StyleInner", &TZKTRTFBevel::StyleInner, &TZKTRTFBevel::SetStyleInner)
      .Default(rtf::bvNone);
  p.Enum(u"StyleOuter", &TZKTRTFBevel::StyleOuter, &TZKTRTFBevel::SetStyleOuter)
      .Default(rtf::bvNone);
}

void TZKTRTFBevel::SetStyleOuter(TZKTRTFBevelStyle value) {
  style_outer_ = value;
  Changed();
}

void TZKTRTFBevel::SetStyleInner(TZKTRTFBevelStyle value) {
  style_inner_ = value;
  Changed();
}

void TZKTRTFBevel::SetBorderSides(TZKTRTFFrameSides value) {
  border_sides_ = value;
  Changed();
}

// Copies all three values and then fires a single change, not one per value.
void TZKTRTFBevel::Assign(const vcl::TPersistent* source) {
  if (const auto* bevel = dynamic_cast<const TZKTRTFBevel*>(source)) {
    style_outer_ = bevel->style_outer_;
    style_inner_ = bevel->style_inner_;
    border_sides_ = bevel->border_sides_;
    Changed();
    return;
  }
  // Any other kind of source goes to the base class.
  vcl::TPersistent::Assign(source);
}

void TZKTRTFBevel::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace zkt
