#pragma once
// The change-icon kind of the form-embedded dialogs: the pack's change-icon dialog with the
// host form laid behind its controls; `Metafile` holds the chosen picture.

#include "dialogs/zkt_form_ole_dialog.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTChangeIconSelect { cisDefault, cisCurrent, cisFromFile };
VCL_ENUM_IDENTS(TZKTChangeIconSelect, cisDefault, cisCurrent, cisFromFile)

class TZKTFormChangeIconDialog : public TZKTFormOLEDialog {
  VCL_DECLARE_CLASS(TZKTFormChangeIconDialog)

  explicit TZKTFormChangeIconDialog(vcl::TComponent* owner);

  // True when the result code is 1 (OK); false also while its own dialog runs.
  bool Execute() override;
  vcl::String ErrorCodeAsStr() const override;

  TZKTChangeIconSelect Selection() const { return selection_; }
  void SetSelection(TZKTChangeIconSelect value) { selection_ = value; }
  bool ShowHelp() const { return showHelp_; }
  void SetShowHelp(bool value) { showHelp_ = value; }
  bool UseIconEXE() const { return useIconExe_; }
  void SetUseIconEXE(bool value) { useIconExe_ = value; }
  const vcl::String& EXEName() const { return exeName_; }
  void SetEXEName(const vcl::String& value) { exeName_ = value; }
  vcl::TPicture& Metafile() { return metafile_; }
  // Takes a copy.
  void SetMetafile(const vcl::TPicture& value) { metafile_.Assign(&value); }
  const CLSID& ClsID() const { return clsid_; }
  void SetClsID(const CLSID& value) { clsid_ = value; }

 protected:
  // The base steps, then EXEName in the from-file line.
  void EmbedForm() override;

 private:
  TZKTChangeIconSelect selection_ = cisCurrent;
  bool showHelp_ = true;
  bool useIconExe_ = false;
  vcl::TPicture metafile_;
  CLSID clsid_;
  vcl::String exeName_;
};

}  // namespace zkt
