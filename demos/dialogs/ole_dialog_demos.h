#pragma once
// Live demos of the change-icon and insert-object dialogs with a form of the program's own
// built in: the album's cover beside the icon choices, and the place on the album page beside
// the object kinds.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormChangeIconDialog;
class TZKTFormInsertObjectDialog;
class TZKTDlgPicture;
}  // namespace zkt

namespace panoshow {
// Registers the dialogs the pages' form files name.
void RegisterOleDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormChangeIconDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormChangeIconDialog)
  explicit TfrmTZKTFormChangeIconDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormChangeIconDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  zkt::TZKTDlgPicture* shown_ = nullptr;
};

class TfrmTZKTFormInsertObjectDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormInsertObjectDialog)
  explicit TfrmTZKTFormInsertObjectDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormInsertObjectDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
