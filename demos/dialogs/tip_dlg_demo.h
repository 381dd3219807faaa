#pragma once
// Live demo of the tips dialog: the tips typed into a memo, shown in random or list order from a
// chosen first tip, in the normal or the start mode, with or without the check box, a help and
// a custom button, placed, exploding and with a filled caption as chosen; what Execute answered
// and ShowAtStart show after each run.

#include "platform/ui/form.h"

namespace zkt {
class TZKTTipDlg;
}  // namespace zkt

namespace panoshow {
// Registers the dialog's class for form files.
void RegisterTipDlgDemoClasses();
}  // namespace panoshow

class TfrmTZKTTipDlg : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTipDlg)
  explicit TfrmTZKTTipDlg(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTipDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  bool Ticked(const vcl::String& name) const;
  int Chosen(const vcl::String& group) const;
  void Tell(const vcl::String& label, const vcl::String& line);
};
