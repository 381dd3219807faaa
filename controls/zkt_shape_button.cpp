#include "controls/zkt_shape_button.h"

#include "platform/base/published.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTShapeButton;

VCL_IMPLEMENT_CLASS(TZKTShapeButton, TZKTCustomShapeButton)

// GroupIndex and AllowAllUp come before Pressed, so a stored pressed button finds its group.
VCL_PUBLISH(TZKTShapeButton, p) {
  p.Bool(u"AllowAllUp", &P::AllowAllUp, &P::SetAllowAllUp).Default(false);
  p.Int(u"GroupIndex", &P::GroupIndex, &P::SetGroupIndex).Default(0);
  p.Bool(u"Pressed", &P::Pressed, &P::SetPressed).Default(false);
  p.Reference(u"DropDownMenu", &P::DropDownMenu, &P::SetDropDownMenu);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
}

}  // namespace zkt
