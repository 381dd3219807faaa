#pragma once
// Waiting while the user interface stays alive.

#include <cstdint>

namespace zkt {

// Processes messages and timers until ms milliseconds (by the tick count) have passed or the
// application is terminating; sleeps between them no longer than to the next timer. 0 returns
// at once.
void ZKTDelay(uint32_t ms);

}  // namespace zkt
