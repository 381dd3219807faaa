#include "system/zkt_send_keys_open.h"

#include "platform/backend/x11/x11_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"
#include "system/zkt_send_keys_headless.h"
#include "system/zkt_send_keys_x11.h"

namespace zkt {

std::unique_ptr<TZKTKeyDesk> OpenKeyDesk(vcl::TWindowSystem& system) {
  if (dynamic_cast<vcl::TX11Backend*>(&system.Backend()) != nullptr)
    return std::make_unique<TZKTX11KeyDesk>(nullptr, [] { vcl::Application->ProcessMessages(); });
  return std::make_unique<TZKTHeadlessKeyDesk>(system);
}

}  // namespace zkt
