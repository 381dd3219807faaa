#pragma once
// What a display may offer beside TBackend for moving the pointer and holding it in an area.
// A display without it leaves the pointer to the user.

#include <optional>

#include "platform/base/geometry.h"
#include "platform/ui/backend.h"

namespace vcl {

class TPointerControl {
 public:
  virtual ~TPointerControl() = default;
  // Puts the pointer on a screen point, as if the user had moved it there.
  virtual void WarpPointer(TPoint screen) = 0;
  // Keeps the pointer inside a screen area until called with none; false when the display
  // refuses (another program holds the pointer). The pointer is moved into the area at once.
  virtual bool ConfinePointer(std::optional<TRect> area) = 0;
  virtual std::optional<TRect> PointerConfinement() const = 0;
};

// The backend's pointer control, or nullptr.
inline TPointerControl* PointerControlOf(TBackend& backend) {
  return dynamic_cast<TPointerControl*>(&backend);
}

}  // namespace vcl
