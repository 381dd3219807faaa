/*
 * Publishes the five state colours of a shape button, each defaulting to clBtnFace, copies them
 * between instances and maps a button state to the colour its face is painted with.
 */
#include "controls/zkt_shape_button_color.h"

#include "platform/base/published.h"

namespace zkt {

using C = TZKTShapeButtonColor;

VCL_IMPLEMENT_CLASS(TZKTShapeButtonColor, TZKTObject)

VCL_PUBLISH(TZKTShapeButtonColor, p) {
  p.Color(u"Up", &C::Up, &C::SetUp).Default(vcl::clBtnFace);
  p.Color(u"Down", &C::Down, &C::SetDown).Default(vcl::clBtnFace);
  p.Color(u"MouseOver", &C::MouseOver, &C::SetMouseOver).Default(vcl::clBtnFace);
  p.Color(u"OptionSet", &C::OptionSet, &C::SetOptionSet).Default(vcl::clBtnFace);
  p.Color(u"Disabled", &C::Disabled, &C::SetDisabled).Default(vcl::clBtnFace);
}

void TZKTShapeButtonColor::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTShapeButtonColor*>(source);
  // A source that is not a button colour set is handed to the base class, so only like objects
  // copy field by field, with a single Change at the end.
  if (other == nullptr) return TZKTObject::Assign(source);
  up_ = other->up_;
  down_ = other->down_;
  mouse_over_ = other->mouse_over_;
  option_set_ = other->option_set_;
  disabled_ = other->disabled_;
  Change();
}

// Hover and drag-over share MouseOver, and held down and an open drop-down share Down; any state
// not listed here falls back to Up.
vcl::TColor TZKTShapeButtonColor::ForState(TZKTButtonState state) const {
  switch (state) {
    case bsMouseOver:
    case bsDragOver:
      return mouse_over_;
    case bsDown:
    case bsDropDownOpen:
      return down_;
    case bsOptionSet:
      return option_set_;
    case bsDisabledUp:
    case bsDisabledDown:
      return disabled_;
    default:
      return up_;
  }
}

}  // namespace zkt
