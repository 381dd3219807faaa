/*
 * A channel shared through shared_ptr links a file control on the main thread with the worker
 * thread that runs its job. Ask queues a question to the main thread and blocks the worker until
 * Answer or a stop. Report queues a progress call without blocking, and WaitForReport later blocks
 * until that call was handled. One mutex guards stop_, waiting_, reporting_ and answer_, and every
 * change notifies answered_, so each wait re-checks its own predicate. The thread serves the job's
 * asker interface through these calls and, once the job has run, waits for the last report before
 * queueing ThreadEnded.
 */
#include "system/zkt_file_ctrl_thread.h"

#include "system/zkt_file_ctrl.h"

namespace zkt {

// Both waits, in Ask and WaitForReport, include stop_ in their predicate, so this one notify
// releases whichever the worker is in.
void TZKTFileCtrlChannel::RequestStop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  answered_.notify_all();
}

bool TZKTFileCtrlChannel::StopRequested() {
  std::lock_guard lock(mutex_);
  return stop_;
}

void TZKTFileCtrlChannel::Answer(int answer) {
  {
    std::lock_guard lock(mutex_);
    answer_ = answer;
    waiting_ = false;
  }
  answered_.notify_all();
}

// waiting_ is set before the call is queued, so an Answer that lands before the wait begins is not
// lost: the predicate already sees waiting_ false.
int TZKTFileCtrlChannel::Ask(std::function<int(TZKTFileCtrl&)> ask, int fallback) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return fallback;
    waiting_ = true;
  }
  // The closure holds its own shared_ptr, so the channel outlives the queued call even when both
  // the control and the thread are gone by then.
  vcl::TThread::StaticQueue([channel = shared_from_this(), ask = std::move(ask), fallback] {
    // A handler that raises answers the fallback; its exception goes on to the loop.
    struct TAnswered {
      TZKTFileCtrlChannel& Channel;
      int Answer;
      // The destructor runs on normal exit and during unwinding, so the worker is released in
      // every case; with no Owner or after a stop it carries the fallback.
      ~TAnswered() { Channel.Answer(Answer); }
    } answered{*channel, fallback};
    if (channel->Owner != nullptr && !channel->StopRequested())
      answered.Answer = ask(*channel->Owner);
  });
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return !waiting_ || stop_; });
  // A wait ended by stop while waiting_ is still true returns the fallback instead of a stale
  // answer_, e.g. caCancel for a collision asked during a cancel.
  return waiting_ ? fallback : answer_;
}

void TZKTFileCtrlChannel::Reported(bool stop) {
  {
    std::lock_guard lock(mutex_);
    reporting_ = false;
    // A stop is sticky: a later report answering false does not clear one asked for earlier.
    stop_ = stop_ || stop;
  }
  answered_.notify_all();
}

void TZKTFileCtrlChannel::Report(std::function<bool(TZKTFileCtrl&)> report) {
  {
    std::lock_guard lock(mutex_);
    // After a stop nothing is queued and reporting_ stays false, so WaitForReport returns at once.
    if (stop_) return;
    reporting_ = true;
  }
  vcl::TThread::StaticQueue([channel = shared_from_this(), report = std::move(report)] {
    // A handler that raises stops the operation; its exception goes on to the loop.
    struct TReported {
      TZKTFileCtrlChannel& Channel;
      // Defaults to true: a report that never ran (owner gone, stop asked) or that raised counts
      // as a stop request.
      bool Stop = true;
      ~TReported() { Channel.Reported(Stop); }
    } reported{*channel};
    if (channel->Owner != nullptr && !channel->StopRequested())
      reported.Stop = report(*channel->Owner);
  });
}

bool TZKTFileCtrlChannel::WaitForReport() {
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return !reporting_ || stop_; });
  // False once stopped, even when the last report was handled normally.
  return !stop_;
}

TZKTFileCtrlThread::TZKTFileCtrlThread(std::shared_ptr<TZKTFileCtrlChannel> channel,
                                       TZKTFileJobSpec spec, std::string trash_root,
                                       TZKTFileCtrlListeners listeners)
    : vcl::TThread(true),
      channel_(std::move(channel)),
      listeners_(listeners),
      job_(std::move(spec), std::move(trash_root), *this) {}

// The stop comes first so a worker blocked in Ask or WaitForReport returns; otherwise WaitFor
// could wait on a worker that waits for a main thread stuck here.
TZKTFileCtrlThread::~TZKTFileCtrlThread() {
  channel_->RequestStop();
  Terminate();
  WaitFor();
}

void TZKTFileCtrlThread::Execute() {
  result_ = job_.Run();
  // The end comes after the last report's answer.
  channel_->WaitForReport();
  // The closure copies channel_, and the control may be gone before it runs, hence the Owner
  // check.
  Queue([channel = channel_] {
    if (channel->Owner != nullptr) channel->Owner->ThreadEnded();
  });
}

bool TZKTFileCtrlThread::StopRequested() {
  return Terminated() || channel_->StopRequested();
}

bool TZKTFileCtrlThread::Proceed() {
  // The job calls this before its next visible change, so at most one progress report is in
  // flight.
  return channel_->WaitForReport() && !Terminated();
}

void TZKTFileCtrlThread::Progress(int64_t done, int64_t total, const std::string& file) {
  // Without a Progress listener nothing is queued, and Proceed does not wait.
  if (!listeners_.Progress) return;
  channel_->Report([done, total, file](TZKTFileCtrl& owner) {
    return owner.DeliverProgress(done, total, file);
  });
}

TZKTCollisionAction TZKTFileCtrlThread::Collision(const std::string& source,
                                                  const std::string& target,
                                                  TZKTCollisionAction preset) {
  // No listener: the preset stands; after a stop the channel answers caCancel.
  if (!listeners_.Collision) return preset;
  return static_cast<TZKTCollisionAction>(channel_->Ask(
      [source, target, preset](TZKTFileCtrl& owner) {
        return static_cast<int>(owner.DeliverCollision(source, target, preset));
      },
      caCancel));
}

TZKTErrorAction TZKTFileCtrlThread::Error(const std::string& file, const std::string& message) {
  // No listener means cancel, the same answer a stop gives.
  if (!listeners_.Error) return eaCancel;
  return static_cast<TZKTErrorAction>(channel_->Ask(
      [file, message](TZKTFileCtrl& owner) {
        return static_cast<int>(owner.DeliverError(file, message));
      },
      eaCancel));
}

}  // namespace zkt
