// The folder kind of the form-embedded dialogs.

#include "dialogs/zkt_form_folder_dialog.h"

#include "dialogs/common/zkt_folder_dialog.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Registers the class with TZKTFormCommonDialog as its base.
VCL_IMPLEMENT_CLASS(TZKTFormFolderDialog, TZKTFormCommonDialog)

VCL_PUBLISH(TZKTFormFolderDialog, p) {
  using D = TZKTFormFolderDialog;
  p.Str(u"Title", &D::Title, &D::SetTitle);
  // The default root is sfoDesktopExpanded, for which SetRootFolder looks up no id list, leaving
  // pidlRoot null.
  p.Enum(u"RootFolder", &D::RootFolder, &D::SetRootFolder).Default(sfoDesktopExpanded);
  p.SetOf(u"Options", &D::Options, &D::SetOptions)
      .Default(
          TZKTFormFolderDialogOptions{bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea});
  p.Event(u"OnChange", &D::OnChange);
}

namespace {

// Indexed by option ordinal. FolderOptionFlags tests only the first six ordinals, so any later
// option adds no flag.
constexpr uint32_t kOptionFlags[] = {BIF_RETURNONLYFSDIRS,  BIF_DONTGOBELOWDOMAIN,
                                     BIF_STATUSTEXT,        BIF_RETURNFSANCESTORS,
                                     BIF_BROWSEFORCOMPUTER, BIF_BROWSEFORPRINTER};

// Indexed unchecked by the shell folder's ordinal, so the enum's order must match this table's.
constexpr int kFolderNumbers[] = {-1,
                                  CSIDL_DESKTOP,
                                  CSIDL_PROGRAMS,
                                  CSIDL_CONTROLS,
                                  CSIDL_PRINTERS,
                                  CSIDL_PERSONAL,
                                  CSIDL_FAVORITES,
                                  CSIDL_STARTUP,
                                  CSIDL_RECENT,
                                  CSIDL_SENDTO,
                                  CSIDL_BITBUCKET,
                                  CSIDL_STARTMENU,
                                  CSIDL_DESKTOPDIRECTORY,
                                  CSIDL_DRIVES,
                                  CSIDL_NETWORK,
                                  CSIDL_NETHOOD,
                                  CSIDL_FONTS,
                                  CSIDL_TEMPLATES,
                                  CSIDL_COMMON_STARTMENU,
                                  CSIDL_COMMON_PROGRAMS,
                                  CSIDL_COMMON_STARTUP,
                                  CSIDL_COMMON_DESKTOPDIRECTORY,
                                  CSIDL_APPDATA,
                                  CSIDL_PRINTHOOD};

}  // namespace

uint32_t FolderOptionFlags(TZKTFormFolderDialogOptions options) {
  uint32_t flags = 0;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options.Contains(static_cast<TZKTFormFolderDialogOption>(i))) flags |= kOptionFlags[i];
  return flags;
}

int ShellFolderNumber(TZKTFormShellFolder folder) {
  return kFolderNumbers[static_cast<size_t>(folder)];
}

// The design size is recorded and also applied as the initial bounds, which EnforceDesignSize
// restores later.
TZKTFormFolderDialog::TZKTFormFolderDialog(vcl::TComponent* owner) : TZKTFormCommonDialog(owner) {
  SetDesignSize(318, 306);
  SetBounds(0, 0, 318, 306);
}

// Keeps the position and resets only the size to the design size.
void TZKTFormFolderDialog::EnforceDesignSize() {
  SetBounds(Left(), Top(), DesignWidth(), DesignHeight());
}

// A second Execute during a run returns false at once.
bool TZKTFormFolderDialog::Execute() {
  if (Running()) return false;
  TakeHostForm();
  // Zero-filled buffer of kDisplayNameChars that the shell writes the chosen item's display name
  // into.
  std::u16string displayName(kDisplayNameChars, 0);
  const vcl::String title = Title();
  BROWSEINFOW info;
  info.hwndOwner =
      vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle() : 0;
  info.pszDisplayName = displayName.data();
  // The title line is there only when the host form has a caption.
  info.lpszTitle = HostForm() && !HostForm()->Caption().empty() ? title.c_str() : nullptr;
  info.ulFlags = FolderOptionFlags(options_);
  info.lpfn = &TZKTFormFolderDialog::Callback;
  info.lParam = reinterpret_cast<vcl::LPARAM>(this);
  info.pidlRoot = rootIdList_.get();
  // Cleared before the run so that selection callbacks during it start from nothing.
  selectionIdList_.reset();
  selectionPath_.clear();
  // Taken before the modal run. If the component is destroyed during the run, the watch reports it
  // and no member is touched afterwards.
  const auto alive = Watch();
  PIDLIST chosen;
  RunModal([&] {
    chosen = SHBrowseForFolderW(&info);
    return chosen != nullptr;
  });
  if (!alive) return false;
  // The final result replaces whatever SelectionChanged stored during the run. On cancel it is
  // null, so false is returned and directory_ keeps its old value.
  selectionIdList_ = std::move(chosen);
  SHGetPathFromIDList(selectionIdList_.get(), selectionPath_);
  if (!selectionIdList_) return false;
  imageIndex_ = info.iImage;
  // Built from c_str, so the text stops at the first NUL and drops the buffer's zero padding.
  displayName_ = vcl::String(displayName.c_str());
  directory_ = selectionPath_;
  return true;
}

// Initialization is forwarded to GenericHook as WM_INITDIALOG, so the browse dialog embeds the
// host form like the other kinds. Centring follows only if the window still exists. The callback
// always returns 0.
int TZKTFormFolderDialog::Callback(vcl::HWND window, vcl::UINT msg, vcl::LPARAM lParam,
                                   vcl::LPARAM) {
  if (msg == BFFM_INITIALIZED) {
    GenericHook(window, WM_INITDIALOG, 0, 0);
    if (vcl::TWindowSystem::Current().IsWindow(window)) Centre(window);
  } else if (msg == BFFM_SELCHANGED) {
    // The dynamic_cast limits selection handling to folder dialogs. Other components, or none, are
    // ignored.
    if (auto* dialog = dynamic_cast<TZKTFormFolderDialog*>(FromDialogWindow(window)))
      dialog->SelectionChanged(reinterpret_cast<const TItemIdList*>(lParam));
  }
  return 0;
}

void TZKTFormFolderDialog::SelectionChanged(const TItemIdList* list) {
  // Keeps its own clone of the shell's list; a null list clears the selection.
  selectionIdList_ = list ? list->Clone() : nullptr;
  SHGetPathFromIDList(list, selectionPath_);
  const bool fileSystemOnly = options_.Contains(bfFileSysDirsOnly);
  // With file-system-only set, OK is enabled only when the selection has a path. An empty path
  // also clears the status text and skips OnChange.
  if (fileSystemOnly) EnableOK(!selectionPath_.empty());
  if (selectionPath_.empty()) {
    if (fileSystemOnly || options_.Contains(bfShowPathInStatusArea)) SetStatusText(vcl::String());
    return;
  }
  if (options_.Contains(bfShowPathInStatusArea)) SetStatusText(selectionPath_);
  try {
    FireEvent(OnChange, this);
  } catch (...) {
    // A failing handler must not end the dialog: the user goes on choosing.
  }
}

// Does nothing outside a run, so the setters below can be called at any time.
void TZKTFormFolderDialog::Send(vcl::UINT msg, vcl::WPARAM wParam, vcl::LPARAM lParam) const {
  if (DialogHandle())
    vcl::TWindowSystem::Current().SendMessage(DialogHandle(), msg, wParam, lParam);
}

// Besides storing the title, it updates the dialog's title control live while a dialog exists.
void TZKTFormFolderDialog::SetTitle(const vcl::String& value) {
  TZKTFormCommonDialog::SetTitle(value);
  if (!DialogHandle()) return;
  if (vcl::TControl* line = FindDlgControl(DialogHandle(), kFolderTitle)) line->SetCaption(value);
}

void TZKTFormFolderDialog::SetRootFolder(TZKTFormShellFolder value) {
  rootIdList_.reset();
  selectionIdList_.reset();
  rootFolder_ = value;
  // Other roots look up their special folder's id list. sfoDesktopExpanded leaves the root null.
  if (value != sfoDesktopExpanded)
    SHGetSpecialFolderLocation(ShellFolderNumber(value), rootIdList_);
}

void TZKTFormFolderDialog::SetOptions(TZKTFormFolderDialogOptions value) {
  // Only newly added options trigger the adjustments, so re-setting an option already present
  // changes nothing.
  const TZKTFormFolderDialogOptions added = value - options_;
  // Computer is checked first: if both it and printer are newly added, computer wins and printer
  // is removed.
  if (added.Contains(bfBrowseForComputer)) {
    SetRootFolder(sfoNetwork);
    value -= TZKTFormFolderDialogOptions{bfFileSysDirsOnly, bfFileSysAncestors, bfBrowseForPrinter};
  } else if (added.Contains(bfBrowseForPrinter)) {
    value -= TZKTFormFolderDialogOptions{bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors,
                                         bfBrowseForComputer};
  }
  // Showing the path implies the status text line.
  if (value.Contains(bfShowPathInStatusArea)) value << bfStatusText;
  options_ = value;
}

void TZKTFormFolderDialog::SetDirectory(const vcl::String& value) {
  // While running, this moves the dialog's selection; wParam 1 marks lParam as a path string.
  // Otherwise the value is only stored.
  if (Running() && DialogHandle())
    Send(BFFM_SETSELECTIONW, 1, reinterpret_cast<vcl::LPARAM>(value.c_str()));
  else
    directory_ = value;
}

void TZKTFormFolderDialog::SetSelectionPIDL(const TItemIdList* value) {
  // wParam 0 marks lParam as an id list. A null list sends nothing.
  if (value) Send(BFFM_SETSELECTIONW, 0, reinterpret_cast<vcl::LPARAM>(value));
}

void TZKTFormFolderDialog::SetStatusText(const vcl::String& value) {
  // The text is kept in a member, and the pointer sent refers to that storage.
  statusText_ = value;
  Send(BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<vcl::LPARAM>(statusText_.c_str()));
}

void TZKTFormFolderDialog::EnableOK(bool value) {
  // An lParam of 1 enables the OK button and 0 disables it.
  Send(BFFM_ENABLEOK, 0, value ? 1 : 0);
}

}  // namespace zkt
