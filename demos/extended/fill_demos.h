/*
 * Declares three demo forms. Each keeps a pointer to its live control and a pair of handlers that
 * receive the sender and the index chosen on the page. The zkt classes are only declared ahead
 * here, so this header does not need their headers.
 */
#pragma once
// Live demos of the fill panel, the fill control and the picture control from the extended
// section.

#include "platform/ui/form.h"

namespace zkt {
class TZKTFill;
class TZKTLImage;
class TZKTPanelFill;
}  // namespace zkt

class TfrmTZKTPanelFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTPanelFill)
  explicit TfrmTZKTPanelFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // Null until Loaded finds the component named "demo". The handlers use it without a further
  // lookup.
  zkt::TZKTPanelFill* demo = nullptr;
  void gradientChange(vcl::TObject* sender, int index);
  void coloursChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

class TfrmTZKTFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFill)
  explicit TfrmTZKTFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFill* demo = nullptr;
  void fillChange(vcl::TObject* sender, int index);
  void gradientChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

class TfrmTZKTLImage : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTLImage)
  explicit TfrmTZKTLImage(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTLImage* demo = nullptr;
  void styleChange(vcl::TObject* sender, int index);
  void pictureChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
