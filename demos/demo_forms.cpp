#include "demos/demo_forms.h"

#include "demos/extended/fill_demos.h"
#include "demos/standard/standard_demos.h"

namespace panoshow {

std::vector<const vcl::TClassInfo*> RealDemoClasses() {
  return {&TfrmTZKTSimpleLabel::StaticClassInfo(), &TfrmTZKTLabel::StaticClassInfo(),
          &TfrmTZKTSpeedButton::StaticClassInfo(), &TfrmTZKTButton::StaticClassInfo(),
          &TfrmTZKTSimplePanel::StaticClassInfo(), &TfrmTZKTCheckBox::StaticClassInfo(),
          &TfrmTZKTRadioGroup::StaticClassInfo(),  &TfrmTZKTDrawEdge::StaticClassInfo(),
          &TfrmTZKTCheckGroup::StaticClassInfo(),  &TfrmTZKTGroupBox::StaticClassInfo(),
          &TfrmTZKTPanelFill::StaticClassInfo(),   &TfrmTZKTFill::StaticClassInfo()};
}

}  // namespace panoshow
