#pragma once
// Live demos of the pack's pop-up menu, the mouse positioner and the mouse fencer. The menu
// page opens its menu in three looks from the showcase and a live menu on a right-click whose
// banner, pictures, frame and fills the user switches; the positioner page opens a dialog whose
// default button takes the pointer; the fencer page holds the pointer in a box until Escape.

#include <memory>

#include "platform/graphics/image_list.h"
#include "platform/ui/form.h"

namespace panoshow {
// Registers the components the pages name.
void RegisterMouseMenuDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTCheckBox;
class TZKTMouseFencer;
class TZKTMousePositioner;
class TZKTPopupMenu;
class TZKTSimpleLabel;
}  // namespace zkt

class TfrmTZKTPopupMenu : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTPopupMenu)
  explicit TfrmTZKTPopupMenu(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTPopupMenu* demo = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void optionsChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  // A menu of the page's items, each reporting its choice.
  zkt::TZKTPopupMenu* MakeMenu(const vcl::String& name);

  vcl::TCustomImageList images_{nullptr};
};

class TfrmTZKTMousePositioner : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMousePositioner)
  explicit TfrmTZKTMousePositioner(vcl::TComponent* owner) : vcl::TForm(owner) {}
  ~TfrmTZKTMousePositioner() override;
  zkt::TZKTSimpleLabel* report = nullptr;

  void btnOpenClick(vcl::TObject* sender);
  void optionsChange(vcl::TObject* sender);

  // The dialog while it is open, and its positioner.
  vcl::TForm* Dialog() const { return dialog_.get(); }
  zkt::TZKTMousePositioner* Positioner() const { return positioner_; }

 protected:
  void Loaded() override;

 private:
  void ApplyOptions();

  std::unique_ptr<vcl::TForm> dialog_;
  zkt::TZKTMousePositioner* positioner_ = nullptr;
};

class TfrmTZKTMouseFencer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTMouseFencer)
  explicit TfrmTZKTMouseFencer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTMouseFencer* fencer = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void fenceChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void fencerRelease(vcl::TObject* sender);
};
