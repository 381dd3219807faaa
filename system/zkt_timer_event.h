#pragma once
// A periodic kernel timer (timerfd) served by a thread of its own, which calls Tick once for
// each expiry it reads; the call only posts work, the way a message is posted to a window.

#include <cstdint>
#include <functional>

#include "platform/os/thread.h"
#include "platform/os/unique_fd.h"

namespace zkt {

// A timer descriptor firing every periodMs; raises EOutOfResources "Not enough timers available"
// when the system gives none.
vcl::UniqueFd OpenPeriodicTimer(uint32_t periodMs);

class TZKTTimerEvent : public vcl::TThread {
 public:
  // Runs at once on timer, from OpenPeriodicTimer.
  TZKTTimerEvent(vcl::UniqueFd timer, std::function<void()> tick);
  ~TZKTTimerEvent() override;

 protected:
  void Execute() override;

 private:
  vcl::UniqueFd timer_;
  vcl::UniqueFd stop_;
  const std::function<void()> tick_;
};

}  // namespace zkt
