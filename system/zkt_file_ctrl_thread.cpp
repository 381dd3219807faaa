#include "system/zkt_file_ctrl_thread.h"

#include "system/zkt_file_ctrl.h"

namespace zkt {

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

int TZKTFileCtrlChannel::Ask(std::function<int(TZKTFileCtrl&)> ask, int fallback) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return fallback;
    waiting_ = true;
  }
  vcl::TThread::StaticQueue([channel = shared_from_this(), ask = std::move(ask), fallback] {
    // A handler that raises answers the fallback; its exception goes on to the loop.
    struct TAnswered {
      TZKTFileCtrlChannel& Channel;
      int Answer;
      ~TAnswered() { Channel.Answer(Answer); }
    } answered{*channel, fallback};
    if (channel->Owner != nullptr && !channel->StopRequested())
      answered.Answer = ask(*channel->Owner);
  });
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return !waiting_ || stop_; });
  return waiting_ ? fallback : answer_;
}

TZKTFileCtrlThread::TZKTFileCtrlThread(std::shared_ptr<TZKTFileCtrlChannel> channel,
                                       TZKTFileJobSpec spec, std::string trash_root,
                                       TZKTFileCtrlListeners listeners)
    : vcl::TThread(true),
      channel_(std::move(channel)),
      listeners_(listeners),
      job_(std::move(spec), std::move(trash_root), *this) {}

TZKTFileCtrlThread::~TZKTFileCtrlThread() {
  channel_->RequestStop();
  Terminate();
  WaitFor();
}

void TZKTFileCtrlThread::Execute() {
  result_ = job_.Run();
  Queue([channel = channel_] {
    if (channel->Owner != nullptr) channel->Owner->ThreadEnded();
  });
}

bool TZKTFileCtrlThread::StopRequested() {
  return Terminated() || channel_->StopRequested();
}

bool TZKTFileCtrlThread::Progress(int64_t done, int64_t total, const std::string& file) {
  if (!listeners_.Progress) return StopRequested();
  return channel_->Ask(
             [done, total, file](TZKTFileCtrl& owner) {
               return owner.DeliverProgress(done, total, file) ? 1 : 0;
             },
             1) != 0;
}

TZKTCollisionAction TZKTFileCtrlThread::Collision(const std::string& source,
                                                  const std::string& target,
                                                  TZKTCollisionAction preset) {
  if (!listeners_.Collision) return preset;
  return static_cast<TZKTCollisionAction>(channel_->Ask(
      [source, target, preset](TZKTFileCtrl& owner) {
        return static_cast<int>(owner.DeliverCollision(source, target, preset));
      },
      caCancel));
}

TZKTErrorAction TZKTFileCtrlThread::Error(const std::string& file, const std::string& message) {
  if (!listeners_.Error) return eaCancel;
  return static_cast<TZKTErrorAction>(channel_->Ask(
      [file, message](TZKTFileCtrl& owner) {
        return static_cast<int>(owner.DeliverError(file, message));
      },
      eaCancel));
}

}  // namespace zkt
