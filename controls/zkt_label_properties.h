/*
 * Registers the published properties shared by the simple label and the bevelled label in one
 * template, so both classes stream the same names, accessors and defaults. Each class calls this
 * from its own publish block and adds its own objects after it, as TZKTLabel does with Bevel and
 * FontFX.
 */
#pragma once
// The published properties every label shares, for the tables of TZKTSimpleLabel and
// TZKTLabel.

#include "controls/zkt_simple_label.h"
#include "core/zkt_effects.h"
#include "platform/base/published.h"
#include "platform/ui/win_control.h"

namespace zkt {

// P must provide every getter and setter named below; a class that lacks one fails to compile when
// it instantiates this template.
template <typename P>
void PublishSimpleLabel(vcl::TPublisher<P>& p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Color(u"ActiveColor", &P::ActiveColor, &P::SetActiveColor).Default(vcl::clPurple);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agTopLeft);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(true);
  p.Object(u"BackFX", &P::BackFX);
  // Color has no default; whether it is written depends on IsColorStored.
  p.Color(u"Color", &P::Color, &P::SetColor).Stored(&P::IsColorStored);
  p.Reference(u"FocusControl", &P::FocusControl, &P::SetFocusControl);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"FontSmoothing", &P::FontSmoothing, &P::SetFontSmoothing).Default(false);
  p.Color(u"InActiveColor", &P::InActiveColor, &P::SetInActiveColor).Default(vcl::clBlue);
  p.Str(u"Jump", &P::Jump, &P::SetJump);
  p.Enum(u"JumpMode", &P::JumpMode, &P::SetJumpMode).Default(jmNone);
  p.Bool(u"JumpUnderline", &P::JumpUnderline, &P::SetJumpUnderline).Default(true);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(false);
  // Options defaults to the empty set.
  p.SetOf(u"Options", &P::Options, &P::SetOptions).Default(TZKTLabelOptions{});
  p.Bool(u"ShowAccelChar", &P::ShowAccelChar, &P::SetShowAccelChar).Default(true);
  p.Bool(u"ShowURLInHint", &P::ShowURLInHint, &P::SetShowURLInHint).Default(false);
  p.Bool(u"ShowURLMenu", &P::ShowURLMenu, &P::SetShowURLMenu).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmNone);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(true);
  p.Bool(u"Twinkle", &P::Twinkle, &P::SetTwinkle).Default(false);
  p.Color(u"TwinkleColor", &P::TwinkleColor, &P::SetTwinkleColor).Default(vcl::clNone);
  p.Int(u"TwinkleInVisible", &P::TwinkleInVisible, &P::SetTwinkleInVisible).Default(700);
  p.Int(u"TwinkleVisible", &P::TwinkleVisible, &P::SetTwinkleVisible).Default(700);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  // The template keyword is needed because p's type depends on P, which makes Event a dependent
  // member template.
  p.template Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

}  // namespace zkt
