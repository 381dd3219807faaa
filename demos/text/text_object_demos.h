#pragma once
// Live demos of styled text: one text container restyles a page of text controls live; the text
// label reports the link clicked and takes the wrapping and layout chosen; the text panel
// scrolls its text and walks its links from the keyboard; the text scroller moves styled
// departures in the direction and step chosen. The layouts are the form files beside this one.

#include "platform/ui/form.h"

namespace panoshow {
// Registers the text controls and the container the pages' form files name.
void RegisterTextObjectDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTTextContainer;
class TZKTTextLabel;
class TZKTTextPanel;
class TZKTTextScroll;
}  // namespace zkt

class TfrmZKTTextContainer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTTextContainer)
  explicit TfrmZKTTextContainer(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTextContainer* demo = nullptr;
  void colourChange(vcl::TObject* sender, int index);
  void sizeChange(vcl::TObject* sender, int index);
  void shadowChange(vcl::TObject* sender);
  void markChange(vcl::TObject* sender);
  int Changes() const { return changes_; }

 protected:
  void Loaded() override;

 private:
  void TellChanges();
  int changes_ = 0;
};

class TfrmTZKTTextLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTextLabel)
  explicit TfrmTZKTTextLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTextLabel* demo = nullptr;
  void layoutChange(vcl::TObject* sender, int index);
  void wrapChange(vcl::TObject* sender);
  void autoSizeChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTTextPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTextPanel)
  explicit TfrmTZKTTextPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTextPanel* demo = nullptr;
  void marginsChange(vcl::TObject* sender, int index);
  void fillChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTTextScroll : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTextScroll)
  explicit TfrmTZKTTextScroll(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTextScroll* demo = nullptr;
  void directionChange(vcl::TObject* sender, int index);
  void modeChange(vcl::TObject* sender, int index);
  void loopChange(vcl::TObject* sender);
  void pauseChange(vcl::TObject* sender);
  void activeChange(vcl::TObject* sender);
  int Rounds() const { return rounds_; }

 protected:
  void Loaded() override;

 private:
  void TellRounds();
  int rounds_ = 0;
};
