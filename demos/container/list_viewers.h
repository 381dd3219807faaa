#pragma once
// Viewers of the pack's lists kept in forms: the catalog's image list and string list, as the
// program itself stores them.

#include "platform/ui/form.h"

namespace zkt {
class TZKTListBox;
class TZKTLImage;
class TZKTSimpleLabel;
}  // namespace zkt

class TfrmIMLViewer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmIMLViewer)
  explicit TfrmIMLViewer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTLImage* strip = nullptr;
  void FormCreate(vcl::TObject* sender);
  void entriesSelect(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmSLLViewer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmSLLViewer)
  explicit TfrmSLLViewer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTListBox* entries = nullptr;
  zkt::TZKTListBox* lines = nullptr;
  void FormCreate(vcl::TObject* sender);
  void entriesSelect(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
