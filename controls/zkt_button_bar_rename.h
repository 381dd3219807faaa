#pragma once
// The edit box a button bar puts over a section button or an item caption to rename it:
// Enter keeps the text, Escape drops it, and leaving the box keeps it.

#include "platform/ui/std_controls/edit.h"

namespace zkt {

class TZKTButtonBar;

class TZKTButtonBarRenameEdit : public vcl::TEdit {
  VCL_DECLARE_CLASS(TZKTButtonBarRenameEdit)

  explicit TZKTButtonBarRenameEdit(TZKTButtonBar* bar);

 protected:
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void DoExit() override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  TZKTButtonBar* bar_;
};

}  // namespace zkt
