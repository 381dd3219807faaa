#include "system/zkt_search_thread.h"

#include "system/zkt_file_grep.h"

namespace zkt {

void TZKTGrepChannel::RequestStop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  room_.notify_all();
}

void TZKTGrepChannel::WaitForRoom() {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [this] { return undelivered_ < kMaxUndelivered || stop_; });
}

void TZKTGrepChannel::BatchSent() {
  std::lock_guard lock(mutex_);
  ++undelivered_;
}

void TZKTGrepChannel::BatchDelivered() {
  {
    std::lock_guard lock(mutex_);
    --undelivered_;
  }
  room_.notify_all();
}

TZKTSearchThread::TZKTSearchThread(std::shared_ptr<TZKTGrepChannel> channel, TZKTGrepQuery query)
    : vcl::TThread(true), channel_(std::move(channel)), query_(std::move(query)) {}

TZKTSearchThread::~TZKTSearchThread() {
  channel_->RequestStop();
  Terminate();
  WaitFor();
}

void TZKTSearchThread::Execute() {
  TZKTGrepWalker walker(
      query_,
      [this](TZKTGrepEvent step) {
        if (step.Step == TZKTGrepStep::Found)
          SyncAddFound(step.Text);
        else
          Hand(std::move(step));
      },
      [this] {
        // Asked often, also while a large file is read: steps wait no longer than a batch's age.
        FlushWhenDue();
        return Terminated() || channel_->StopRequested();
      });
  try {
    walker.Run();
    Flush();
  } catch (...) {
    QueueEnd();
    throw;
  }
  QueueEnd();
}

void TZKTSearchThread::SyncAddFound(const vcl::String& line) {
  Hand({TZKTGrepStep::Found, line});
}

void TZKTSearchThread::Hand(TZKTGrepEvent step) {
  if (batch_.empty()) batch_start_ = std::chrono::steady_clock::now();
  batch_.push_back(std::move(step));
  FlushWhenDue();
}

void TZKTSearchThread::FlushWhenDue() {
  if (batch_.size() >= kBatchSteps ||
      (!batch_.empty() && std::chrono::steady_clock::now() - batch_start_ >= kBatchAge))
    Flush();
}

void TZKTSearchThread::Flush() {
  if (batch_.empty()) return;
  channel_->WaitForRoom();
  channel_->BatchSent();
  Queue([channel = channel_, steps = std::move(batch_)] {
    struct TDelivered {
      TZKTGrepChannel& Channel;
      ~TDelivered() { Channel.BatchDelivered(); }
    } delivered{*channel};
    if (channel->Owner != nullptr) channel->Owner->DeliverSteps(steps);
  });
  batch_.clear();
}

void TZKTSearchThread::QueueEnd() {
  Queue([channel = channel_] {
    if (channel->Owner != nullptr) channel->Owner->SearchThreadEnded();
  });
}

}  // namespace zkt
