#pragma once
// Casts a shadow of its owner form: a companion window right behind the form, the form's
// outline (its shape, if it has one) moved Offset pixels right and down and grown by
// ShadowSize pixels, that lets every click through to what lies behind. It follows the form's
// moves, sizes, outline and raises and hides while the form is hidden, minimised or maximised.
// Where the display shows a window's alpha (a compositor runs) the desktop shows through the
// shadow: Color at Opacity, fading out over Softness pixels at its outer edge. Elsewhere the
// shadow is an opaque band: Color laid over the desktop colour in the same rings.

#include <optional>

#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/region.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

// Paints a shadow band over the whole outline: color laid over `under` at opacity percent,
// fading out in rings of a pixel over the outer softness pixels.
void PaintShadowBand(vcl::TCanvas& canvas, const vcl::TRegion& outline, vcl::TColor color,
                     int opacity, int softness, vcl::TColor under);
// The same rings as pixels the desktop shows through: color at opacity percent as alpha, the
// colour premultiplied by it.
void PaintShadowAlpha(vcl::TCanvas& canvas, const vcl::TRegion& outline, vcl::TColor color,
                      int opacity, int softness);

class TZKTFormShadow : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTFormShadow)

  explicit TZKTFormShadow(TComponent* owner);
  ~TZKTFormShadow() override;

  // 0..64.
  int ShadowSize() const { return shadow_size_; }
  void SetShadowSize(int value);
  // -64..64.
  int Offset() const { return offset_; }
  void SetOffset(int value);
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value);
  // 0 (none) to 100 percent.
  int Opacity() const { return opacity_; }
  void SetOpacity(int value);
  // The width of the fading edge: 0..64, no more than ShadowSize counts.
  int Softness() const { return softness_; }
  void SetSoftness(int value);

  // The companion window, 0 while there is none.
  vcl::HWND ShadowWindow() const { return window_; }
  // The shadow's screen rectangle while it shows, else an empty one.
  vcl::TRect ShadowBounds() const;
  // Puts the shadow where the form's state and place say.
  void UpdateShadow();

  void HookWindow() override;
  void UnhookWindow() override;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void EnabledChanged() override { UpdateShadow(); }

 private:
  bool Wanted() const;
  std::optional<vcl::TRegion> FormShape() const;
  void CreateShadowWindow();
  void Show(const vcl::TRect& bounds);
  void Hide();
  void DestroyShadow();
  void ShadowProc(vcl::TMessage& message);
  void Restyle();

  int shadow_size_ = 8;
  int offset_ = 4;
  vcl::TColor color_ = vcl::clBlack;
  int opacity_ = 40;
  int softness_ = 6;
  vcl::HWND window_ = 0;
  vcl::TRect shown_;
  vcl::TRect form_bounds_;
  // The form's shape when the shadow was placed, and the shadow's outline in its window.
  std::optional<vcl::TRegion> form_shape_;
  vcl::TRegion outline_;
};

}  // namespace zkt
