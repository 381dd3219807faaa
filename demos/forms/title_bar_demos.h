#pragma once
// Live demos of the components that work on a form's window: caption buttons, the form
// styler and the form shape. A hosted page has no title bar and no outline of its own, so each
// page opens a sample window of its own (closed with the page) and changes the component
// there.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCaptionButtons;
class TZKTFormStyler;
class TZKTFormShape;
}  // namespace zkt

// The top-level window a title-bar demo works on; made by the page, freed with it.
class TfrmTitleBarSample : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTitleBarSample)
  explicit TfrmTitleBarSample(vcl::TComponent* owner);
};

class TfrmTZKTCaptionButtons : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCaptionButtons)
  explicit TfrmTZKTCaptionButtons(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTCaptionButtons* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void alignChange(vcl::TObject* sender, int index);
  void lookChange(vcl::TObject* sender, int index);
  void groupChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void OpenSample();
  void Report(const vcl::String& text);
};

class TfrmTZKTFormStyler : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormStyler)
  explicit TfrmTZKTFormStyler(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTFormStyler* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void coloursChange(vcl::TObject* sender, int index);
  void alignChange(vcl::TObject* sender, int index);
  void captionChange(vcl::TObject* sender);
  void enabledChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void OpenSample();
};

class TfrmTZKTFormShape : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormShape)
  explicit TfrmTZKTFormShape(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTFormShape* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void shapeChange(vcl::TObject* sender, int index);
  void borderChange(vcl::TObject* sender, int index);
  void captionChange(vcl::TObject* sender);
  void shadowChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void OpenSample();
};
