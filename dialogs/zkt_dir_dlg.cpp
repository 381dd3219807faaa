/*
 * Shows a folder chooser that browses one folder at a time. A volume combo, an editable path and a
 * list of the current folder's subfolders are kept in step by TDirWalker. Entering a folder
 * through a volume change, a double click, Enter or a typed path refills the list and sets the
 * path text and the volume. OK chooses the folder shown, not the selected line, and the close
 * query re-enters a removed folder's nearest ancestor instead of closing. Only a confirmed dialog
 * writes directory_.
 */
#include "dialogs/zkt_dir_dlg.h"

#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_file_edit.h"
#include "dialogs/zkt_folder_entries.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTDirDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTDirDlg, p) {
  using D = TZKTDirDlg;
  p.Str(u"Directory", &D::Directory, &D::SetDirectory);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTDirOptions{dirNewFolder});
}

namespace {

constexpr int kBodyWidth = 320;
constexpr int kRowHeight = 22;
constexpr int kListHeight = 220;
constexpr int kNewFolderWidth = 90;

std::string ParentOf(const std::string& folder) {
  const size_t slash = folder.find_last_of('/');
  // Answers "/home" for "/home/u", and "/" for "/home" or for a path without any slash.
  return slash == 0 || slash == std::string::npos ? std::string("/") : folder.substr(0, slash);
}

// The folder shown and the lines of its list, kept together.
class TDirWalker {
 public:
  TDirWalker(TZKTDriveComboBox& drives, TZKTEdit& path, TZKTExtListBox& list, bool hidden)
      : drives_(drives), path_(path), list_(list), hidden_(hidden) {}

  const std::string& Current() const { return current_; }
  // Whether the volume combo is being set to the folder entered, which is no choice of the
  // user's.
  bool FollowingVolume() const { return following_volume_; }

  // Shows folder, or the nearest folder above it that is still there.
  void Enter(const std::string& folder) {
    current_ = NearestExistingFolder(folder);
    entries_.clear();
    // Outside the root, ".." comes first and leads to the parent. It shifts every index by one,
    // and entries_ keeps the same order as the list so that list indexes map onto it.
    if (current_ != "/") entries_.push_back({.Name = u"..", .Path = ParentOf(current_)});
    for (TZKTFolderEntry& entry : ReadFolderEntries(current_, hidden_, false))
      entries_.push_back(std::move(entry));
    list_.Items()->BeginUpdate();
    list_.Items()->Clear();
    for (const TZKTFolderEntry& entry : entries_)
      list_.Items()->Add(entry.Readable ? entry.Name : entry.Name + u" (locked)");
    list_.Items()->EndUpdate();
    if (!entries_.empty()) list_.SetItemIndex(0);
    path_.SetText(vcl::Utf8ToString(current_));
    // SetDrive may fire the combo's OnChange. The flag tells that handler the change came from
    // here, so it does not enter the volume's folder in place of the one just entered.
    following_volume_ = true;
    drives_.SetDrive(vcl::Utf8ToString(current_));
    following_volume_ = false;
  }

  // Enters the list's selected line when it can be entered.
  void EnterSelected() {
    const int index = list_.ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const TZKTFolderEntry& entry = entries_[index];
    // Unreadable or unchoosable lines are ignored, and the list stays on the current folder.
    if (entry.Readable && entry.Choosable) Enter(entry.Path);
  }

  // The typed path, when it is a folder; false (and nothing changes) otherwise.
  bool EnterTyped() {
    std::string typed = vcl::StringToUtf8(vcl::Trim(path_.Text()));
    // Only a leading "~" is expanded, so "~/Music" becomes the home folder followed by "/Music".
    if (typed.starts_with("~")) typed = vcl::HomeFolder() + typed.substr(1);
    const auto entry = FolderEntryOf(typed);
    // A path that does not exist, is not a folder or cannot be read leaves the path text as typed
    // and the folder unchanged.
    if (!entry || !entry->Folder || !entry->Readable) return false;
    Enter(typed);
    return true;
  }

 private:
  TZKTDriveComboBox& drives_;
  TZKTEdit& path_;
  TZKTExtListBox& list_;
  bool hidden_;
  std::string current_;
  std::vector<TZKTFolderEntry> entries_;
  bool following_volume_ = false;
};

}  // namespace

bool TZKTDirDlg::Execute() {
  // The body holds two 22-pixel rows, each followed by a 6-pixel gap, and the list: 56 + 220 = 276
  // pixels.
  TDialogForm dialog = NewDialogForm(kBodyWidth, 2 * (kRowHeight + 6) + kListHeight);
  vcl::TForm& form = *dialog.Form;
  auto* drives = new TZKTDriveComboBox(&form);
  drives->SetParent(&form);
  drives->SetBounds(kMargin, kMargin, kBodyWidth, kRowHeight);
  auto* path = new TZKTEdit(&form);
  path->SetParent(&form);
  path->SetBounds(kMargin, kMargin + kRowHeight + 6, kBodyWidth, kRowHeight);
  auto* list = new TZKTExtListBox(&form);
  list->SetParent(&form);
  list->SetBounds(kMargin, kMargin + 2 * (kRowHeight + 6), kBodyWidth, kListHeight);
  list->SetTabOrder(0);
  TDirWalker walker(*drives, *path, *list, options_.Contains(dirShowHidden));

  drives->OnChange = [drives, &walker](vcl::TObject*) {
    const String drive = drives->Drive();
    // A volume is entered only when the user picked it and its folder is not already shown.
    if (!walker.FollowingVolume() && !drive.empty() && vcl::StringToUtf8(drive) != walker.Current())
      walker.Enter(vcl::StringToUtf8(drive));
  };
  list->OnDblClick = [&walker](vcl::TObject*) { walker.EnterSelected(); };
  // Enter goes into the selected folder from the list and to the typed folder from the path;
  // OK and Ctrl+Enter choose the folder shown.
  form.OnKeyDown = [&form, &walker, list, path](vcl::TObject*, uint16_t& key,
                                                vcl::TShiftState shift) {
    // This handler replaces NewDialogForm's, so Escape is handled here again.
    if (key == vcl::VK_ESCAPE) form.SetModalResult(vcl::mrCancel);
    // Keys other than Enter pass through untouched. Ctrl+Enter always closes with OK, whichever
    // control has the focus.
    if (key != vcl::VK_RETURN || shift.Contains(vcl::ssCtrl)) {
      if (key == vcl::VK_RETURN) form.SetModalResult(vcl::mrOk);
      return;
    }
    if (list->Focused()) {
      // Clearing key keeps Enter from reaching the list or the edit as well.
      key = 0;
      walker.EnterSelected();
    } else if (path->Focused()) {
      key = 0;
      walker.EnterTyped();
    }
  };
  // While the list or the path has the focus, Enter is theirs rather than OK's.
  TZKTButton* const ok = dialog.Ok;
  for (vcl::TWinControl* walking :
       {static_cast<vcl::TWinControl*>(list), static_cast<vcl::TWinControl*>(path)}) {
    // With OK no longer the default button while the list or the path has the focus, Enter there
    // goes to this form handler instead of closing the dialog.
    walking->OnEnter = [ok](vcl::TObject*) { ok->SetDefault(false); };
    walking->OnExit = [ok](vcl::TObject*) { ok->SetDefault(true); };
  }
  if (options_.Contains(dirNewFolder)) {
    auto* new_folder = new TZKTButton(&form);
    new_folder->SetParent(&form);
    new_folder->SetBounds(kMargin, dialog.Ok->Top(), kNewFolderWidth, dialog.Ok->Height());
    new_folder->SetCaption(u"New folder");
    new_folder->OnClick = [&walker](vcl::TObject*) {
      const std::string current = walker.Current();
      // When the folder cannot be made, the current folder is entered again so the list is read
      // afresh.
      if (const auto made = MakeNewFolder(current))
        walker.Enter(*made);
      else
        walker.Enter(current);
    };
  }
  form.OnCloseQuery = [&form, &walker](vcl::TObject*, bool& canClose) {
    // A folder removed while shown gives way to the nearest one above it.
    if (form.ModalResult() != vcl::mrOk || FolderEntryOf(walker.Current())) return;
    // Re-entering the current folder moves to its nearest existing ancestor and keeps the dialog
    // open to show it.
    walker.Enter(walker.Current());
    canClose = false;
  };

  // The list takes the focus on show, which through its OnEnter also takes default from OK.
  form.OnShow = [&form, list](vcl::TObject*) { form.SetActiveControl(list); };
  const std::string start = vcl::StringToUtf8(directory_);
  walker.Enter(start.empty() ? vcl::HomeFolder() : start);

  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = Run(dialog, u"Choose a folder");
  // Run answers mrNone if the dialog was freed while showing; alive protects directory_ in that
  // case.
  if (!alive || result != vcl::mrOk) return false;
  directory_ = vcl::Utf8ToString(walker.Current());
  return true;
}

bool TZKTDirDlg::ExecuteOnValue(String& value) {
  // The value is trimmed and "~" is expanded. A blank value keeps Directory as the start.
  const String typed = ExpandHomeFolder(vcl::Trim(value));
  if (!typed.empty()) directory_ = typed;
  if (!Execute()) return false;
  value = directory_;
  return true;
}

}  // namespace zkt
