#pragma once
// Lists the program's forms by caption and switches to the one chosen: Enter, a double click or
// OK shows it, restores it when minimised and activates it. Hidden forms are listed only under
// wlHidden and minimised ones only under wlMinimized; OnFilter may leave out any other.

#include <functional>
#include <optional>
#include <vector>

#include "dialogs/zkt_button_dialog.h"

namespace zkt {

enum TZKTWindowListOption { wlHidden, wlMinimized };
VCL_ENUM_IDENTS(TZKTWindowListOption, wlHidden, wlMinimized)
using TZKTWindowListOptions = vcl::Set<TZKTWindowListOption>;

using TZKTWindowFilterEvent =
    std::function<void(vcl::TObject* sender, vcl::TCustomForm* form, bool& listed)>;

class TZKTWindowListDlg : public TZKTButtonDialog {
  VCL_DECLARE_CLASS(TZKTWindowListDlg)
  explicit TZKTWindowListDlg(TComponent* owner) : TZKTButtonDialog(owner) {}

  TZKTWindowListOptions Options() const { return options_; }
  void SetOptions(TZKTWindowListOptions value) { options_ = value; }
  // The form switched to by the last confirmed run; nullptr otherwise, or once it is freed.
  vcl::TCustomForm* SelectedForm() const;

  // The forms the list offers now, in the screen's order: the most recently active first.
  std::vector<vcl::TCustomForm*> ListedForms();
  bool Execute() override;

  TZKTWindowFilterEvent OnFilter;

 private:
  TZKTWindowListOptions options_{wlMinimized};
  vcl::TCustomForm* selected_ = nullptr;
  std::optional<vcl::TLiveness::TWatch> selected_alive_;
};

}  // namespace zkt
