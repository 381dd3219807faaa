#pragma once
// Live demo of the tree combo: a company's offices as a tree to pick from, the chosen path and
// the node the user last chose, with only leaves allowed or not and the path's delimiter.

#include "platform/ui/form.h"

namespace zkt {
class TZKTTreeComboBox;
}  // namespace zkt

class TfrmTZKTTreeComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTreeComboBox)
  explicit TfrmTZKTTreeComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTreeComboBox* demo = nullptr;
  void leavesOnlyChange(vcl::TObject* sender);
  void delimiterChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;

 private:
  void ShowPath();
  void Say(const vcl::String& label, const vcl::String& line);
};

namespace panoshow {

// Registers the combos the tree combo and check list combo pages' form files name.
void RegisterTreeAndCheckListCombos();

}  // namespace panoshow
