#pragma once
// The key desk of the display this program runs on: XTest on an X display, the input queue on
// the virtual screen.

#include <memory>

#include "system/zkt_send_keys_desk.h"

namespace vcl {
class TWindowSystem;
}

namespace zkt {

// Raises vcl::EKeyInjectionError when the X display cannot take injected keys.
std::unique_ptr<TZKTKeyDesk> OpenKeyDesk(vcl::TWindowSystem& system);

}  // namespace zkt
