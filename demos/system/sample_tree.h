#pragma once
// A tree of sample files a demo page shows and works on, kept for the whole run: written once
// into a private folder under the system's temporary folder (removed at the end of the run) and
// written again only when the page said it changed the tree, or a folder of the tree was
// changed from outside since. Opening the page again then costs a look at the tree's folders
// instead of the writing of every file.

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

#include "demos/system/timer_ini_demos.h"

namespace panoshow {

class TSampleTree {
 public:
  // Fills the given empty folder with the tree.
  using TWrite = void (*)(const std::string& root);
  // The folder's name starts with prefix.
  TSampleTree(const char* prefix, TWrite write);
  TSampleTree(const TSampleTree&) = delete;
  TSampleTree& operator=(const TSampleTree&) = delete;

  // The folder holding the tree as written, written again first unless intact; empty when no
  // folder could be made.
  const std::string& Ready();
  // Writes the tree afresh, whatever became of it.
  void Rewrite();
  // Tells that the page changes the tree, so the next Ready writes it again.
  void Changed() { folders_.clear(); }

 private:
  // A folder as last seen: what adding, removing or renaming an entry in it changes.
  struct TFolderStamp {
    std::string Path;
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    timespec Changed{};
  };
  static bool Stamp(TFolderStamp& stamp);
  bool Intact() const;

  TScratchFolder folder_;
  TWrite write_;
  // Every folder of the tree as written; empty while the tree is to be written.
  std::vector<TFolderStamp> folders_;
};

}  // namespace panoshow
