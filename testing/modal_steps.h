#pragma once
// Steps a test takes while a modal loop waits for input on the headless display: each runs the
// next time the loop waits, as a dialog's loop does once its form shows. A loop still waiting
// long after the last step throws, so a dialog that never ends fails its test instead of
// hanging it.

#include <functional>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/exceptions.h"

namespace vcl::testing {

class TModalSteps {
 public:
  explicit TModalSteps(THeadlessBackend& backend) : backend_(backend) {}
  TModalSteps(const TModalSteps&) = delete;
  TModalSteps& operator=(const TModalSteps&) = delete;

  void WhenIdle(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    backend_.OnWait = [this](int) {
      if (++waits_ > 10000) throw EInvalidOperation(u"The dialog never ended");
      if (steps_.empty()) return;
      const std::function<void()> step = std::move(steps_.front());
      steps_.erase(steps_.begin());
      step();
    };
  }

 private:
  THeadlessBackend& backend_;
  std::vector<std::function<void()>> steps_;
  int waits_ = 0;
};

}  // namespace vcl::testing
