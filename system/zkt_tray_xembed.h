#pragma once
// The tray icon's host in the X display's system tray.

#include <memory>

#include "system/zkt_tray_host.h"

namespace zkt {

// Docks on the display (nullptr: $DISPLAY) in the tray there is or the next that comes; a left
// press within `doubleClickMs` of the one before is a double activation.
std::unique_ptr<TZKTTrayHost> MakeXEmbedTrayHost(const char* displayName, unsigned doubleClickMs,
                                                 TZKTTrayHostEvents events);

}  // namespace zkt
