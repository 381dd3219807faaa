#pragma once
// A folder chosen by walking: a combo of the volumes, the path of the folder shown (typed paths
// are entered with Enter), its subfolders in a list that Enter or a double click enters ("..":
// up), and "New folder". OK chooses the folder shown.

#include "controls/zkt_value_dialog.h"
#include "dialogs/zkt_button_dialog.h"

namespace zkt {

enum TZKTDirOption { dirShowHidden, dirNewFolder };
VCL_ENUM_IDENTS(TZKTDirOption, dirShowHidden, dirNewFolder)
using TZKTDirOptions = vcl::Set<TZKTDirOption>;

class TZKTDirDlg : public TZKTButtonDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTDirDlg)
  explicit TZKTDirDlg(TComponent* owner) : TZKTButtonDialog(owner) {}

  // The folder shown first (the home folder when empty or gone: the nearest one above it); a
  // confirmed dialog leaves the folder chosen.
  const String& Directory() const { return directory_; }
  void SetDirectory(const String& value) { directory_ = value; }
  TZKTDirOptions Options() const { return options_; }
  void SetOptions(TZKTDirOptions value) { options_ = value; }

  bool Execute() override;
  // Starts from the folder value names ("~" the home folder), else from Directory.
  bool ExecuteOnValue(String& value) override;

 private:
  String directory_;
  TZKTDirOptions options_{dirNewFolder};
};

}  // namespace zkt
