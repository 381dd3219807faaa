// The pack's folder dialog.

#include "dialogs/common/zkt_folder_dialog.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "controls/zkt_button.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "platform/os/file_search.h"
#include "platform/os/standard_folders.h"
#include "platform/os/user_dirs.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

namespace fs = std::filesystem;

// An empty path is never a folder. Errors go to error_code rather than throwing, so an unreadable
// path simply reads as not a folder.
bool IsFolder(const vcl::String& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(vcl::StringToUtf8(path), error);
}

// This adds a slash only when the folder lacks one: "/" with "home" gives "/home", and "/usr" with
// "lib" gives "/usr/lib".
vcl::String Join(const vcl::String& folder, const vcl::String& name) {
  return folder.size() > 0 && folder.back() == u'/' ? folder + name : folder + u'/' + name;
}

// True when `path` is `folder` or lies inside it.
bool Within(const vcl::String& path, const vcl::String& folder) {
  // For example, "/usr" contains "/usr/lib" but not "/usrx", and "/" contains every absolute path.
  // An empty folder matches nothing, so places without a path never take part.
  if (folder.empty() || path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0)
    return false;
  return path.size() == folder.size() || folder.back() == u'/' || path[folder.size()] == u'/';
}

std::vector<vcl::String> SubFolders(const vcl::String& folder) {
  std::vector<vcl::String> names;
  // Names starting with a dot are dropped. The rest are sorted without regard to case through
  // CompareText.
  for (const vcl::TSearchRec& found : vcl::ListFolder(folder, u"*", vcl::faDirectory))
    if ((found.Attr & vcl::faDirectory) && !found.Name.empty() && found.Name.front() != u'.')
      names.push_back(found.Name);
  std::sort(names.begin(), names.end(),
            [](const vcl::String& a, const vcl::String& b) { return vcl::CompareText(a, b) < 0; });
  return names;
}

// The places under the desktop's top: the home folder, the user's own folders and the root.
std::vector<PIDLIST> DesktopPlaces() {
  std::vector<PIDLIST> places;
  const vcl::String home = vcl::Utf8ToString(vcl::HomeFolder());
  if (IsFolder(home)) places.push_back(TItemIdList::FromPath(home));
  for (const char* key : {"XDG_DESKTOP_DIR", "XDG_DOCUMENTS_DIR", "XDG_DOWNLOAD_DIR",
                          "XDG_MUSIC_DIR", "XDG_PICTURES_DIR", "XDG_VIDEOS_DIR"})
    if (const auto dir = vcl::ReadUserDir(key)) {
      const vcl::String path = vcl::Utf8ToString(*dir);
      // A user folder equal to home is skipped so it is not listed twice, and a folder that does
      // not exist is left out. The root is always appended last.
      if (path != home && IsFolder(path)) places.push_back(TItemIdList::FromPath(path));
    }
  places.push_back(std::make_unique<TItemIdList>(u"/", u"File System"));
  return places;
}

// The form builds its tree in the constructor and owns one item list per node in lists_. Run
// raises BFFM_INITIALIZED and then shows the form modally. Accept copies the selected list into
// chosen_, which Run hands back.
class TZKTFolderDialogForm : public vcl::TForm {
 public:
  explicit TZKTFolderDialogForm(BROWSEINFOW& info) : vcl::TForm(nullptr), info_(info) {
    SetBorderStyle(vcl::bsDialog);
    SetBorderIcons({vcl::biSystemMenu});
    SetCaption(u"Browse for Folder");
    BuildControls();
    FillTree();
  }

  // The callback may close the form (setting cancelled_) or free it. That is why alive and
  // cancelled_ are checked after the callback and again after the default selection, which goes
  // through OnChange and raises BFFM_SELCHANGED.
  PIDLIST Run() {
    const auto alive = Watch();
    Callback(BFFM_INITIALIZED, 0);
    if (!alive || cancelled_) return nullptr;
    if (!tree_->Selected() && tree_->Items().TopCount() > 0)
      tree_->SetSelected(tree_->Items().TopItem(0));
    if (!alive || cancelled_) return nullptr;
    if (ShowModal() != vcl::mrOk || !alive || !chosen_) return nullptr;
    return std::move(chosen_);
  }

  // A WM_CLOSE that arrives during BFFM_INITIALIZED, before the form is modal, still stops Run
  // through cancelled_.
  void Dispatch(vcl::TMessage& message) override {
    switch (message.Msg) {
      case BFFM_ENABLEOK:
        ok_->SetEnabled(message.LParam != 0);
        return;
      case BFFM_SETSTATUSTEXTW:
        if (status_)
          status_->SetCaption(message.LParam
                                  ? vcl::String(reinterpret_cast<const char16_t*>(message.LParam))
                                  : vcl::String());
        return;
      case BFFM_SETSELECTIONW:
        // A nonzero WParam means LParam is a path string; otherwise LParam is an item list. A null
        // LParam does nothing.
        if (message.WParam && message.LParam)
          SelectPath(reinterpret_cast<const char16_t*>(message.LParam));
        else if (message.LParam)
          SelectList(*reinterpret_cast<const TItemIdList*>(message.LParam));
        return;
      case vcl::WM_CLOSE:
        cancelled_ = true;
        if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
        return;
      default:
        vcl::TForm::Dispatch(message);
    }
  }

 private:
  void BuildControls() {
    SetClientWidth(312);
    SetClientHeight(276);
    const bool statusLine = (info_.ulFlags & BIF_STATUSTEXT) != 0;
    title_ = AddDlgControl<TZKTDlgText>(this, this, kFolderTitle, 12, 8, 288, 34);
    title_->SetWordWrap(true);
    if (info_.lpszTitle) title_->SetCaption(info_.lpszTitle);
    if (statusLine)
      status_ = AddDlgControl<TZKTDlgText>(this, this, kFolderStatus, 12, 44, 288, 18);
    // The status line pushes the tree down to 66 instead of 46. Its height is 230 minus its top,
    // so the tree always ends at 230, above the buttons at 240.
    const int treeTop = statusLine ? 66 : 46;
    tree_ = AddDlgControl<vcl::TTreeView>(this, this, kFolderTree, 12, treeTop, 288, 230 - treeTop);
    // Branches are read only when they first unfold.
    tree_->OnExpanding = [this](vcl::TObject*, vcl::TTreeNode* node) { ReadChildren(node); };
    tree_->OnChange = [this](vcl::TObject*, vcl::TTreeNode* node) { Selected(node); };
    if ((info_.ulFlags & BIF_NEWDIALOGSTYLE) && !(info_.ulFlags & BIF_NONEWFOLDERBUTTON)) {
      auto* make = AddDlgControl<TZKTButton>(this, this, kFolderNew, 12, 240, 120, 25);
      make->SetCaption(u"&Make New Folder");
      make->OnClick = [this](vcl::TObject*) { MakeFolder(); };
    }
    ok_ = AddDlgControl<TZKTButton>(this, this, IDOK, 142, 240, 76, 25);
    ok_->SetCaption(u"OK");
    ok_->SetDefault(true);
    ok_->OnClick = [this](vcl::TObject*) { Accept(); };
    auto* cancel = AddDlgControl<TZKTButton>(this, this, IDCANCEL, 224, 240, 76, 25);
    cancel->SetCaption(u"Cancel");
    cancel->SetCancel(true);
    cancel->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    tree_->SetTabOrder(0);
  }

  // Marking a new node's children as unread lets it show as expandable before its folder is read.
  // The map takes ownership of the list, keyed by the node.
  vcl::TTreeNode* AddNode(vcl::TTreeNode* parent, PIDLIST list) {
    vcl::TTreeNode* node =
        parent ? parent->AddChild(list->DisplayName()) : tree_->Items().Add(list->DisplayName());
    node->SetChildrenUnread(true);
    lists_[node] = std::move(list);
    return node;
  }

  void FillTree() {
    if (info_.pidlRoot) {
      AddNode(nullptr, info_.pidlRoot->Clone());
    } else {
      // The desktop's children are added right away, so its unread mark is cleared.
      vcl::TTreeNode* desktop = AddNode(nullptr, TItemIdList::Place(u"Desktop"));
      desktop->SetChildrenUnread(false);
      for (PIDLIST& place : DesktopPlaces()) AddNode(desktop, std::move(place));
    }
    if (tree_->Items().TopCount() > 0) tree_->SetNodeExpanded(tree_->Items().TopItem(0), true);
    tree_->ItemsChanged();
  }

  void ReadChildren(vcl::TTreeNode* node) {
    // Nothing happens when the node is already filled or has nothing to read. Places without a
    // path, such as the desktop, have no folder to list.
    if (!node->HasChildren() || node->Count() > 0) return;
    const TItemIdList& list = *lists_.at(node);
    if (list.Path().empty()) return;
    for (const vcl::String& name : SubFolders(list.Path()))
      AddNode(node, TItemIdList::FromPath(Join(list.Path(), name)));
    node->SetChildrenUnread(false);
    tree_->ItemsChanged();
  }

  void Selected(vcl::TTreeNode* node) {
    if (!node) return;
    const TItemIdList& list = *lists_.at(node);
    const uint32_t flags = info_.ulFlags;
    // No computers or printers are browsed here, and only folders with a path are files'.
    const bool fits = !(flags & (BIF_BROWSEFORCOMPUTER | BIF_BROWSEFORPRINTER)) &&
                      (!(flags & BIF_RETURNONLYFSDIRS) || !list.Path().empty());
    ok_->SetEnabled(fits);
    Callback(BFFM_SELCHANGED, reinterpret_cast<vcl::LPARAM>(&list));
  }

  // The node of a path below one of the tree's folders, its branches read on the way.
  vcl::TTreeNode* FindPath(const vcl::String& wanted) {
    // The search starts at the known node with the longest path that contains the wanted one. For
    // /home/a/b it starts at /home, reads it, steps to /home/a, reads that and reaches /home/a/b.
    // If no child contains the path, as with a dot folder, the result is null.
    vcl::TTreeNode* best = nullptr;
    for (const auto& [node, list] : lists_)
      if (Within(wanted, list->Path()) &&
          (!best || list->Path().size() > lists_.at(best)->Path().size()))
        best = node;
    while (best && lists_.at(best)->Path() != wanted) {
      ReadChildren(best);
      vcl::TTreeNode* inner = nullptr;
      for (int i = 0; i < best->Count() && !inner; ++i)
        if (Within(wanted, lists_.at(best->Item(i))->Path())) inner = best->Item(i);
      best = inner;
    }
    return best;
  }

  void SelectPath(vcl::String path) {
    while (path.size() > 1 && path.back() == u'/') path.pop_back();
    if (vcl::TTreeNode* node = FindPath(path)) tree_->SetSelected(node);
  }

  void SelectList(const TItemIdList& list) {
    // Pathless places can only be told apart by their display name.
    if (!list.Path().empty()) return SelectPath(list.Path());
    for (const auto& [node, own] : lists_)
      if (own->Path().empty() && own->DisplayName() == list.DisplayName())
        return tree_->SetSelected(node);
  }

  void MakeFolder() {
    vcl::TTreeNode* node = tree_->Selected();
    // With no selection the folder is empty and IsFolder fails, so node is known to be non-null
    // below.
    const vcl::String folder = node ? lists_.at(node)->Path() : vcl::String();
    if (!IsFolder(folder)) return;
    std::error_code error;
    // The loop tries "New Folder", then "New Folder (2)" and so on up to 999, skipping names that
    // exist. If creating a folder fails, it gives up without a message.
    for (int i = 1; i < 1000; ++i) {
      const vcl::String name =
          i == 1 ? vcl::String(u"New Folder") : u"New Folder (" + vcl::IntToStr(i) + u")";
      const vcl::String path = Join(folder, name);
      if (fs::exists(vcl::StringToUtf8(path), error)) continue;
      if (!fs::create_directory(vcl::StringToUtf8(path), error)) return;
      ReadChildren(node);
      // If the branch was already read, the new folder is not among its children yet, so a node is
      // appended for it before SelectPath finds it.
      if (node->Count() == 0 || lists_.at(node->Item(node->Count() - 1))->Path() != path) {
        AddNode(node, TItemIdList::FromPath(path));
        tree_->ItemsChanged();
      }
      SelectPath(path);
      return;
    }
  }

  void Accept() {
    vcl::TTreeNode* node = tree_->Selected();
    // The selection is not accepted when OK is disabled, whether by the flags or by BFFM_ENABLEOK.
    if (!node || !ok_->Enabled()) return;
    const TItemIdList& list = *lists_.at(node);
    if (info_.pszDisplayName) {
      const vcl::String& name = list.DisplayName();
      // The name is cut to kDisplayNameChars - 1 (259) characters so the NUL always fits.
      const size_t count = std::min(name.size(), kDisplayNameChars - 1);
      std::copy_n(name.begin(), count, info_.pszDisplayName);
      info_.pszDisplayName[count] = 0;
    }
    // iImage is 1 for a pathless place and 0 for a folder. A clone is kept, because the node's
    // list dies with the form.
    info_.iImage = list.Path().empty() ? 1 : 0;
    chosen_ = list.Clone();
    SetModalResult(vcl::mrOk);
  }

  void Callback(vcl::UINT msg, vcl::LPARAM lParam) {
    // The callback gets the form's handle, so it can send the BFFM_ messages back to Dispatch.
    if (info_.lpfn) info_.lpfn(Handle(), msg, lParam, info_.lParam);
  }

  BROWSEINFOW& info_;
  std::map<vcl::TTreeNode*, PIDLIST> lists_;
  PIDLIST chosen_;
  bool cancelled_ = false;
  TZKTDlgText* title_ = nullptr;
  TZKTDlgText* status_ = nullptr;
  vcl::TTreeView* tree_ = nullptr;
  TZKTButton* ok_ = nullptr;
};

}  // namespace

// A null structure opens no dialog.
PIDLIST SHBrowseForFolderW(BROWSEINFOW* info) {
  if (!info) return nullptr;
  auto form = std::make_unique<TZKTFolderDialogForm>(*info);
  const auto alive = form->Watch();
  PIDLIST chosen = form->Run();
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

}  // namespace zkt
