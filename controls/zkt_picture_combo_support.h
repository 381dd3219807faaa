#pragma once
// What the picture combos (image, colour, font, font size, drive, printer) share: their lines'
// background and text and the engine's properties they publish. The keys that step a combo and
// the drop-down's part of those properties serve the other combos too.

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

// The keys that step through the lines of a closed combo or move the highlight of an open one.
bool IsComboStepKey(uint16_t key);

// The drop-down's looks and the events of its opening, closing and change, as every combo that
// drops a list (of lines, columns, nodes or checks) stores them.
template <class P>
void PublishComboDropDown(vcl::TPublisher<P>& p) {
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"DropDownCount", &P::DropDownCount, &P::SetDropDownCount).Default(8);
  p.Int(u"DropDownWidth", &P::DropDownWidth, &P::SetDropDownWidth).Default(0);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.template Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.template Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.template Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
}

// The drop-down engine's properties and events every picture combo stores.
template <class P>
void PublishComboEngine(vcl::TPublisher<P>& p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AutoDropDown", &P::AutoDropDown, &P::SetAutoDropDown).Default(false);
  PublishComboDropDown(p);
  p.template Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

}  // namespace zkt
