#pragma once
// Live demo of the non-visual components' hider: the form view of this page's sample
// components, as Panoshow's form file tab shows it, with the hider active or not and one
// storage kept in view through Exclude.

#include "platform/ui/form.h"

namespace zkt {
class TZKTHideNonVC;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterHiderDemoClasses();
}  // namespace panoshow

class TfrmTZKTHideNonVC : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHideNonVC)
  explicit TfrmTZKTHideNonVC(vcl::TComponent* owner) : vcl::TForm(owner) {}

  zkt::TZKTHideNonVC* demo = nullptr;

  void activeChange(vcl::TObject* sender);
  void keepChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The form file of the sample components, with the hider's settings as they are now.
  vcl::String SampleForm() const;
  void ShowView();
};
