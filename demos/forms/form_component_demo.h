#pragma once
// Live demo of the form component: a sample window (closed with the page) whose caption,
// border, icon, background, size limits and staying on top the page changes through the one
// component; the showcase draws small windows in the looks it gives.

#include "platform/ui/form.h"

class TfrmTitleBarSample;

namespace zkt {
class TZKTForm;
}

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterFormComponentDemoClasses();
}  // namespace panoshow

class TfrmTZKTForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTForm)
  explicit TfrmTZKTForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTForm* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void borderChange(vcl::TObject* sender, int index);
  void backgroundChange(vcl::TObject* sender, int index);
  void iconChange(vcl::TObject* sender);
  void topChange(vcl::TObject* sender);
  void limitsChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void OpenSample();
};
