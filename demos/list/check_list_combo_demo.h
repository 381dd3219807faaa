#pragma once
// Live demo of the check list combo: the days a backup runs, checked in the dropped list, the
// text that joins them, how many are checked and how often the checks changed, with the
// delimiter to join them by and buttons that check the working days or clear every check.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCheckListComboBox;
}  // namespace zkt

class TfrmZKTCheckListComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTCheckListComboBox)
  explicit TfrmZKTCheckListComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCheckListComboBox* demo = nullptr;
  void delimiterChange(vcl::TObject* sender, int index);
  void workdaysClick(vcl::TObject* sender);
  void clearClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowChecks();
  void Say(const vcl::String& label, const vcl::String& line);
  int changes_ = 0;
};
