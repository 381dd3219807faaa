#pragma once
// Live demos of the dialogs built on a button row: the about box, the input, check list,
// calendar and text dialogs, the window list, and the browse and directory dialogs. Each page
// sets its dialog up from its check boxes, runs it with its "Execute" button and tells what
// Execute gave.

#include "platform/ui/form.h"

namespace zkt {
class TZKTAboutDlg;
class TZKTInputDlg;
class TZKTCheckListDlg;
class TZKTCalendarDlg;
class TZKTTextEditDlg;
class TZKTWindowListDlg;
class TZKTBrowseDlg;
class TZKTDirDlg;
}  // namespace zkt

namespace panoshow {
// Registers the dialogs' classes for form files.
void RegisterButtonDialogDemoClasses();
}  // namespace panoshow

// The part every page shares: the sketch in its showcase, a check box read by name and the
// result line.
class TButtonDialogPage : public vcl::TForm {
 public:
  explicit TButtonDialogPage(vcl::TComponent* owner) : vcl::TForm(owner) {}

 protected:
  void Sketch(const vcl::String& heading, const vcl::String& parts, const vcl::String& rules);
  bool Ticked(const vcl::String& name) const;
  void Tell(const vcl::String& line);
};

class TfrmTZKTAboutDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTAboutDlg)
  explicit TfrmTZKTAboutDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTAboutDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTInputDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTInputDlg)
  explicit TfrmTZKTInputDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTInputDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTCheckListDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTCheckListDlg)
  explicit TfrmTZKTCheckListDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTCheckListDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTCalendarDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTCalendarDlg)
  explicit TfrmTZKTCalendarDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTCalendarDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTTextEditDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTTextEditDlg)
  explicit TfrmTZKTTextEditDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTTextEditDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTWindowListDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTWindowListDlg)
  explicit TfrmTZKTWindowListDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTWindowListDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTBrowseDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTBrowseDlg)
  explicit TfrmTZKTBrowseDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTBrowseDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTDirDlg : public TButtonDialogPage {
  VCL_DECLARE_CLASS(TfrmTZKTDirDlg)
  explicit TfrmTZKTDirDlg(vcl::TComponent* owner) : TButtonDialogPage(owner) {}
  zkt::TZKTDirDlg* demo = nullptr;
  void executeClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
