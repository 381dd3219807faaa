/*
 * Carries out one file operation. Run has Plan check every source, counts the files of those that
 * pass for the progress total, then hands each to Handle. Before each visible change the job waits
 * on the asker through GoOnOrStop. An item's exception goes to Failed, which asks whether to skip,
 * and any cancel unwinds as TCancelled to Run. Copies and moves into a same-named folder descend
 * and meet collisions item by item through Resolve. Each change is kept as an undo step, which
 * UndoFileSteps takes back last first.
 */
#include "system/zkt_file_ctrl_job.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/os/file_transfer.h"
#include "platform/os/trash.h"

namespace zkt {
namespace {

namespace fs = std::filesystem;

// The last component: "/x/y.txt" gives "y.txt", and FolderOf gives "/x".
std::string NameOf(const std::string& path) {
  return fs::path(path).filename().string();
}
std::string FolderOf(const std::string& path) {
  return fs::path(path).parent_path().string();
}

std::vector<std::string> Children(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  // A folder that cannot be listed raises, so the caller's catch reports it through Failed.
  if (!dir) throw std::system_error(errno, std::generic_category(), folder);
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // In name order, so progress and a cancel meet the items as the user sees them listed.
  std::sort(names.begin(), names.end());
  return names;
}

bool IsFolder(const struct stat& status) {
  return S_ISDIR(status.st_mode);
}

// Moves `from` to `to` by a rename, or by a copy and a removal across file systems.
void Transfer(const std::string& from, const std::string& to, bool replace) {
  // RENAME_NOREPLACE makes the rename fail rather than replace an existing target, unless
  // replacing was asked for.
  const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) return;
  // Only a move to another file system (EXDEV) falls back to copying; any other failure is raised.
  if (errno != EXDEV) throw std::system_error(errno, std::generic_category(), from);
  if (replace && vcl::Exists(to) && !IsFolder(vcl::LinkStatus(to))) vcl::RemoveTree(to);
  try {
    vcl::CopyTree(from, to);
  } catch (...) {
    if (vcl::Exists(to)) vcl::RemoveTree(to);
    throw;
  }
  vcl::RemoveTree(from);
}

// Whether `inner` is `outer` or lies below it, links resolved.
bool IsSameOrInside(const std::string& inner, const std::string& outer) {
  std::error_code error;
  const fs::path a = fs::weakly_canonical(inner, error);
  const fs::path b = fs::weakly_canonical(outer, error);
  // The error is shared, so a failure on either path answers false.
  if (error) return false;
  const std::string in = a.string();
  const std::string out = b.string();
  // The character after the prefix must be a separator: "/a/bc" is not inside "/a/b", but "/a/b/c"
  // is. The out.back() test covers "/" as the outer path.
  return in == out || (in.size() > out.size() && in.compare(0, out.size(), out) == 0 &&
                       (out.back() == '/' || in[out.size()] == '/'));
}

}  // namespace

namespace {

// Counts by the types the folder listing gives, asking the file system only where it gives none.
int64_t CountInFolder(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  // An unreadable folder fails when it is worked on; it counts for nothing here.
  if (!dir) return 0;
  int64_t count = 0;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // DT_UNKNOWN goes through CountFiles, whose lstat decides, so a link, even one to a folder,
    // counts as one.
    if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)
      count += CountFiles(folder + "/" + entry->d_name);
    else
      ++count;
  }
  return count;
}

}  // namespace

int64_t CountFiles(const std::string& path) {
  struct stat status {};
  // lstat does not follow a link, and a path it cannot look at counts nothing.
  if (lstat(path.c_str(), &status) != 0) return 0;
  return IsFolder(status) ? CountInFolder(path) : 1;
}

std::string FreeName(const std::string& target) {
  const fs::path path(target);
  // A folder keeps its whole name before the number: folder "/d/a.b" gives "/d/a.b (2)", while
  // file "/d/r.txt" gives "/d/r (2).txt". Numbers start at 2 and rise until one is free.
  const bool folder = vcl::Exists(target) && IsFolder(vcl::LinkStatus(target));
  const std::string stem = folder ? path.filename().string() : path.stem().string();
  const std::string extension = folder ? std::string() : path.extension().string();
  for (int number = 2;; ++number) {
    const std::string name =
        (path.parent_path() / (stem + " (" + std::to_string(number) + ")" + extension)).string();
    if (!vcl::Exists(name)) return name;
  }
}

TZKTFileJob::TZKTFileJob(TZKTFileJobSpec spec, std::string trash_root, TZKTFileJobAsker& asker)
    : spec_(std::move(spec)), trash_root_(std::move(trash_root)), asker_(asker) {}

TZKTFileCtrlResult TZKTFileJob::Run() {
  try {
    const std::vector<std::string> sources = Plan();
    // All sources are counted before any work, so the total stays fixed while done_ grows.
    for (const std::string& source : sources) total_ += CountFiles(source);
    for (const std::string& source : sources) {
      CheckStop();
      try {
        // A failed item is reported and the loop goes on. Failed raises TCancelled when the answer
        // is to stop, and that reaches the outer catch. failed_ stays set even for skipped
        // failures, so the result is then frFailed.
        Handle(source);
      } catch (const TCancelled&) {
        throw;
      } catch (const std::exception& error) {
        Failed(source, error.what());
      }
    }
  } catch (const TCancelled&) {
    return frCancelled;
  }
  return failed_ ? frFailed : frDone;
}

void TZKTFileJob::CheckStop() {
  if (asker_.StopRequested()) throw TCancelled{};
}

void TZKTFileJob::GoOnOrStop() {
  if (!asker_.Proceed()) throw TCancelled{};
}

void TZKTFileJob::Failed(const std::string& file, const std::string& message) {
  failed_ = true;
  // The answer to the last progress report is taken before the error is asked, so a cancel already
  // given stops without the question.
  GoOnOrStop();
  if (asker_.Error(file, message) == eaCancel) throw TCancelled{};
}

void TZKTFileJob::Advance(int64_t files, const std::string& file) {
  done_ += files;
  asker_.Progress(done_, total_, file);
}

std::vector<std::string> TZKTFileJob::Plan() {
  std::vector<std::string> sources;
  const bool into_folder = spec_.Operation == foCopy || spec_.Operation == foMove;
  // A rename that fails a check plans nothing, and Failed here can also cancel the whole job.
  if (spec_.Operation == foRename && spec_.Sources.size() != 1) {
    Failed(spec_.Destination, "A rename takes exactly one item");
    return sources;
  }
  if (spec_.Operation == foRename &&
      (spec_.Destination.empty() || spec_.Destination.find('/') != std::string::npos ||
       spec_.Destination == "." || spec_.Destination == "..")) {
    Failed(spec_.Destination, "A new name is a file name without a folder");
    return sources;
  }
  if (into_folder) {
    struct stat status {};
    // stat follows a link, so a link to a folder is accepted as the destination.
    if (stat(spec_.Destination.c_str(), &status) != 0 || !IsFolder(status)) {
      Failed(spec_.Destination, "The destination is not a folder");
      return sources;
    }
  }
  for (const std::string& source : spec_.Sources) {
    if (source.empty()) continue;
    if (!vcl::Exists(source)) {
      Failed(source, "The item does not exist");
      continue;
    }
    // Only a real folder is checked, since a link is copied as a link. For example, copying /a
    // into /a/b fails here, before anything is made.
    if (into_folder && IsFolder(vcl::LinkStatus(source)) &&
        IsSameOrInside(spec_.Destination, source)) {
      Failed(source, "A folder cannot go into itself or one of its own folders");
      continue;
    }
    sources.push_back(source);
  }
  return sources;
}

void TZKTFileJob::Handle(const std::string& source) {
  switch (spec_.Operation) {
    case foCopy:
      return CopyItem(source, spec_.Destination + "/" + NameOf(source), false);
    case foMove:
      return MoveItem(source, spec_.Destination + "/" + NameOf(source));
    case foDelete:
      return DeleteItem(source);
    case foRename:
      return RenameItem(source);
  }
}

std::string TZKTFileJob::Resolve(const std::string& source, const std::string& target) {
  // The preset comes from the options, fcOverwrite before fcRenameOnCollision, else caSkip. With
  // fcConfirm, the asker may change it once the pending progress answer is in.
  TZKTCollisionAction action = spec_.Options.Contains(fcOverwrite)           ? caOverwrite
                               : spec_.Options.Contains(fcRenameOnCollision) ? caRename
                                                                             : caSkip;
  if (spec_.Options.Contains(fcConfirm)) {
    GoOnOrStop();
    action = asker_.Collision(source, target, action);
  }
  switch (action) {
    case caCancel:
      throw TCancelled{};
    case caSkip:
      return {};
    case caRename:
      return FreeName(target);
    case caOverwrite:
      // An item is never written over itself: it stays as it is.
      if (IsSameOrInside(target, source) && IsSameOrInside(source, target)) return {};
      // A folder and a non-folder never replace each other: EISDIR is raised, and the caller
      // reports it.
      if (IsFolder(vcl::LinkStatus(target)) != IsFolder(vcl::LinkStatus(source)))
        throw std::system_error(EISDIR, std::generic_category(), target);
      return target;
  }
  // Reached only by a value outside the four actions, which is then a skip.
  return {};
}

void TZKTFileJob::CopyItem(const std::string& source, const std::string& target, bool inside_new) {
  CheckStop();
  // inside_new marks items in a folder this copy made. They cannot collide, and they get no undo
  // step of their own, since removing the new folder removes them.
  const struct stat status = vcl::LinkStatus(source);
  // Nothing is in a folder this copy has just made.
  const bool existed = !inside_new && vcl::Exists(target);
  // A merged folder is not made here, so it gets no undo step and keeps its own mode and times.
  // With fcRenameOnCollision the folder collides as a whole instead.
  if (IsFolder(status) && existed && IsFolder(vcl::LinkStatus(target)) &&
      !spec_.Options.Contains(fcRenameOnCollision)) {
    // Into a folder of the same name: its contents meet one by one.
    for (const std::string& name : Children(source)) {
      try {
        CopyItem(source + "/" + name, target + "/" + name, false);
      } catch (const TCancelled&) {
        throw;
      } catch (const std::exception& error) {
        Failed(source + "/" + name, error.what());
      }
    }
    return;
  }
  const std::string into = existed ? Resolve(source, target) : target;
  // A skipped item still advances by all its files, so done_ can reach total_.
  if (into.empty()) return Advance(CountFiles(source), source);
  // made_new is false only when the existing target itself is overwritten.
  const bool made_new = into != target || !existed;
  if (IsFolder(status)) {
    GoOnOrStop();
    // The folder is made owner-only and gets the source's mode and times only after its contents,
    // also when cancelled.
    if (mkdir(into.c_str(), 0700) != 0)
      throw std::system_error(errno, std::generic_category(), into);
    if (!inside_new) undo_.push_back({TZKTUndoStep::Remove, into, {}});
    for (const std::string& name : Children(source)) {
      try {
        CopyItem(source + "/" + name, into + "/" + name, true);
      } catch (const TCancelled&) {
        vcl::CopyModeAndTimes(status, into);
        throw;
      } catch (const std::exception& error) {
        Failed(source + "/" + name, error.what());
      }
    }
    vcl::CopyModeAndTimes(status, into);
    return;
  }
  if (S_ISLNK(status.st_mode)) {
    GoOnOrStop();
    // An overwritten link is removed and remade; the link is copied, never what it points to.
    if (!made_new) vcl::RemoveTree(into);
    vcl::CopySymbolicLink(source, into);
  } else if (!vcl::CopyRegularFile(source, into, !made_new, [this] { return !asker_.Proceed(); })) {
    throw TCancelled{};
  }
  // A file written over stays: taking the copy back cannot bring the old one back.
  if (made_new && !inside_new) undo_.push_back({TZKTUndoStep::Remove, into, {}});
  Advance(1, source);
}

void TZKTFileJob::MoveItem(const std::string& source, const std::string& target) {
  CheckStop();
  const struct stat status = vcl::LinkStatus(source);
  // As in CopyItem, with fcRenameOnCollision a same-named folder collides as a whole instead of
  // merging.
  if (IsFolder(status) && vcl::Exists(target) && IsFolder(vcl::LinkStatus(target)) &&
      !spec_.Options.Contains(fcRenameOnCollision)) {
    for (const std::string& name : Children(source)) {
      try {
        MoveItem(source + "/" + name, target + "/" + name);
      } catch (const TCancelled&) {
        throw;
      } catch (const std::exception& error) {
        Failed(source + "/" + name, error.what());
      }
    }
    // The emptied folder goes; one that kept skipped items stays.
    rmdir(source.c_str());
    return;
  }
  const bool existed = vcl::Exists(target);
  const std::string into = existed ? Resolve(source, target) : target;
  // Counted before the move, while the source is still there.
  const int64_t files = CountFiles(source);
  if (into.empty()) return Advance(files, source);
  GoOnOrStop();
  // Replacing only when the existing target itself was chosen; a free name or a new target is
  // never replaced.
  Transfer(source, into, existed && into == target);
  undo_.push_back({TZKTUndoStep::MoveBack, into, source});
  Advance(files, source);
}

void TZKTFileJob::DeleteItem(const std::string& source) {
  const int64_t files = CountFiles(source);
  GoOnOrStop();
  if (spec_.Options.Contains(fcUseTrash)) {
    // The Trash name returned is what Restore needs. Deleting for good leaves no undo step, so it
    // cannot be taken back.
    const std::string name = vcl::TTrash(trash_root_).Put(source);
    undo_.push_back({TZKTUndoStep::Restore, name, {}});
  } else {
    vcl::RemoveTree(source);
  }
  Advance(files, source);
}

void TZKTFileJob::RenameItem(const std::string& source) {
  // The new name stays in the source's folder, so a plain renameat2 serves, with no copy across
  // file systems. The same name is only counted as done.
  const std::string target = FolderOf(source) + "/" + spec_.Destination;
  if (target == source) return Advance(CountFiles(source), source);
  const bool existed = vcl::Exists(target);
  const std::string into = existed ? Resolve(source, target) : target;
  const int64_t files = CountFiles(source);
  if (into.empty()) return Advance(files, source);
  GoOnOrStop();
  const unsigned flags = existed && into == target ? 0 : RENAME_NOREPLACE;
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, into.c_str(), flags) != 0)
    throw std::system_error(errno, std::generic_category(), source);
  undo_.push_back({TZKTUndoStep::MoveBack, into, source});
  Advance(files, source);
}

std::vector<std::string> UndoFileSteps(const std::vector<TZKTUndoStep>& steps,
                                       const std::string& trash_root) {
  std::vector<std::string> failures;
  // Last first, so later steps are undone before earlier ones. A failing step is recorded, and the
  // rest still run.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    try {
      switch (step->Kind) {
        case TZKTUndoStep::Remove:
          if (vcl::Exists(step->Path)) vcl::RemoveTree(step->Path);
          break;
        case TZKTUndoStep::MoveBack:
          // A MoveBack refuses when something took the old place, and it remakes the old folder.
          // For example, a merging move of /s/d into /t/d removed the emptied /s/d with rmdir.
          if (vcl::Exists(step->Back))
            throw std::system_error(EEXIST, std::generic_category(), step->Back);
          fs::create_directories(FolderOf(step->Back));
          Transfer(step->Path, step->Back, false);
          break;
        case TZKTUndoStep::Restore:
          vcl::TTrash(trash_root).Restore(step->Path);
          break;
      }
    } catch (const std::exception& error) {
      failures.push_back(error.what());
    }
  }
  return failures;
}

}  // namespace zkt
