#pragma once
// Live demo of the font dialog with a form of the program's own built in: a poster's lettering
// chosen with a preview beside the dialog's lists that follows every choice, and Apply trying
// the lettering on the page's poster while the dialog stays open.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFormFontDialog;
class TZKTGlyphLabel;
}  // namespace zkt

namespace panoshow {
// Registers the dialog the page's form file names.
void RegisterFontDialogDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormFontDialog : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormFontDialog)
  explicit TfrmTZKTFormFontDialog(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // The form built into the dialog, the dialog it holds and the preview beside its lists.
  vcl::TForm* host = nullptr;
  zkt::TZKTFormFontDialog* demo = nullptr;
  zkt::TZKTGlyphLabel* preview = nullptr;
  void runClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The poster on the page takes the dialog's font.
  void Letter(const vcl::String& how);
};
