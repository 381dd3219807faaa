#pragma once
// Waiting while the user interface stays alive.

#include <cstdint>

namespace zkt {

// Processes messages until ms milliseconds (by the tick count) have passed or the
// application is terminating; sleeps on the loop between messages. 0 returns at once.
void ZKTDelay(uint32_t ms);

}  // namespace zkt
