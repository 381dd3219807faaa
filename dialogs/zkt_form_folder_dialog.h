/*
 * Declares the folder dialog component together with its option set and its choice of root folder.
 * Each enum gets an identifier table so the published properties can name its values.
 * FolderOptionFlags and ShellFolderNumber turn those choices into the values the browse call
 * takes. The component keeps its settings in plain fields until Execute runs. While a run is live,
 * Directory reads the current selection path rather than the stored directory. The static Callback
 * has a plain function signature, so it can be handed to the system as the dialog's callback.
 */
#pragma once
// The folder kind of the form-embedded dialogs: the pack's folder dialog with the host form
// laid behind its controls, the component marking where those controls lie.

#include "dialogs/common/zkt_item_id_list.h"
#include "dialogs/zkt_form_common_dialog.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTFormFolderDialogOption {
  bfFileSysDirsOnly,
  bfDontGoBelowDomain,
  bfStatusText,
  bfFileSysAncestors,
  bfBrowseForComputer,
  bfBrowseForPrinter,
  bfShowPathInStatusArea
};
// The identifiers are listed in the same order as the enumerators above.
VCL_ENUM_IDENTS(TZKTFormFolderDialogOption, bfFileSysDirsOnly, bfDontGoBelowDomain, bfStatusText,
                bfFileSysAncestors, bfBrowseForComputer, bfBrowseForPrinter, bfShowPathInStatusArea)
using TZKTFormFolderDialogOptions = vcl::Set<TZKTFormFolderDialogOption>;

// sfoDesktopExpanded comes first and is the default root held in rootFolder_ below.
enum TZKTFormShellFolder {
  sfoDesktopExpanded,
  sfoDesktop,
  sfoPrograms,
  sfoControlPanel,
  sfoPrinters,
  sfoPersonal,
  sfoFavorites,
  sfoStartup,
  sfoRecent,
  sfoSendto,
  sfoRecycleBin,
  sfoStartMenu,
  sfoDesktopDirectory,
  sfoMyComputer,
  sfoNetwork,
  sfoNetworkNeighborhood,
  sfoFonts,
  sfoTemplates,
  sfoCommonStartMenu,
  sfoCommonPrograms,
  sfoCommonStartup,
  sfoCommonDesktopDirectory,
  sfoAppData,
  sfoPrintHood
};
VCL_ENUM_IDENTS(TZKTFormShellFolder, sfoDesktopExpanded, sfoDesktop, sfoPrograms, sfoControlPanel,
                sfoPrinters, sfoPersonal, sfoFavorites, sfoStartup, sfoRecent, sfoSendto,
                sfoRecycleBin, sfoStartMenu, sfoDesktopDirectory, sfoMyComputer, sfoNetwork,
                sfoNetworkNeighborhood, sfoFonts, sfoTemplates, sfoCommonStartMenu,
                sfoCommonPrograms, sfoCommonStartup, sfoCommonDesktopDirectory, sfoAppData,
                sfoPrintHood)

// The BIF_ flags of the options (bfShowPathInStatusArea adds none).
uint32_t FolderOptionFlags(TZKTFormFolderDialogOptions options);
// The special-folder number of a shell folder; -1 for sfoDesktopExpanded.
int ShellFolderNumber(TZKTFormShellFolder folder);

// The settings are stored in fields and read by Execute; SelectionChanged and Send are the private
// paths between the component and the dialog while it runs.
class TZKTFormFolderDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormFolderDialog)

  explicit TZKTFormFolderDialog(vcl::TComponent* owner);

  // False also while its own dialog runs.
  bool Execute() override;

  // The title is kept by the base class; only the setter is declared here.
  const vcl::String& Title() const { return TZKTFormCommonDialog::Title(); }
  void SetTitle(const vcl::String& value);
  TZKTFormShellFolder RootFolder() const { return rootFolder_; }
  void SetRootFolder(TZKTFormShellFolder value);
  TZKTFormFolderDialogOptions Options() const { return options_; }
  void SetOptions(TZKTFormFolderDialogOptions value);

  const vcl::String& DisplayName() const { return displayName_; }
  const vcl::String& SelectionPath() const { return selectionPath_; }
  // While the dialog runs, this is the path of the current selection; otherwise it is the stored
  // directory_.
  vcl::String Directory() const { return Running() ? selectionPath_ : directory_; }
  void SetDirectory(const vcl::String& value);
  // The list stays in the component's own holder, and callers only borrow the pointer.
  const TItemIdList* SelectionPIDL() const { return selectionIdList_.get(); }
  void SetSelectionPIDL(const TItemIdList* value);
  const TItemIdList* RootPIDL() const { return rootIdList_.get(); }
  const vcl::String& StatusText() const { return statusText_; }
  void SetStatusText(const vcl::String& value);
  int ImageIndex() const { return imageIndex_; }
  // Enables or disables the running dialog's OK button.
  void EnableOK(bool value);

  vcl::TNotifyEvent OnChange;

 protected:
  void EnforceDesignSize() override;

 private:
  // Static, so that a plain function pointer can be given to the dialog; the data argument is the
  // extra value passed along with each message.
  static int Callback(vcl::HWND window, vcl::UINT msg, vcl::LPARAM lParam, vcl::LPARAM data);
  void SelectionChanged(const TItemIdList* list);
  void Send(vcl::UINT msg, vcl::WPARAM wParam, vcl::LPARAM lParam) const;

  // This initial set is the component's default options.
  TZKTFormFolderDialogOptions options_{bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea};
  PIDLIST rootIdList_;
  PIDLIST selectionIdList_;
  vcl::String directory_;
  vcl::String selectionPath_;
  TZKTFormShellFolder rootFolder_ = sfoDesktopExpanded;
  // -1 stands for no image index yet.
  int imageIndex_ = -1;
  vcl::String displayName_;
  vcl::String statusText_;
};

}  // namespace zkt
