#pragma once
// Live demo of the glyph label: its caption beside a picture of a message kind, on the chosen
// side, on one line or two, with the size the label takes.

#include "platform/ui/form.h"

namespace zkt {
class TZKTGlyphLabel;
}  // namespace zkt

class TfrmTZKTGlyphLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTGlyphLabel)
  explicit TfrmTZKTGlyphLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTGlyphLabel* demo = nullptr;
  void arrangeChange(vcl::TObject* sender, int index);
  void pictureChange(vcl::TObject* sender, int index);
  void linesChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void TellSize();
};
