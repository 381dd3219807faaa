#pragma once
// The file control's thread: runs a file job and puts its questions to the control on the main
// thread through the main-thread queue, waiting for each answer; progress reports are answered
// while the thread works on, and it waits for the answer only before its next visible change. A
// stop request (the control freed or cancelled) ends every wait, so the control never waits for a
// thread that waits for it.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/os/thread.h"
#include "system/zkt_file_ctrl_job.h"

namespace zkt {

class TZKTFileCtrl;

// What the control and its thread share, kept alive by whichever goes last.
class TZKTFileCtrlChannel : public std::enable_shared_from_this<TZKTFileCtrlChannel> {
 public:
  // The control answers go to; main thread only; nullptr once it is gone.
  TZKTFileCtrl* Owner = nullptr;

  void RequestStop();
  bool StopRequested();
  // Runs `ask` on the main thread and answers its answer; `fallback` when stopped meanwhile.
  int Ask(std::function<int(TZKTFileCtrl&)> ask, int fallback);
  // Runs `report` on the main thread without waiting; a report answering true asks for a stop.
  void Report(std::function<bool(TZKTFileCtrl&)> report);
  // Waits until the report sent last was handled; answers false once a stop was asked for.
  bool WaitForReport();

 private:
  void Answer(int answer);
  void Reported(bool stop);

  std::mutex mutex_;
  std::condition_variable answered_;
  bool stop_ = false;
  bool waiting_ = false;
  bool reporting_ = false;
  int answer_ = 0;
};

// Which of the control's events are set, read when the operation starts.
struct TZKTFileCtrlListeners {
  bool Progress = false;
  bool Collision = false;
  bool Error = false;
};

class TZKTFileCtrlThread : public vcl::TThread, private TZKTFileJobAsker {
 public:
  // Created suspended; Start begins the job.
  TZKTFileCtrlThread(std::shared_ptr<TZKTFileCtrlChannel> channel, TZKTFileJobSpec spec,
                     std::string trash_root, TZKTFileCtrlListeners listeners);
  ~TZKTFileCtrlThread() override;

  // Read once the thread ended.
  TZKTFileCtrlResult Result() const { return result_; }
  const std::vector<TZKTUndoStep>& UndoSteps() const { return job_.UndoSteps(); }

 protected:
  void Execute() override;

 private:
  bool StopRequested() override;
  bool Proceed() override;
  void Progress(int64_t done, int64_t total, const std::string& file) override;
  TZKTCollisionAction Collision(const std::string& source, const std::string& target,
                                TZKTCollisionAction preset) override;
  TZKTErrorAction Error(const std::string& file, const std::string& message) override;

  std::shared_ptr<TZKTFileCtrlChannel> channel_;
  const TZKTFileCtrlListeners listeners_;
  TZKTFileJob job_;
  TZKTFileCtrlResult result_ = frDone;
};

}  // namespace zkt
