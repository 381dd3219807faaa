#include "demos/demo_forms.h"

#include "demos/container/list_viewers.h"
#include "demos/extended/container_demos.h"
#include "demos/extended/fill_demos.h"
#include "demos/standard/standard_demos.h"
#include "demos/system/system_demos.h"

namespace panoshow {

std::vector<const vcl::TClassInfo*> RealDemoClasses() {
  return {
      // Standard section
      &TfrmTZKTSimpleLabel::StaticClassInfo(),
      &TfrmTZKTLabel::StaticClassInfo(),
      &TfrmTZKTSpeedButton::StaticClassInfo(),
      &TfrmTZKTHTMLLabel::StaticClassInfo(),
      &TfrmTZKTButton::StaticClassInfo(),
      &TfrmTZKTSimplePanel::StaticClassInfo(),
      &TfrmTZKTBackPanel::StaticClassInfo(),
      &TfrmTZKTDrawEdge::StaticClassInfo(),
      &TfrmTZKTGroupBox::StaticClassInfo(),
      &TfrmTZKTCheckBox::StaticClassInfo(),
      &TfrmTZKTRadioButton::StaticClassInfo(),
      &TfrmTZKTRadioGroup::StaticClassInfo(),
      &TfrmTZKTCheckGroup::StaticClassInfo(),
      // Extended section
      &TfrmTZKTPanelFill::StaticClassInfo(),
      &TfrmTZKTFill::StaticClassInfo(),
      &TfrmTZKTLImage::StaticClassInfo(),
      &TfrmTZKTButtonBar::StaticClassInfo(),
      &TfrmTZKTHeaderPanel::StaticClassInfo(),
      &TfrmTZKTFormDisplay::StaticClassInfo(),
      &TfrmTZKTScrollBox::StaticClassInfo(),
      // Container section
      &TfrmIMLViewer::StaticClassInfo(),
      &TfrmSLLViewer::StaticClassInfo(),
      // List section
      &TfrmTZKTListBox::StaticClassInfo(),
      // System section
      &TfrmTZKTStopWatch::StaticClassInfo(),
      &TfrmTZKTVersionInfo::StaticClassInfo(),
  };
}

}  // namespace panoshow
