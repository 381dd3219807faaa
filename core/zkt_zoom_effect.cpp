/*
 * Animates a zoom from the mouse cursor to a control's rectangle on screen. A step function builds
 * the sequence of rectangles, and Animate moves a one-pixel topmost ring window through them,
 * pausing for the application's dialog effect delay between frames. ZoomRectSteps goes straight to
 * the target; ZoomRectStepsEx first passes through a small rectangle halfway. The ring window
 * exists only for the length of one Animate call.
 */
#include "core/zkt_zoom_effect.h"

#include <algorithm>

#include "core/zkt_application.h"
#include "core/zkt_delay.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/region.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

constexpr int kSteps = 40;
constexpr vcl::TSize kHalfwaySize{10, 20};

// Rectangle i of `steps` on the straight way from `from` to `to`, both ends included.
vcl::TRect Between(const vcl::TRect& from, const vcl::TRect& to, int i, int steps) {
  // Integer interpolation: from Left 100 to 300 in 40 steps, step 10 gives 100 + 200 * 10 / 40 =
  // 150.
  const auto mix = [&](int a, int b) { return a + (b - a) * i / steps; };
  return {mix(from.Left, to.Left), mix(from.Top, to.Top), mix(from.Right, to.Right),
          mix(from.Bottom, to.Bottom)};
}

void AppendSteps(const vcl::TRect& from, const vcl::TRect& to, int steps,
                 std::vector<vcl::TRect>& out) {
  // The loop starts at 1, so the start rectangle itself is not drawn but the end one is, and
  // chained calls share no duplicate frame.
  for (int i = 1; i <= steps; ++i) out.push_back(Between(from, to, i, steps));
}

// A one-pixel ring that stays above every window and never takes the focus or the mouse.
class TZoomOverlay {
 public:
  TZoomOverlay() : system_(vcl::TWindowSystem::Current()) {
    vcl::TCreateParams params;
    params.Style = vcl::WS_POPUP;
    params.ExStyle =
        vcl::WS_EX_TOPMOST | vcl::WS_EX_TOOLWINDOW | vcl::WS_EX_NOACTIVATE | vcl::WS_EX_TRANSPARENT;
    handle_ = system_.CreateWindow(params, [this](vcl::TMessage& message) { Handle(message); });
  }
  ~TZoomOverlay() { system_.DestroyWindow(handle_); }
  TZoomOverlay(const TZoomOverlay&) = delete;
  TZoomOverlay& operator=(const TZoomOverlay&) = delete;

  void Frame(const vcl::TRect& r) {
    // A zero-width or zero-height frame is widened to one pixel.
    const vcl::TRect bounds{r.Left, r.Top, std::max(r.Right, r.Left + 1),
                            std::max(r.Bottom, r.Top + 1)};
    width_ = bounds.Width();
    height_ = bounds.Height();
    system_.SetWindowPos(handle_, 0, bounds, vcl::SWP_NOACTIVATE);
    // The outer rectangle minus the one inset by a pixel leaves a one-pixel border, and the window
    // shows only inside this region.
    const vcl::TRegion ring = vcl::TRegion::Combine(
        vcl::TRegion(vcl::Rect(0, 0, bounds.Width(), bounds.Height())),
        vcl::TRegion(vcl::Rect(1, 1, bounds.Width() - 1, bounds.Height() - 1)), vcl::RGN_DIFF);
    system_.SetWindowRegion(handle_, ring);
    system_.ShowWindow(handle_, true);
  }

 private:
  void Handle(vcl::TMessage& message) {
    if (message.Msg == vcl::WM_NCHITTEST) {
      // Reported as transparent, so mouse input goes to the windows beneath.
      message.Result = vcl::HTTRANSPARENT;
    } else if (message.Msg == vcl::WM_PAINT && message.WParam) {
      vcl::TCanvas& canvas = *reinterpret_cast<vcl::TCanvas*>(message.WParam);
      canvas.Brush()->SetColor(vcl::clWindowFrame);
      // Fills the whole client area; the region clips the fill to the ring.
      canvas.FillRect(vcl::Rect(0, 0, width_, height_));
    } else {
      vcl::DefWindowProc(handle_, message);
    }
  }

  vcl::TWindowSystem& system_;
  vcl::HWND handle_ = 0;
  int width_ = 0;
  int height_ = 0;
};

vcl::TRect ScreenRectOf(vcl::TControl& control) {
  const vcl::TPoint origin = control.ClientToScreen({0, 0});
  // A windowed control with a handle uses its window's on-screen origin and bounds. Any other
  // control uses its client origin with the control's own size.
  if (auto* windowed = dynamic_cast<vcl::TWinControl*>(&control);
      windowed && windowed->HandleAllocated())
    if (const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(windowed->Handle())) {
      const vcl::TPoint corner = window->WindowOriginOnScreen();
      return vcl::Bounds(corner.X, corner.Y, window->Bounds().Width(), window->Bounds().Height());
    }
  return vcl::Bounds(origin.X, origin.Y, control.Width(), control.Height());
}

void Animate(vcl::TControl* control,
             std::vector<vcl::TRect> (*steps)(vcl::TPoint, const vcl::TRect&)) {
  if (control == nullptr || vcl::TWindowSystem::CurrentOrNull() == nullptr) return;
  // The delay is at least 1 ms, and exactly 1 ms when there are no application services.
  const uint32_t delay =
      std::max<uint32_t>(1, ZKTApplication ? ZKTApplication->DlgEffectDelay() : 1);
  // The overlay is destroyed when Animate returns, which removes the ring from the screen.
  TZoomOverlay overlay;
  for (const vcl::TRect& frame :
       steps(vcl::TWindowSystem::Current().CursorPos(), ScreenRectOf(*control))) {
    overlay.Frame(frame);
    ZKTDelay(delay);
  }
}

}  // namespace

std::vector<vcl::TRect> ZoomRectSteps(vcl::TPoint cursor, const vcl::TRect& target) {
  std::vector<vcl::TRect> out;
  AppendSteps({cursor.X, cursor.Y, cursor.X, cursor.Y}, target, kSteps, out);
  return out;
}

std::vector<vcl::TRect> ZoomRectStepsEx(vcl::TPoint cursor, const vcl::TRect& target) {
  // Halfway between the cursor and the target's bottom-left corner: cursor (0, 0) and target (200,
  // 100, 400, 300) give (100, 150), so the middle frame is (100, 150, 110, 170).
  const vcl::TPoint halfway{(cursor.X + target.Left) / 2, (cursor.Y + target.Bottom) / 2};
  const vcl::TRect middle = vcl::Bounds(halfway.X, halfway.Y, kHalfwaySize.cx, kHalfwaySize.cy);
  std::vector<vcl::TRect> out;
  AppendSteps({cursor.X, cursor.Y, cursor.X, cursor.Y}, middle, kSteps / 2, out);
  // 20 steps each way keep the same 40 frames as the straight zoom.
  AppendSteps(middle, target, kSteps / 2, out);
  return out;
}

void ZoomRectEffect(vcl::TControl* control) {
  Animate(control, ZoomRectSteps);
}

void ZoomRectEffectEx(vcl::TControl* control) {
  Animate(control, ZoomRectStepsEx);
}

}  // namespace zkt
