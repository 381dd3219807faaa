#pragma once
// Hooks in front of a control's window procedure. Each hook sees a message first and passes
// it on through `next`, which always leads to the next hook still installed (or to the
// control), so hooks can leave in any order - even while a message is on its way - without
// cutting the others off.

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/messages.h"

namespace vcl {

using TWndMethod = std::function<void(TMessage&)>;
using TWindowHook = std::function<void(TMessage& message, const TWndMethod& next)>;
using TWindowHookId = uint64_t;

class TWindowHookChain {
 public:
  // The newest hook sees messages first.
  TWindowHookId Add(TWindowHook hook);
  // Unknown ids are ignored.
  void Remove(TWindowHookId id);
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }
  void Deliver(TMessage& message, const TWndMethod& target) const;

 private:
  struct Entry {
    TWindowHookId Id;
    TWindowHook Hook;
    bool Removed = false;
  };
  using Snapshot = std::vector<std::shared_ptr<Entry>>;
  static void Step(const Snapshot& hooks, size_t count, TMessage& message,
                   const TWndMethod& target);

  std::vector<std::shared_ptr<Entry>> entries_;  // oldest first
  TWindowHookId nextId_ = 1;
};

}  // namespace vcl
