/*
 * Registers the list box with the class system and publishes its focus bevel, the bevel's shadow
 * and light colours, item auto height and transparency, each with its default value.
 */
#include "controls/zkt_ext_list_box.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTExtListBox, TZKTCustomListBox)

using L = TZKTExtListBox;
VCL_PUBLISH(TZKTExtListBox, p) {
  p.Bool(u"BeveledFocus", &L::BeveledFocus, &L::SetBeveledFocus).Default(false);
  p.Color(u"BevelFocusShadowColor", &L::BevelFocusShadowColor, &L::SetBevelFocusShadowColor)
      .Default(0x808080);
  p.Color(u"BevelFocusLightColor", &L::BevelFocusLightColor, &L::SetBevelFocusLightColor)
      .Default(vcl::clWhite);
  p.Bool(u"ItemAutoHeight", &L::ItemAutoHeight, &L::SetItemAutoHeight).Default(false);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(false);
}

}  // namespace zkt
