#pragma once
// The file grep's search thread: walks the folders of a query on a thread of its own and hands
// every step to the main thread through the main-thread queue, in order and in batches, so the
// message loop stays free between batches. The grep's handlers and its found list are touched
// on the main thread only.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/os/thread.h"
#include "system/zkt_file_grep_walker.h"

namespace zkt {

class TZKTFileGrep;

// What a grep and its search thread share, kept alive by whichever of them and of the queued
// batches goes last.
class TZKTGrepChannel {
 public:
  // The grep steps are delivered to: read and cleared on the main thread only; nullptr once
  // the grep is gone, so batches still queued deliver nothing.
  TZKTFileGrep* Owner = nullptr;

  void RequestStop();
  bool StopRequested() const { return stop_; }
  // The thread waits here while too many batches are undelivered, so a slow main thread does
  // not make it hold a whole tree's steps; a stop request ends the wait.
  void WaitForRoom();
  void BatchSent();
  void BatchDelivered();

 private:
  static constexpr int kMaxUndelivered = 8;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable room_;
  int undelivered_ = 0;
};

class TZKTSearchThread : public vcl::TThread {
 public:
  // Created suspended; Start begins the search.
  TZKTSearchThread(std::shared_ptr<TZKTGrepChannel> channel, TZKTGrepQuery query);
  // Stops the search and waits for the thread.
  ~TZKTSearchThread() override;

  // The grep the steps go to; main thread only.
  TZKTFileGrep* Owner() const { return channel_->Owner; }
  // Hands a result line to the owner after every step before it: its OnFound, then its found
  // list.
  void SyncAddFound(const vcl::String& line);

 protected:
  void Execute() override;

 private:
  static constexpr size_t kBatchSteps = 256;
  static constexpr std::chrono::milliseconds kBatchAge{30};

  void Hand(TZKTGrepEvent step);
  // Hands the batch over when it is full or has waited long enough.
  void FlushWhenDue();
  void Flush();
  void QueueEnd();

  std::shared_ptr<TZKTGrepChannel> channel_;
  const TZKTGrepQuery query_;
  std::vector<TZKTGrepEvent> batch_;
  std::chrono::steady_clock::time_point batch_start_;
};

}  // namespace zkt
