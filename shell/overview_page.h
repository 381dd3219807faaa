#pragma once
// The component overview: the catalog's packages with their component counts on the left, and
// the chosen package's components (marker, icon, class name, description) on the right.

#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace zkt {
class TZKTListBox;
class TZKTSimpleLabel;
}  // namespace zkt

class TfrmZKTNimbletec_Components : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_Components)

  explicit TfrmZKTNimbletec_Components(vcl::TComponent* owner);

  zkt::TZKTListBox* ltabs = nullptr;
  zkt::TZKTListBox* lb = nullptr;
  zkt::TZKTSimpleLabel* ctab = nullptr;

  void FormCreate(vcl::TObject* sender);
  // Shows the selected package; the summary row changes nothing.
  void ltabsClick(vcl::TObject* sender);
  // Selects the package's row and shows it.
  void SelectPackage(int listIndex);
  // The package lb shows, -1 before the first.
  int ShownPackage() const { return shown_package_; }

 protected:
  void Loaded() override;

 private:
  void DrawComponentRow(vcl::TWinControl* control, int index, const vcl::TRect& rect,
                        vcl::TOwnerDrawState state);
  int shown_package_ = -1;
};
