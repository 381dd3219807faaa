#pragma once
// TZKTFileOpenEdit and TZKTFileSaveEdit: a file name edit whose "…" button runs the registered
// open or save dialog (zkt_file_picker.h) with Filter, InitialDir, DefaultExt and Options. A
// leading "~" stands for the home folder: FileName expands it, and so does leaving the edit.
// Under feMustExist a typed name of no file is refused when the edit is left: OnError tells,
// and the name from before the typing comes back.
// While the edit has the focus and no AutoComplete of the program's is linked, typing
// completes from the entries of the typed folder (hidden ones once a '.' begins the name).

#include <memory>

#include "controls/zkt_browse_edit.h"
#include "controls/zkt_mask_edit.h"
#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

class TZKTEditAutoComplete;
class TZKTStringList;

enum TZKTFileEditOption { feMustExist, feOverwritePrompt };
VCL_ENUM_IDENTS(TZKTFileEditOption, feMustExist, feOverwritePrompt)
using TZKTFileEditOptions = vcl::Set<TZKTFileEditOption>;

// "~" and "~/rest" with the home folder put in; any other text as it stands.
String ExpandHomeFolder(const String& path);

class TZKTCustomFileEdit : public TZKTBrowseEdit {
  VCL_DECLARE_CLASS(TZKTCustomFileEdit)

  TZKTCustomFileEdit(vcl::TComponent* owner, bool save);
  ~TZKTCustomFileEdit() override;

  String FileName() const { return ExpandHomeFolder(Text()); }
  void SetFileName(const String& value) { SetText(value); }
  const String& Filter() const { return filter_; }
  void SetFilter(const String& value) { filter_ = value; }
  const String& InitialDir() const { return initial_dir_; }
  void SetInitialDir(const String& value) { initial_dir_ = value; }
  const String& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(const String& value);
  TZKTFileEditOptions Options() const { return options_; }
  void SetOptions(TZKTFileEditOptions value) { options_ = value; }
  // feMustExist for an open edit, feOverwritePrompt for a save edit; others are stored.
  TZKTFileEditOptions DefaultOptions() const { return {save_ ? feOverwritePrompt : feMustExist}; }
  bool OptionsStored() const { return options_ != DefaultOptions(); }
  bool Save() const { return save_; }

  TZKTMaskErrorEvent OnError;

 protected:
  bool BrowseForValue() override;
  void AfterTextChange() override;
  void DoEnter() override;
  void DoExit() override;

 private:
  // Lists the entries of the typed text's folder for completion when the folder changed.
  void ListTypedFolder();

  bool save_;
  String filter_;
  String initial_dir_;
  String default_ext_;
  TZKTFileEditOptions options_;
  // The completion of paths, lent to the edit while it has the focus.
  std::unique_ptr<TZKTStringList> entries_;
  std::unique_ptr<TZKTEditAutoComplete> completion_;
  String listed_folder_;
  bool listed_hidden_ = false;
  // The text when the edit took the focus, which a refused name gives way to.
  String entered_text_;
};

class TZKTFileOpenEdit : public TZKTCustomFileEdit {
  VCL_DECLARE_CLASS(TZKTFileOpenEdit)
  explicit TZKTFileOpenEdit(vcl::TComponent* owner) : TZKTCustomFileEdit(owner, false) {}
};

class TZKTFileSaveEdit : public TZKTCustomFileEdit {
  VCL_DECLARE_CLASS(TZKTFileSaveEdit)
  explicit TZKTFileSaveEdit(vcl::TComponent* owner) : TZKTCustomFileEdit(owner, true) {}
};

}  // namespace zkt
