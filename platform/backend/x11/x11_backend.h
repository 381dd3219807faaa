#pragma once
// A display on an X server: each visible top-level window is an undecorated X window at the
// same screen bounds, shaped from its region and presented from its backing bitmap. Popups
// that take no activation (menus, hints) and borderless stay-on-top windows (the splash) are
// override-redirect windows. X input is posted to the window system as raw input.

#include <map>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/ui/backend.h"
#include "platform/ui/window.h"

union _XEvent;

namespace vcl {

VCL_DECLARE_EXCEPTION(EX11Error, Exception);

class TX11Connection;

class TX11Backend final : public TBackend {
 public:
  // Connects to `displayName` (nullptr: $DISPLAY). Raises EX11Error when there is no display
  // or its default visual is not 24-bit true colour.
  explicit TX11Backend(const char* displayName = nullptr);
  ~TX11Backend() override;
  TX11Backend(const TX11Backend&) = delete;
  TX11Backend& operator=(const TX11Backend&) = delete;

  std::vector<TMonitorInfo> Monitors() const override;
  void SurfaceChanged(TWindow& topLevel) override;
  void SurfaceDestroyed(TWindow& topLevel) override;
  void Present(TWindow& topLevel, const TRect& area) override;
  void WaitForEvents(int timeoutMs) override;

  // The X window presenting a top-level window; 0 when it has none.
  unsigned long SurfaceOf(HWND topLevel) const;

 private:
  struct TSurface {
    unsigned long XWindow = 0;
    bool OverrideRedirect = false;
    bool Mapped = false;
    // Asked to be iconified; the window manager decides when it shows.
    bool Iconic = false;
    TRect Bounds;
    String Title;
  };

  TSurface& CreateSurface(TWindow& topLevel);
  void DestroySurface(HWND handle);
  void UpdateTitle(TSurface& surface, const TWindow& topLevel);
  void UpdateShape(const TSurface& surface, const TWindow& topLevel);
  void PresentArea(const TWindow& topLevel, const TSurface& surface, const TRect& area);
  // Handles the events already received; false when there were none.
  bool DispatchPendingEvents();
  void DispatchEvent(const ::_XEvent& event);
  HWND WindowOf(unsigned long xWindow) const;

  std::unique_ptr<TX11Connection> connection_;
  std::map<HWND, TSurface> surfaces_;
};

}  // namespace vcl
