#pragma once
// A display in memory: one monitor (1280 x 1024 unless told otherwise), surfaces that are just
// the top-level windows' backing bitmaps, and pictures of the screen or of any window composed
// on request. Nothing arrives from outside; input is injected with THeadlessInput.

#include <functional>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"
#include "platform/ui/pointer_control.h"

namespace vcl {

class THeadlessBackend final : public TBackend, public TPointerControl {
 public:
  explicit THeadlessBackend(TSize screenSize = {1280, 1024});

  std::vector<TMonitorInfo> Monitors() const override;
  void SurfaceChanged(TWindow&) override {}
  void SurfaceDestroyed(TWindow&) override {}
  void Present(TWindow& topLevel, const TRect& area) override;
  // Returns at once after calling OnWait, which may inject input or fail a test.
  void WaitForEvents(int timeoutMs) override;
  void SetCursorShape(int cursor) override { cursorShape_ = cursor; }
  void SetPointerGrab(HWND topLevel) override { pointerGrab_ = topLevel; }

  TSize ScreenSize() const { return screenSize_; }
  int CursorShape() const { return cursorShape_; }
  // The window that holds the pointer (0 = none).
  HWND PointerGrab() const { return pointerGrab_; }

  // The pointer: warped or confined here, moved by the injected input, which it follows
  // inside the confinement. A warp, and a confinement that moves it, post the move.
  TPoint Pointer() const { return pointer_; }
  // Moves the pointer as the user would; answers where it went.
  TPoint MovePointer(TPoint screen);
  void WarpPointer(TPoint screen) override;
  bool ConfinePointer(std::optional<TRect> area) override;
  std::optional<TRect> PointerConfinement() const override { return confinement_; }
  // How many times windows were presented.
  int PresentCount() const { return presentCount_; }
  // The colour of the screen where no window lies.
  TColor DesktopColor() const { return desktopColor_; }
  void SetDesktopColor(TColor color) { desktopColor_ = color; }

  // The visible top-level windows composed back to front over the desktop colour.
  std::unique_ptr<TBitmap> CaptureScreen() const;
  // The window as it was last painted (a child is cut out of its top-level window).
  std::unique_ptr<TBitmap> CaptureWindow(HWND window) const;
  // Raise EFCreateError when the file cannot be written.
  void WriteScreenPng(const String& fileName) const;
  void WriteWindowPng(HWND window, const String& fileName) const;

  std::function<void(int timeoutMs)> OnWait;
  // Hears each window presented, after it was counted: what a screen would show next.
  std::function<void(TWindow& topLevel, const TRect& area)> OnPresent;

 private:
  TSize screenSize_;
  int cursorShape_ = 0;
  HWND pointerGrab_ = 0;
  TPoint pointer_;
  std::optional<TRect> confinement_;
  int presentCount_ = 0;
  TColor desktopColor_ = 0x808000;
};

}  // namespace vcl
