#pragma once
// Live demo of the multimedia button face controller: a telephone keypad whose twelve keys share
// one set of faces, changed for all of them at once; two keys can keep faces of their own.

#include "platform/ui/form.h"

namespace zkt {
class TZKTImageList;
class TZKTMMButtonFaceController;
}  // namespace zkt

class TfrmTZKTMMButtonFaceController : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMMButtonFaceController)
  explicit TfrmTZKTMMButtonFaceController(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTMMButtonFaceController* demo = nullptr;
  void keyClick(vcl::TObject* sender);
  void facesChange(vcl::TObject* sender, int index);
  void hoverChange(vcl::TObject* sender);
  void ownFacesChange(vcl::TObject* sender);
  void clearClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  bool Hover() const;
  void ReportLinks();

  zkt::TZKTImageList* faces_ = nullptr;
  zkt::TZKTImageList* own_faces_ = nullptr;
  vcl::String number_;
};
