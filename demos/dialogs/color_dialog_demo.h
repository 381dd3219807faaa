#pragma once
// The live demo of the colour dialog with a form of the program's own built in: a card beside
// the dialog's controls takes each colour the user points at while the dialog runs, and the
// page keeps the custom colours the user added as the name=value lines a settings file holds.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormColorDialog;
class TZKTGlyphLabel;
class TZKTSimpleLabel;
class TZKTSimplePanel;
}  // namespace zkt

namespace panoshow {
// Registers the dialog the page's form file names, and the colour dialog the colour lists'
// "Custom…" line opens.
void RegisterColorDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormColorDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormColorDialog)
  explicit TfrmTZKTFormColorDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The form built into the dialog, and the dialog it holds.
  vcl::TForm* host = nullptr;
  zkt::TZKTFormColorDialog* demo = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The card and its lines show the dialog's colour as it changes.
  void Preview();
  void ShowKept();

  zkt::TZKTSimplePanel* card_ = nullptr;
  zkt::TZKTSimpleLabel* hex_ = nullptr;
  zkt::TZKTSimpleLabel* changes_ = nullptr;
  zkt::TZKTGlyphLabel* kept_ = nullptr;
  int changeCount_ = 0;
};
