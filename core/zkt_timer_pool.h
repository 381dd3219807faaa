#pragma once
// A pool of timer items driven by one platform timer at the pool's base period: every item keeps
// its own due time on the process clock, so items joining or leaving never shift the others.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_custom_component.h"

namespace vcl {
class TUtilityWindow;
}

namespace zkt {

class TZKTTimerPool;
using TZKTTimerPoolEvent = std::function<void(TObject* sender, uint16_t ident, int counter)>;

class TZKTTimerItem : public TObject {
  VCL_DECLARE_CLASS(TZKTTimerItem)

  // Raises EInvalidOperation without a pool or list.
  TZKTTimerItem(TZKTTimerPool* owner, std::vector<TZKTTimerItem*>* list, uint16_t ident);
  ~TZKTTimerItem() override;

  // -1 = unlimited; values below -1 become -1; 0 disables the item.
  int CallCount() const { return call_count_; }
  void SetCallCount(int value);
  int Counter() const { return counter_; }
  bool Enabled() const { return enabled_; }
  // Only while CallCount is not 0 and not used up since it was last changed; resets Counter
  // and, when enabling, counts the interval from now.
  void SetEnabled(bool value);
  uint16_t Interval() const { return interval_; }
  // Ignored unless a multiple of the pool's MinInterval; 0 means MinInterval. The new interval
  // counts from now.
  void SetInterval(uint16_t value);
  uint16_t Ident() const { return ident_; }
  // Pool ticks per item tick.
  int HitValue() const { return hit_value_; }

  TNotifyEvent OnTimer;

  // Delivers one tick: counts it, disables the item on reaching CallCount (this delivery
  // still happens), then calls OnTimer or else the pool's OnTimer.
  void Timer();

 private:
  friend class TZKTTimerPool;
  // Whether the item is due at now; if so, its next due time follows one interval later, or
  // at the first interval boundary past now when it fell behind.
  bool TakeDue(uint32_t now);

  int call_count_ = -1;
  int counter_ = 0;
  bool enabled_ = true;
  bool used_up_ = false;
  uint16_t ident_;
  uint16_t interval_ = 1000;
  int hit_value_;
  uint32_t due_;
  std::vector<TZKTTimerItem*>* list_;
  TZKTTimerPool* owner_;
};

class TZKTTimerPool : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTTimerPool)

  explicit TZKTTimerPool(TComponent* owner);
  TZKTTimerPool(TComponent* owner, uint16_t minInterval);
  ~TZKTTimerPool() override;

  // Raises Exception for an identifier already present or an interval that is not a
  // multiple of MinInterval; raises EOutOfResources when no platform timer can run.
  int AddTimer(uint16_t ident, uint16_t interval, TNotifyEvent callProc);
  int AddTimerExt(uint16_t ident, uint16_t interval, int callCount, bool enabled,
                  TNotifyEvent callProc);
  void RemoveTimer(uint16_t ident);
  void ClearTimers();
  int IndexOf(uint16_t ident) const;
  TZKTTimerItem* GetTimer(uint16_t ident) const;
  bool HasTimerProc() const { return static_cast<bool>(on_timer_); }

  uint16_t MinInterval() const { return interval_; }
  // Only while loading or designing.
  void SetMinInterval(uint16_t value);
  int ActiveTimers() const;
  int Count() const { return static_cast<int>(list_.size()); }
  bool Active() const { return active_; }

  const TZKTTimerPoolEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TZKTTimerPoolEvent handler) { on_timer_ = std::move(handler); }

 private:
  friend class TZKTTimerItem;
  void Activate(bool on);
  void Tick();
  void Deliver(TZKTTimerItem* item);

  bool active_ = false;
  bool in_tick_ = false;
  std::unique_ptr<vcl::TUtilityWindow> window_;
  uint16_t interval_ = 1000;
  std::vector<TZKTTimerItem*> list_;
  uint8_t update_ = 0;
  TZKTTimerPoolEvent on_timer_;
};

// Adds one to a tick counter; past the largest value it starts again at 0.
inline int32_t NextCount(int32_t count) {
  return count == INT32_MAX ? 0 : count + 1;
}

}  // namespace zkt
