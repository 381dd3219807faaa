#pragma once
// The tray icon's host on the session bus: a status notifier item the desktop's watcher is
// told of, which its hosts show with our pictures, hint and status, and whose activation,
// scrolling and context requests come back as the user's actions. When the watcher restarts,
// the item registers again.

#include <memory>

#include "system/zkt_tray_host.h"

namespace vcl {
class TSessionBus;
}

namespace zkt {

inline constexpr char kStatusNotifierWatcher[] = "org.kde.StatusNotifierWatcher";

// Serves the item on `bus` and registers it with the watcher there is or the next that comes.
std::unique_ptr<TZKTTrayHost> MakeStatusNotifierHost(std::unique_ptr<vcl::TSessionBus> bus,
                                                     TZKTTrayHostEvents events);

// The picture at size x size, scaled to fit and centred, as the bus carries pictures: rows
// top-down of four bytes each pixel, alpha, red, green and blue.
std::vector<uint8_t> StatusNotifierPixmap(const TZKTTrayLook& look, int size);

}  // namespace zkt
