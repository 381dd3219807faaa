#pragma once
// Live demo of the message dialog: a message of the chosen kind with the chosen buttons, a
// filled caption, captions of the page's own, a "Don't show again" box and a chime switched on
// and off, and the answer it gives.

#include "platform/ui/form.h"

namespace zkt {
class TZKTMessageBoxDlg;
}  // namespace zkt

class TfrmTZKTMessageBoxDlg : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMessageBoxDlg)
  explicit TfrmTZKTMessageBoxDlg(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTMessageBoxDlg* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void fillChange(vcl::TObject* sender);
  void againChange(vcl::TObject* sender);
  void titlesChange(vcl::TObject* sender);
  void chimeChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Tell(const vcl::String& label, const vcl::String& line);
};
