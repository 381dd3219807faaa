#pragma once
// Live demo of the single-line edit: one edit to type in, select, drag and undo, what it
// reports as it changes, its main options, search and replace, and completion from a list.

#include "platform/ui/form.h"

namespace zkt {
class TZKTEdit;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTEdit : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTEdit)
  explicit TfrmTZKTEdit(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTEdit* demo = nullptr;
  zkt::TZKTListBox* events = nullptr;
  void demoChange(vcl::TObject* sender);
  void demoTextChangedAt(vcl::TObject* sender, int at);
  void demoModified(vcl::TObject* sender);
  void demoCursorPosChanged(vcl::TObject* sender);
  void readOnlyChange(vcl::TObject* sender);
  void passwordChange(vcl::TObject* sender);
  void flatChange(vcl::TObject* sender);
  void upperChange(vcl::TObject* sender);
  void alignmentChange(vcl::TObject* sender, int index);
  void limitChange(vcl::TObject* sender, int index);
  void undoClick(vcl::TObject* sender);
  void redoClick(vcl::TObject* sender);
  void findClick(vcl::TObject* sender);
  void replaceClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Log(const vcl::String& line);
  void Report();
};
