/*
 * Registers the styled check box and radio button with their base classes, and publishes Container
 * so that form files store the reference.
 */
#include "controls/zkt_text_check_box.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextCheckBox, TZKTCheckBox)
VCL_IMPLEMENT_CLASS(TZKTTextRadioButton, TZKTRadioButton)

VCL_PUBLISH(TZKTTextCheckBox, p) {
  p.Reference(u"Container", &TZKTTextCheckBox::Container, &TZKTTextCheckBox::SetContainer);
}

VCL_PUBLISH(TZKTTextRadioButton, p) {
  p.Reference(u"Container", &TZKTTextRadioButton::Container, &TZKTTextRadioButton::SetContainer);
}

}  // namespace zkt
