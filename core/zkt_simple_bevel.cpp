/*
 * Publishes the bevel's five properties with defaults equal to the member initialisers, copies
 * another bevel, formats the style for display, and sends each named colour setter through the
 * indexed SetColor, so Store in that one switch is where every colour is written.
 */
#include "core/zkt_simple_bevel.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSimpleBevel, TZKTObject)
VCL_PUBLISH(TZKTSimpleBevel, p) {
  using B = TZKTSimpleBevel;
  p.Int(u"Width", &B::Width, &B::SetWidth).Default(2);
  p.Enum(u"Style", &B::Style, &B::SetStyle).Default(sbNormal);
  // The cast selects the one-argument SetColor, since the same name also covers the indexed
  // two-argument form and a plain member pointer would be ambiguous.
  p.Color(u"Color", &B::Color, static_cast<void (B::*)(vcl::TColor)>(&B::SetColor))
      .Default(vcl::clBlack);
  p.Color(u"LightColor", &B::LightColor, &B::SetLightColor).Default(vcl::clBtnHighlight);
  p.Color(u"ShadowColor", &B::ShadowColor, &B::SetShadowColor).Default(vcl::clBtnShadow);
}

namespace {
// Indexed by the style value, so the order must match TZKTSimpleBevelStyle: sbInset (1) reads
// "Inset".
const char16_t* const kStyleNames[] = {u"Normal", u"Inset", u"Offset"};
}

void TZKTSimpleBevel::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTSimpleBevel*>(source);
  // Any other source, a null one included, goes to the base Assign.
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  width_ = other->width_;
  style_ = other->style_;
  color_ = other->color_;
  light_color_ = other->light_color_;
  shadow_color_ = other->shadow_color_;
  Change();
}

String TZKTSimpleBevel::GetSetStr() const {
  return u"(" + String(kStyleNames[style_]) + u")";
}

void TZKTSimpleBevel::SetWidth(TZKTBevelWidth value) {
  Store(width_, std::min(value, kMaxBevelWidth));
}

vcl::TColor TZKTSimpleBevel::GetColor(int index) const {
  switch (index) {
    case sbcLight:
      return light_color_;
    case sbcShadow:
      return shadow_color_;
    case sbcColor:
      return color_;
    default:
      return vcl::clNone;
  }
}

void TZKTSimpleBevel::SetColor(int index, vcl::TColor value) {
  switch (index) {
    case sbcLight:
      return Store(light_color_, value);
    case sbcShadow:
      return Store(shadow_color_, value);
    case sbcColor:
      return Store(color_, value);
    default:
      return;
  }
}

}  // namespace zkt
