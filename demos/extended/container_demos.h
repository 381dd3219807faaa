#pragma once
// Live demos of containers from the extended section: the button bar, the header with its
// panel, the form display and the bevelled scroll box.

#include "platform/ui/form.h"

namespace zkt {
class TZKTButtonBar;
class TZKTFormDisplay;
class TZKTHeaderPanel;
class TZKTScrollBox;
}  // namespace zkt

class TfrmTZKTHeaderPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHeaderPanel)
  explicit TfrmTZKTHeaderPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTHeaderPanel* panel = nullptr;
  void btnPinClick(vcl::TObject* sender);
  void btnCloseClick(vcl::TObject* sender);
  void panelClose(vcl::TObject* sender, bool wasPinned);
  void panelOpenFixed(vcl::TObject* sender);
  void newFolderClick(vcl::TObject* sender);
  void findMailClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTFormDisplay : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormDisplay)
  explicit TfrmTZKTFormDisplay(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFormDisplay* display = nullptr;
  // Shows the first form.
  void FormCreate(vcl::TObject* sender);
  void whichChange(vcl::TObject* sender, int index);
  void placeChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  // Names the shown form and where it sits in the display.
  void ReportShown();
};

// Small forms of a program that the form display page hosts.
class TfrmSignIn : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmSignIn)
  explicit TfrmSignIn(vcl::TComponent* owner);
};
class TfrmShippingAddress : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmShippingAddress)
  explicit TfrmShippingAddress(vcl::TComponent* owner);
};
class TfrmPrintSettings : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmPrintSettings)
  explicit TfrmPrintSettings(vcl::TComponent* owner);
};

class TfrmTZKTScrollBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTScrollBox)
  explicit TfrmTZKTScrollBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTScrollBox* demo = nullptr;
  void instantChange(vcl::TObject* sender);
  void bevelChange(vcl::TObject* sender, int index);
  void demoScroll(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTButtonBar : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTButtonBar)
  explicit TfrmTZKTButtonBar(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTButtonBar* demo = nullptr;
  void demoItemClick(vcl::TObject* sender, int section, int item);
  void demoSectionChanged(vcl::TObject* sender, int section, int previous);
  void smallChange(vcl::TObject* sender);
  void fillSelectedChange(vcl::TObject* sender);
  void softChange(vcl::TObject* sender);
  void focusChange(vcl::TObject* sender, int index);
  void buttonsChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
