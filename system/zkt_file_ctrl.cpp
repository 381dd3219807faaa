/*
 * Runs a file operation on a thread of its own. Execute copies the properties into a job spec,
 * records the Trash root and which handlers are set, and starts a thread joined to the control by
 * a shared channel whose Owner points back here. The thread's questions come back through the
 * Deliver methods, and its end comes through ThreadEnded, which takes the result and undo steps.
 * Clearing Owner, at the end or in the destructor, cuts the thread off from the control.
 */
#include "system/zkt_file_ctrl.h"

#include "platform/base/published.h"
#include "platform/os/trash.h"
#include "system/zkt_file_ctrl_thread.h"

namespace zkt {

using vcl::StringToUtf8;
using vcl::Utf8ToString;

VCL_IMPLEMENT_CLASS(TZKTFileCtrl, TZKTCustomComponent)

VCL_PUBLISH(TZKTFileCtrl, p) {
  using F = TZKTFileCtrl;
  p.Str(u"About", &F::About, &F::SetAbout);
  // Both defaults match the initial values of operation_ and options_.
  p.Enum(u"Operation", &F::Operation, &F::SetOperation).Default(foCopy);
  p.Object(u"Source", &F::Source);
  p.Str(u"Destination", &F::Destination, &F::SetDestination);
  p.SetOf(u"Options", &F::Options, &F::SetOptions)
      .Default(TZKTFileCtrlOptions{fcUseTrash, fcConfirm});
  p.Str(u"TrashFolder", &F::TrashFolder, &F::SetTrashFolder);
  p.Event(u"OnProgress", &F::OnProgress);
  p.Event(u"OnCollision", &F::OnCollision);
  p.Event(u"OnError", &F::OnError);
  p.Event(u"OnEnd", &F::OnEnd);
}

TZKTFileCtrl::TZKTFileCtrl(TComponent* owner)
    : TZKTCustomComponent(owner), source_(std::make_unique<vcl::TStringList>()) {}

TZKTFileCtrl::~TZKTFileCtrl() {
  EndLiveness();
  // Owner is cleared before the stop is asked for, so from here on the thread's questions no
  // longer reach this control.
  if (channel_) {
    channel_->Owner = nullptr;
    channel_->RequestStop();
  }
  std::unique_ptr<TZKTFileCtrlThread> thread = std::move(thread_);
  thread.reset();
}

std::string TZKTFileCtrl::TrashRoot() const {
  return trash_folder_.empty() ? vcl::TTrash::Home().Root() : StringToUtf8(trash_folder_);
}

bool TZKTFileCtrl::Execute() {
  if (busy_) return false;
  // The spec is a snapshot, so changing the properties while the thread runs does not touch it.
  // The Trash root is kept for Undo, so a later change of TrashFolder does not send it to another
  // Trash.
  TZKTFileJobSpec spec;
  spec.Operation = operation_;
  for (int i = 0; i < source_->Count(); ++i) spec.Sources.push_back(StringToUtf8(source_->Get(i)));
  spec.Destination = StringToUtf8(destination_);
  spec.Options = options_;
  const TZKTFileCtrlListeners listeners{static_cast<bool>(OnProgress),
                                        static_cast<bool>(OnCollision), static_cast<bool>(OnError)};
  auto channel = std::make_shared<TZKTFileCtrlChannel>();
  undo_trash_root_ = TrashRoot();
  auto thread =
      std::make_unique<TZKTFileCtrlThread>(channel, std::move(spec), undo_trash_root_, listeners);
  // Channel and thread are stored before Start, so the thread's first question finds Owner and
  // thread_ already set.
  channel->Owner = this;
  channel_ = std::move(channel);
  thread_ = std::move(thread);
  undo_.clear();
  busy_ = true;
  thread_->Start();
  return true;
}

void TZKTFileCtrl::Cancel() {
  if (channel_) channel_->RequestStop();
}

bool TZKTFileCtrl::DeliverProgress(int64_t done, int64_t total, const std::string& file) {
  bool cancel = false;
  // A false from FireEvent answers true, which stops the job.
  if (!FireEvent(OnProgress, this, done, total, Utf8ToString(file), cancel)) return true;
  return cancel;
}

TZKTCollisionAction TZKTFileCtrl::DeliverCollision(const std::string& source,
                                                   const std::string& target,
                                                   TZKTCollisionAction preset) {
  TZKTCollisionAction action = preset;
  if (!FireEvent(OnCollision, this, Utf8ToString(source), Utf8ToString(target), action))
    return caCancel;
  return action;
}

TZKTErrorAction TZKTFileCtrl::DeliverError(const std::string& file, const std::string& message) {
  // The preset is eaCancel, so a handler that leaves action alone ends the operation.
  TZKTErrorAction action = eaCancel;
  if (!FireEvent(OnError, this, Utf8ToString(file), Utf8ToString(message), action)) return eaCancel;
  return action;
}

void TZKTFileCtrl::ThreadEnded() {
  std::unique_ptr<TZKTFileCtrlThread> ended = std::move(thread_);
  ended->WaitFor();
  result_ = ended->Result();
  undo_ = ended->UndoSteps();
  channel_->Owner = nullptr;
  channel_.reset();
  ended.reset();
  // busy_ drops before OnEnd, so its handler can call Execute again, or Undo, which CanUndo
  // refuses while busy.
  busy_ = false;
  FireEvent(OnEnd, this);
}

bool TZKTFileCtrl::Undo() {
  if (!CanUndo()) return false;
  // The steps are moved out first, so a second Undo finds nothing even when a step failed.
  const std::vector<TZKTUndoStep> steps = std::move(undo_);
  undo_.clear();
  const std::vector<std::string> failures = UndoFileSteps(steps, undo_trash_root_);
  for (const std::string& failure : failures) {
    TZKTErrorAction ignored = eaSkip;
    // A false from FireEvent returns at once, and the remaining failures are not reported.
    if (!FireEvent(OnError, this, String(), Utf8ToString(failure), ignored)) return false;
  }
  return failures.empty();
}

}  // namespace zkt
