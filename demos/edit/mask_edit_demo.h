#pragma once
// Live demo of the mask edit: one field switched between its types (a telephone mask, whole
// numbers in base 10 or 16, floats, amounts, dates, times), what it reads as, and its errors.

#include "platform/ui/form.h"

namespace zkt {
class TZKTMaskEdit;
}  // namespace zkt

class TfrmTZKTMaskEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMaskEdit)
  explicit TfrmTZKTMaskEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTMaskEdit* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void kindChange(vcl::TObject* sender, int index);
  void rangeChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();
  void Say(const vcl::String& line);
};
