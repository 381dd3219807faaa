#pragma once
// TZKTBrowseEdit: an edit with a "…" button at its right edge. The button and Ctrl+Enter run
// OnButtonClick when set, else the linked Dialog (a component that implements
// IZKTValueDialog) on the edit's text, taking the text the user accepted.

#include "controls/zkt_edit.h"

namespace zkt {

class TZKTBrowseEdit : public TZKTEdit {
  VCL_DECLARE_CLASS(TZKTBrowseEdit)

  explicit TZKTBrowseEdit(vcl::TComponent* owner);
  ~TZKTBrowseEdit() override;

  // A component without IZKTValueDialog is refused (the link stays).
  vcl::TComponent* Dialog() const { return dialog_; }
  void SetDialog(vcl::TComponent* value);
  // What the button does; false when a handler freed the edit.
  bool Browse();

  vcl::TNotifyEvent OnButtonClick;

 protected:
  // Without OnButtonClick: runs the dialog on the text; false when a handler freed the edit.
  virtual bool BrowseForValue();
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  vcl::TComponent* dialog_ = nullptr;
};

}  // namespace zkt
