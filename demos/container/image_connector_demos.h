#pragma once
// Live demos of the two image list connectors: a pack list of our own pictures in a small and a
// large item, handed on one item at a time to pack picture controls, or mirrored as a platform
// image list that refuses edits of its own.

#include "platform/ui/form.h"

namespace zkt {
class TZKTImageList;
class TZKTImageListConnector;
class TZKTImageListVCLConnector;
class TZKTNImage;
class TZKTSimpleLabel;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form files of these pages name.
void RegisterImageConnectorDemoClasses();
}  // namespace panoshow

class TfromZKTImageListConnector : public vcl::TForm {
  VCL_DECLARE_CLASS(TfromZKTImageListConnector)
  explicit TfromZKTImageListConnector(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTImageList* pictures = nullptr;
  zkt::TZKTImageListConnector* connector = nullptr;
  zkt::TZKTSimpleLabel* said = nullptr;
  void itemChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void SaySize();
};

class TfrmZKTImageListVCLConnector : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTImageListVCLConnector)
  explicit TfrmZKTImageListVCLConnector(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTImageList* pictures = nullptr;
  zkt::TZKTImageListVCLConnector* mirror = nullptr;
  zkt::TZKTNImage* demo = nullptr;
  zkt::TZKTSimpleLabel* said = nullptr;
  void itemChange(vcl::TObject* sender, int index);
  void pictureChange(vcl::TObject* sender, int index);
  void addClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
