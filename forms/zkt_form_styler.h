#pragma once
// Repaints the title bar of its owner form: a horizontal ramp from black to the caption
// colour with the form's icon kept on top and the caption in a font and 3D effect of its own,
// or whatever two owner-draw events paint. It paints after the frame in each non-client paint.

#include <cstdint>
#include <memory>

#include "core/zkt_caption.h"
#include "forms/zkt_custom_form_fill.h"
#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/set.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/ui/header_control.h"

namespace zkt {

enum TZKTFormStyleOption {
  fsAdjustRect,
  fsUseDefaultFont,
  fsUseFontColor,
  fsInactiveGradient,
  fsDrawCaptionEvent,
  fsUseFormCaption,
  fsCheckSystemGradient
};
VCL_ENUM_IDENTS(TZKTFormStyleOption, fsAdjustRect, fsUseDefaultFont, fsUseFontColor,
                fsInactiveGradient, fsDrawCaptionEvent, fsUseFormCaption, fsCheckSystemGradient)
using TZKTFormStyleOptions = vcl::Set<TZKTFormStyleOption>;

class TZKTFormStyler : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTFormStyler)

  // Raises EZKTOneInstError at design time for a second styler or an owner that is no form.
  explicit TZKTFormStyler(TComponent* owner);
  ~TZKTFormStyler() override;

  vcl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(vcl::TAlignment value);
  // 2..65535.
  uint16_t Colors() const { return colors_; }
  void SetColors(uint16_t value);
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value) { font_->Assign(value); }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font3d_->Assign(value); }
  bool CaptionActive() const { return active_; }
  TZKTPaintMode PaintMode() const { return paint_mode_; }
  void SetPaintMode(TZKTPaintMode value);
  TZKTFormStyleOptions Options() const { return options_; }
  void SetOptions(TZKTFormStyleOptions value);
  bool SmallCaption() const { return small_caption_; }
  const vcl::String& Caption() const { return caption_; }
  void SetCaption(const vcl::String& value);
  // Whether themes were on offer when the styler was made (the default options then paint
  // only on displays of 8 bits per pixel or less).
  bool HideGradient() const { return hide_gradient_; }
  void SetHideGradient(bool value) { hide_gradient_ = value; }

  TZKTPaintEvent OnPaint;
  TZKTPaintEvent OnCaptionPaint;

  void NCPaint();
  void ForceNCPaint() { NCPaint(); }
  // Whether a non-client paint now would paint the caption.
  bool WillPaint() const;

  void HookWindow() override;
  void UnhookWindow() override;

 protected:
  void WndProc(vcl::TMessage& message) override;

 private:
  void Paint(vcl::TCanvas& canvas, bool captureIcon);
  void Repaint();

  bool hide_gradient_;
  vcl::TAlignment alignment_ = vcl::taLeftJustify;
  uint16_t colors_ = 32;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  bool active_ = true;
  TZKTPaintMode paint_mode_ = pcControl;
  TZKTFormStyleOptions options_{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption,
                                fsCheckSystemGradient};
  bool small_caption_ = false;
  vcl::String caption_;
  std::unique_ptr<vcl::TBitmap> icon_;
  bool painting_ = false;
  // While the frame paints under a ramp that covers its caption bar, caption text included.
  bool covering_ = false;
};

}  // namespace zkt
