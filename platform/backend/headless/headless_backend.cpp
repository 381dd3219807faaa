/*
 * Stands in for a display: one fixed-size screen, presenting that only counts and calls an
 * optional hook, and waiting that only calls a hook. Screen and window captures composite the
 * top-level windows' backing bitmaps. The pointer position is kept here, clamped to an optional
 * confinement rectangle, and warping it posts a mouse-move input to the current window system.
 */
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

void WritePng(const TBitmap& bitmap, const String& fileName) {
  TPngImage png;
  png.Bitmap().Assign(&bitmap);
  png.SaveToFile(fileName);
}

}  // namespace

THeadlessBackend::THeadlessBackend(TSize screenSize) : screenSize_(screenSize) {}

std::vector<TMonitorInfo> THeadlessBackend::Monitors() const {
  const TRect screen = Rect(0, 0, screenSize_.cx, screenSize_.cy);
  // The single monitor's two rectangles both cover the whole screen.
  return {{screen, screen, true}};
}

void THeadlessBackend::Present(TWindow& topLevel, const TRect& area) {
  // Counted before the hook runs, so a hook sees a count that includes this call.
  ++presentCount_;
  if (OnPresent) OnPresent(topLevel, area);
}

void THeadlessBackend::WaitForEvents(int timeoutMs) {
  if (OnWait) OnWait(timeoutMs);
}

std::unique_ptr<TBitmap> THeadlessBackend::CaptureScreen() const {
  auto screen = std::make_unique<TBitmap>(screenSize_.cx, screenSize_.cy);
  TCanvas canvas(*screen);
  canvas.Brush()->SetColor(desktopColor_);
  canvas.FillRect(Rect(0, 0, screenSize_.cx, screenSize_.cy));
  const auto& tops = TWindowSystem::Current().TopLevels();
  // Walks the list from its end, so the first entry in TopLevels is drawn last and ends up on top.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const TWindow& top = **it;
    if (!top.Visible() || !top.Backing()) continue;
    const TRect r = top.Bounds();
    // Saving and restoring around each window keeps one shaped window's clip from limiting the
    // next.
    canvas.SaveState();
    if (top.Shape()) {
      // The shape is moved from window to screen coordinates.
      const TRegion shape = top.Shape()->Offsetted(r.Left, r.Top);
      canvas.SelectClipRegion(&shape);
    }
    canvas.BitBlt(r.Left, r.Top, r.Width(), r.Height(), *top.Backing(), 0, 0, SRCCOPY);
    canvas.RestoreState();
  }
  return screen;
}

std::unique_ptr<TBitmap> THeadlessBackend::CaptureWindow(HWND handle) const {
  const TWindow* window = TWindowSystem::Current().Find(handle);
  if (!window) throw EInvalidOperation(u"No such window");
  const TWindow* top = window;
  while (top->Parent()) top = top->Parent();
  const TPoint client = window->ClientOriginInTopLevel();
  // Client origin minus insets gives the window's outer corner in the backing: client at (10,30)
  // with insets left 2, top 20 gives (8,10).
  const TRect r = Bounds(client.X - window->Insets().Left, client.Y - window->Insets().Top,
                         window->Bounds().Width(), window->Bounds().Height());
  auto picture = std::make_unique<TBitmap>(r.Width(), r.Height());
  // With no backing the bitmap is returned as created, unpainted.
  if (top->Backing()) {
    TCanvas canvas(*picture);
    canvas.BitBlt(0, 0, r.Width(), r.Height(), *top->Backing(), r.Left, r.Top, SRCCOPY);
  }
  return picture;
}

void THeadlessBackend::WriteScreenPng(const String& fileName) const {
  WritePng(*CaptureScreen(), fileName);
}

void THeadlessBackend::WriteWindowPng(HWND window, const String& fileName) const {
  WritePng(*CaptureWindow(window), fileName);
}

TPoint THeadlessBackend::MovePointer(TPoint screen) {
  // An empty confinement leaves the pointer free.
  if (confinement_ && !confinement_->IsEmpty()) {
    // Right and Bottom are excluded, so confinement (0,0,800,600) turns (900,-5) into (799,0).
    screen.X = std::clamp(screen.X, confinement_->Left, confinement_->Right - 1);
    screen.Y = std::clamp(screen.Y, confinement_->Top, confinement_->Bottom - 1);
  }
  pointer_ = screen;
  return pointer_;
}

void THeadlessBackend::WarpPointer(TPoint screen) {
  MovePointer(screen);
  // Posts the clamped position, and only when a window system exists.
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    system->PostInput({.Kind = TInputKind::MouseMove, .ScreenPos = pointer_});
}

bool THeadlessBackend::ConfinePointer(std::optional<TRect> area) {
  confinement_ = area;
  const TPoint before = pointer_;
  // Re-clamps the current pointer against the new area and posts a move only if that changed it.
  if (MovePointer(pointer_) != before) WarpPointer(pointer_);
  return true;
}

}  // namespace vcl
