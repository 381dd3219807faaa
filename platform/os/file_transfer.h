#pragma once
// Copying and removing files without leaving a half-written file behind: a copy is written to a
// hidden temporary file in the target's folder, takes the source's mode and times and only then
// gets its name; removing a tree never follows a symbolic link. Failures raise std::system_error
// naming the path.

#include <sys/stat.h>

#include <functional>
#include <string>

namespace vcl {

// Answers true to stop a copy: asked after every block but the last and once before the copy
// gets its name.
using TStopQuery = std::function<bool()>;

// Copies the regular file `source` to `target`. With `replace` an existing file at `target` is
// replaced at the very end; without, an existing `target` raises EEXIST (at the end) and is
// left alone.
// Answers false when `stop` ended the copy; the temporary file is gone then, as after a failure.
bool CopyRegularFile(const std::string& source, const std::string& target, bool replace,
                     const TStopQuery& stop = {});
// A symbolic link at `target` holding what the link `source` holds.
void CopySymbolicLink(const std::string& source, const std::string& target);
// Gives `target` the mode and the access and change times of `from`, never through a link.
void CopyModeAndTimes(const struct stat& from, const std::string& target);
// Copies a file, link or folder tree as it is to `target`, which must not exist.
void CopyTree(const std::string& source, const std::string& target);
// Removes a file, a link (never what it points to) or a folder with everything in it.
void RemoveTree(const std::string& path);
// lstat, raising on failure.
struct stat LinkStatus(const std::string& path);
// Whether anything, a dangling link too, is at `path`.
bool Exists(const std::string& path);

}  // namespace vcl
