#pragma once
// Puts a component's handler in front of an event of its owner form or data module; the
// handler that was there before runs after it. When the component goes first, its handlers
// fall silent and the event reaches only the earlier handler, so a form never calls into a
// freed component.

#include <functional>
#include <memory>
#include <type_traits>

namespace zkt {

class TZKTEventChain {
 public:
  TZKTEventChain() = default;
  ~TZKTEventChain() { *alive_ = false; }
  TZKTEventChain(const TZKTEventChain&) = delete;
  TZKTEventChain& operator=(const TZKTEventChain&) = delete;

  template <typename... Args>
  void Chain(std::function<void(Args...)>& slot,
             std::type_identity_t<std::function<void(Args...)>> handler) {
    slot = [alive = alive_, handler = std::move(handler),
            previous = std::move(slot)](Args... args) {
      if (*alive) handler(args...);
      if (previous) previous(args...);
    };
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zkt
