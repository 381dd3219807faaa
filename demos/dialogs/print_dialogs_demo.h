#pragma once
// Live demos of the page-setup, printer-setup and print dialogs with a form of the program's own
// built in: page setup shows a notes panel that follows the paper and margins as the user sets
// them and may draw the sample page itself, printer setup tells what the printer is now, and
// print offers the album's pages and tells the range and copies chosen.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormPageSetupDialog;
class TZKTFormPrinterSetupDialog;
class TZKTFormPrintCommDialog;
}  // namespace zkt

namespace panoshow {
// Registers the dialogs the pages' form files name.
void RegisterPrintDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormPageSetupDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormPageSetupDialog)
  explicit TfrmTZKTFormPageSetupDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormPageSetupDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Follow();
};

class TfrmTZKTFormPrinterSetupDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormPrinterSetupDialog)
  explicit TfrmTZKTFormPrinterSetupDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormPrinterSetupDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTFormPrintCommDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormPrintCommDialog)
  explicit TfrmTZKTFormPrintCommDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  vcl::TForm* host = nullptr;
  zkt::TZKTFormPrintCommDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
