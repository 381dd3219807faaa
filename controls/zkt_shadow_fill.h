#pragma once
// A soft shadow cast by another control: it sits behind Control in the same parent, moved by
// Depth towards Direction and grown by Softness on every side, and follows Control's bounds.
// The shadow's picture is made when something it depends on changes, not at each paint.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "platform/ui/window_hooks.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

enum TZKTShadowDirection {
  dirBottomRight,
  dirBottom,
  dirBottomLeft,
  dirLeft,
  dirTopLeft,
  dirTop,
  dirTopRight,
  dirRight
};
VCL_ENUM_IDENTS(TZKTShadowDirection, dirBottomRight, dirBottom, dirBottomLeft, dirLeft, dirTopLeft,
                dirTop, dirTopRight, dirRight)

class TZKTShadowFill : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTShadowFill)
  explicit TZKTShadowFill(vcl::TComponent* owner);
  ~TZKTShadowFill() override;

  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxSoftness = 16;

  vcl::TControl* Control() const { return control_; }
  // Takes the place behind value among its parent's controls.
  void SetControl(vcl::TControl* value);
  vcl::TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(vcl::TColor value);
  // 0 to kMaxDepth pixels.
  int Depth() const { return depth_; }
  void SetDepth(int value);
  // The width of the soft edge, 0 (sharp) to kMaxSoftness pixels.
  int Softness() const { return softness_; }
  void SetSoftness(int value);
  TZKTShadowDirection Direction() const { return direction_; }
  void SetDirection(TZKTShadowDirection value);
  // 0 (none) to 255 (the full colour where the shadow is densest).
  int Opacity() const { return opacity_; }
  void SetOpacity(int value);

  // Takes Control's bounds now; does nothing without a control in the same parent.
  void FollowControl();
  // Draws the shadow onto canvas at its top-left (0, 0) as Paint does.
  void PaintTo(vcl::TCanvas& canvas);

 protected:
  void Paint() override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void BoundsChanged(bool sized) override;

 private:
  void Unwatch();
  void Changed();
  const vcl::TBitmap& Picture();

  vcl::TControl* control_ = nullptr;
  vcl::TWindowHookId hook_ = 0;
  vcl::TColor shadow_color_ = vcl::clBlack;
  int depth_ = 6;
  int softness_ = 4;
  TZKTShadowDirection direction_ = dirBottomRight;
  int opacity_ = 128;
  std::unique_ptr<vcl::TBitmap> picture_;
  bool picture_valid_ = false;
  bool following_ = false;
};

}  // namespace zkt
