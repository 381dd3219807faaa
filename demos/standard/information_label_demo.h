#pragma once
// Live demo of the information label: a message of each kind beside its badge, closed by its
// button or faded into the page after three seconds, each close counted.

#include "platform/ui/form.h"

namespace zkt {
class TZKTInformationLabel;
}  // namespace zkt

class TfrmTZKTInformationLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTInformationLabel)
  explicit TfrmTZKTInformationLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTInformationLabel* demo = nullptr;
  void showClick(vcl::TObject* sender);
  void fadeChange(vcl::TObject* sender);
  void closeButtonChange(vcl::TObject* sender);
  int Closes() const { return closes_; }

 protected:
  void Loaded() override;

 private:
  void TellCloses();
  int closes_ = 0;
};
