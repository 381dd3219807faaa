#pragma once
// The base of the dialogs built as a body above a row of buttons along the bottom right: an
// optional custom button, Ok and Cancel. Escape cancels whatever buttons show.

#include <memory>

#include "core/zkt_base_dialog.h"

namespace zkt {

class TZKTButton;

class TZKTButtonDialog : public TZKTBaseDialog {
  VCL_DECLARE_CLASS(TZKTButtonDialog)
  explicit TZKTButtonDialog(TComponent* owner) : TZKTBaseDialog(owner) {}

 protected:
  static constexpr int kMargin = 10;

  struct TDialogForm {
    std::unique_ptr<vcl::TForm> Form;
    TZKTButton* Ok = nullptr;
    TZKTButton* Cancel = nullptr;
    TZKTButton* Custom = nullptr;
  };

  // A form whose body has bodyWidth × bodyHeight inside the margins above the buttons' row.
  static TDialogForm NewDialogForm(int bodyWidth, int bodyHeight);
  // Shows the form; mrNone when this dialog was freed while it showed.
  vcl::TModalResult Run(const TDialogForm& dialog, const String& defaultCaption,
                        const vcl::TControl* anchor = nullptr);
};

}  // namespace zkt
