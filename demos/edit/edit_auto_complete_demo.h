#pragma once
// Live demo of the edit's completion: a field that completes from one of three lists (cities,
// commands, e-mail addresses), the ways it proposes and learns, and what it picked and learned.

#include "platform/ui/form.h"

namespace zkt {
class TZKTEdit;
class TZKTEditAutoComplete;
class TZKTStringList;
}  // namespace zkt

class TfrmTZKTEditAutoComplete : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTEditAutoComplete)
  explicit TfrmTZKTEditAutoComplete(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTEditAutoComplete* demo = nullptr;
  zkt::TZKTEdit* field = nullptr;
  void listChange(vcl::TObject* sender, int index);
  void proposeChange(vcl::TObject* sender);
  void dropDownChange(vcl::TObject* sender);
  void caseChange(vcl::TObject* sender);
  void exactChange(vcl::TObject* sender);
  void learnReturnChange(vcl::TObject* sender);
  void learnExitChange(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void ShowEntries();
  void Say(const vcl::String& label, const vcl::String& line);
  zkt::TZKTStringList* lists_ = nullptr;
};
