#pragma once
// The base of the change-icon and insert-object kinds: the dialog function's result code and
// its text.

#include "dialogs/common/zkt_ole_commdlg.h"
#include "dialogs/zkt_form_common_dialog.h"

namespace zkt {

class TZKTFormOLEDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormOLEDialog)

  explicit TZKTFormOLEDialog(vcl::TComponent* owner) : TZKTFormCommonDialog(owner) {}

  // The last run's result code: 1 (OK) after creation.
  int ErrorCode() const { return errorCode_; }
  // The text of ErrorCode; empty for a code without one.
  virtual vcl::String ErrorCodeAsStr() const;

 protected:
  void SetErrorCode(int value) { errorCode_ = value; }
  // The base steps, then the dialog centred again.
  void EmbedForm() override;
  void EnforceDesignSize() override;
  // The host form's caption, empty without one.
  vcl::String HostCaption() const;
  vcl::HWND MainWindow() const;

 private:
  int errorCode_ = 1;
};

}  // namespace zkt
