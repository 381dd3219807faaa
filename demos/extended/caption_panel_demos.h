#pragma once
// Live demos of the caption panel and the caption panel group from the extended section.

#include "platform/ui/form.h"

namespace zkt {
class TZKTCaptionPanel;
class TZKTCaptionPanelGroup;
}  // namespace zkt

class TfrmZKTCaptionPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTCaptionPanel)
  explicit TfrmZKTCaptionPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCaptionPanel* demo = nullptr;

  void demoCollapsing(vcl::TObject* sender, bool& allowChange);
  void demoCollapsed(vcl::TObject* sender);
  void demoExpanding(vcl::TObject* sender, bool& allowChange);
  void demoExpanded(vcl::TObject* sender);
  void stepsChange(vcl::TObject* sender, int index);
  void toggleClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report(const vcl::String& state, const vcl::String& event);
};

class TfrmZKTCaptionPanelGroup : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTCaptionPanelGroup)
  explicit TfrmZKTCaptionPanelGroup(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCaptionPanelGroup* demo = nullptr;

  void panelFolded(vcl::TObject* sender);
  void singleChange(vcl::TObject* sender);
  void allowallChange(vcl::TObject* sender);
  void openallClick(vcl::TObject* sender);
  void foldallClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  // Names the open panels and tells whether the group scrolls.
  void Report();
};
