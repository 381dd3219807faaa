#pragma once
// Live demos of the text displays: the scrolling text runs a news ticker whose direction, step
// and looping are chosen; the fill label cuts headings out of a gradient or stripes, outlined
// and shadowed; the graphic label shows a clock face and a score from picture strips drawn here.
// The layouts are the form files beside this one.

#include "platform/ui/form.h"

namespace panoshow {
// Registers the text displays the pages' form files name.
void RegisterTextDisplayDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTGraphicLabel;
class TZKTLabelFill;
class TZKTScrollText;
}  // namespace zkt

class TfrmTZKTScrollText : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTScrollText)
  explicit TfrmTZKTScrollText(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTScrollText* demo = nullptr;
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

class TfrmTZKTLabelFill : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTLabelFill)
  explicit TfrmTZKTLabelFill(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTLabelFill* demo = nullptr;
  void fillChange(vcl::TObject* sender, int index);
  void outlineChange(vcl::TObject* sender);
  void shadowChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTGraphicLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTGraphicLabel)
  explicit TfrmTZKTGraphicLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTGraphicLabel* demo = nullptr;
  void textChange(vcl::TObject* sender, int index);
  void spacingChange(vcl::TObject* sender, int index);
  void unknownChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void TellSize();
};
