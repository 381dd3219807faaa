#pragma once
// Live demo of the button panel: a text editor's formatting toolbar whose buttons act on a
// sample paragraph, with the panel's button style, rows, button size and theme changeable.

#include "platform/ui/form.h"

namespace zkt {
class TZKTButtonPanel;
}  // namespace zkt

class TfrmTZKTButtonPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTButtonPanel)
  explicit TfrmTZKTButtonPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTButtonPanel* demo = nullptr;
  void buttonClick(vcl::TObject* sender, vcl::TObject* button, int index);
  void styleChange(vcl::TObject* sender, int index);
  void rowsChange(vcl::TObject* sender, int index);
  void sizeChange(vcl::TObject* sender);
  void themedChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Arrange();

  int columns_ = 10;
  int colour_ = 0;
};
