#pragma once
// Live demos of the edits with buttons and of the edit actions: the spin, colour, calendar,
// browse and file edits, each with its value told as it changes, and a page of edits sharing
// one set of edit actions with a tool bar.

#include "platform/ui/form.h"

namespace zkt {
class TZKTBrowseEdit;
class TZKTCalendarEdit;
class TZKTColorEdit;
class TZKTCustomFileEdit;
class TZKTEditActions;
class TZKTExtSpinEdit;
}  // namespace zkt

namespace panoshow {
// Registers the components the pages' form files name, and the file edits' dialog.
void RegisterButtonEditDemoClasses();
}  // namespace panoshow

// Each page tells what its demo holds in the "value" label and refusals in "events".
class TfrmTZKTExtSpinEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTExtSpinEdit)
  explicit TfrmTZKTExtSpinEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTExtSpinEdit* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void wrapChange(vcl::TObject* sender);
  void accelerateChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report();

  int steps_ = 0;
};

class TfrmTZKTColorEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTColorEdit)
  explicit TfrmTZKTColorEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTColorEdit* demo = nullptr;

 protected:
  void Loaded() override;

 private:
  void Report();
};

class TfrmTZKTCalendarEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCalendarEdit)
  explicit TfrmTZKTCalendarEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCalendarEdit* demo = nullptr;
  void formatChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void Report();
};

class TfrmTZKTBrowseEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTBrowseEdit)
  explicit TfrmTZKTBrowseEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTBrowseEdit* demo = nullptr;
  // Linked to a folder dialog, which it runs on its text.
  zkt::TZKTBrowseEdit* folder = nullptr;

 protected:
  void Loaded() override;

 private:
  int presses_ = 0;
};

// The open and the save page share their unit: a file name, its filter and what was chosen.
class TfrmTZKTFileOpenEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFileOpenEdit)
  explicit TfrmTZKTFileOpenEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCustomFileEdit* demo = nullptr;
  void demoChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTFileSaveEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFileSaveEdit)
  explicit TfrmTZKTFileSaveEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCustomFileEdit* demo = nullptr;
  void demoChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTEditActions : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTEditActions)
  explicit TfrmTZKTEditActions(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTEditActions* demo = nullptr;

 protected:
  void Loaded() override;
};
