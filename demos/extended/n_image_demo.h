#pragma once
// The live demo of the platform-list picture control: one picture of a platform list of our
// own pictures, placed at its size, centred, stretched or proportional as chosen.

#include "platform/ui/form.h"

namespace vcl {
class TCustomImageList;
}

namespace zkt {
class TZKTNImage;
}

namespace panoshow {
// The pack's classes the form file of this page names.
void RegisterNImageDemoClasses();
}  // namespace panoshow

class TfrmTZKTNImage : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTNImage)
  explicit TfrmTZKTNImage(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTNImage* demo = nullptr;
  vcl::TCustomImageList* pictures = nullptr;
  void placingChange(vcl::TObject* sender, int index);
  void pictureChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
