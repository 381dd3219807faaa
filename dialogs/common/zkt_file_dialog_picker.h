#pragma once
// The open and save dialog that the file edits run (zkt_file_picker.h): the pack's file dialog
// with the edit's filter, folder, default extension and options.

#include "controls/zkt_file_picker.h"

namespace zkt {

class TZKTFileDialogPicker : public TZKTFilePicker {
  VCL_DECLARE_CLASS(TZKTFileDialogPicker)

  explicit TZKTFileDialogPicker(vcl::TComponent* owner) : TZKTFilePicker(owner) {}
  bool PickFile(TZKTFilePick& pick) override;
};

}  // namespace zkt
