/*
 * Implements the caption effect and shadow objects: their published properties, their setters,
 * Assign, and the short summary text that GetSetStr builds from the style identifier.
 * TZKTFxCaption adds an angle and a start position to the 3D caption, and it chains Assign and
 * GetSetStr to its base.
 */
#include "core/zkt_caption.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKT3DCaption, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTFxCaption, TZKT3DCaption)
VCL_IMPLEMENT_CLASS(TZKTShadow, TZKTObject)

VCL_PUBLISH(TZKT3DCaption, p) {
  p.Enum(u"DisabledStyle", &TZKT3DCaption::DisabledStyle, &TZKT3DCaption::SetDisabledStyle)
      .Default(dsAuto);
  // LightDepth and ShadowDepth go through SetDepth with index 0 and index 1.
  p.Int(u"LightDepth", &TZKT3DCaption::LightDepth, &TZKT3DCaption::SetLightDepth).Default(1);
  p.Int(u"ShadowDepth", &TZKT3DCaption::ShadowDepth, &TZKT3DCaption::SetShadowDepth).Default(1);
  p.Color(u"LightColor", &TZKT3DCaption::LightColor, &TZKT3DCaption::SetLightColor)
      .Default(vcl::clBtnHighlight);
  p.Color(u"ShadowColor", &TZKT3DCaption::ShadowColor, &TZKT3DCaption::SetShadowColor)
      .Default(vcl::clBtnShadow);
  p.Enum(u"Style", &TZKT3DCaption::Style, &TZKT3DCaption::SetStyle).Default(tdNone);
  p.Enum(u"Orientation", &TZKT3DCaption::Orientation, &TZKT3DCaption::SetOrientation)
      .Default(toTopLeft);
  p.Int(u"Tracing", &TZKT3DCaption::Tracing, &TZKT3DCaption::SetTracing).Default(0);
}

VCL_PUBLISH(TZKTFxCaption, p) {
  p.Int(u"Angle", &TZKTFxCaption::Angle, &TZKTFxCaption::SetAngle).Default(0);
  p.Int(u"PosX", &TZKTFxCaption::PosX, &TZKTFxCaption::SetPosX).Default(0);
  p.Int(u"PosY", &TZKTFxCaption::PosY, &TZKTFxCaption::SetPosY).Default(0);
}

VCL_PUBLISH(TZKTShadow, p) {
  p.Color(u"Color", &TZKTShadow::Color, &TZKTShadow::SetColor).Default(vcl::clBtnShadow);
  p.Int(u"Depth", &TZKTShadow::Depth, &TZKTShadow::SetDepth).Default(6);
  p.Enum(u"Style", &TZKTShadow::Style, &TZKTShadow::SetStyle).Default(hssSolid);
}

namespace {

// The identifier of value without its prefix of prefixLength characters.
template <typename Enum>
String BareName(Enum value, size_t prefixLength) {
  const String* name = vcl::EnumInfo<Enum>().NameOf(value);
  // An unregistered value gives an empty string. For example, tdSunken with a prefix length of 2
  // gives "Sunken".
  return name == nullptr ? String() : name->substr(prefixLength);
}

}  // namespace

TZKT3DCaption::TZKT3DCaption(TPersistent* owner) : TZKTObject(owner) {}

void TZKT3DCaption::SetDisabledStyle(TZKTDisabledStyle value) {
  Store(disabled_style_, value);
}
void TZKT3DCaption::SetDepth(int index, uint8_t value) {
  // Index 0 picks the light depth; any other index, not only 1, picks the shadow depth.
  Store(index == 0 ? light_depth_ : shadow_depth_, value);
}
void TZKT3DCaption::SetColor(int index, TColor value) {
  Store(index == 0 ? light_color_ : shadow_color_, value);
}
void TZKT3DCaption::SetStyle(TZKTThreeDStyle value) {
  Store(style_, value);
}
void TZKT3DCaption::SetOrientation(TZKTThreeDOrientation value) {
  Store(orientation_, value);
}
void TZKT3DCaption::SetTracing(int value) {
  Store(tracing_, value);
}

void TZKT3DCaption::Assign(const TPersistent* source) {
  // A source of any other class falls through to the base Assign.
  const auto* other = dynamic_cast<const TZKT3DCaption*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  disabled_style_ = other->disabled_style_;
  light_depth_ = other->light_depth_;
  shadow_depth_ = other->shadow_depth_;
  light_color_ = other->light_color_;
  shadow_color_ = other->shadow_color_;
  style_ = other->style_;
  tracing_ = other->tracing_;
  // Change is called once, after all the fields are copied.
  Change();
}

String TZKT3DCaption::GetSetStr() const {
  // For example, tdRaised gives "(Raised)".
  return u"(" + BareName(style_, 2) + u")";
}

TZKTFxCaption::TZKTFxCaption(TPersistent* owner) : TZKT3DCaption(owner) {}

void TZKTFxCaption::SetAngle(TZKTAngle value) {
  // The value is reduced modulo 360 before it is stored, so 725 becomes 5.
  Store(angle_, static_cast<TZKTAngle>(value % 360));
}
void TZKTFxCaption::SetPosX(int value) {
  Store(pos_x_, value);
}
void TZKTFxCaption::SetPosY(int value) {
  Store(pos_y_, value);
}

void TZKTFxCaption::SetPosXY(int x, int y) {
  BeginUpdate();
  SetPosX(x);
  SetPosY(y);
  EndUpdate(false);
}

void TZKTFxCaption::Assign(const TPersistent* source) {
  // Its own fields are copied first, so the single Change raised by the base Assign already sees
  // them. A plain TZKT3DCaption source copies only the base fields.
  if (const auto* other = dynamic_cast<const TZKTFxCaption*>(source)) {
    angle_ = other->angle_;
    pos_x_ = other->pos_x_;
    pos_y_ = other->pos_y_;
  }
  TZKT3DCaption::Assign(source);
}

String TZKTFxCaption::GetSetStr() const {
  String text = TZKT3DCaption::GetSetStr();
  // The rotation is inserted before the closing parenthesis: tdRaised at 45 degrees gives
  // "(Raised, Rot: 45)". At 0 degrees the base text is returned unchanged.
  if (angle_ != 0) text.insert(text.size() - 1, u", Rot: " + vcl::IntToStr(angle_));
  return text;
}

TZKTShadow::TZKTShadow(TPersistent* owner) : TZKTObject(owner) {}

void TZKTShadow::SetColor(TColor value) {
  // The shadow setters call Change only when the value differs from the one held.
  if (color_ == value) return;
  color_ = value;
  Change();
}

void TZKTShadow::SetDepth(TZKTShadowDepth value) {
  // The depth is clamped to kMaxShadowDepth, so 55 is stored as 40.
  value = std::min(value, kMaxShadowDepth);
  if (depth_ == value) return;
  depth_ = value;
  Change();
}

void TZKTShadow::SetStyle(TZKTShadowStyle value) {
  if (style_ == value) return;
  style_ = value;
  Change();
}

void TZKTShadow::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTShadow*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  color_ = other->color_;
  depth_ = other->depth_;
  style_ = other->style_;
  Change();
}

String TZKTShadow::GetSetStr() const {
  String text = u"(" + BareName(style_, 3);
  // The depth appears only when the style is not hssNone: the defaults give "(Solid, 6)", and
  // hssNone gives "(None)".
  if (style_ != hssNone) text += u", " + vcl::IntToStr(depth_);
  return text + u")";
}

}  // namespace zkt
