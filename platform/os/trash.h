#pragma once
// The user's home Trash after the freedesktop layout: trashed items in files/, each described
// by info/NAME.trashinfo. Only the home Trash is used: an item on another file system is copied
// into it and then removed, never put in a Trash at the top of its own volume.

#include <string>

namespace vcl {

class TTrash {
 public:
  // The Trash folder `root`, made (mode 0700) when something is first put in.
  explicit TTrash(std::string root) : root_(std::move(root)) {}
  // $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
  static TTrash Home();

  const std::string& Root() const { return root_; }

  // Puts the file, folder or link at `path` (the link itself, never what it points to) into
  // the Trash and answers its name there. Raises std::system_error; nothing is trashed then.
  std::string Put(const std::string& path) const;
  // Brings the item `name` back to the path its description holds and removes the
  // description; answers that path. Raises when the description is missing or malformed or
  // something is at that path again.
  std::string Restore(const std::string& name) const;

 private:
  std::string FilesFolder() const { return root_ + "/files"; }
  std::string InfoFile(const std::string& name) const {
    return root_ + "/info/" + name + ".trashinfo";
  }
  // Writes the description under a name no other item has and answers that name.
  std::string Describe(const std::string& path) const;

  std::string root_;
};

}  // namespace vcl
