/*
 * Registers the speed button's published properties for form streaming, each with its default. A
 * property that equals its default is not written, and the button's other behaviour comes from
 * TZKTCustomSpeedButton.
 */
#include "controls/zkt_speed_button.h"

#include "platform/base/published.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTSpeedButton;

VCL_IMPLEMENT_CLASS(TZKTSpeedButton, TZKTCustomSpeedButton)

// GroupIndex and AllowAllUp come before Pressed, so a stored pressed button finds its group.
VCL_PUBLISH(TZKTSpeedButton, p) {
  p.Bool(u"AllowAllUp", &P::AllowAllUp, &P::SetAllowAllUp).Default(false);
  p.Bool(u"AllowMouseOver", &P::AllowMouseOver, &P::SetAllowMouseOver).Default(true);
  p.Int(u"GroupIndex", &P::GroupIndex, &P::SetGroupIndex).Default(0);
  p.Bool(u"Pressed", &P::Pressed, &P::SetPressed).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  // Color is written only when IsColorStored says so, whatever its value against clBtnFace.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"DropDownCombo", &P::DropDownCombo, &P::SetDropDownCombo).Default(false);
  p.Int(u"DropDownComboWidth", &P::DropDownComboWidth, &P::SetDropDownComboWidth).Default(12);
  p.Int(u"DropDownIndent", &P::DropDownIndent, &P::SetDropDownIndent).Default(0);
  // DropDownMenu is streamed as a reference to another component, not as a nested object.
  p.Reference(u"DropDownMenu", &P::DropDownMenu, &P::SetDropDownMenu);
  p.Bool(u"DropDownRight", &P::DropDownRight, &P::SetDropDownRight).Default(false);
  p.Enum(u"GlyphKind", &P::GlyphKind, &P::SetGlyphKind).Default(gkCustom);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(false);
  p.Bool(u"ParentThemeMode", &P::ParentThemeMode, &P::SetParentThemeMode).Default(true);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UnColorMain", &P::UnColorMain, &P::SetUnColorMain).Default(true);
  // OnDropDown is published as a plain notify event.
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
}

}  // namespace zkt
