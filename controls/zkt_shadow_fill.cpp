/*
 * Casts a soft shadow for another control by sitting behind it in the same parent. SetControl
 * hooks that control's window messages, so each of its paints or position changes runs
 * FollowControl, which sets this control's bounds from the target's bounds, depth, direction and
 * softness. A free notification drops the link if the target goes first. Paint blends a cached
 * 32-bit bitmap whose alpha is opacity times a horizontal and a vertical edge profile. The cache
 * is rebuilt only after colour, softness, opacity or size change; a move reuses it.
 */
#include "controls/zkt_shadow_fill.h"

#include <algorithm>
#include <vector>

#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTShadowFill, TZKTBaseGraphicControl)
VCL_PUBLISH(TZKTShadowFill, p) {
  using S = TZKTShadowFill;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Reference(u"Control", &S::Control, &S::SetControl);
  p.Color(u"ShadowColor", &S::ShadowColor, &S::SetShadowColor).Default(vcl::clBlack);
  p.Int(u"Depth", &S::Depth, &S::SetDepth).Default(6);
  p.Int(u"Softness", &S::Softness, &S::SetSoftness).Default(4);
  p.Enum(u"Direction", &S::Direction, &S::SetDirection).Default(dirBottomRight);
  p.Int(u"Opacity", &S::Opacity, &S::SetOpacity).Default(128);
}

namespace {

// How much of each of length + 2 * softness pixels the shadow covers along one side: a box of
// 2 * softness + 1 pixels slid across the control's extent, eased so the edge has no corner.
std::vector<double> EdgeProfile(int length, int softness) {
  // Trace with length 10 and softness 4: size 18 and box 9. At i = 0 only pixel 4 is covered, so t
  // = 1/9 and the value is about 0.03. At i = 4, t = 5/9, about 0.58. At i = 8 and 9 the box is
  // fully inside, giving 1. With softness 0 every pixel of the length gets 1, a sharp edge.
  const int size = length + 2 * softness;
  const int box = 2 * softness + 1;
  std::vector<double> profile(static_cast<size_t>(std::max(size, 0)));
  for (int i = 0; i < size; ++i) {
    const int from = std::max(i - softness, softness);
    const int to = std::min(i + softness + 1, softness + length);
    const double t = std::max(to - from, 0) / static_cast<double>(box);
    profile[static_cast<size_t>(i)] = t * t * (3 - 2 * t);
  }
  return profile;
}

// Unit offsets in screen coordinates, y growing downward; anything else falls back to
// bottom-right.
vcl::TPoint DirectionStep(TZKTShadowDirection direction) {
  switch (direction) {
    case dirBottomRight:
      return {1, 1};
    case dirBottom:
      return {0, 1};
    case dirBottomLeft:
      return {-1, 1};
    case dirLeft:
      return {-1, 0};
    case dirTopLeft:
      return {-1, -1};
    case dirTop:
      return {0, -1};
    case dirTopRight:
      return {1, -1};
    case dirRight:
      return {1, 0};
  }
  return {1, 1};
}

}  // namespace

TZKTShadowFill::TZKTShadowFill(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner), picture_(std::make_unique<vcl::TBitmap>()) {
  SetTransparent(true);
  SetBounds(Left(), Top(), 100, 60);
}

TZKTShadowFill::~TZKTShadowFill() {
  Unwatch();
}

void TZKTShadowFill::Changed() {
  // Only marks the bitmap stale, so Picture rebuilds it at the next paint; the repaint waits out
  // an update.
  picture_valid_ = false;
  if (!IsUpdating()) Invalidate();
}

void TZKTShadowFill::SetShadowColor(vcl::TColor value) {
  if (value == shadow_color_) return;
  shadow_color_ = value;
  Changed();
}

void TZKTShadowFill::SetDepth(int value) {
  value = std::clamp(value, 0, kMaxDepth);
  if (value == depth_) return;
  depth_ = value;
  FollowControl();
}

void TZKTShadowFill::SetSoftness(int value) {
  value = std::clamp(value, 0, kMaxSoftness);
  if (value == softness_) return;
  softness_ = value;
  // Softness changes both the bitmap's edge profile and the bounds, hence both calls.
  Changed();
  FollowControl();
}

void TZKTShadowFill::SetDirection(TZKTShadowDirection value) {
  if (value == direction_) return;
  direction_ = value;
  FollowControl();
}

void TZKTShadowFill::SetOpacity(int value) {
  value = std::clamp(value, 0, 255);
  if (value == opacity_) return;
  opacity_ = value;
  Changed();
}

void TZKTShadowFill::SetControl(vcl::TControl* value) {
  if (value == this) value = nullptr;
  if (value == control_) return;
  Unwatch();
  control_ = value;
  if (control_ == nullptr) return;
  control_->FreeNotification(this);
  // Nothing tells others of a control's move, but a moved control paints itself again at once.
  hook_ = control_->AddWindowHook([this](vcl::TMessage& message, const vcl::TWndMethod& next) {
    // The target's own handling runs first; only then does the shadow read its bounds.
    next(message);
    if (message.Msg == vcl::WM_PAINT || message.Msg == vcl::WM_WINDOWPOSCHANGED) FollowControl();
  });
  if (Parent() != nullptr && control_->Parent() == Parent()) SendToBack();
  FollowControl();
}

void TZKTShadowFill::Unwatch() {
  if (control_ == nullptr) return;
  control_->RemoveWindowHook(hook_);
  control_->RemoveFreeNotification(this);
  control_ = nullptr;
  hook_ = 0;
}

void TZKTShadowFill::FollowControl() {
  // Bounds are in the parent's client coordinates, so a target in another parent cannot be
  // followed. During loading, Loaded makes the call instead. following_ blocks a nested call while
  // SetBounds runs.
  if (control_ == nullptr || following_ || ComponentState().Contains(vcl::csLoading) ||
      control_->Parent() != Parent()) {
    return;
  }
  const vcl::TPoint step = DirectionStep(direction_);
  const vcl::TRect r = control_->BoundsRect();
  following_ = true;
  // Example: a target at (10, 20) sized 50 x 30, with depth 6 and softness 4 towards bottom-right,
  // gives left 12, top 22, width 58 and height 38.
  SetBounds(r.Left + step.X * depth_ - softness_, r.Top + step.Y * depth_ - softness_,
            r.Width() + 2 * softness_, r.Height() + 2 * softness_);
  following_ = false;
}

void TZKTShadowFill::BoundsChanged(bool sized) {
  TZKTBaseGraphicControl::BoundsChanged(sized);
  // A pure move keeps the bitmap, since its pixels depend only on size, colour, softness and
  // opacity.
  if (sized) picture_valid_ = false;
}

void TZKTShadowFill::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // Setters skip FollowControl while loading, so the bounds are taken once every property is in.
  FollowControl();
}

void TZKTShadowFill::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicControl::Notification(component, operation);
  // The going control takes its hook with it.
  if (operation == vcl::opRemove && component != nullptr && component == control_) {
    // Clearing the link means later setters and the destructor leave the freed control alone.
    control_ = nullptr;
    hook_ = 0;
  }
}

const vcl::TBitmap& TZKTShadowFill::Picture() {
  if (picture_valid_) return *picture_;
  const int w = std::max(Width(), 0);
  const int h = std::max(Height(), 0);
  picture_->SetSize(w, h);
  picture_->SetPixelFormat(vcl::pf32bit);
  picture_->SetAlphaFormat(vcl::afDefined);
  // The profile length is w minus twice softness, so each profile has exactly w (or h) entries,
  // one per column (or row).
  const std::vector<double> across = EdgeProfile(w - 2 * softness_, softness_);
  const std::vector<double> down = EdgeProfile(h - 2 * softness_, softness_);
  const vcl::TPixel color = vcl::RGBToPixel(vcl::ColorToRGB(shadow_color_)) & vcl::kColorMask;
  for (int y = 0; y < h; ++y) {
    vcl::TPixel* row = picture_->ScanLine(y);
    const double dy = y < static_cast<int>(down.size()) ? down[static_cast<size_t>(y)] : 0.0;
    for (int x = 0; x < w; ++x) {
      const double dx = x < static_cast<int>(across.size()) ? across[static_cast<size_t>(x)] : 0.0;
      // Example with opacity 128: a pixel whose row profile is 1 and whose column profile is 0.583
      // gets 128 * 0.583 + 0.5, truncated to 75. The centre gets 128, and corners fade towards 0.
      const auto alpha = static_cast<uint32_t>(opacity_ * dx * dy + 0.5);
      row[x] = (alpha << 24) | color;
    }
  }
  picture_valid_ = true;
  return *picture_;
}

void TZKTShadowFill::PaintTo(vcl::TCanvas& canvas) {
  if (Width() <= 0 || Height() <= 0 || opacity_ == 0) return;
  const vcl::TBitmap& picture = Picture();
  const vcl::TRect all = vcl::Rect(0, 0, picture.Width(), picture.Height());
  canvas.AlphaBlend(all, picture, all, {255, true});
}

void TZKTShadowFill::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  PaintTo(*Canvas());
}

}  // namespace zkt
