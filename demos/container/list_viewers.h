#pragma once
// Viewers of the pack's lists kept in forms: the catalog's image list and string list, as the
// program itself stores them, beside lists of the page's own (toolbar icons of everyday
// commands, the texts a program keeps) shown entry by entry in the showcase.

#include <vector>

#include "platform/ui/form.h"

namespace zkt {
class TZKTImageList;
class TZKTListBox;
class TZKTLImage;
class TZKTRadioGroup;
class TZKTSimpleLabel;
class TZKTStringList;
}  // namespace zkt

class TfrmIMLViewer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmIMLViewer)
  explicit TfrmIMLViewer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTListBox* entries = nullptr;
  // The chosen picture, enlarged.
  zkt::TZKTLImage* strip = nullptr;
  // The page's own list: toolbar and message icons in three sizes.
  zkt::TZKTImageList* icons = nullptr;
  void FormCreate(vcl::TObject* sender);
  void entriesSelect(vcl::TObject* sender);

  // The pictures of the chosen entry, one cell each, in their order.
  const std::vector<zkt::TZKTLImage*>& Cells() const { return cells_; }
  int ChosenPicture() const { return chosen_; }
  void ChoosePicture(int index);

 protected:
  void Loaded() override;

 private:
  void ShowCells(int entry);

  std::vector<zkt::TZKTLImage*> cells_;
  int chosen_ = -1;
};

class TfrmSLLViewer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmSLLViewer)
  explicit TfrmSLLViewer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTListBox* lines = nullptr;
  zkt::TZKTRadioGroup* view = nullptr;
  // The page's own list: texts a program keeps.
  zkt::TZKTStringList* texts = nullptr;
  void FormCreate(vcl::TObject* sender);
  void entriesSelect(vcl::TObject* sender);
  void viewChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
