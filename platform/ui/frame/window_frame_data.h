#pragma once
// What the frame keeps for a window beyond its styles: the menu bar band, the small icon and
// the bounds to restore after maximising. Kept until the window is destroyed.

#include <memory>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

class TBitmap;
class TMenuBarArea;

struct TWindowFrameData {
  TMenuBarArea* MenuBar = nullptr;
  std::shared_ptr<const TBitmap> Icon;
  std::optional<TRect> RestoreBounds;
};

// nullptr when nothing is kept for the window.
const TWindowFrameData* FindWindowFrameData(HWND window);
// Created on first use; raises EInvalidOperation for a handle that names no window.
TWindowFrameData& WindowFrameData(HWND window);

}  // namespace vcl
