/*
 * Implements the bevel. Setters store a value and call Change, or call it directly. Change
 * recomputes the cached extents extend_ and extend_right_ before passing the notice on. ClientRect
 * and PaintBevel both rely on those cached extents. The mode picks one of four ways of drawing.
 * The inner and outer styles are coupled whenever either becomes or stops being the shadow style.
 */
#include "core/zkt_bevel.h"

#include <algorithm>

#include "core/zkt_graph_bevels.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBevel, TZKTObject)
VCL_PUBLISH(TZKTBevel, p) {
  p.Enum(u"StyleInner", &TZKTBevel::StyleInner, &TZKTBevel::SetStyleInner).Default(bvNone);
  p.Enum(u"StyleOuter", &TZKTBevel::StyleOuter, &TZKTBevel::SetStyleOuter).Default(bvNone);
  p.Int(u"WidthInner", &TZKTBevel::WidthInner, &TZKTBevel::SetWidthInner).Default(1);
  p.Int(u"WidthOuter", &TZKTBevel::WidthOuter, &TZKTBevel::SetWidthOuter).Default(1);
  p.Color(u"BorderColor", &TZKTBevel::BorderColor, &TZKTBevel::SetBorderColor)
      .Default(vcl::clBtnFace);
  p.Int(u"BorderInnerWidth", &TZKTBevel::BorderInnerWidth, &TZKTBevel::SetBorderInnerWidth)
      .Default(0);
  p.Int(u"BorderWidth", &TZKTBevel::BorderWidth, &TZKTBevel::SetBorderWidth).Default(0);
  p.SetOf(u"BorderSides", &TZKTBevel::BorderSides, &TZKTBevel::SetBorderSides)
      .Default(kAllFrameSides);
  p.Enum(u"EdgeStyle", &TZKTBevel::EdgeStyle, &TZKTBevel::SetEdgeStyle).Default(etEtched);
  p.Color(u"LightColor", &TZKTBevel::LightColor, &TZKTBevel::SetLightColor)
      .Default(vcl::clBtnHighlight);
  p.Enum(u"Mode", &TZKTBevel::Mode, &TZKTBevel::SetMode).Default(bmCustom);
  p.Color(u"ShadowColor", &TZKTBevel::ShadowColor, &TZKTBevel::SetShadowColor)
      .Default(vcl::clBtnShadow);
  p.Enum(u"StandardStyle", &TZKTBevel::StandardStyle, &TZKTBevel::SetStandardStyle)
      .Default(lsSingleLowered);
}

namespace {

// Indexed by mode_, so the order must follow TZKTBevelMode's values.
const char16_t* const kModeNames[] = {u"Custom", u"Standard", u"Edge", u"Windows"};

// Frame styles take one pixel more than their width in ComputeExtents.
bool IsFrameStyle(TZKTBevelStyle style) {
  return style == bvFrameLowered || style == bvFrameRaised;
}

}  // namespace

TZKTBevel::TZKTBevel(TPersistent* owner) : TZKTObject(owner) {}

void TZKTBevel::SetStyleInner(TZKTBevelStyle value) {
  if (style_inner_ == value) return;
  // The shadow style always sets both styles. With both at bvShadow, SetStyleInner(bvRaised) gives
  // inner bvRaised and outer bvNone.
  if (style_inner_ == bvShadow) style_outer_ = bvNone;
  style_inner_ = value;
  if (value == bvShadow) style_outer_ = bvShadow;
  Change();
}

void TZKTBevel::SetStyleOuter(TZKTBevelStyle value) {
  if (style_outer_ == value) return;
  if (style_outer_ == bvShadow) style_inner_ = bvNone;
  style_outer_ = value;
  if (value == bvShadow) style_inner_ = bvShadow;
  Change();
}

void TZKTBevel::SetWidthInner(TZKTBevelWidth value) {
  // Widths above kMaxBevelWidth are cut to it.
  Store(width_inner_, std::min(value, kMaxBevelWidth));
}
void TZKTBevel::SetWidthOuter(TZKTBevelWidth value) {
  Store(width_outer_, std::min(value, kMaxBevelWidth));
}
void TZKTBevel::SetBorderColor(TColor value) {
  Store(border_color_, value);
}
void TZKTBevel::SetLightColor(TColor value) {
  Store(light_color_, value);
}
void TZKTBevel::SetShadowColor(TColor value) {
  Store(shadow_color_, value);
}
void TZKTBevel::SetBorderInnerWidth(TZKTBorderWidth value) {
  Store(border_space_, value);
}
void TZKTBevel::SetBorderWidth(TZKTBorderWidth value) {
  Store(border_width_, value);
}
void TZKTBevel::SetBorderSides(TZKTFrameSides value) {
  Store(border_sides_, value);
}
void TZKTBevel::SetEdgeStyle(TZKTEdgeStyle value) {
  Store(edge_style_, value);
}
void TZKTBevel::SetSupportWindowsMode(bool value) {
  Store(support_windows_mode_, value);
}

void TZKTBevel::SetMode(TZKTBevelMode value) {
  if (mode_ == value) return;
  mode_ = value;
  // The flag is set only while this Change runs, so ModeChanging lets listeners tell a mode switch
  // from other changes.
  mode_changing_ = true;
  Change();
  mode_changing_ = false;
}

void TZKTBevel::SetStandardStyle(TZKTBorderStyle value) {
  if (standard_style_ == value) return;
  standard_style_ = value;
  // The standard style affects extents only in standard mode; in the other modes the value is
  // stored without a change notice.
  if (mode_ == bmStandard) Change();
}

void TZKTBevel::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTBevel*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  // Compared before the fields are overwritten, since mode_ is copied below.
  const bool mode_differs = mode_ != other->mode_;
  style_inner_ = other->style_inner_;
  style_outer_ = other->style_outer_;
  width_inner_ = other->width_inner_;
  width_outer_ = other->width_outer_;
  border_sides_ = other->border_sides_;
  border_space_ = other->border_space_;
  border_width_ = other->border_width_;
  border_color_ = other->border_color_;
  light_color_ = other->light_color_;
  shadow_color_ = other->shadow_color_;
  mode_ = other->mode_;
  standard_style_ = other->standard_style_;
  edge_style_ = other->edge_style_;
  support_windows_mode_ = other->support_windows_mode_;
  mode_changing_ = mode_differs;
  Change();
  mode_changing_ = false;
}

String TZKTBevel::GetSetStr() const {
  // In edge mode this gives "(Edge)".
  return u"(" + String(kModeNames[mode_]) + u")";
}

void TZKTBevel::Change() {
  ComputeExtents();
  TZKTObject::Change();
}

void TZKTBevel::ComputeExtents() {
  int extend = 0;
  switch (mode_) {
    case bmCustom:
      // With a shadow both styles are bvShadow; only the inner width and the spacing count here,
      // and the outer width is added on the far sides through extend_right_.
      if (style_inner_ == bvShadow) {
        extend = width_inner_ + border_space_;
      } else if (style_inner_ == bvNone && style_outer_ == bvNone) {
        extend = border_width_ + border_space_;
      } else {
        extend = border_width_ + border_space_;
        // Outer bvRaised of width 2, inner bvFrameLowered of width 1, border width 3 and spacing 1
        // give 3+1+2+(1+1) = 8.
        if (style_outer_ != bvNone) extend += width_outer_ + (IsFrameStyle(style_outer_) ? 1 : 0);
        if (style_inner_ != bvNone) extend += width_inner_ + (IsFrameStyle(style_inner_) ? 1 : 0);
      }
      break;
    case bmStandard:
      extend = StandardBorderWidth(standard_style_) + border_space_;
      break;
    case bmEdge:
      // The edge takes 2 pixels when any side is chosen, and none when no side is.
      extend = (border_sides_.Empty() ? 0 : 2) + border_space_;
      break;
    case bmWindows:
      // Supported Windows mode reserves nothing, not even the spacing.
      extend = support_windows_mode_ ? 0 : border_space_ + 2;
      break;
  }
  extend_ = extend;
  // With an outer shadow the right and bottom sides reach further. Inner width 1, outer width 3
  // and spacing 2 give extend_ 3 and extend_right_ 6.
  extend_right_ = mode_ == bmCustom && style_outer_ == bvShadow
                      ? width_inner_ + width_outer_ + border_space_
                      : extend;
}

TRect TZKTBevel::ClientRect(const TRect& controlRect) const {
  // Without an outer shadow every side moves in by extend_; with one, the left and top sides move
  // in by the inner amount and the right and bottom sides by the larger amount.
  if (mode_ != bmCustom || style_outer_ != bvShadow) {
    return vcl::InflateRect(controlRect, -extend_, -extend_);
  }
  const int near_side = width_inner_ + border_space_;
  const int far_side = width_inner_ + width_outer_ + border_space_;
  return {controlRect.Left + near_side, controlRect.Top + near_side, controlRect.Right - far_side,
          controlRect.Bottom - far_side};
}

namespace {

// Moves the sides of rect named by flags (BF_…) inward by n.
TRect InsetSides(TRect rect, unsigned flags, int n) {
  if (flags & vcl::BF_LEFT) rect.Left += n;
  if (flags & vcl::BF_TOP) rect.Top += n;
  if (flags & vcl::BF_RIGHT) rect.Right -= n;
  if (flags & vcl::BF_BOTTOM) rect.Bottom -= n;
  return rect;
}

}  // namespace

TRect TZKTBevel::PaintBevel(vcl::TCanvas& canvas, const TRect& rect, bool transparent) const {
  // A zero extent means there is nothing to draw, and the whole rectangle is left for the face.
  if (extend_ == 0) return rect;
  TRect r = rect;
  switch (mode_) {
    case bmCustom:
      if (style_outer_ == bvShadow) {
        DrawShadowBevel(canvas, r, light_color_, transparent, width_inner_, width_outer_,
                        border_color_, shadow_color_);
      } else {
        // Drawn from the outside in: outer bevel, border band, inner bevel.
        DrawBevelStyle(canvas, r, style_outer_, width_outer_, light_color_, shadow_color_);
        DrawBorderBand(canvas, r, border_width_, border_color_, transparent);
        DrawBevelStyle(canvas, r, style_inner_, width_inner_, light_color_, shadow_color_);
      }
      break;
    case bmStandard:
      DrawStandardBorder(canvas, r, standard_style_, 0);
      break;
    case bmEdge:
      if (!border_sides_.Empty()) {
        const unsigned chosen = SideFlags(border_sides_);
        TRect edge = r;
        canvas.DrawEdge(edge, EdgeKind(edge_style_), chosen);
        if (!transparent) {
          // The unchosen sides are moved in by 2, and that inner area is excluded from the clip.
          // Filling r then paints only 2-pixel strips on the sides without an edge; with only the
          // top chosen, the left, right and bottom strips are filled.
          const TRect inner = InsetSides(r, vcl::BF_RECT & ~chosen, 2);
          // The saved state keeps these clip changes from reaching later drawing.
          canvas.SaveState();
          canvas.IntersectClipRect(r);
          canvas.ExcludeClipRect(inner);
          canvas.FillRect(r);
          canvas.RestoreState();
        }
        r = InsetSides(r, chosen, 2);
      }
      break;
    case bmWindows:
      DrawStandardBorder(canvas, r, lsLoweredExt, 0);
      break;
  }
  // The spacing band is painted in every mode around what remains.
  DrawBorderBand(canvas, r, border_space_, border_color_, transparent);
  return r;
}

}  // namespace zkt
