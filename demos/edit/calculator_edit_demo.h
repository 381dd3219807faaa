#pragma once
// Live demo of the calculator edit: a number field whose button opens the calculator on its
// value, switched between the number types, with the value it holds and the dialog's events.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCalculatorEdit;
}  // namespace zkt

class TfrmTZKTCalculatorEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalculatorEdit)
  explicit TfrmTZKTCalculatorEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCalculatorEdit* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void kindChange(vcl::TObject* sender, int index);
  void keysChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();
  void Tell(const vcl::String& line);
};
