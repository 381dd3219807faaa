/*
 * Declares four demo forms on the platform form base. Each form holds one public demo pointer to
 * the control it shows, plus handler methods that take either a sender alone or a sender and an
 * int index. Each form overrides Loaded, and the tab control and page control forms also override
 * DoCreate. Only the tab control and notebook forms declare a private Follow helper.
 */
#pragma once
// Live demos of the tab control, the page control, the notebook and the dialog button panel from
// the extended section.

#include "platform/ui/form.h"

namespace zkt {
class TZKTButton;
class TZKTDlgButtonPanel;
class TZKTNoteBook;
class TZKTPageControl;
class TZKTSimpleLabel;
class TZKTSimplePanel;
class TZKTTabControl;
}  // namespace zkt

// Besides the public demo pointer, it keeps the area under the tabs and a label privately, and
// exposes only the panel, read-only, through the const Area accessor.
class TfrmZKTTabControl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTTabControl)
  explicit TfrmZKTTabControl(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // Starts as nullptr, so any code that reads it before it is assigned sees null.
  zkt::TZKTTabControl* demo = nullptr;
  // The area under the tabs, showing what the active tab stands for.
  zkt::TZKTSimplePanel* Area() const { return area_; }

  // The handlers with an int receive an index alongside the sender; the ones without receive only
  // the sender.
  void positionChange(vcl::TObject* sender, int index);
  void styleChange(vcl::TObject* sender, int index);
  void multilineChange(vcl::TObject* sender);
  void hottrackChange(vcl::TObject* sender);
  void closableChange(vcl::TObject* sender);
  void restoreClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
  void DoCreate() override;

 private:
  // The private helpers FillTabs and Follow take no arguments, so they work only on the form's own
  // fields, such as area_ and content_.
  void FillTabs();
  void Follow();
  // Both private pointers start null and are reachable from outside only through Area, which
  // returns area_.
  zkt::TZKTSimplePanel* area_ = nullptr;
  zkt::TZKTSimpleLabel* content_ = nullptr;
};

// Keeps no private field beyond the public demo pointer; its private Report helper takes no
// arguments.
class TfrmZKTPageControl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTPageControl)
  explicit TfrmZKTPageControl(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTPageControl* demo = nullptr;

  void positionChange(vcl::TObject* sender, int index);
  void styleChange(vcl::TObject* sender, int index);
  void multilineChange(vcl::TObject* sender);
  void hottrackChange(vcl::TObject* sender);
  void hideSoundChange(vcl::TObject* sender);
  void previousClick(vcl::TObject* sender);
  void nextClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
  void DoCreate() override;

 private:
  void Report();
};

// Declares no DoCreate override, unlike the tab and page control forms, and so relies on Loaded
// alone.
class TfrmTZKTNoteBook : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTNoteBook)
  explicit TfrmTZKTNoteBook(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTNoteBook* demo = nullptr;

  void backClick(vcl::TObject* sender);
  void nextClick(vcl::TObject* sender);
  void jumpChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void Follow();
};

// Has only Loaded and two index handlers, with no private helpers or fields.
class TfrmTZKTDlgButtonPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTDlgButtonPanel)
  explicit TfrmTZKTDlgButtonPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTDlgButtonPanel* demo = nullptr;

  void buttonsChange(vcl::TObject* sender, int index);
  void orderChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
