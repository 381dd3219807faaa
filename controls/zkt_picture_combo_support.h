#pragma once
// What the picture combos (image, colour, font, font size) share: their lines' background and
// text, and the engine's properties they all publish.

#include "controls/zkt_custom_combo_box.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"

namespace zkt {

// Fills a line of the list, highlighted when selected, and gives the canvas's font the text
// colour of the line's state.
void FillComboLine(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TOwnerDrawState state,
                   vcl::TColor back, vcl::TColor text);
// The text of a line from textLeft on, centred in the line's height, in the canvas's font.
void DrawComboLineText(vcl::TCanvas& canvas, const vcl::TRect& rect, int textLeft,
                       const vcl::String& text);

// The drop-down engine's properties and events every picture combo stores.
template <class P>
void PublishComboEngine(vcl::TPublisher<P>& p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AutoDropDown", &P::AutoDropDown, &P::SetAutoDropDown).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"DropDownCount", &P::DropDownCount, &P::SetDropDownCount).Default(8);
  p.Int(u"DropDownWidth", &P::DropDownWidth, &P::SetDropDownWidth).Default(0);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.template Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.template Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.template Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.template Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

}  // namespace zkt
