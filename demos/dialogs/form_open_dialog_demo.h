#pragma once
// Live demos of the open and save dialogs with a form of the program's own built in: the open
// dialog shows a preview panel telling the name and size of the file the user points at, the
// save dialog an options panel whose choices come back with the name.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormOpenDialog;
class TZKTFormSaveDialog;
}  // namespace zkt

namespace panoshow {
// Registers the dialogs the pages' form files name.
void RegisterFormOpenDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormOpenDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormOpenDialog)
  explicit TfrmTZKTFormOpenDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The form built into the dialog, and the dialog it holds.
  vcl::TForm* host = nullptr;
  zkt::TZKTFormOpenDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Preview();
};

class TfrmTZKTFormSaveDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormSaveDialog)
  explicit TfrmTZKTFormSaveDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormSaveDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
