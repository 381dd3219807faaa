/*
 * Keeps a layered, click-through companion window just behind the owner form and paints a shadow
 * in it. The hooked window procedure calls UpdateShadow on show, move, size, activation, style and
 * outline changes. UpdateShadow asks Wanted whether a shadow belongs, works out the shadow's
 * screen rectangle from the form's bounds, Offset and ShadowSize, and passes it to Show. Show
 * creates the window when needed, cuts its region to the grown outline less the form, keeps it
 * behind the form and repaints it after a resize; ShadowProc then paints the outline in rings.
 * shown_ holds the last rectangle placed, and clearing it forces a new outline and a full repaint.
 */
#include "forms/zkt_form_shadow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/region.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/form.h"
#include "platform/ui/translucent_windows.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TMessage;
using vcl::TRect;
using vcl::TRegion;

VCL_IMPLEMENT_CLASS(TZKTFormShadow, TZKTWndProcComponent)

VCL_PUBLISH(TZKTFormShadow, p) {
  using S = TZKTFormShadow;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Bool(u"Enabled", &S::Enabled, &S::SetEnabled).Default(true);
  p.Int(u"ShadowSize", &S::ShadowSize, &S::SetShadowSize).Default(8);
  p.Int(u"Offset", &S::Offset, &S::SetOffset).Default(4);
  p.Color(u"Color", &S::Color, &S::SetColor).Default(vcl::clBlack);
  p.Int(u"Opacity", &S::Opacity, &S::SetOpacity).Default(40);
  p.Int(u"Softness", &S::Softness, &S::SetSoftness).Default(6);
}

namespace {

// Bounds ShadowSize, Softness and both signs of Offset in the setters, so the shadow rectangle
// reaches at most 64 + 64 = 128 pixels past the form on any side.
constexpr int kMaxReach = 64;
// Posted to the shadow's window when the form is about to show: the form is visible and in
// front once it arrives.
constexpr vcl::UINT kUpdateShadow = vcl::WM_USER + 1;

// Blends each channel with integer division: percent 100 gives `over`, 0 gives `under`; over 200,
// under 100 at 40 percent gives (8000 + 6000) / 100 = 140.
vcl::TColor Mix(vcl::TColor over, vcl::TColor under, int percent) {
  const auto mix = [percent](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
  return vcl::RGB(mix(vcl::GetRValue(over), vcl::GetRValue(under)),
                  mix(vcl::GetGValue(over), vcl::GetGValue(under)),
                  mix(vcl::GetBValue(over), vcl::GetBValue(under)));
}

// The region less a pixel on every side.
TRegion Shrunk(const TRegion& region) {
  // Intersecting with copies moved a pixel left and right keeps only points whose horizontal
  // neighbours are inside; the second pass does the same vertically, so a 10x10 square becomes
  // 8x8.
  const TRegion across =
      TRegion::Combine(TRegion::Combine(region, region.Offsetted(1, 0), vcl::RGN_AND),
                       region.Offsetted(-1, 0), vcl::RGN_AND);
  return TRegion::Combine(TRegion::Combine(across, across.Offsetted(0, 1), vcl::RGN_AND),
                          across.Offsetted(0, -1), vcl::RGN_AND);
}

// The region and every point within `by` pixels of it across and down.
TRegion Grown(const TRegion& region, int by) {
  // Zero growth returns the region as it is, without walking its rectangles.
  if (by == 0) return region;
  TRegion grown;
  // Each rectangle is widened by `by` on all four sides and the results are united: a 100x50
  // rectangle grown by 8 becomes 116x66.
  for (const TRect& r : region.Rects())
    grown = TRegion::Combine(
        grown, TRegion(TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}), vcl::RGN_OR);
  return grown;
}

// Calls paint(ring, step, steps) for the rings from the outer edge in, each a pixel less on
// every side and painted over the one before, the innermost the rest: step 1 to steps.
template <typename Paint>
void ForEachRing(const TRegion& outline, int softness, const Paint& paint) {
  // Softness 0 gives a single step, so the whole outline is painted once at full strength;
  // softness 6 gives 7 steps, with the outer ring at 1/7 of the strength.
  const int steps = std::max(0, softness) + 1;
  TRegion ring = outline;
  // Stops early once shrinking leaves nothing, so a thin outline may end before step reaches
  // steps.
  for (int step = 1; step <= steps && !ring.IsEmpty(); ++step) {
    if (step > 1) ring = Shrunk(ring);
    paint(ring, step, steps);
  }
}

}  // namespace

void PaintShadowBand(vcl::TCanvas& canvas, const TRegion& outline, vcl::TColor color, int opacity,
                     int softness, vcl::TColor under) {
  const vcl::TColor over = vcl::ColorToRGB(color);
  under = vcl::ColorToRGB(under);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  ForEachRing(outline, softness, [&](const TRegion& ring, int step, int steps) {
    // Each ring is painted over the one before, so the interior keeps the innermost step's colour;
    // at opacity 40 with 7 steps, step 1 mixes 40 * 1 / 7 = 5 percent and step 7 mixes 40 percent.
    canvas.Brush()->SetColor(Mix(over, under, opacity * step / steps));
    canvas.FillRegion(ring);
  });
}

void PaintShadowAlpha(vcl::TCanvas& canvas, const TRegion& outline, vcl::TColor color, int opacity,
                      int softness) {
  const vcl::TColor rgb = vcl::ColorToRGB(color);
  std::vector<vcl::TPixel> row;
  ForEachRing(outline, softness, [&](const TRegion& ring, int step, int steps) {
    // Rounds 255 * opacity * step / (100 * steps) to the nearest integer: opacity 40 at step 7 of
    // 7 gives (71400 + 350) / 700 = 102.
    const int alpha = (255 * opacity * step + 50 * steps) / (100 * steps);
    // Premultiplies each channel by alpha / 255 with rounding: a channel of 255 at alpha 102
    // becomes (26010 + 127) / 255 = 102.
    const auto times = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    const vcl::TPixel pixel = vcl::MakePixel(times(vcl::GetRValue(rgb)), times(vcl::GetGValue(rgb)),
                                             times(vcl::GetBValue(rgb)), alpha);
    for (const TRect& r : ring.Rects()) {
      // The row buffer is filled once per rectangle and passed with the rectangle's height; the
      // same vector is reused across rings, so its capacity carries over.
      row.assign(static_cast<size_t>(r.Width()), pixel);
      canvas.DrawPixelRow(r.Left, r.Top, row, r.Height());
    }
  });
}

TZKTFormShadow::TZKTFormShadow(TComponent* owner) : TZKTWndProcComponent(owner) {}

TZKTFormShadow::~TZKTFormShadow() {
  // The qualified call skips this class's override and its Hide, because DestroyShadow removes the
  // window right after.
  TZKTWndProcComponent::UnhookWindow();
  DestroyShadow();
}

void TZKTFormShadow::HookWindow() {
  // Hooks first so that IsHooked holds when UpdateShadow consults Wanted.
  TZKTWndProcComponent::HookWindow();
  UpdateShadow();
}

void TZKTFormShadow::UnhookWindow() {
  // Only hides; the window stays and is shown again after a later hook.
  TZKTWndProcComponent::UnhookWindow();
  Hide();
}

void TZKTFormShadow::SetShadowSize(int value) {
  // Each setter clamps, then returns when the value is unchanged, so setting the same value causes
  // no reshape.
  value = std::clamp(value, 0, kMaxReach);
  if (shadow_size_ == value) return;
  shadow_size_ = value;
  Restyle();
}

void TZKTFormShadow::SetOffset(int value) {
  value = std::clamp(value, -kMaxReach, kMaxReach);
  if (offset_ == value) return;
  offset_ = value;
  Restyle();
}

void TZKTFormShadow::SetColor(vcl::TColor value) {
  if (color_ == value) return;
  color_ = value;
  Restyle();
}

void TZKTFormShadow::SetOpacity(int value) {
  value = std::clamp(value, 0, 100);
  if (opacity_ == value) return;
  opacity_ = value;
  Restyle();
}

void TZKTFormShadow::SetSoftness(int value) {
  value = std::clamp(value, 0, kMaxReach);
  if (softness_ == value) return;
  softness_ = value;
  Restyle();
}

void TZKTFormShadow::Restyle() {
  // An empty shown_ makes Show count the next placement as a resize, which rebuilds outline_, sets
  // the window region and invalidates the window.
  shown_ = TRect{};  // reshaped and repainted at once
  UpdateShadow();
}

TRect TZKTFormShadow::ShadowBounds() const {
  // Asks CurrentOrNull, so without a window system it returns an empty rectangle.
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  const vcl::TWindow* window = system != nullptr && window_ != 0 ? system->Find(window_) : nullptr;
  return window != nullptr && window->Visible() ? window->Bounds() : TRect{};
}

std::optional<TRegion> TZKTFormShadow::FormShape() const {
  // Gives nullopt both when the form's window is not found and when it has no shape, so the two
  // count as the same shape.
  const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(WndHandle());
  return window != nullptr ? window->Shape() : std::nullopt;
}

bool TZKTFormShadow::Wanted() const {
  if (!Enabled() || Designing() || opacity_ == 0 || !ValidOwner() || !IsHooked()) return false;
  // With no size and no offset the shadow lies wholly under the form.
  if (shadow_size_ == 0 && offset_ == 0) return false;
  const vcl::TCustomForm* form = WndOwner();
  // Only top-level forms get a shadow; a form placed inside another control gets none.
  if (form == nullptr || form->Parent() != nullptr) return false;
  const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(WndHandle());
  return window != nullptr && window->Visible() &&
         (window->Style() & (vcl::WS_MINIMIZE | vcl::WS_MAXIMIZE)) == 0;
}

void TZKTFormShadow::UpdateShadow() {
  // Returns before Wanted, which calls Current() and so needs a window system.
  if (vcl::TWindowSystem::CurrentOrNull() == nullptr) return;
  if (!Wanted()) {
    Hide();
    return;
  }
  const TRect form = WndOwner()->BoundsRect();
  // For a form at (100,100,400,300) with offset 4 and size 8: moved to (104,104,404,304), then
  // grown to (96,96,412,312).
  TRect bounds = vcl::OffsetRect(form, offset_, offset_);
  bounds = TRect{bounds.Left - shadow_size_, bounds.Top - shadow_size_, bounds.Right + shadow_size_,
                 bounds.Bottom + shadow_size_};
  form_bounds_ = form;
  // Comparing the shape on every update catches a reshaped form whose bounds did not change.
  if (std::optional<TRegion> shape = FormShape(); shape != form_shape_) {
    form_shape_ = std::move(shape);
    shown_ = TRect{};  // reshaped and repainted
  }
  Show(bounds);
}

void TZKTFormShadow::CreateShadowWindow() {
  // Keeps one window; later calls reuse it.
  if (window_ != 0) return;
  vcl::TCreateParams params;
  params.Style = vcl::WS_POPUP;
  params.ExStyle =
      vcl::WS_EX_TOOLWINDOW | vcl::WS_EX_NOACTIVATE | vcl::WS_EX_TRANSPARENT | vcl::WS_EX_LAYERED;
  // The window goes before this component does.
  window_ = vcl::TWindowSystem::Current().CreateWindow(
      params, [this](TMessage& message) { ShadowProc(message); });
}

void TZKTFormShadow::Show(const TRect& bounds) {
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  CreateShadowWindow();
  // The form's outline where it stands in the shadow's window, within the form's rectangle.
  const TRect formRect = vcl::OffsetRect(form_bounds_, -bounds.Left, -bounds.Top);
  TRegion form(formRect);
  // The form's shape is in the form window's coordinates, so it is moved by formRect's origin
  // before intersecting.
  if (form_shape_)
    form =
        TRegion::Combine(form, form_shape_->Offsetted(formRect.Left, formRect.Top), vcl::RGN_AND);
  // A move with the same size keeps outline_, which is relative to the shadow window.
  const bool resized = bounds.Width() != shown_.Width() || bounds.Height() != shown_.Height();
  // In the example, formRect moved by 4 is (8,8,308,208) and grown by 8 becomes (0,0,316,216),
  // which fills the 316x216 window.
  if (resized) outline_ = Grown(form.Offsetted(offset_, offset_), shadow_size_);
  // Only the band beside the form: the form covers the rest.
  const TRegion band = TRegion::Combine(outline_, form, vcl::RGN_DIFF);
  // An outline that lies wholly under the form leaves nothing to show.
  if (band.IsEmpty()) {
    Hide();
    return;
  }
  if (resized || bounds != shown_) system.SetWindowRegion(window_, band);
  // Placing the window after the form's handle in the z-order keeps it directly behind the form.
  system.SetWindowPos(window_, WndHandle(), bounds, vcl::SWP_NOACTIVATE);
  if (const vcl::TWindow* window = system.Find(window_); window != nullptr && !window->Visible()) {
    // Showing raises a window: it goes behind the form again.
    system.ShowWindow(window_, true);
    system.SetWindowPos(window_, WndHandle(), {},
                        vcl::SWP_NOMOVE | vcl::SWP_NOSIZE | vcl::SWP_NOACTIVATE);
  }
  // Only a resize repaints; after a move the painted rings still fit.
  if (resized) {
    if (vcl::TWindow* window = system.Find(window_))
      system.Painter().Invalidate(*window, nullptr, true);
  }
  shown_ = bounds;
}

void TZKTFormShadow::Hide() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  if (system != nullptr && window_ != 0) system->ShowWindow(window_, false);
}

void TZKTFormShadow::DestroyShadow() {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  if (system != nullptr && window_ != 0) system->DestroyWindow(window_);
  window_ = 0;
  shown_ = TRect{};
}

void TZKTFormShadow::ShadowProc(TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_NCCREATE:
      // The handle is taken from the creation message, so messages that arrive during creation
      // already see window_.
      window_ = static_cast<vcl::HWND>(message.WParam);
      vcl::DefWindowProc(window_, message);
      return;
    case vcl::WM_NCHITTEST:
      // Lets mouse input pass through to whatever lies behind.
      message.Result = vcl::HTTRANSPARENT;
      return;
    case vcl::WM_ERASEBKGND:
      // Reports the background as erased; WM_PAINT paints the whole outline.
      message.Result = 1;
      return;
    case kUpdateShadow:
      UpdateShadow();
      return;
    case vcl::WM_PAINT: {
      // WParam carries the canvas here; zero means there is nothing to paint on.
      if (message.WParam == 0) return;
      vcl::TCanvas& canvas = *reinterpret_cast<vcl::TCanvas*>(message.WParam);
      // The fade is never wider than the shadow: softness 6 with size 3 fades over 3 rings.
      const int softness = std::min(softness_, shadow_size_);
      if (vcl::ShownTranslucent(window_))
        PaintShadowAlpha(canvas, outline_, color_, opacity_, softness);
      else
        PaintShadowBand(canvas, outline_, color_, opacity_, softness,
                        vcl::ColorToRGB(vcl::clBackground));
      return;
    }
    default:
      vcl::DefWindowProc(window_, message);
  }
}

void TZKTFormShadow::WndProc(TMessage& message) {
  // The watch is taken before the base handler, which may destroy this component; once it is gone
  // no member is touched.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTWndProcComponent::WndProc(message);
  if (!alive) return;
  switch (message.Msg) {
    case vcl::WM_DESTROY:
      DestroyShadow();
      break;
    case vcl::WM_SHOWWINDOW:
      // Told before the form's window changes: a hiding form takes its shadow along at once,
      // a showing one gets it once it shows.
      if (message.WParam == 0) {
        Hide();
      } else if (Enabled() && !Designing()) {
        // Creates the window now so the posted message has a target; the update runs when the
        // message arrives.
        CreateShadowWindow();
        vcl::TWindowSystem::Current().PostMessage(window_, kUpdateShadow);
      }
      break;
    case vcl::WM_MOVE:
    case vcl::WM_SIZE:
    case vcl::WM_WINDOWPOSCHANGED:
    case vcl::WM_ACTIVATE:
    case vcl::WM_STYLECHANGED:
      UpdateShadow();
      break;
    case vcl::WM_PAINT:
      // A new outline of the form comes with a repaint of all of it.
      if (IsHooked() && FormShape() != form_shape_) UpdateShadow();
      break;
    default:
      break;
  }
}

}  // namespace zkt
