/*
 * Schedules many callbacks on one platform timer. Each TZKTTimerItem keeps its own due tick, and
 * the pool's utility window receives WM_TIMER every MinInterval ms and calls Tick, which delivers
 * each enabled item whose time has come. Items sit in the pool's list_ and erase themselves when
 * destroyed, so deleting an item is how it leaves. Activate starts or stops the platform timer as
 * items come and go, and update_ and in_tick_ keep a tick out of removals and out of itself.
 */
#include "core/zkt_timer_pool.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTimerItem, TObject)
VCL_IMPLEMENT_CLASS(TZKTTimerPool, TZKTCustomComponent)
VCL_PUBLISH(TZKTTimerPool, p) {
  p.Str(u"About", &TZKTTimerPool::About, &TZKTTimerPool::SetAbout);
  p.Int(u"MinInterval", &TZKTTimerPool::MinInterval, &TZKTTimerPool::SetMinInterval).Default(1000);
  p.Event(u"OnTimer", &TZKTTimerPool::OnTimer, &TZKTTimerPool::SetOnTimer);
}

namespace {

constexpr uintptr_t kPoolTimerId = 1;

}  // namespace

TZKTTimerItem::TZKTTimerItem(TZKTTimerPool* owner, std::vector<TZKTTimerItem*>* list,
                             uint16_t ident)
    : ident_(ident), list_(list), owner_(owner) {
  if (owner == nullptr || list == nullptr) {
    throw vcl::EInvalidOperation(ClassName() + u": Invalid Owner or List");
  }
  // The item still has the default interval of 1000 here, so with a MinInterval of 50 this gives
  // 20; AddTimer then sets the real interval.
  hit_value_ = interval_ / owner->MinInterval();
  due_ = vcl::GetTickCount() + interval_;
}

TZKTTimerItem::~TZKTTimerItem() {
  enabled_ = false;
  OnTimer = nullptr;
  // Leaving the pool's list happens here, so RemoveTimer and ClearTimers free an item just by
  // deleting it.
  std::erase(*list_, this);
}

void TZKTTimerItem::SetCallCount(int value) {
  if (value < -1) value = -1;
  if (call_count_ == value) return;
  call_count_ = value;
  used_up_ = false;
  if (value == 0) enabled_ = false;
}

void TZKTTimerItem::SetEnabled(bool value) {
  if (enabled_ == value || (value && (call_count_ == 0 || used_up_))) return;
  enabled_ = value;
  // Each switch restarts the count, so an item with CallCount 3 that is enabled again fires three
  // more times.
  counter_ = 0;
  if (value) due_ = vcl::GetTickCount() + interval_;
}

void TZKTTimerItem::SetInterval(uint16_t value) {
  if (interval_ == value) return;
  const uint16_t base = owner_->MinInterval();
  // Example with MinInterval 50: 120 is ignored and 150 gives HitValue 3. 0 passes this test and
  // becomes 50.
  if (value % base != 0) return;
  interval_ = value == 0 ? base : value;
  hit_value_ = interval_ / base;
  counter_ = 0;
  due_ = vcl::GetTickCount() + interval_;
}

bool TZKTTimerItem::TakeDue(uint32_t now) {
  if (!vcl::TickReached(now, due_)) return false;
  // Example: interval 100, due 1000, now 1250. 250 / 100 = 2 missed, so the next due time is 1000
  // + 3 * 100 = 1300, and the late ticks yield only this one delivery.
  const auto missed = static_cast<uint32_t>(vcl::TickDifference(now, due_)) / interval_;
  due_ += (missed + 1) * interval_;
  return true;
}

void TZKTTimerItem::Timer() {
  if (!enabled_) return;
  counter_ = NextCount(counter_);
  // With CallCount -1 this never matches, since NextCount wraps to 0 and never reaches -1. With 3,
  // the third delivery turns the item off.
  if (counter_ == call_count_) {
    enabled_ = false;
    used_up_ = true;
  }
  // Copies: the handler may free this item or the pool.
  if (const TNotifyEvent handler = OnTimer) {
    // An item's own handler takes precedence. The pool's handler runs only for items without one,
    // and it also gets the identifier and the count.
    handler(owner_);
  } else if (const auto poolHandler = owner_->on_timer_) {
    poolHandler(owner_, ident_, counter_);
  }
}

TZKTTimerPool::TZKTTimerPool(TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTTimerPool::TZKTTimerPool(TComponent* owner, uint16_t minInterval)
    : TZKTCustomComponent(owner), interval_(std::max<uint16_t>(minInterval, 1)) {}

TZKTTimerPool::~TZKTTimerPool() {
  ClearTimers();
}

int TZKTTimerPool::AddTimer(uint16_t ident, uint16_t interval, TNotifyEvent callProc) {
  if (!list_.empty() && IndexOf(ident) >= 0) {
    throw vcl::Exception(vcl::Format(u"List index out of bounds (%d)", {ident}));
  }
  // The second test is what rejects 0, which passes the modulo test.
  if (interval % interval_ != 0 || interval < interval_) {
    throw vcl::Exception(u"Interval not compatible with MinInterval property!");
  }
  auto* item = new TZKTTimerItem(this, &list_, ident);
  list_.push_back(item);
  item->SetInterval(interval);
  item->OnTimer = std::move(callProc);
  // The new item starts enabled, so this starts the platform timer if it was not running. The
  // returned index is the item's place at the end of the list.
  Activate(true);
  return static_cast<int>(list_.size()) - 1;
}

int TZKTTimerPool::AddTimerExt(uint16_t ident, uint16_t interval, int callCount, bool enabled,
                               TNotifyEvent callProc) {
  const int index = AddTimer(ident, interval, std::move(callProc));
  list_[index]->SetCallCount(callCount);
  list_[index]->SetEnabled(enabled);
  return index;
}

void TZKTTimerPool::RemoveTimer(uint16_t ident) {
  // Raising update_ makes any tick entered from the calls below skip its walk of the list.
  ++update_;
  if (TZKTTimerItem* item = GetTimer(ident)) {
    item->SetEnabled(false);
    item->OnTimer = nullptr;
    delete item;
    if (list_.empty()) Activate(false);
  }
  --update_;
}

void TZKTTimerPool::ClearTimers() {
  // The timer is stopped first, so no tick walks the list while items delete themselves off its
  // back.
  Activate(false);
  while (!list_.empty()) delete list_.back();
}

int TZKTTimerPool::IndexOf(uint16_t ident) const {
  const auto it = std::find_if(list_.begin(), list_.end(), [ident](const TZKTTimerItem* item) {
    return item->Ident() == ident;
  });
  return it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
}

TZKTTimerItem* TZKTTimerPool::GetTimer(uint16_t ident) const {
  const int index = IndexOf(ident);
  return index < 0 ? nullptr : list_[index];
}

void TZKTTimerPool::SetMinInterval(uint16_t value) {
  const vcl::TComponentState state = ComponentState();
  // Outside loading and designing, the call is ignored. The floor of 1 keeps the divisions and
  // modulo by MinInterval defined.
  if (!state.Contains(vcl::csLoading) && !state.Contains(vcl::csDesigning)) return;
  interval_ = std::max<uint16_t>(value, 1);
}

int TZKTTimerPool::ActiveTimers() const {
  return static_cast<int>(std::count_if(list_.begin(), list_.end(),
                                        [](const TZKTTimerItem* i) { return i->Enabled(); }));
}

void TZKTTimerPool::Activate(bool on) {
  if (ComponentState().Contains(vcl::csDesigning)) return;
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  if (on && !window_) {
    if (system == nullptr) throw vcl::EOutOfResources(u"Not enough timers available");
    window_ = std::make_unique<vcl::TUtilityWindow>([this](vcl::TMessage& message) {
      if (message.Msg == vcl::WM_TIMER) Tick();
    });
  }
  // A running pool keeps its rhythm for the items it already serves.
  if (on && active_) return;
  // Reaching this point means turning off or starting fresh. The old platform timer is killed, and
  // it is set again only when some item is enabled.
  active_ = false;
  if (window_ && system != nullptr) system->Timers().Kill(window_->Handle(), kPoolTimerId);
  if (!on || ActiveTimers() == 0) return;
  if (system == nullptr) throw vcl::EOutOfResources(u"Not enough timers available");
  system->Timers().Set(window_->Handle(), kPoolTimerId, interval_, vcl::GetTickCount());
  active_ = true;
}

void TZKTTimerPool::Tick() {
  if (in_tick_) return;
  in_tick_ = true;
  // A handler may also free the pool: the tick then ends at once.
  const vcl::TLiveness::TWatch alive = Watch();
  struct ClearOnExit {
    bool& flag;
    const vcl::TLiveness::TWatch& alive;
    ~ClearOnExit() {
      // If the pool was freed during the tick, the flag went with it, so the flag is cleared only
      // while the pool lives.
      if (alive) flag = false;
    }
  } clear{in_tick_, alive};
  if (update_ == 0) {
    // A handler may add or remove items: walk a snapshot and skip the ones that went away.
    const std::vector<TZKTTimerItem*> snapshot = list_;
    const uint32_t now = vcl::GetTickCount();
    for (TZKTTimerItem* item : snapshot) {
      if (std::find(list_.begin(), list_.end(), item) == list_.end()) continue;
      if (item->Enabled() && item->TakeDue(now)) Deliver(item);
      if (!alive) return;
    }
  }
}

// A handler that raises goes to the application's handler; the pool keeps ticking.
void TZKTTimerPool::Deliver(TZKTTimerItem* item) {
  const vcl::TLiveness::TWatch alive = Watch();
  try {
    item->Timer();
  } catch (const std::exception&) {
    if (vcl::Application == nullptr) throw;
    vcl::Application->HandleException(alive ? this : nullptr);
  }
}

}  // namespace zkt
