#pragma once
// TTimer: fires OnTimer every Interval milliseconds while Enabled, as WM_TIMER messages of the
// loop read from the process clock (tests advance a virtual clock). Without an open window
// system a timer waits inert until one is open when it is next enabled.

#include <memory>

#include "platform/base/component.h"

namespace vcl {

class TUtilityWindow;

class TTimer : public TComponent {
  VCL_DECLARE_CLASS(TTimer)

  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  uint32_t Interval() const { return interval_; }
  // 0 stops the timer.
  void SetInterval(uint32_t ms);

  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();

  bool enabled_ = true;
  uint32_t interval_ = 1000;
  std::unique_ptr<TUtilityWindow> window_;
};

}  // namespace vcl
