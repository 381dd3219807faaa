#pragma once
// Puts a component's handler in front of an event of its owner form or data module; the
// handler that was there before runs after it. When the component goes first, its handlers
// fall silent and the event reaches only the earlier handler, so a form never calls into a
// freed component.

#include <functional>
#include <type_traits>

#include "platform/base/liveness.h"

namespace zkt {

class TZKTEventChain {
 public:
  template <typename... Args>
  void Chain(std::function<void(Args...)>& slot,
             std::type_identity_t<std::function<void(Args...)>> handler) {
    slot = [alive = liveness_.Watch(), handler = std::move(handler),
            previous = std::move(slot)](Args... args) {
      if (alive) handler(args...);
      if (previous) previous(args...);
    };
  }

 private:
  vcl::TLiveness liveness_;
};

}  // namespace zkt
