/*
 * Declares three caption effect types and their enumerations. TZKT3DCaption has light and shadow
 * settings for the text, TZKTFxCaption adds rotation and a start position, and TZKTShadow has a
 * color, a depth and a style. Each object keeps its settings in plain fields whose initialisers
 * match the published defaults.
 */
#pragma once
// Caption effects: engraved, embossed, shadowed, outlined, extruded and rotated captions, and
// the drop shadow of a shape or window.

#include <cstdint>

#include "core/zkt_object.h"
#include "platform/base/color.h"
#include "platform/base/enum_info.h"

namespace zkt {

using vcl::TColor;

// The identifiers carry a two-letter prefix that GetSetStr strips.
enum TZKTThreeDStyle {
  tdNone,
  tdSunken,
  tdRaised,
  tdSunkenShadow,
  tdRaisedShadow,
  tdPColorSunken,
  tdPColorRaised,
  tdShadow,
  tdOutline,
  tdExtrude,
  tdExtrudeEnh,
};
VCL_ENUM_IDENTS(TZKTThreeDStyle, tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow,
                tdPColorSunken, tdPColorRaised, tdShadow, tdOutline, tdExtrude, tdExtrudeEnh)

enum TZKTThreeDOrientation { toBottomLeft, toBottomRight, toTopLeft, toTopRight };
VCL_ENUM_IDENTS(TZKTThreeDOrientation, toBottomLeft, toBottomRight, toTopLeft, toTopRight)

enum TZKTDisabledStyle { dsAuto, dsStandard, ds3d, dsNone };
VCL_ENUM_IDENTS(TZKTDisabledStyle, dsAuto, dsStandard, ds3d, dsNone)

enum TZKTShadowStyle { hssNone, hssSolid, hssTracing };
// The identifiers carry a three-letter prefix that TZKTShadow::GetSetStr strips.
VCL_ENUM_IDENTS(TZKTShadowStyle, hssNone, hssSolid, hssTracing)

using TZKTAngle = uint16_t;       // 0..359 once stored
using TZKTShadowDepth = uint8_t;  // 0..40
// The upper bound that TZKTShadow::SetDepth applies; the uint8_t type alone would allow 255.
inline constexpr TZKTShadowDepth kMaxShadowDepth = 40;

// Holds the settings of a 3D caption: the effect Style, its Orientation, the depth and color of
// the light and shadow settings, the letter Tracing, and how disabled text is shown.
class TZKT3DCaption : public TZKTObject {
  VCL_DECLARE_CLASS(TZKT3DCaption)

  explicit TZKT3DCaption(TPersistent* owner);

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  TZKTDisabledStyle DisabledStyle() const { return disabled_style_; }
  void SetDisabledStyle(TZKTDisabledStyle value);
  // Index 0 is the light copy, 1 the shadow.
  uint8_t Depth(int index) const { return index == 0 ? light_depth_ : shadow_depth_; }
  void SetDepth(int index, uint8_t value);
  // As with Depth, any index other than 0 reads the shadow color.
  TColor Color(int index) const { return index == 0 ? light_color_ : shadow_color_; }
  void SetColor(int index, TColor value);
  // Named accessors over the indexed pair; the published properties use these.
  uint8_t LightDepth() const { return light_depth_; }
  void SetLightDepth(uint8_t value) { SetDepth(0, value); }
  uint8_t ShadowDepth() const { return shadow_depth_; }
  void SetShadowDepth(uint8_t value) { SetDepth(1, value); }
  TColor LightColor() const { return light_color_; }
  void SetLightColor(TColor value) { SetColor(0, value); }
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value) { SetColor(1, value); }
  TZKTThreeDStyle Style() const { return style_; }
  void SetStyle(TZKTThreeDStyle value);
  TZKTThreeDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TZKTThreeDOrientation value);
  // Extra pixels between characters.
  int Tracing() const { return tracing_; }
  void SetTracing(int value);

 private:
  // These initialisers equal the defaults given in VCL_PUBLISH.
  TZKTDisabledStyle disabled_style_ = dsAuto;
  uint8_t light_depth_ = 1;
  uint8_t shadow_depth_ = 1;
  TColor light_color_ = vcl::clBtnHighlight;
  TColor shadow_color_ = vcl::clBtnShadow;
  TZKTThreeDStyle style_ = tdNone;
  TZKTThreeDOrientation orientation_ = toTopLeft;
  int tracing_ = 0;
};

// A 3D caption that also holds a rotation angle and a start position inside its rectangle.
class TZKTFxCaption : public TZKT3DCaption {
  VCL_DECLARE_CLASS(TZKTFxCaption)

  explicit TZKTFxCaption(TPersistent* owner = nullptr);

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  // Degrees counter-clockwise; 360 is stored as 0.
  TZKTAngle Angle() const { return angle_; }
  void SetAngle(TZKTAngle value);
  // Where rotated text starts inside its rectangle; Calc3DTextRect works them out. Signed:
  // a start left of or above the rectangle is a real place.
  int PosX() const { return pos_x_; }
  void SetPosX(int value);
  int PosY() const { return pos_y_; }
  void SetPosY(int value);
  // Sets both without telling OnChange.
  void SetPosXY(int x, int y);

 private:
  TZKTAngle angle_ = 0;
  int pos_x_ = 0;
  int pos_y_ = 0;
};

// Holds a drop shadow's color, its depth (at most kMaxShadowDepth) and its style.
class TZKTShadow : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTShadow)

  explicit TZKTShadow(TPersistent* owner = nullptr);

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TZKTShadowDepth Depth() const { return depth_; }
  void SetDepth(TZKTShadowDepth value);
  TZKTShadowStyle Style() const { return style_; }
  void SetStyle(TZKTShadowStyle value);

 private:
  TColor color_ = vcl::clBtnShadow;
  // Depth 6 and hssSolid are also the published defaults.
  TZKTShadowDepth depth_ = 6;
  TZKTShadowStyle style_ = hssSolid;
};

}  // namespace zkt
