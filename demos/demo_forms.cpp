#include "demos/demo_forms.h"

#include "demos/standard/standard_demos.h"

namespace panoshow {

std::vector<const vcl::TClassInfo*> RealDemoClasses() {
  return {&TfrmTZKTSimpleLabel::StaticClassInfo(), &TfrmTZKTLabel::StaticClassInfo(),
          &TfrmTZKTSpeedButton::StaticClassInfo(), &TfrmTZKTButton::StaticClassInfo(),
          &TfrmTZKTSimplePanel::StaticClassInfo(), &TfrmTZKTCheckBox::StaticClassInfo(),
          &TfrmTZKTRadioGroup::StaticClassInfo()};
}

}  // namespace panoshow
