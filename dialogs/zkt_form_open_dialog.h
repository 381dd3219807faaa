#pragma once
// The open and save kinds of the form-embedded dialogs: the pack's file dialog with the host
// form laid beside the dialog's controls, which sit in the component's rectangle.

#include "dialogs/zkt_form_common_dialog.h"
#include "platform/base/enum_info.h"
#include "platform/base/strings.h"

namespace zkt {

enum TZKTFormOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofNoDereferenceLinks
};
VCL_ENUM_IDENTS(TZKTFormOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir,
                ofShowHelp, ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist,
                ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
                ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofNoDereferenceLinks)
using TZKTFormOpenOptions = vcl::Set<TZKTFormOpenOption>;

enum TZKTVisibleControls {
  ccOkButton,
  ccCancelButton,
  ccHelpButton,
  ccFolderCombo,
  ccFileNameEdit,
  ccFileTypeComboBox,
  ccReadOnlyCheckBox,
  ccLookInLabel,
  ccFileNameLabel,
  ccFileTypeLabel
};
VCL_ENUM_IDENTS(TZKTVisibleControls, ccOkButton, ccCancelButton, ccHelpButton, ccFolderCombo,
                ccFileNameEdit, ccFileTypeComboBox, ccReadOnlyCheckBox, ccLookInLabel,
                ccFileNameLabel, ccFileTypeLabel)
using TZKTVisibleControlsSet = vcl::Set<TZKTVisibleControls>;
enum TZKTFileEditStyle { fsEdit, fsComboBox };
VCL_ENUM_IDENTS(TZKTFileEditStyle, fsEdit, fsComboBox)
// Extended open options: stored in form files, with no effect on the dialog.
enum TZKTOpenOptionEx { ofExNoPlacesBar };
VCL_ENUM_IDENTS(TZKTOpenOptionEx, ofExNoPlacesBar)
using TZKTOpenOptionsEx = vcl::Set<TZKTOpenOptionEx>;

// The OFN_ flags of the options.
uint32_t OpenOptionFlags(TZKTFormOpenOptions options);

class TZKTFormOpenDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormOpenDialog)

  explicit TZKTFormOpenDialog(vcl::TComponent* owner);

  // False also while its own dialog runs.
  bool Execute() override;

  const vcl::String& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const vcl::String& value);
  vcl::String FileName() const;
  void SetFileName(const vcl::String& value) { fileName_ = value; }
  const vcl::String& Filter() const { return filter_; }
  void SetFilter(const vcl::String& value) { filter_ = value; }
  int FilterIndex() const { return Running() ? currentFilterIndex_ : filterIndex_; }
  void SetFilterIndex(int value) { filterIndex_ = value; }
  const vcl::String& InitialDir() const { return initialDir_; }
  void SetInitialDir(const vcl::String& value) { initialDir_ = TrimInitialDir(value); }
  TZKTFormOpenOptions Options() const { return options_; }
  void SetOptions(TZKTFormOpenOptions value) { options_ = value; }
  TZKTVisibleControlsSet VisibleControls() const { return visibleControls_; }
  void SetVisibleControls(TZKTVisibleControlsSet value);
  TZKTOpenOptionsEx OptionsEx() const { return optionsEx_; }
  void SetOptionsEx(TZKTOpenOptionsEx value) { optionsEx_ = value; }
  TZKTFileEditStyle FileEditStyle() const { return fileEditStyle_; }
  void SetFileEditStyle(TZKTFileEditStyle value) { fileEditStyle_ = value; }
  const std::vector<vcl::String>& Files() const { return files_; }
  vcl::TStrings* HistoryList() const { return historyList_.get(); }
  vcl::String Directory() const;
  bool SaveMode() const { return save_; }

  // Clicks the N-th (1 to 4) button of the running dialog's tool bar.
  void ToolBarButtonClick(int n);
  void ShowToolBar(bool value);

  vcl::TNotifyEvent OnSelectionChange;
  vcl::TNotifyEvent OnFolderChange;
  vcl::TNotifyEvent OnTypeChange;
  vcl::TCloseQueryEvent OnFileOk;
  vcl::TNotifyEvent OnShareViolation;

 protected:
  explicit TZKTFormOpenDialog(vcl::TComponent* owner, bool save);
  // An older form file's "FileEditStyle" is read and discarded.
  void DefineProperties(vcl::TFiler& filer) override;
  std::vector<uint8_t> BuildChildTemplate() override;
  void EnforceDesignSize() override;
  void EmbedForm() override;
  void HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) override;
  virtual void SelectionChanged();
  virtual void FolderChanged();
  virtual void TypeChanged();
  virtual bool CanCloseCheck();

 private:
  void ShowVisibleControls();
  vcl::HWND ToolBar() const;
  void MakeRoomForNames(OPENFILENAMEW& ofn);

  bool save_ = false;
  std::unique_ptr<vcl::TStringList> historyList_;
  TZKTFormOpenOptions options_{ofHideReadOnly};
  TZKTOpenOptionsEx optionsEx_{ofExNoPlacesBar};
  vcl::String filter_;
  int filterIndex_ = 1;
  int currentFilterIndex_ = 1;
  vcl::String initialDir_;
  vcl::String defaultExt_;
  vcl::String fileName_;
  std::vector<vcl::String> files_;
  // The dialog's file buffer; grown as the dialog closes to hold every name chosen.
  std::u16string fileBuffer_;
  TZKTFileEditStyle fileEditStyle_ = fsEdit;
  TZKTVisibleControlsSet visibleControls_;
};

// The open kind in save mode.
class TZKTFormSaveDialog : public TZKTFormOpenDialog {
  VCL_DECLARE_CLASS(TZKTFormSaveDialog)

  explicit TZKTFormSaveDialog(vcl::TComponent* owner) : TZKTFormOpenDialog(owner, true) {}
};

}  // namespace zkt
