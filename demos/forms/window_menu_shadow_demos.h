#pragma once
// Live demos of the form shadow and the window menu's own entries. A hosted page has no
// window of its own on the desktop, so each page opens a sample window (closed with the page)
// and changes the component there; the showcase draws what the component gives.

#include "platform/ui/form.h"

class TfrmTitleBarSample;

namespace zkt {
class TZKTFormShadow;
class TZKTSimpleLabel;
class TZKTSysMenu;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form files of these pages name.
void RegisterWindowMenuShadowDemoClasses();
}  // namespace panoshow

class TfrmTZKTFormShadow : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFormShadow)
  explicit TfrmTZKTFormShadow(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTFormShadow* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void sizeChange(vcl::TObject* sender, int index);
  void softnessChange(vcl::TObject* sender, int index);
  void opacityChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void OpenSample();
};

class TfrmTZKTSysMenu : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSysMenu)
  explicit TfrmTZKTSysMenu(vcl::TComponent* owner) : vcl::TForm(owner) {}
  TfrmTitleBarSample* sample = nullptr;
  zkt::TZKTSysMenu* demo = nullptr;
  void openClick(vcl::TObject* sender);
  void menuClick(vcl::TObject* sender);
  void placeChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);
  // What the last chosen entry did.
  vcl::String Said() const;

 protected:
  void Loaded() override;

 private:
  void OpenSample();
  void ItemClick(int index);

  zkt::TZKTSimpleLabel* said_ = nullptr;
};
