#pragma once
// Top-level windows the desktop shows through. A window made with WS_EX_LAYERED asks for the
// alpha of its backing to count, its colours premultiplied by it. Whether the display can show
// that (a compositing manager runs and a visual with alpha exists) only the display knows, so
// it installs a query; without one, and where the answer is no, the window is shown opaque and
// its owner paints it so.

#include <cstdint>
#include <functional>

#include "platform/ui/messages.h"

namespace vcl {

constexpr uint32_t WS_EX_LAYERED = 0x00080000;

// Whether the display shows the alpha of this window's backing.
bool ShownTranslucent(HWND window);

using TTranslucencyQuery = std::function<bool(HWND window)>;
// Installs the display's query (an empty one removes it) and returns the one it replaced.
TTranslucencyQuery SetTranslucencyQuery(TTranslucencyQuery query);

}  // namespace vcl
