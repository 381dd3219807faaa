#pragma once
// Live demo of the calculator dialog: opened from a button on a starting value, placed by the
// chosen position and reference, with a filled caption, a custom button and the opening effect
// switched on and off, and the value it hands back.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCalculatorDlg;
}  // namespace zkt

class TfrmTZKTCalculatorDlg : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalculatorDlg)
  explicit TfrmTZKTCalculatorDlg(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCalculatorDlg* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void positionChange(vcl::TObject* sender, int index);
  void relateChange(vcl::TObject* sender, int index);
  void fillChange(vcl::TObject* sender);
  void moreChange(vcl::TObject* sender);
  void explodeChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Tell(const vcl::String& label, const vcl::String& line);
};
