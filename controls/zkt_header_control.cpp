/*
 * Adds the pack's theme modes to the platform header control, and gets and sets section widths by
 * index. Each theme setter repaints on a change. IsThemed combines the control's own mode, the
 * global flag and the parent flag through EffectiveThemeMode. DrawSection leaves themed,
 * owner-drawn and flat sections to the platform and otherwise paints a classic raised or sunken
 * button with the section's text.
 */
#include "controls/zkt_header_control.h"

#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHeaderControl, vcl::THeaderControl)

using H = TZKTHeaderControl;
VCL_PUBLISH(TZKTHeaderControl, p) {
  p.Enum(u"ThemeMode", &H::ThemeMode, &H::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"ThemeGlobalMode", &H::ThemeGlobalMode, &H::SetThemeGlobalMode).Default(false);
  p.Bool(u"ParentThemeMode", &H::ParentThemeMode, &H::SetParentThemeMode).Default(true);
}

TZKTHeaderControl::TZKTHeaderControl(vcl::TComponent* owner) : vcl::THeaderControl(owner) {}

void TZKTHeaderControl::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  Invalidate();
}

void TZKTHeaderControl::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  Invalidate();
}

void TZKTHeaderControl::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  Invalidate();
}

bool TZKTHeaderControl::IsThemed() const {
  return ThemeModeThemes(
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_));
}

int TZKTHeaderControl::GetSectionWidth(int index) const {
  // An index outside the sections gives 0, not an error.
  if (index < 0 || index >= Sections()->Count()) return 0;
  return Sections()->Items(index)->Width();
}

void TZKTHeaderControl::SetSectionWidth(int index, int width) {
  if (index < 0 || index >= Sections()->Count()) return;
  vcl::THeaderSection* section = Sections()->Items(index);
  section->SetWidth(width);
  // Reporting the resize lets handlers of the section-resize event see widths set from code as
  // well.
  SectionResize(section);
}

void TZKTHeaderControl::DrawSection(vcl::THeaderSection* section, const vcl::TRect& rect,
                                    bool pressed) {
  // Themed, owner-drawn and flat sections are left to the platform's drawing.
  if (IsThemed() || section->Style() == vcl::hsOwnerDraw || Style() == vcl::hsFlat) {
    vcl::THeaderControl::DrawSection(section, rect, pressed);
    return;
  }
  // Without a theme mode the section is the classic raised button whatever the look.
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clBtnFace);
  canvas.FillRect(rect);
  vcl::TRect edge = rect;
  // Pressed sections get a sunken outer edge, the others a raised edge.
  canvas.DrawEdge(edge, pressed ? vcl::BDR_SUNKENOUTER : vcl::EDGE_RAISED, vcl::BF_RECT);
  // The text keeps 4 pixels from each side and moves 1 pixel right and down while pressed, so a
  // pressed section from 0 to 100 draws its text in 5 to 97.
  vcl::TRect text = vcl::Rect(rect.Left + 4, rect.Top, rect.Right - 4, rect.Bottom);
  if (pressed) text = vcl::OffsetRect(text, 1, 1);
  // Indexed by the section's alignment, in the order left, right, center.
  static constexpr unsigned kAlign[] = {vcl::DT_LEFT, vcl::DT_RIGHT, vcl::DT_CENTER};
  canvas.Brush()->SetStyle(vcl::bsClear);
  // A disabled control draws its text in the system grey.
  canvas.Font()->SetColor(Enabled() ? Font()->Color() : vcl::clGrayText);
  canvas.DrawText(section->Text(), text,
                  vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_END_ELLIPSIS | vcl::DT_NOPREFIX |
                      kAlign[section->Alignment()]);
  // The brush goes back to solid after the text, so later drawing finds it filled.
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

}  // namespace zkt
