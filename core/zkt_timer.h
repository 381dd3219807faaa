#pragma once
// A timer that runs on a private platform timer or, in global mode, as an item of the
// application's timer pool.

#include <cstdint>
#include <memory>

#include "platform/base/object.h"

namespace vcl {
class TTimer;
}

namespace zkt {

class TZKTTimerItem;
using vcl::TNotifyEvent;

class TZKTTimer : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTTimer)

  // Raises EOutOfResources when global mode finds no application services or no free slot in
  // their pool.
  TZKTTimer(uint16_t interval, TNotifyEvent onTimer, bool enabled, bool globalMode);
  ~TZKTTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value);
  bool GlobalMode() const { return global_; }
  void SetGlobalMode(bool value);
  // Receives this timer as sender.
  TNotifyEvent OnTimer;

  uint16_t TimerID() const { return timer_id_; }

 private:
  void CreateTimer();
  void ReleaseTimer();
  // The pool item in global mode, while the application services exist.
  TZKTTimerItem* GlobalItem() const;
  void Fire();

  std::unique_ptr<vcl::TTimer> timer_;
  uint16_t timer_id_ = 0;
  bool global_;
  bool enabled_;
  uint16_t interval_;
};

// The pool interval for a global timer: rounded up to a multiple of the pool's 50 ms, and
// never past the largest multiple a 16-bit interval holds.
uint16_t GlobalTimerInterval(uint16_t interval);

}  // namespace zkt
