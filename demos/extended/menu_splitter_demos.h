#pragma once
// Live demos of the button bar's popup menu and of the splitter panel from the extended
// section.

#include "platform/ui/form.h"

namespace zkt {
class TZKTButtonBar;
class TZKTButtonBarPopupMenu;
class TZKTSplitterPanel;
}  // namespace zkt

class TfrmTZKTButtonBarPopupMenu : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTButtonBarPopupMenu)
  explicit TfrmTZKTButtonBarPopupMenu(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTButtonBar* bar = nullptr;
  zkt::TZKTButtonBarPopupMenu* menu = nullptr;
  void entriesChange(vcl::TObject* sender);
  void mnuCountClick(vcl::TObject* sender);
  void menuPopup(vcl::TObject* sender);
  // Names how many sections and items the bar holds.
  void ShowContents();

 protected:
  void Loaded() override;
};

class TfrmTZKTSplitterPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSplitterPanel)
  explicit TfrmTZKTSplitterPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTSplitterPanel* demo = nullptr;
  void orientationChange(vcl::TObject* sender, int index);
  void barStyleChange(vcl::TObject* sender, int index);
  void lockedChange(vcl::TObject* sender);
  void instantChange(vcl::TObject* sender);
  void fourthChange(vcl::TObject* sender);
  void demoSplitChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
