#pragma once
// The work of a file operation, run on the file control's thread: copying, moving, deleting
// (to the Trash or for good) and renaming, each item planned and checked before anything is
// touched. Everything the user decides goes through the asker; what was done is kept as undo
// steps.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTFileOperation { foCopy, foMove, foDelete, foRename };
VCL_ENUM_IDENTS(TZKTFileOperation, foCopy, foMove, foDelete, foRename)
enum TZKTFileCtrlOption { fcUseTrash, fcConfirm, fcOverwrite, fcRenameOnCollision };
VCL_ENUM_IDENTS(TZKTFileCtrlOption, fcUseTrash, fcConfirm, fcOverwrite, fcRenameOnCollision)
using TZKTFileCtrlOptions = vcl::Set<TZKTFileCtrlOption>;

// What happens to an item whose target exists.
enum TZKTCollisionAction { caSkip, caOverwrite, caRename, caCancel };
VCL_ENUM_IDENTS(TZKTCollisionAction, caSkip, caOverwrite, caRename, caCancel)
// What happens after an item failed.
enum TZKTErrorAction { eaSkip, eaCancel };
VCL_ENUM_IDENTS(TZKTErrorAction, eaSkip, eaCancel)
// How an operation ended: every item done, stopped by a cancel, or with items that failed.
enum TZKTFileCtrlResult { frDone, frCancelled, frFailed };
VCL_ENUM_IDENTS(TZKTFileCtrlResult, frDone, frCancelled, frFailed)

struct TZKTFileJobSpec {
  TZKTFileOperation Operation = foCopy;
  std::vector<std::string> Sources;
  // The folder items are copied or moved into; the new name for a rename.
  std::string Destination;
  TZKTFileCtrlOptions Options;
};

// One step that takes back part of an operation, undone last first.
struct TZKTUndoStep {
  enum TKind { Remove, MoveBack, Restore };
  TKind Kind;
  std::string Path;  // Remove: what was made; MoveBack: where it went; Restore: its Trash name
  std::string Back;  // MoveBack: where it came from
};

// The questions a job puts to the main thread. Each may stop the job.
class TZKTFileJobAsker {
 public:
  virtual ~TZKTFileJobAsker() = default;
  // Whether a stop was asked for or a progress report already answered with a cancel; does
  // not wait.
  virtual bool StopRequested() = 0;
  // Waits for the answer to the last progress report and answers whether to go on. Asked before
  // every change the user sees, so the work between two reports overlaps the main thread's
  // handling of the first, and a cancel still stops before the next file gets its name.
  virtual bool Proceed() = 0;
  // Reports a step done without waiting for the answer.
  virtual void Progress(int64_t done, int64_t total, const std::string& file) = 0;
  virtual TZKTCollisionAction Collision(const std::string& source, const std::string& target,
                                        TZKTCollisionAction preset) = 0;
  virtual TZKTErrorAction Error(const std::string& file, const std::string& message) = 0;
};

class TZKTFileJob {
 public:
  TZKTFileJob(TZKTFileJobSpec spec, std::string trash_root, TZKTFileJobAsker& asker);

  TZKTFileCtrlResult Run();
  const std::vector<TZKTUndoStep>& UndoSteps() const { return undo_; }

 private:
  struct TCancelled {};

  // Checks every source; answers those to work on.
  std::vector<std::string> Plan();
  void Handle(const std::string& source);
  void CopyItem(const std::string& source, const std::string& target, bool inside_new);
  void MoveItem(const std::string& source, const std::string& target);
  void DeleteItem(const std::string& source);
  void RenameItem(const std::string& source);
  // The target to use after a collision, or empty to skip; the caller replaces when it equals
  // `target`.
  std::string Resolve(const std::string& source, const std::string& target);
  void Advance(int64_t files, const std::string& file);
  // Reports a failure; raises TCancelled unless told to skip it.
  void Failed(const std::string& file, const std::string& message);
  void CheckStop();
  // Waits for the last progress report's answer; raises TCancelled on a stop.
  void GoOnOrStop();

  const TZKTFileJobSpec spec_;
  const std::string trash_root_;
  TZKTFileJobAsker& asker_;
  int64_t done_ = 0;
  int64_t total_ = 0;
  bool failed_ = false;
  std::vector<TZKTUndoStep> undo_;
};

// The number of files and links under `path`, `path` itself when it is one; folders count not.
int64_t CountFiles(const std::string& path);
// "name (2).ext", "name (3).ext", … in the same folder: the first that is free.
std::string FreeName(const std::string& target);
// Takes back the steps, last first; answers the messages of those that failed.
std::vector<std::string> UndoFileSteps(const std::vector<TZKTUndoStep>& steps,
                                       const std::string& trash_root);

}  // namespace zkt
