#pragma once
// The folder tree of the browse dialog, kept on a tree view: the top folders, each branch read
// from the file system as it unfolds, the entry behind each node, and finding a path in it.

#include <string>
#include <unordered_map>
#include <vector>

#include "dialogs/zkt_folder_entries.h"

namespace vcl {
class TTreeView;
class TTreeNode;
}  // namespace vcl

namespace zkt {

struct TZKTBrowseTop {
  vcl::String Caption;
  std::string Path;
};

class TZKTBrowseTree {
 public:
  TZKTBrowseTree(vcl::TTreeView& view, std::vector<TZKTBrowseTop> tops, bool hidden, bool files);
  TZKTBrowseTree(const TZKTBrowseTree&) = delete;
  TZKTBrowseTree& operator=(const TZKTBrowseTree&) = delete;

  // The top folders again, folded.
  void Reload();
  // Reads the tree again and selects path, unfolding the branches above it; where path is not
  // shown, the nearest folder above it that is, or the first top folder.
  void SelectPath(const std::string& path);
  // The entry behind node; nullptr for none.
  const TZKTFolderEntry* EntryOf(const vcl::TTreeNode* node) const;
  const TZKTFolderEntry* Selected() const;
  // When the selected folder is gone, selects the nearest folder above it still there and
  // answers true.
  bool FollowRemoved();

 private:
  void ReadChildren(vcl::TTreeNode& node);
  // A folder unfolds when it can be read and is not one of the folders above it.
  bool Unfolds(const TZKTFolderEntry& entry, const vcl::TTreeNode* parent) const;
  vcl::TTreeNode* AddNode(vcl::TTreeNode* parent, const vcl::String& caption,
                          TZKTFolderEntry entry);

  vcl::TTreeView& view_;
  std::vector<TZKTBrowseTop> tops_;
  bool hidden_;
  bool files_;
  std::unordered_map<const vcl::TTreeNode*, TZKTFolderEntry> entries_;
};

// The top folders for each root: the home folder, the user's places that exist and the
// mounted volumes; the file system and the volumes; or custom alone.
std::vector<TZKTBrowseTop> BrowseTops(int rootFolder, const vcl::String& custom);

}  // namespace zkt
