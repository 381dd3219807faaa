/*
 * Drives a TZKTTextScroller from a timer that exists only while UpdateTimer finds the text may
 * move. The hover, pause-on-hover and activity setters each call UpdateTimer. Tick and Wheel step
 * the scroller and repaint through the owner's callbacks. When a round finishes, the drive stands
 * still for the end pause and, if the text does not loop, stops itself.
 */
#include "controls/zkt_text_scroll_drive.h"

#include <algorithm>
#include <cstdint>

#include "core/zkt_timer.h"

namespace zkt {

TZKTTextScrollDrive::TZKTTextScrollDrive(TOwner owner) : owner_(std::move(owner)) {}

TZKTTextScrollDrive::~TZKTTextScrollDrive() = default;

namespace {

// Caps the interval at the 16-bit range the timer takes, so 100000 ms becomes 65535; SetInterval
// already keeps it at least 1.
uint16_t TimerInterval(int interval) {
  return static_cast<uint16_t>(std::min(interval, 65535));
}

}  // namespace

void TZKTTextScrollDrive::SetInterval(int value) {
  interval_ = std::max(value, 1);
  if (timer_) timer_->SetInterval(TimerInterval(interval_));
}

void TZKTTextScrollDrive::SetPauseOnHover(bool value) {
  pause_on_hover_ = value;
  UpdateTimer();
}

void TZKTTextScrollDrive::SetHovered(bool value) {
  hovered_ = value;
  UpdateTimer();
}

void TZKTTextScrollDrive::SetActive(bool value) {
  if (active_ == value) return;
  active_ = value;
  // Started again after the end, the text begins anew.
  if (active_ && scroller_.AtEnd()) scroller_.Rewind();
  UpdateTimer();
}

void TZKTTextScrollDrive::Rewind() {
  scroller_.Rewind();
  pause_ticks_ = 0;
  owner_.repaint();
}

bool TZKTTextScrollDrive::Running() const {
  return timer_ != nullptr && timer_->Enabled();
}

void TZKTTextScrollDrive::UpdateTimer() {
  const bool run = active_ && !scroller_.Empty() && !scroller_.AtEnd() &&
                   !(pause_on_hover_ && hovered_) && owner_.may_run();
  if (!run) {
    timer_.reset();
    return;
  }
  // An existing timer is kept as it is; only SetInterval changes its period.
  if (timer_) return;
  timer_ = std::make_unique<TZKTTimer>(
      TimerInterval(interval_), [this](vcl::TObject*) { Tick(); }, true, false);
}

void TZKTTextScrollDrive::Tick() {
  // During the end pause, ticks are used up without moving the text or repainting.
  if (pause_ticks_ > 0) {
    --pause_ticks_;
    return;
  }
  const bool ended = scroller_.Tick();
  owner_.repaint();
  if (ended) EndOfText();
}

bool TZKTTextScrollDrive::Wheel(int wheel_delta) {
  const int notches = wheel_delta / 120;
  if (notches == 0 || scroller_.Empty()) return false;
  const bool ended = scroller_.Wheel(notches);
  owner_.repaint();
  if (ended) EndOfText();
  return true;
}

void TZKTTextScrollDrive::EndOfText() {
  // Rounds the end pause up to whole ticks: 100 ms at 30 ms a tick gives (100 + 29) / 30 = 4
  // ticks.
  pause_ticks_ = (pause_at_end_ + interval_ - 1) / interval_;
  // The event may free the owner and this drive with it, so after a false return nothing is
  // touched.
  if (!owner_.end_of_text()) return;
  // Only a scroller without Loop stands at its end, so only then does the drive turn itself off
  // and drop its timer.
  if (scroller_.AtEnd()) {
    active_ = false;
    UpdateTimer();
  }
}

}  // namespace zkt
