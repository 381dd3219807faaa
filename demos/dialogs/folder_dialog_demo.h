#pragma once
// Live demo of the folder dialog with a form of the program's own built in: an album panel
// beside the folder tree counts the pictures in the folder the user points at.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormFolderDialog;
}

namespace panoshow {
// Registers the dialog the page's form file names.
void RegisterFolderDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormFolderDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormFolderDialog)
  explicit TfrmTZKTFormFolderDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The form built into the dialog, and the dialog it holds.
  vcl::TForm* host = nullptr;
  zkt::TZKTFormFolderDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void FolderPointedAt();
  vcl::String lastFolder_;
};
