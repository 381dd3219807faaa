#include "platform/ui/window_hooks.h"

#include <algorithm>

namespace vcl {

TWindowHookId TWindowHookChain::Add(TWindowHook hook) {
  const TWindowHookId id = nextId_++;
  entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(hook)}));
  return id;
}

void TWindowHookChain::Remove(TWindowHookId id) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->Id == id; });
  if (it == entries_.end()) return;
  (*it)->Removed = true;  // a delivery under way skips it from now on
  entries_.erase(it);
}

void TWindowHookChain::Deliver(TMessage& message, const TWndMethod& target) const {
  if (entries_.empty()) {
    target(message);
    return;
  }
  const Snapshot hooks = entries_;
  Step(hooks, hooks.size(), message, target);
}

void TWindowHookChain::Step(const Snapshot& hooks, size_t count, TMessage& message,
                            const TWndMethod& target) {
  while (count > 0 && hooks[count - 1]->Removed) --count;
  if (count == 0) {
    target(message);
    return;
  }
  const Entry& entry = *hooks[count - 1];
  const TWndMethod next = [&hooks, count, &target](TMessage& m) {
    Step(hooks, count - 1, m, target);
  };
  // The hook may remove itself while it runs; the snapshot keeps it alive.
  const TWindowHook hook = entry.Hook;
  hook(message, next);
}

}  // namespace vcl
