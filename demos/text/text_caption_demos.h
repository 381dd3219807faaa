#pragma once
// Live demos of styled captions: the check box, radio button, buttons, radio and check groups
// and list box whose captions and lines are styled text, and the hints that show styled text.
// Each page keeps one text container of its own that its colour choice restyles live. The
// layouts are the form files beside this one.

#include "platform/ui/form.h"

namespace panoshow {
// Registers the controls and hints the pages' form files name.
void RegisterTextCaptionDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTTextButton;
class TZKTTextCheckBox;
class TZKTTextCheckGroup;
class TZKTTextContainer;
class TZKTTextHint;
class TZKTTextListBox;
class TZKTTextRadioButton;
class TZKTTextRadioGroup;
class TZKTTextShapeHint;
class TZKTTextSpeedButton;
}  // namespace zkt

// What every page has: the container its controls share, restyled by the colour choice.
class TTextCaptionPage : public vcl::TForm {
  VCL_DECLARE_CLASS(TTextCaptionPage)
  explicit TTextCaptionPage(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTextContainer* looks = nullptr;
  // The title style's colour: navy, maroon or green.
  void colourChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
  // Fills the showcase and links the live controls to looks.
  virtual void ShowPage() = 0;
  void Report(const vcl::String& text);
};

class TfrmTZKTTextCheckBox : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextCheckBox)
  explicit TfrmTZKTTextCheckBox(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextCheckBox* demo = nullptr;
  void grayedChange(vcl::TObject* sender);

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextRadioButton : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextRadioButton)
  explicit TfrmTZKTTextRadioButton(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextRadioButton* demo = nullptr;

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextButton : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextButton)
  explicit TfrmTZKTTextButton(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextButton* demo = nullptr;
  zkt::TZKTTextSpeedButton* speed = nullptr;
  void arrowChange(vcl::TObject* sender);
  int Presses() const { return presses_; }

 protected:
  void ShowPage() override;

 private:
  int presses_ = 0;
};

class TfrmTZKTTextListBox : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextListBox)
  explicit TfrmTZKTTextListBox(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextListBox* demo = nullptr;
  // The title style grows: its lines stand taller.
  void largeChange(vcl::TObject* sender);

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextRadioGroup : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextRadioGroup)
  explicit TfrmTZKTTextRadioGroup(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextRadioGroup* demo = nullptr;

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextCheckGroup : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextCheckGroup)
  explicit TfrmTZKTTextCheckGroup(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextCheckGroup* demo = nullptr;

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextHint : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextHint)
  explicit TfrmTZKTTextHint(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextHint* demo = nullptr;
  void balloonChange(vcl::TObject* sender);

 protected:
  void ShowPage() override;
};

class TfrmTZKTTextShapeHint : public TTextCaptionPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextShapeHint)
  explicit TfrmTZKTTextShapeHint(vcl::TComponent* owner) : TTextCaptionPage(owner) {}
  zkt::TZKTTextShapeHint* demo = nullptr;
  void styleChange(vcl::TObject* sender, int index);

 protected:
  void ShowPage() override;
};
