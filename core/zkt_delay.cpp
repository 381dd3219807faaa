#include "core/zkt_delay.h"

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
    vcl::TWindowSystem::Current().Backend().WaitForEvents(static_cast<int>(ms - elapsed + 1));
  }
}

}  // namespace zkt
