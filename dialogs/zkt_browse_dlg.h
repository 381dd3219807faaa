#pragma once
// A folder chosen from a tree: the home folder with the user's places and the volumes, the
// whole file system, or a folder of the program's choice at the top. Branches are read as they
// unfold; a folder removed while shown gives its place to the nearest folder still there.

#include <functional>
#include <memory>

#include "controls/zkt_value_dialog.h"
#include "dialogs/zkt_button_dialog.h"

namespace zkt {

enum TZKTRootFolder { rfHome, rfFileSystem, rfCustom };
VCL_ENUM_IDENTS(TZKTRootFolder, rfHome, rfFileSystem, rfCustom)

enum TZKTBrowseOption { boShowHidden, boNewFolder, boShowFiles };
VCL_ENUM_IDENTS(TZKTBrowseOption, boShowHidden, boNewFolder, boShowFiles)
using TZKTBrowseOptions = vcl::Set<TZKTBrowseOption>;

// AllowOK comes in as whether path may be chosen; a handler may change it.
using TZKTBrowseSelectionEvent =
    std::function<void(vcl::TObject* sender, const String& path, bool& allowOK)>;

class TZKTBrowseTree;

class TZKTBrowseDlg : public TZKTButtonDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTBrowseDlg)
  explicit TZKTBrowseDlg(TComponent* owner) : TZKTButtonDialog(owner) {}

  TZKTRootFolder RootFolder() const { return root_folder_; }
  void SetRootFolder(TZKTRootFolder value) { root_folder_ = value; }
  // The top of the tree under rfCustom.
  const String& CustomRoot() const { return custom_root_; }
  void SetCustomRoot(const String& value) { custom_root_ = value; }
  // The folder selected first; a confirmed dialog leaves the folder chosen.
  const String& Folder() const { return folder_; }
  void SetFolder(const String& value) { folder_ = value; }
  TZKTBrowseOptions Options() const { return options_; }
  void SetOptions(TZKTBrowseOptions value) { options_ = value; }

  bool Execute() override;
  // Starts from the folder value names ("~" the home folder), else from Folder.
  bool ExecuteOnValue(String& value) override;

  TZKTBrowseSelectionEvent OnSelectionChange;

 private:
  TZKTRootFolder root_folder_ = rfHome;
  String custom_root_;
  String folder_;
  TZKTBrowseOptions options_;
};

}  // namespace zkt
