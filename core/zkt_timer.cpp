/*
 * Runs a callback either on a private platform timer or, in global mode, as an item of the
 * application's timer pool. CreateTimer releases whatever backend exists and builds the one the
 * mode asks for, so construction and SetGlobalMode share one path. Setters store the value and
 * then pass it on to the live backend.
 */
#include "core/zkt_timer.h"

#include <algorithm>

#include "core/zkt_application.h"
#include "platform/base/exceptions.h"
#include "platform/ui/timer.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTimer, TObject)

namespace {
constexpr int kGlobalPeriod = 50;
constexpr int kLargestGlobalInterval = 65500;
}  // namespace

// Example: 120 rounds up to 150 and 0 becomes 50. 65535 would round to 65550 but is capped at
// 65500; the sum is done in int, so it cannot wrap before the cap.
uint16_t GlobalTimerInterval(uint16_t interval) {
  int rounded = interval % kGlobalPeriod == 0
                    ? interval
                    : interval / kGlobalPeriod * kGlobalPeriod + kGlobalPeriod;
  if (rounded == 0) rounded = kGlobalPeriod;
  return static_cast<uint16_t>(std::min(rounded, kLargestGlobalInterval));
}

TZKTTimer::TZKTTimer(uint16_t interval, TNotifyEvent onTimer, bool enabled, bool globalMode)
    : OnTimer(std::move(onTimer)), global_(globalMode), enabled_(enabled), interval_(interval) {
  CreateTimer();
}

TZKTTimer::~TZKTTimer() {
  ReleaseTimer();
}

void TZKTTimer::Fire() {
  // A copy: the handler may free this timer.
  if (const TNotifyEvent handler = OnTimer) handler(this);
}

void TZKTTimer::CreateTimer() {
  ReleaseTimer();
  if (!global_) {
    timer_ = std::make_unique<vcl::TTimer>(nullptr);
    // The timer stays disabled until its interval and handler are in place, so it cannot tick
    // before OnTimer is wired.
    timer_->SetEnabled(false);
    timer_->SetInterval(interval_);
    timer_->OnTimer = [this](vcl::TObject*) { Fire(); };
    timer_->SetEnabled(enabled_);
    return;
  }
  if (ZKTApplication == nullptr) throw vcl::EOutOfResources(u"Not enough timers available");
  timer_id_ =
      ZKTApplication->AddTimer(GlobalTimerInterval(interval_), [this](vcl::TObject*) { Fire(); });
  // An identifier of 0 means the pool gave no slot. 0 is also what GlobalItem and ReleaseTimer
  // read as "no global item".
  if (timer_id_ == 0) throw vcl::EOutOfResources(u"Not enough timers available");
  ZKTApplication->GetTimer(timer_id_)->SetEnabled(enabled_);
}

TZKTTimerItem* TZKTTimer::GlobalItem() const {
  if (timer_id_ == 0 || ZKTApplication == nullptr) return nullptr;
  return ZKTApplication->GetTimer(timer_id_);
}

void TZKTTimer::ReleaseTimer() {
  // At exit the services may already be gone, and the global pool with them.
  if (TZKTTimerItem* item = GlobalItem()) {
    item->SetEnabled(false);
    item->OnTimer = nullptr;
    ZKTApplication->RemoveTimer(timer_id_);
  }
  timer_id_ = 0;
  if (timer_) {
    timer_->SetEnabled(false);
    timer_.reset();
  }
}

void TZKTTimer::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (timer_) timer_->SetEnabled(value);
  if (TZKTTimerItem* item = GlobalItem()) item->SetEnabled(value);
}

void TZKTTimer::SetInterval(uint16_t value) {
  if (interval_ == value) return;
  interval_ = value;
  if (timer_) timer_->SetInterval(value);
  if (TZKTTimerItem* item = GlobalItem()) item->SetInterval(GlobalTimerInterval(value));
}

void TZKTTimer::SetGlobalMode(bool value) {
  if (global_ == value) return;
  global_ = value;
  CreateTimer();
}

}  // namespace zkt
