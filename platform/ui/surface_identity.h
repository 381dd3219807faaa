#pragma once
// What a display may offer beside TBackend for showing a top-level window outside the window
// itself, as task bars and window switchers do: its title and its icon. A display without it
// shows neither there.

#include "platform/ui/backend.h"
#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace vcl {

class TSurfaceIdentity {
 public:
  virtual ~TSurfaceIdentity() = default;
  // The window's text or the icon its frame shows changed; also for a hidden window, whose
  // desktop entry may still show (a minimised one).
  virtual void IdentityChanged(TWindow& topLevel) = 0;
};

// The backend's identity part, or nullptr.
inline TSurfaceIdentity* SurfaceIdentityOf(TBackend& backend) {
  return dynamic_cast<TSurfaceIdentity*>(&backend);
}

// Tells the current display that a window's text or icon changed, when it is a top-level
// window and the display shows them.
inline void TellIdentityChanged(TWindow& window) {
  if (!window.IsTopLevel()) return;
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (TSurfaceIdentity* identity = system ? SurfaceIdentityOf(system->Backend()) : nullptr)
    identity->IdentityChanged(window);
}

}  // namespace vcl
