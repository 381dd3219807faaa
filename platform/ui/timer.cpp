/*
 * Runs a timer through a hidden utility window. Each change to Enabled or Interval kills that
 * window's one timer and, if the timer is still enabled with a nonzero interval, sets it again,
 * creating the window the first time it is needed. WM_TIMER calls Timer, which fires OnTimer.
 */
#include "platform/ui/timer.h"

#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TTimer, TComponent)

namespace {
constexpr uintptr_t kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  // With no window system open this does nothing, so the timer, enabled by default, waits until a
  // later change.
  UpdateTimer();
}

TTimer::~TTimer() {
  // Clearing enabled_ first makes UpdateTimer only kill the timer and never set it again.
  enabled_ = false;
  UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (!system) return;
  if (window_) system->Timers().Kill(window_->Handle(), kTimerId);
  if (!enabled_ || interval_ == 0) return;
  if (!window_)
    window_ = std::make_unique<TUtilityWindow>([this](TMessage& m) {
      if (m.Msg != WM_TIMER) return;
      // An exception from OnTimer goes to the application's handler, or propagates when there is
      // no application.
      try {
        Timer();
      } catch (const std::exception&) {
        if (!Application) throw;
        Application->HandleException(this);
      }
    });
  system->Timers().Set(window_->Handle(), kTimerId, interval_, GetTickCount());
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

}  // namespace vcl
