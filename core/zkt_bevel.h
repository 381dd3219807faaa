/*
 * Holds the settings of a control's border and the cached sizes of how far it reaches inward.
 * Setting a value or assigning from another bevel recomputes those sizes through Change before
 * owners are notified. Controls then use ClientRect to find their face and PaintBevel to draw the
 * border.
 */
#pragma once
// The framed border most controls draw around their face: its settings, how far it reaches
// into the control, and how it paints.

#include "core/zkt_bevel_types.h"
#include "core/zkt_object.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

using vcl::TColor;
using vcl::TRect;

class TZKTBevel : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTBevel)

  explicit TZKTBevel(TPersistent* owner);

  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  // The control rectangle less the border on each side; an outer shadow makes the right and bottom
  // sides thicker than the left and top.
  TRect ClientRect(const TRect& controlRect) const;
  // Paints into rect and returns what remains inside the border. A transparent control
  // keeps its border bands unpainted.
  virtual TRect PaintBevel(vcl::TCanvas& canvas, const TRect& rect, bool transparent) const;

  TZKTBevelStyle StyleInner() const { return style_inner_; }
  void SetStyleInner(TZKTBevelStyle value);
  TZKTBevelStyle StyleOuter() const { return style_outer_; }
  void SetStyleOuter(TZKTBevelStyle value);
  TZKTBevelWidth WidthInner() const { return width_inner_; }
  void SetWidthInner(TZKTBevelWidth value);
  TZKTBevelWidth WidthOuter() const { return width_outer_; }
  void SetWidthOuter(TZKTBevelWidth value);
  TColor BorderColor() const { return border_color_; }
  void SetBorderColor(TColor value);
  TColor LightColor() const { return light_color_; }
  void SetLightColor(TColor value);
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value);
  TZKTBorderWidth BorderInnerWidth() const { return border_space_; }
  void SetBorderInnerWidth(TZKTBorderWidth value);
  TZKTBorderWidth BorderWidth() const { return border_width_; }
  void SetBorderWidth(TZKTBorderWidth value);
  TZKTFrameSides BorderSides() const { return border_sides_; }
  void SetBorderSides(TZKTFrameSides value);
  TZKTEdgeStyle EdgeStyle() const { return edge_style_; }
  void SetEdgeStyle(TZKTEdgeStyle value);
  TZKTBevelMode Mode() const { return mode_; }
  void SetMode(TZKTBevelMode value);
  TZKTBorderStyle StandardStyle() const { return standard_style_; }
  void SetStandardStyle(TZKTBorderStyle value);
  bool SupportWindowsMode() const { return support_windows_mode_; }
  void SetSupportWindowsMode(bool value);

  // Cached by the last Change; the default settings give 0, which the initial values already hold.
  int BevelExtend() const { return extend_; }
  int BevelExtendRight() const { return extend_right_; }
  // True only during a Change caused by SetMode, or by Assign from a bevel in another mode.
  bool ModeChanging() const { return mode_changing_; }

 protected:
  void Change() override;

 private:
  void ComputeExtents();

  TZKTBevelStyle style_inner_ = bvNone;
  TZKTBevelStyle style_outer_ = bvNone;
  TZKTBevelWidth width_inner_ = 1;
  TZKTBevelWidth width_outer_ = 1;
  TColor border_color_ = vcl::clBtnFace;
  // Published as BorderInnerWidth; the spacing band painted inside every mode's border.
  TZKTBorderWidth border_space_ = 0;
  TZKTBorderWidth border_width_ = 0;
  TZKTFrameSides border_sides_ = kAllFrameSides;
  TZKTEdgeStyle edge_style_ = etEtched;
  int extend_ = 0;
  int extend_right_ = 0;
  TColor light_color_ = vcl::clBtnHighlight;
  TZKTBevelMode mode_ = bmCustom;
  TColor shadow_color_ = vcl::clBtnShadow;
  TZKTBorderStyle standard_style_ = lsSingleLowered;
  bool support_windows_mode_ = false;
  bool mode_changing_ = false;
};

}  // namespace zkt
