#pragma once
// The tray icon's balloons as the desktop's notifications: sent to the notification service on
// the session bus, each replacing the one before, with a default action whose invocation
// counts as a click on the balloon.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/liveness.h"

namespace vcl {
class TSessionBus;
}

namespace zkt {

inline constexpr char kNotificationService[] = "org.freedesktop.Notifications";

class TZKTTrayNotifications {
 public:
  // nullptr when no bus or no notification service runs. `clicked` runs on the main thread
  // when the user invokes the latest notification; it may free this.
  static std::unique_ptr<TZKTTrayNotifications> Open(std::function<void()> clicked);
  ~TZKTTrayNotifications();

  // kind: 0 none, 1 information, 2 warning, 3 error. timeoutMs 0: the service's own time.
  void Notify(const std::string& title, const std::string& text, int kind, int timeoutMs);

 private:
  TZKTTrayNotifications(std::unique_ptr<vcl::TSessionBus> bus, std::function<void()> clicked);

  std::unique_ptr<vcl::TSessionBus> bus_;
  std::function<void()> clicked_;
  uint32_t shown_ = 0;
  vcl::TLiveness liveness_;
};

}  // namespace zkt
