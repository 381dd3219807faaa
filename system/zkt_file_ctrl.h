#pragma once
// TZKTFileCtrl: copies, moves, deletes and renames files and folders on a thread of its own,
// reporting progress, asking about collisions and errors and ending with OnEnd, every event on
// the main thread. Deleting can go to the user's Trash; Undo takes the last operation back as
// far as it can: a delete to the Trash is restored, a move or rename moved back, and what a
// copy made removed (a file it wrote over cannot come back). Copies keep modes and times, a
// file is written under a hidden temporary name and named only when complete, and deleting
// removes a link, never what it points to.

#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/strings.h"
#include "system/zkt_file_ctrl_job.h"

namespace zkt {

class TZKTFileCtrlChannel;
class TZKTFileCtrlThread;

using TZKTFileProgressEvent = std::function<void(TObject* sender, int64_t done, int64_t total,
                                                 const String& file_name, bool& cancel)>;
using TZKTFileCollisionEvent = std::function<void(
    TObject* sender, const String& source, const String& target, TZKTCollisionAction& action)>;
using TZKTFileErrorEvent = std::function<void(TObject* sender, const String& file_name,
                                              const String& message, TZKTErrorAction& action)>;

class TZKTFileCtrl : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTFileCtrl)

  explicit TZKTFileCtrl(TComponent* owner);
  // A running operation is stopped after the file under way, whose temporary copy goes.
  ~TZKTFileCtrl() override;

  TZKTFileOperation Operation() const { return operation_; }
  void SetOperation(TZKTFileOperation value) { operation_ = value; }
  // The items to work on, one path a line.
  vcl::TStringList* Source() const { return source_.get(); }
  void SetSource(const vcl::TStrings* value) { source_->Assign(value); }
  // The folder to copy or move into; the new name (without a folder) for a rename.
  const String& Destination() const { return destination_; }
  void SetDestination(const String& value) { destination_ = value; }
  TZKTFileCtrlOptions Options() const { return options_; }
  void SetOptions(TZKTFileCtrlOptions value) { options_ = value; }
  // The Trash deletes go to; empty: the user's home Trash.
  const String& TrashFolder() const { return trash_folder_; }
  void SetTrashFolder(const String& value) { trash_folder_ = value; }

  // After each file (a folder moved or trashed whole counts its files at once). The thread
  // copies the next file meanwhile but names it only once the handler returned, so setting
  // cancel stops before anything further is seen.
  TZKTFileProgressEvent OnProgress;
  // With fcConfirm, for each item whose target exists; action comes set from the options
  // (caOverwrite with fcOverwrite, else caRename with fcRenameOnCollision, else caSkip).
  TZKTFileCollisionEvent OnCollision;
  // For each item that failed; action comes as eaCancel. Without a handler the first failure
  // ends the operation.
  TZKTFileErrorEvent OnError;
  TNotifyEvent OnEnd;

  // Starts the operation and returns at once; false while one runs.
  bool Execute();
  // Stops a running operation after the file under way.
  void Cancel();
  // Takes the last operation back; false when there is nothing to take back or a step failed
  // (each reported through OnError).
  bool Undo();
  bool CanUndo() const { return !busy_ && !undo_.empty(); }

  bool Busy() const { return busy_; }
  // How the last operation ended.
  TZKTFileCtrlResult Result() const { return result_; }

 private:
  friend class TZKTFileCtrlThread;

  std::string TrashRoot() const;
  // A thread's questions, on the main thread; each answers false or the fallback once this
  // control was freed by its handler.
  bool DeliverProgress(int64_t done, int64_t total, const std::string& file);
  TZKTCollisionAction DeliverCollision(const std::string& source, const std::string& target,
                                       TZKTCollisionAction preset);
  TZKTErrorAction DeliverError(const std::string& file, const std::string& message);
  void ThreadEnded();

  TZKTFileOperation operation_ = foCopy;
  std::unique_ptr<vcl::TStringList> source_;
  String destination_;
  TZKTFileCtrlOptions options_{fcUseTrash, fcConfirm};
  String trash_folder_;

  bool busy_ = false;
  TZKTFileCtrlResult result_ = frDone;
  std::vector<TZKTUndoStep> undo_;
  std::string undo_trash_root_;
  std::shared_ptr<TZKTFileCtrlChannel> channel_;
  std::unique_ptr<TZKTFileCtrlThread> thread_;
};

}  // namespace zkt
