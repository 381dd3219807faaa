/*
 * Answers geometry questions about a window's frame by building the frame layout from the current
 * window system's record of the window. It keeps each window's icon and menu bar band in the
 * per-window frame data. Lookups give an empty rectangle when there is no window system or no such
 * window. Setting an icon marks the frame for repainting and reports an identity change, while
 * changing the menu bar makes the window system recompute the frame and can send WM_SIZE.
 */
#include "platform/ui/frame/window_frame.h"

#include "platform/ui/frame/classic_frame.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/frame/window_frame_data.h"
#include "platform/ui/surface_identity.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Shared by the rectangle queries, so that an absent window system or handle yields an empty TRect
// rather than an error.
template <typename F>
TRect FromLayout(HWND handle, const F& pick) {
  const TWindowSystem* system = TWindowSystem::CurrentOrNull();
  const TWindow* window = system ? system->Find(handle) : nullptr;
  if (!window) return {};
  return pick(WindowFrameLayout(*window));
}

// The frame changed its parts: new insets, a repaint, and WM_SIZE when the client area changed.
void FrameChanged(HWND handle) {
  TWindowSystem& system = TWindowSystem::Current();
  const TWindow* window = system.Find(handle);
  if (!window) return;
  const TSize before = window->ClientSize();
  // SWP_FRAMECHANGED with every other change suppressed makes the window system recompute the
  // insets from the current frame data.
  system.SetWindowPos(handle, 0, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  // The window is looked up again because the earlier pointer is not relied on past SetWindowPos,
  // and the window may be gone by then.
  window = system.Find(handle);
  if (!window) return;
  const TSize after = window->ClientSize();
  // WM_SIZE is sent only when the client size actually changed, with the width in the low 16 bits
  // of LPARAM and the height in the high 16 bits.
  if (after.cx != before.cx || after.cy != before.cy)
    system.SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                       static_cast<LPARAM>(MakeLong(static_cast<uint16_t>(after.cx),
                                                    static_cast<uint16_t>(after.cy))));
}

// A function-local static, so a single application icon is shared by every window.
std::shared_ptr<const TBitmap>& ApplicationIcon() {
  static std::shared_ptr<const TBitmap> icon;
  return icon;
}

// The caption shows the icon, and task bars and switchers do.
void IconChanged(TWindow& window) {
  window.SetFrameNeeded(true);
  TellIdentityChanged(window);
}

}  // namespace

TRect FreeCaptionRect(HWND window) {
  return FromLayout(window, [](const TFrameLayout& l) { return l.FreeCaption; });
}

TRect CaptionBarRect(HWND window) {
  return FromLayout(window, [](const TFrameLayout& l) { return l.Caption; });
}

TRect CaptionButtonRect(HWND window, LRESULT hitCode) {
  return FromLayout(window, [hitCode](const TFrameLayout& l) {
    const TCaptionButton* button = l.ButtonAt(hitCode);
    return button ? button->Bounds : TRect{};
  });
}

void RedrawFrame(HWND window) {
  const TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TWindow* w = system ? system->Find(window) : nullptr;
  // Only windows with non-empty insets have a frame to repaint; borderless windows are skipped.
  if (w && w->Insets() != TRect{}) w->SetFrameNeeded(true);
}

void SetWindowIcon(HWND window, std::shared_ptr<const TBitmap> icon) {
  WindowFrameData(window).Icon = std::move(icon);
  if (TWindow* w = TWindowSystem::Current().Find(window)) IconChanged(*w);
}

void SetApplicationIcon(std::shared_ptr<const TBitmap> icon) {
  ApplicationIcon() = std::move(icon);
  // Every top-level window is told, since any of them may fall back to the application icon. With
  // no window system, only the stored icon changes.
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    for (TWindow* window : system->TopLevels()) IconChanged(*window);
}

std::shared_ptr<const TBitmap> WindowIcon(HWND window) {
  const TWindowFrameData* data = FindWindowFrameData(window);
  // A window without an icon of its own falls back to the application icon, which may itself be
  // null.
  return data && data->Icon ? data->Icon : ApplicationIcon();
}

void SetWindowMenuBar(HWND window, TMenuBarArea* bar) {
  // Clearing the bar of a window that has no frame data returns early, so no entry or procedure
  // wrapper is created for nothing.
  if (!bar && !FindWindowFrameData(window)) return;
  TWindowFrameData& data = WindowFrameData(window);
  // Setting the same bar again skips recomputing the frame.
  if (data.MenuBar == bar) return;
  data.MenuBar = bar;
  FrameChanged(window);
}

TMenuBarArea* WindowMenuBar(HWND window) {
  const TWindowFrameData* data = FindWindowFrameData(window);
  return data ? data->MenuBar : nullptr;
}

}  // namespace vcl
