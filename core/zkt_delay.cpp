#include "core/zkt_delay.h"

#include <algorithm>
#include <limits>

#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/backend.h"
#include "platform/ui/window_system.h"

namespace zkt {

void ZKTDelay(uint32_t ms) {
  if (ms == 0 || vcl::Application == nullptr) return;
  const uint32_t start = vcl::GetTickCount();
  while (true) {
    vcl::Application->ProcessMessages();
    const uint32_t elapsed = vcl::GetTickCount() - start;
    if (vcl::Application->Terminated() || elapsed > ms) return;
    // Like the message loop, the wait ends at the next timer, so timers keep running; a wait
    // longer than the backend can take is made in several.
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    uint64_t wait = static_cast<uint64_t>(ms - elapsed) + 1;
    if (const auto next = system.Timers().TimeToNext(vcl::GetTickCount()))
      wait = std::min<uint64_t>(wait, *next);
    wait = std::min<uint64_t>(wait, std::numeric_limits<int>::max());
    system.Backend().WaitForEvents(static_cast<int>(wait));
  }
}

}  // namespace zkt
