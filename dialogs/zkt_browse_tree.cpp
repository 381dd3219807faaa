/*
 * Builds the browse tree's top folders and keeps a TTreeView in step with the file system. Each
 * node maps to a TZKTFolderEntry in entries_, and each branch is read only when it first expands.
 * SelectPath always rebuilds from the tops and then walks down, expanding the nodes on the way, to
 * the deepest node whose path contains the target. FollowRemoved uses SelectPath to move off a
 * selected folder that has disappeared. entries_ is keyed by node pointer, so it is cleared
 * whenever the view's items are cleared.
 */
#include "dialogs/zkt_browse_tree.h"

#include "dialogs/zkt_browse_dlg.h"
#include "platform/os/mounts.h"
#include "platform/os/standard_folders.h"
#include "platform/os/user_dirs.h"
#include "platform/ui/tree_view.h"

namespace zkt {

namespace {

// path is base or lies under it.
bool IsWithin(const std::string& path, const std::string& base) {
  if (path == base) return true;
  if (path.compare(0, base.size(), base) != 0) return false;
  // A whole-component match is required. With base "/home/a", the path "/home/a/b" matches because
  // its next character is '/', while "/home/ab" does not. A base of "/" ends in '/' and so
  // contains every absolute path.
  return base.back() == '/' || (path.size() > base.size() && path[base.size()] == '/');
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::vector<TZKTBrowseTop> BrowseTops(int rootFolder, const vcl::String& custom) {
  std::vector<TZKTBrowseTop> tops;
  if (rootFolder == rfCustom) {
    // A custom root is the only top folder, and it is captioned with the text as given.
    tops.push_back({custom, WithoutTrailingSlash(vcl::StringToUtf8(custom))});
    return tops;
  }
  const std::string home = vcl::HomeFolder();
  if (rootFolder == rfHome) {
    tops.push_back({u"Home", home});
    // A user place is added only when it resolves to an existing folder other than home itself,
    // and it is captioned with that folder's own name.
    for (const char* key : {"XDG_DESKTOP_DIR", "XDG_DOCUMENTS_DIR", "XDG_DOWNLOAD_DIR",
                            "XDG_MUSIC_DIR", "XDG_PICTURES_DIR", "XDG_VIDEOS_DIR"})
      if (const auto dir = vcl::ReadUserDir(key); dir && *dir != home)
        if (const auto entry = FolderEntryOf(*dir); entry && entry->Folder)
          tops.push_back({entry->Name, *dir});
  }
  tops.push_back({u"File system", "/"});
  // "/" and the home folder are skipped because they are already tops. Unlabelled mounts show
  // their mount point.
  for (const vcl::TMount& mount : vcl::ReadMounts())
    if (mount.MountPoint != "/" && mount.MountPoint != home)
      tops.push_back({vcl::Utf8ToString(mount.Label.empty() ? mount.MountPoint : mount.Label),
                      mount.MountPoint});
  return tops;
}

TZKTBrowseTree::TZKTBrowseTree(vcl::TTreeView& view, std::vector<TZKTBrowseTop> tops, bool hidden,
                               bool files)
    : view_(view), tops_(std::move(tops)), hidden_(hidden), files_(files) {
  // Children are read lazily, just before a node expands.
  view_.OnExpanding = [this](vcl::TObject*, vcl::TTreeNode* node) { ReadChildren(*node); };
  Reload();
}

void TZKTBrowseTree::Reload() {
  entries_.clear();
  view_.Items().Clear();
  for (const TZKTBrowseTop& top : tops_) {
    TZKTFolderEntry entry;
    // When the top's path cannot be read, a default entry is kept, so the top still shows with its
    // caption and path.
    if (auto found = FolderEntryOf(top.Path)) entry = std::move(*found);
    entry.Path = top.Path;
    entry.Name = top.Caption;
    AddNode(nullptr, top.Caption, std::move(entry));
  }
  view_.ItemsChanged();
}

vcl::TTreeNode* TZKTBrowseTree::AddNode(vcl::TTreeNode* parent, const vcl::String& caption,
                                        TZKTFolderEntry entry) {
  vcl::TTreeNode* node = parent != nullptr ? parent->AddChild(caption) : view_.Items().Add(caption);
  // A folder node is marked as having unread children, so it shows an expander without its
  // contents being read.
  node->SetChildrenUnread(entry.Folder && Unfolds(entry, parent));
  entries_.emplace(node, std::move(entry));
  return node;
}

bool TZKTBrowseTree::Unfolds(const TZKTFolderEntry& entry, const vcl::TTreeNode* parent) const {
  if (!entry.Readable) return false;
  for (const vcl::TTreeNode* above = parent; above != nullptr; above = above->Parent()) {
    const TZKTFolderEntry* seen = EntryOf(above);
    // An ancestor with the same device and inode means this folder is already open above, for
    // example through a link back to a parent. It is kept from unfolding so the tree cannot nest
    // forever.
    if (seen != nullptr && seen->Device == entry.Device && seen->Inode == entry.Inode) return false;
  }
  return true;
}

void TZKTBrowseTree::ReadChildren(vcl::TTreeNode& node) {
  const TZKTFolderEntry* entry = EntryOf(&node);
  // A node that already has children was read before, so each branch is read at most once until
  // Reload.
  if (entry == nullptr || node.Count() > 0) return;
  for (TZKTFolderEntry child : ReadFolderEntries(entry->Path, hidden_, files_)) {
    const vcl::String caption = child.Readable ? child.Name : child.Name + u" (locked)";
    AddNode(&node, caption, std::move(child));
  }
}

const TZKTFolderEntry* TZKTBrowseTree::EntryOf(const vcl::TTreeNode* node) const {
  const auto found = entries_.find(node);
  return found != entries_.end() ? &found->second : nullptr;
}

const TZKTFolderEntry* TZKTBrowseTree::Selected() const {
  return EntryOf(view_.Selected());
}

void TZKTBrowseTree::SelectPath(const std::string& path) {
  // The tree is rebuilt first, so folders created or removed since the last read are reflected.
  Reload();
  vcl::TTreeNode* best = nullptr;
  size_t best_length = 0;
  for (int i = 0; i < view_.Items().TopCount(); ++i) {
    vcl::TTreeNode* top = view_.Items().TopItem(i);
    const std::string& top_path = EntryOf(top)->Path;
    // The longest containing top wins. For "/home/u/Documents/x" with the tops "/home/u",
    // "/home/u/Documents" and "/", the walk starts at the Documents top.
    if (IsWithin(path, top_path) && (best == nullptr || top_path.size() > best_length)) {
      best = top;
      best_length = top_path.size();
    }
  }
  if (best == nullptr && view_.Items().TopCount() > 0) best = view_.Items().TopItem(0);
  for (vcl::TTreeNode* at = best; at != nullptr && EntryOf(at)->Path != path;) {
    if (!at->HasChildren()) break;
    // Expanding fires OnExpanding, which reads the children that the next loop searches.
    view_.SetNodeExpanded(at, true);
    vcl::TTreeNode* next = nullptr;
    for (int i = 0; i < at->Count() && next == nullptr; ++i)
      if (IsWithin(path, EntryOf(at->Item(i))->Path)) next = at->Item(i);
    // No child contains the path when it is hidden, a file not listed, or gone, so the deepest
    // ancestor found stays selected.
    if (next == nullptr) break;
    best = at = next;
  }
  view_.SetSelected(best);
}

bool TZKTBrowseTree::FollowRemoved() {
  const TZKTFolderEntry* selected = Selected();
  // FolderEntryOf failing is taken to mean the selected path no longer exists.
  if (selected == nullptr || FolderEntryOf(selected->Path)) return false;
  SelectPath(NearestExistingFolder(selected->Path));
  return true;
}

}  // namespace zkt
