#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on right now. A display that can tell (the X
// server) installs a query, which also sees a switch made in another program; without one the
// answer is the state the window system followed from its own input, which headless tests set.

#include <cstdint>
#include <functional>
#include <optional>

namespace vcl {

// VK_CAPITAL, VK_NUMLOCK or VK_SCROLL; other keys are never on.
bool LockKeyOn(uint16_t virtualKey);

// Answers for a lock key, or none when the display cannot tell.
using TLockKeyQuery = std::function<std::optional<bool>(uint16_t virtualKey)>;
// Installs the display's query (an empty one removes it) and returns the one it replaced.
TLockKeyQuery SetLockKeyQuery(TLockKeyQuery query);

}  // namespace vcl
