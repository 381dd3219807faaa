/*
 * Answers whether a lock key is on, asking the installed display query first and falling back to
 * the state the window system followed from input. A definite answer from the query is copied into
 * that state, so later reads of it agree. The query lives in one process-wide slot that
 * SetLockKeyQuery swaps.
 */
#include "platform/ui/lock_keys.h"

#include "platform/ui/messages.h"
#include "platform/ui/window_system.h"

namespace vcl {

namespace {
TLockKeyQuery& Query() {
  // Made on first use and empty until a query is installed.
  static TLockKeyQuery query;
  return query;
}
}  // namespace

bool LockKeyOn(uint16_t virtualKey) {
  if (virtualKey != VK_CAPITAL && virtualKey != VK_NUMLOCK && virtualKey != VK_SCROLL) return false;
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (const TLockKeyQuery& query = Query()) {
    if (const std::optional<bool> on = query(virtualKey)) {
      // The keyboard state follows, so GetKeyState agrees with what was just read.
      if (system != nullptr) system->Keys().SetToggled(virtualKey, *on);
      return *on;
    }
  }
  // Also the answer when the query returns none; false when there is no window system.
  return system != nullptr && system->Keys().IsToggled(virtualKey);
}

TLockKeyQuery SetLockKeyQuery(TLockKeyQuery query) {
  TLockKeyQuery previous = std::move(Query());
  Query() = std::move(query);
  return previous;
}

}  // namespace vcl
