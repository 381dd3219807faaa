/*
 * Runs a modal folder chooser: a form with a path line above a tree view, filled by TZKTBrowseTree
 * from the chosen root. The path line and the OK button follow the selection. Execute wires the
 * selection, key, new-folder and close handlers, selects the start folder, and then shows the form
 * through Run. Only an OK result with a selection writes folder_. The tree and the lambdas that
 * capture it by reference live on Execute's stack, so they stay valid only until Execute returns
 * and the form is destroyed.
 */
#include "dialogs/zkt_browse_dlg.h"

#include "controls/zkt_button.h"
#include "controls/zkt_file_edit.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/zkt_browse_tree.h"
#include "platform/base/published.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/messages.h"
#include "platform/ui/tree_view.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBrowseDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTBrowseDlg, p) {
  using D = TZKTBrowseDlg;
  p.Enum(u"RootFolder", &D::RootFolder, &D::SetRootFolder).Default(rfHome);
  p.Str(u"CustomRoot", &D::CustomRoot, &D::SetCustomRoot);
  p.Str(u"Folder", &D::Folder, &D::SetFolder);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTBrowseOptions{});
}

namespace {

constexpr int kTreeWidth = 320;
constexpr int kTreeHeight = 300;
constexpr int kPathHeight = 18;
constexpr int kNewFolderWidth = 90;
// Virtual key codes for F1 to F12 are consecutive, so F1 + 4 is F5.
constexpr uint16_t kF5 = vcl::VK_F1 + 4;

}  // namespace

bool TZKTBrowseDlg::Execute() {
  // The body holds the path line, a 4-pixel gap and the tree, so it is 18 + 4 + 300 = 322 pixels
  // high.
  TDialogForm dialog = NewDialogForm(kTreeWidth, kPathHeight + 4 + kTreeHeight);
  vcl::TForm& form = *dialog.Form;
  auto* path_line = new TZKTDlgText(&form);
  path_line->SetParent(&form);
  path_line->SetBounds(kMargin, kMargin, kTreeWidth, kPathHeight);

  auto* view = new vcl::TTreeView(&form);
  view->SetParent(&form);
  view->SetBounds(kMargin, kMargin + kPathHeight + 4, kTreeWidth, kTreeHeight);
  view->SetTabOrder(0);
  TZKTBrowseTree tree(*view, BrowseTops(root_folder_, custom_root_),
                      options_.Contains(boShowHidden), options_.Contains(boShowFiles));

  TZKTButton* const ok = dialog.Ok;
  // OnSelectionChange and Run run outside code this dialog controls, and either may free the
  // dialog. The watch lets each later step check that `this` still exists before it touches it.
  const vcl::TLiveness::TWatch alive = Watch();
  const auto selection_changed = [this, &tree, ok, path_line, &alive](vcl::TObject*,
                                                                      vcl::TTreeNode*) {
    const TZKTFolderEntry* entry = tree.Selected();
    const String path = entry != nullptr ? vcl::Utf8ToString(entry->Path) : String();
    // OK is allowed only for a chosen entry that is a folder and is marked Choosable. A file shown
    // under boShowFiles keeps OK disabled.
    bool allow = entry != nullptr && entry->Choosable && entry->Folder;
    if (OnSelectionChange) {
      OnSelectionChange(this, path, allow);
      // The handler may have freed the dialog, and then path_line and ok may already be gone with
      // it.
      if (!alive) return;
    }
    path_line->SetCaption(path);
    ok->SetEnabled(allow);
  };
  view->OnChange = selection_changed;

  if (options_.Contains(boNewFolder)) {
    auto* new_folder = new TZKTButton(&form);
    new_folder->SetParent(&form);
    new_folder->SetBounds(kMargin, dialog.Ok->Top(), kNewFolderWidth, dialog.Ok->Height());
    new_folder->SetCaption(u"New folder");
    new_folder->OnClick = [&tree](vcl::TObject*) {
      if (tree.FollowRemoved()) return;
      const TZKTFolderEntry* entry = tree.Selected();
      if (entry == nullptr || !entry->Folder) return;
      if (const auto made = MakeNewFolder(entry->Path)) tree.SelectPath(*made);
    };
  }
  // F5 reads the tree again; a removed folder is noticed then or when OK is pressed.
  form.OnKeyDown = [&form, &tree](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
    // This handler replaces the one NewDialogForm installed, so Escape has to be handled here
    // again.
    if (key == vcl::VK_ESCAPE) form.SetModalResult(vcl::mrCancel);
    if (key != kF5) return;
    // Clearing key keeps F5 from also reaching the focused control.
    key = 0;
    const TZKTFolderEntry* entry = tree.Selected();
    // SelectPath reloads the whole tree and reopens the path. A selected folder that no longer
    // exists gives way to its nearest existing ancestor, and with no selection the first top
    // folder is chosen.
    tree.SelectPath(entry != nullptr ? NearestExistingFolder(entry->Path) : std::string());
  };
  form.OnCloseQuery = [&form, &tree](vcl::TObject*, bool& canClose) {
    // If the selected folder was removed while the dialog was open, the dialog stays open with its
    // nearest existing ancestor selected, so the user confirms a folder that exists.
    if (form.ModalResult() == vcl::mrOk && tree.FollowRemoved()) canClose = false;
  };

  const std::string start = vcl::StringToUtf8(folder_);
  // An empty Folder starts at the home folder.
  tree.SelectPath(start.empty() ? vcl::HomeFolder() : start);
  // The first folder shows what it holds.
  if (view->Selected() != nullptr) view->SetNodeExpanded(view->Selected(), true);
  // The handler is called once by hand so that the path line and OK match the start selection
  // before the form shows.
  selection_changed(view, view->Selected());
  if (!alive) return false;

  const vcl::TModalResult result = Run(dialog, u"Choose a folder");
  // Run answers mrNone when the dialog was freed while showing, and alive catches that before
  // folder_ is touched.
  if (!alive || result != vcl::mrOk || tree.Selected() == nullptr) return false;
  folder_ = vcl::Utf8ToString(tree.Selected()->Path);
  return true;
}

bool TZKTBrowseDlg::ExecuteOnValue(String& value) {
  // The value is trimmed and "~" is expanded. A blank value leaves folder_ as it was, so Execute
  // starts from Folder.
  const String typed = ExpandHomeFolder(vcl::Trim(value));
  if (!typed.empty()) folder_ = typed;
  if (!Execute()) return false;
  value = folder_;
  return true;
}

}  // namespace zkt
