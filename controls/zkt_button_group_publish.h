/*
 * Registers the published properties the radio group and the check group share, for any class P
 * that has the named getters and setters. Where the group class sets a field's starting value, the
 * Default given here matches it: ItemHeight -1, ItemOffset 4, Columns 1, GlyphSize 13, FocusColor
 * 0x808080, GlyphTransparentColor 0x008080, MultiLine true, FocusStyle fcText and HelpContextBtn
 * ciDefault. Properties registered through Object publish the owned object the getter returns
 * rather than a setter.
 */
#pragma once
// The published properties the radio group and the check group share.

#include "controls/zkt_button_group.h"
#include "controls/zkt_face_controller.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"

namespace zkt {

template <typename P>
void PublishButtonGroup(vcl::TPublisher<P>& p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(gcaTopLeft);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"BtnAlignment", &P::BtnAlignment);
  p.Object(u"CaptionFont", &P::CaptionFont).Stored(&P::IsCaptionFontStored);
  p.Object(u"CaptionFont3D", &P::CaptionFont3D);
  p.Int(u"CaptionOffset", &P::CaptionOffset, &P::SetCaptionOffset).Default(8);
  p.Bool(u"CaptionParentFont", &P::CaptionParentFont, &P::SetCaptionParentFont).Default(true);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  // The setter clamps to 1..32, so a stored value outside that range reads back changed.
  p.Int(u"Columns", &P::Columns, &P::SetColumns).Default(1);
  p.Bool(u"CtlXPCaptionColor", &P::CtlXPCaptionColor, &P::SetCtlXPCaptionColor).Default(true);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"FlatGlyphs", &P::FlatGlyphs, &P::SetFlatGlyphs).Default(false);
  p.Color(u"FocusColor", &P::FocusColor, &P::SetFocusColor).Default(0x808080);
  p.Enum(u"FocusStyle", &P::FocusStyle, &P::SetFocusStyle).Default(fcText);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"GlyphFlat", &P::GlyphFlat, &P::SetGlyphFlat).Default(false);
  p.Reference(u"GlyphImageList", &P::GlyphImageList, &P::SetGlyphImageList);
  // SetGlyphImageIndex and SetGlyphListIndex keep their values while loading even without a list,
  // so the order here against GlyphImageList does not lose them.
  p.Int(u"GlyphImageIndex", &P::GlyphImageIndex, &P::SetGlyphImageIndex).Default(0);
  p.Int(u"GlyphListIndex", &P::GlyphListIndex, &P::SetGlyphListIndex).Default(0);
  p.Int(u"GlyphSize", &P::GlyphSize, &P::SetGlyphSize).Default(13);
  p.Color(u"GlyphTransparentColor", &P::GlyphTransparentColor, &P::SetGlyphTransparentColor)
      .Default(0x008080);
  p.Enum(u"HelpContextBtn", &P::HelpContextBtn, &P::SetHelpContextBtn).Default(ciDefault);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  // A value of -1 lets the rows share the group's height; a positive value also enables auto-size.
  p.Int(u"ItemHeight", &P::ItemHeight, &P::SetItemHeight).Default(-1);
  p.Int(u"ItemOffset", &P::ItemOffset, &P::SetItemOffset).Default(4);
  p.Object(u"Items", &P::Items);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(true);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Bool(u"ShowAccelChar", &P::ShowAccelChar, &P::SetShowAccelChar).Default(true);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseBitmap", &P::UseBitmap, &P::SetUseBitmap).Default(false);
  p.Bool(u"UseFocusColor", &P::UseFocusColor, &P::SetUseFocusColor).Default(false);
  // P is a template parameter, so p's type depends on it, and Event must be written with the
  // template keyword to be parsed as a member template.
  p.template Event<TZKTChildBtnClick>(u"OnChange", &P::OnChange);
  p.template Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

}  // namespace zkt
