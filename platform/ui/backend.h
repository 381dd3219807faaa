#pragma once
// What the window system needs of a display: the screen and its monitors, a surface for each
// top-level window presented from the window's backing bitmap, and a way to wait for outside
// events. Backends feed input back through TWindowSystem::PostInput.

#include <optional>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/ui/messages.h"

namespace vcl {

class TWindow;

// The display went away while the program ran: nothing more can be shown or read from it. The
// application's handler passes it on, so that it leaves every loop and the program can end in
// order (forms freed, their settings saved).
VCL_DECLARE_EXCEPTION(EDisplayLost, Exception);

struct TMonitorInfo {
  TRect Bounds;
  TRect WorkArea;
  bool Primary = false;
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  virtual std::vector<TMonitorInfo> Monitors() const = 0;
  // A top-level window was shown, hidden, moved, resized, restacked or destroyed.
  virtual void SurfaceChanged(TWindow& topLevel) = 0;
  virtual void SurfaceDestroyed(TWindow& topLevel) = 0;
  // The area (window coordinates) of the window's backing bitmap was painted.
  virtual void Present(TWindow& topLevel, const TRect& area) = 0;
  // Waits at most timeoutMs (-1 = until something happens) for input or other outside events
  // and posts what arrived. Returns at once when nothing can arrive. Raises EDisplayLost when
  // the display went away (not while an exception unwinds the stack).
  virtual void WaitForEvents(int timeoutMs) = 0;
  // The cursor shape to show (a TCursor value).
  virtual void SetCursorShape(int cursor) { (void)cursor; }

  // While a menu is open every press and move comes to its top-level window, also over other
  // programs' windows (0 ends it).
  virtual void SetPointerGrab(HWND topLevel) { (void)topLevel; }

  // The display's clipboard. A display without one answers false and none; the program then
  // keeps its clipboard to itself.
  virtual bool SetClipboardText(const String& text) {
    (void)text;
    return false;
  }
  virtual std::optional<String> ClipboardText() { return std::nullopt; }
  // The primary selection (the last text selected, pasted by a middle click), in the same way:
  // an empty text gives it up when the program holds it; OwnsPrimary answers whether it does.
  virtual bool SetPrimaryText(const String& text) {
    (void)text;
    return false;
  }
  virtual std::optional<String> PrimaryText() { return std::nullopt; }
  virtual std::optional<bool> OwnsPrimary() { return std::nullopt; }
};

}  // namespace vcl
