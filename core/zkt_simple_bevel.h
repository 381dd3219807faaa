#pragma once
// The two-coloured outline of shapes: a pen width, a colour for the plain outline, and the
// light and shadow colours of an inset or offset look.

#include "core/zkt_bevel_types.h"
#include "core/zkt_object.h"
#include "platform/base/color.h"

namespace zkt {

enum TZKTSimpleBevelStyle { sbNormal, sbInset, sbOffset };
VCL_ENUM_IDENTS(TZKTSimpleBevelStyle, sbNormal, sbInset, sbOffset)

// The indices of the shared colour setter.
enum TZKTSimpleBevelColor { sbcLight = 0, sbcShadow = 1, sbcColor = 2 };

class TZKTSimpleBevel : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTSimpleBevel)

  TZKTSimpleBevel() : TZKTObject(nullptr) {}

  // From another simple bevel: all five values, with one change.
  void Assign(const TPersistent* source) override;
  // "(" + style name without "sb" + ")".
  String GetSetStr() const override;

  // Widths above 50 are taken as 50.
  TZKTBevelWidth Width() const { return width_; }
  void SetWidth(TZKTBevelWidth value);
  TZKTSimpleBevelStyle Style() const { return style_; }
  void SetStyle(TZKTSimpleBevelStyle value) { Store(style_, value); }

  // One setter for the three colours; an index outside 0..2 changes nothing and reads clNone.
  vcl::TColor GetColor(int index) const;
  void SetColor(int index, vcl::TColor value);
  vcl::TColor LightColor() const { return light_color_; }
  void SetLightColor(vcl::TColor value) { SetColor(sbcLight, value); }
  vcl::TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(vcl::TColor value) { SetColor(sbcShadow, value); }
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { SetColor(sbcColor, value); }

 private:
  TZKTBevelWidth width_ = 2;
  TZKTSimpleBevelStyle style_ = sbNormal;
  vcl::TColor color_ = vcl::clBlack;
  vcl::TColor light_color_ = vcl::clBtnHighlight;
  vcl::TColor shadow_color_ = vcl::clBtnShadow;
};

}  // namespace zkt
