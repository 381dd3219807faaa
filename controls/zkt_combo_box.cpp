/*
 * Registers TZKTComboBox and lists the properties and events a form file stores and reads, each
 * with its accessor pair and, for most, its default value.
 */
#include "controls/zkt_combo_box.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTComboBox;

VCL_IMPLEMENT_CLASS(TZKTComboBox, TZKTCustomComboBox)

// Style and the lines come before the text and the index that refer to them.
VCL_PUBLISH(TZKTComboBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  // csDropDown is the published default style.
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(csDropDown);
  p.Object(u"Items", &P::Items);
  p.Bool(u"Sorted", &P::Sorted, &P::SetSorted).Default(false);
  p.Str(u"Text", &P::Text, &P::SetText);
  // -1 is the default, meaning no item is selected. It is read after Items and Text.
  p.Int(u"ItemIndex", &P::ItemIndex, &P::SetItemIndex).Default(-1);
  p.Bool(u"AutoComplete", &P::AutoComplete, &P::SetAutoComplete).Default(true);
  p.Bool(u"AutoDropDown", &P::AutoDropDown, &P::SetAutoDropDown).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  // The drop-down shows 8 lines by default, and a width of 0 is the default.
  p.Int(u"DropDownCount", &P::DropDownCount, &P::SetDropDownCount).Default(8);
  p.Int(u"DropDownWidth", &P::DropDownWidth, &P::SetDropDownWidth).Default(0);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  // Events are published after every property, each by its handler type.
  p.Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TDrawItemEvent>(u"OnDrawItem", &P::OnDrawItem);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.Event<vcl::TMeasureItemEvent>(u"OnMeasureItem", &P::OnMeasureItem);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

}  // namespace zkt
