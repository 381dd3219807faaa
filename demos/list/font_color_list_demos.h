#pragma once
// Live demos of the font and colour lists: the font list with its filters and names in their
// own faces, the size list linked to it and a sample text that follows both; the colour list
// with its styles switched one by one, the colour chosen shown large, and a "Custom…" line that
// takes the colour typed beside it.

#include "platform/ui/form.h"

namespace zkt {
class TZKTColorListBox;
class TZKTFontListBox;
class TZKTFontSizeListBox;
}  // namespace zkt

class TfrmTZKTFontListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFontListBox)
  explicit TfrmTZKTFontListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFontListBox* demo = nullptr;
  zkt::TZKTFontSizeListBox* sizes = nullptr;
  void fontChange(vcl::TObject* sender);
  void optionChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // The sample and the report follow the family and size chosen.
  void ShowChoice();
};

class TfrmTZKTColorListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTColorListBox)
  explicit TfrmTZKTColorListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTColorListBox* demo = nullptr;
  void styleChange(vcl::TObject* sender);
  void customColor(vcl::TObject* sender, vcl::TColor& color, bool& accepted);

 protected:
  void Loaded() override;

 private:
  // The swatch and the report follow the colour chosen.
  void ShowChoice();
};
