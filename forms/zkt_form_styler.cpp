/*
 * Hooks the owner form's window messages to repaint its title bar after the frame has drawn it. In
 * control mode it paints a horizontal ramp from black to the active or inactive caption colour,
 * with the form's icon copied back on top. In owner-draw mode it paints whatever OnPaint draws.
 * The caption then goes on through the plain font, the 3D caption or OnCaptionPaint. WndProc
 * decides for each message through WillPaint, answers caption-text queries with a blank or empty
 * text while the styler owns the caption, and calls Paint once the previous window procedure has
 * painted the frame. Setters redraw the frame through NCPaint, which acts only while the owner's
 * window exists.
 */
#include "forms/zkt_form_styler.h"

#include <algorithm>

#include "core/zkt_graph_fills.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TMessage;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTFormStyler, TZKTWndProcComponent)

VCL_PUBLISH(TZKTFormStyler, p) {
  using S = TZKTFormStyler;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Bool(u"Enabled", &S::Enabled, &S::SetEnabled).Default(true);
  p.Enum(u"Alignment", &S::Alignment, &S::SetAlignment).Default(vcl::taLeftJustify);
  // Values below 2 are raised by SetColors, so 32 is only the starting count.
  p.Int(u"Colors", &S::Colors, &S::SetColors).Default(32);
  p.Object(u"Font", &S::Font);
  p.Object(u"Font3D", &S::Font3D);
  p.Enum(u"PaintMode", &S::PaintMode, &S::SetPaintMode).Default(pcControl);
  p.SetOf(u"Options", &S::Options, &S::SetOptions)
      .Default(TZKTFormStyleOptions{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption,
                                    fsCheckSystemGradient});
  p.Event(u"OnPaint", &S::OnPaint);
  p.Event(u"OnCaptionPaint", &S::OnCaptionPaint);
}

TZKTFormStyler::TZKTFormStyler(TComponent* owner)
    : TZKTWndProcComponent(owner),
      hide_gradient_(vcl::ThemeServices().Available()),
      font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(nullptr)) {
  // At design time, when IsSingleInstanceOn refuses this owner, construction throws before the
  // font handlers are set.
  if (owner != nullptr && owner->ComponentState().Contains(vcl::csDesigning) &&
      !IsSingleInstanceOn(owner, this, false))
    throw EZKTOneInstError(ClassName(), 0);
  font_->OnChange = [this](TObject*) {
    if (!options_.Contains(fsUseDefaultFont)) Repaint();
  };
  font3d_->SetOnChange([this](TObject*) {
    if (!options_.Contains(fsUseDefaultFont)) Repaint();
  });
}

TZKTFormStyler::~TZKTFormStyler() {
  font_->OnChange = nullptr;
  font3d_->SetOnChange(nullptr);
  // From here the base WndProc drops every message instead of passing it on.
  SetDestroying(true);
  // The handle is taken before unhooking so the frame can be redrawn without the styler's
  // painting; it is 0 when the owner is going, whose window may no longer be touched.
  const vcl::HWND handle = OwnerGoing() ? 0 : WndHandle();
  // The base version is named directly so that no NCPaint runs from the styler's override during
  // destruction; the single RedrawFrame below takes its place.
  TZKTWndProcComponent::UnhookWindow();
  if (handle != 0) vcl::RedrawFrame(handle);
}

void TZKTFormStyler::Repaint() {
  if (paint_mode_ != pcNone) NCPaint();
}

void TZKTFormStyler::SetAlignment(vcl::TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Repaint();
}

void TZKTFormStyler::SetColors(uint16_t value) {
  // SetColors(0) and SetColors(1) both store 2.
  value = std::max<uint16_t>(value, 2);
  if (colors_ == value) return;
  colors_ = value;
  // Only the control-mode ramp uses the colour count, so the other modes skip the redraw.
  if (paint_mode_ == pcControl) NCPaint();
}

void TZKTFormStyler::SetPaintMode(TZKTPaintMode value) {
  if (paint_mode_ == value) return;
  paint_mode_ = value;
  // Redraws on a switch to pcNone too, so the frame drops the styler's painting.
  NCPaint();
}

void TZKTFormStyler::SetCaption(const vcl::String& value) {
  if (caption_ == value) return;
  caption_ = value;
  Repaint();
}

void TZKTFormStyler::SetOptions(TZKTFormStyleOptions value) {
  if (options_ == value) return;
  const vcl::TComponentState state = ComponentState();
  // Only an enabled, attached styler that is neither loading nor being destroyed is reattached;
  // otherwise the options are just stored.
  const bool reattach = Enabled() && !state.Contains(vcl::csLoading) &&
                        !state.Contains(vcl::csDestroying) && IsHooked();
  // Unhooking before and hooking after lets HookWindow read the form caption again under the new
  // fsUseFormCaption.
  if (reattach) UnhookWindow();
  options_ = value;
  if (reattach) HookWindow();
  NCPaint();
}

void TZKTFormStyler::NCPaint() {
  // The redraw comes back as WM_NCPAINT through WndProc, where the styler paints; without an owner
  // window nothing happens.
  if (ValidOwner()) vcl::RedrawFrame(WndHandle());
}

void TZKTFormStyler::HookWindow() {
  TZKTWndProcComponent::HookWindow();
  // The form keeps its caption; the frame is told a blank one while the styler draws this.
  if (auto* form = WndOwner(); form != nullptr && !options_.Contains(fsUseFormCaption))
    caption_ = form->Caption();
  // While loading no redraw is asked for, and ValidOwner would refuse one anyway.
  if (!ComponentState().Contains(vcl::csLoading)) NCPaint();
}

void TZKTFormStyler::UnhookWindow() {
  // The kept icon belongs to the hooked window; the next non-client paint in control mode captures
  // it again.
  icon_.reset();
  TZKTWndProcComponent::UnhookWindow();
  // No frame redraw during destruction; the destructor does its own.
  if (!ComponentState().Contains(vcl::csDestroying)) NCPaint();
}

bool TZKTFormStyler::WillPaint() const {
  if (Designing() || !Enabled() || paint_mode_ == pcNone || !ValidOwner()) return false;
  auto* form = WndOwner();
  if (form == nullptr || !form->Visible()) return false;
  // With themes on at creation and fsCheckSystemGradient set, deep displays get nothing: a 32-bit
  // screen returns false, while a 256-colour screen goes on to the active check.
  if (hide_gradient_ && options_.Contains(fsCheckSystemGradient) && vcl::Screen != nullptr &&
      vcl::Screen->BitsPerPixel() > 8)
    return false;
  // An inactive caption is painted only with fsInactiveGradient.
  return active_ || options_.Contains(fsInactiveGradient);
}

void TZKTFormStyler::WndProc(TMessage& message) {
  // A disabled, non-painting or dying styler leaves every message to the base.
  if (!Enabled() || paint_mode_ == pcNone || OwnerGoing() ||
      ComponentState().Contains(vcl::csDestroying)) {
    TZKTWndProcComponent::WndProc(message);
    return;
  }
  const bool ownText = !options_.Contains(fsUseFormCaption);
  switch (message.Msg) {
    case vcl::WM_GETTEXT:
      // Nothing while the frame paints a caption that the ramp covers after it.
      if (covering_) {
        if (message.LParam != 0) reinterpret_cast<vcl::String*>(message.LParam)->clear();
        message.Result = 0;
        return;
      }
      // Blank only while the styler draws the caption in its place.
      if (ownText && WillPaint()) {
        if (message.LParam != 0) *reinterpret_cast<vcl::String*>(message.LParam) = u" ";
        message.Result = 1;
        return;
      }
      break;
    case vcl::WM_GETTEXTLENGTH:
      if (ownText && WillPaint()) {
        message.Result = 0;
        return;
      }
      break;
    case vcl::WM_NCPAINT:
      // covering_ blanks the caption text for the frame's own paint underneath the ramp. It is set
      // only in control mode with a canvas, and not for a paint raised from inside Paint.
      covering_ = message.WParam != 0 && paint_mode_ == pcControl && !painting_ && WillPaint();
      try {
        CallPreviousWndProc(message);
      } catch (...) {
        covering_ = false;
        throw;
      }
      covering_ = false;
      // Painting after the frame puts the ramp and caption on top; captureIcon takes the frame's
      // icon before the ramp covers it.
      if (message.WParam != 0 && WillPaint())
        Paint(*reinterpret_cast<TCanvas*>(message.WParam), true);
      message.Result = 0;
      return;
    case vcl::WM_NCACTIVATE:
      // Stored before the previous procedure runs, so any paint it starts uses the new state.
      active_ = message.WParam != 0;
      CallPreviousWndProc(message);
      message.Result = 1;
      return;
    default:
      break;
  }
  TZKTWndProcComponent::WndProc(message);
}

void TZKTFormStyler::Paint(TCanvas& canvas, bool captureIcon) {
  auto* form = WndOwner();
  // painting_ stops re-entry; Guard clears it on every return, the early ones included.
  if (painting_ || form == nullptr) return;
  painting_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{painting_};
  if (options_.Contains(fsUseFormCaption)) caption_ = form->Caption();
  const vcl::HWND handle = WndHandle();
  // c is the whole caption bar and a is the part left for text; the bar is cut to end where the
  // text area ends.
  TRect c = vcl::CaptionBarRect(handle);
  TRect a = vcl::FreeCaptionRect(handle);
  if (c.IsEmpty() || a.IsEmpty()) return;
  c.Right = a.Right;
  const vcl::TFormBorderStyle border = form->BorderStyle();
  small_caption_ = border == vcl::bsToolWindow || border == vcl::bsSizeToolWin;
  // An icon is assumed when the text area starts right of the bar or the form has a single border.
  const bool icon = a.Left > c.Left || border == vcl::bsSingle;
  // Owner-draw with fsAdjustRect keeps the icon out of the OnPaint area and indents the text by
  // two border widths, e.g. 2 pixels when SM_CXBORDER is 1.
  if (paint_mode_ == pcOwnerDraw && options_.Contains(fsAdjustRect)) {
    if (icon) c.Left = a.Left;
    a.Left += 2 * vcl::GetSystemMetrics(vcl::SM_CXBORDER);
  }
  const auto state = canvas.SaveState();
  if (paint_mode_ == pcControl) {
    const TRect iconArea{c.Left, c.Top, a.Left, c.Bottom};
    // The icon is copied from the frame's paint before the ramp fills the same pixels.
    if (captureIcon && icon && iconArea.Width() > 0) {
      icon_ = std::make_unique<vcl::TBitmap>(iconArea.Width(), iconArea.Height());
      icon_->Canvas()->CopyRect(TRect{0, 0, iconArea.Width(), iconArea.Height()}, canvas, iconArea);
    }
    TZKTColorList ramp;
    // The ramp runs across c from black to the current caption colour, built with colors_ entries.
    BuildColorRamp(vcl::clBlack,
                   vcl::ColorToRGB(active_ ? vcl::clActiveCaption : vcl::clInactiveCaption),
                   colors_, true, &ramp);
    FillGradient(canvas, c, gstHorizontal, 0, 0, nullptr, &ramp);
    if (icon && icon_ && !icon_->Empty()) {
      // The icon's own background colour (its bottom-left pixel) is left out.
      const TColor key = vcl::PixelToRGB(icon_->ScanLine(icon_->Height() - 1)[0]);
      canvas.TransparentBlt(TRect{c.Left, c.Top, c.Left + icon_->Width(), c.Top + icon_->Height()},
                            *icon_, TRect{0, 0, icon_->Width(), icon_->Height()}, key);
    }
  } else if (paint_mode_ == pcOwnerDraw && OnPaint) {
    // The state is restored right after OnPaint, so its clip does not cut the caption drawn below.
    canvas.IntersectClipRect(c);
    OnPaint(this, canvas, c);
    canvas.RestoreState(state);
  }
  canvas.Font()->Assign(font_.get());
  canvas.Brush()->SetStyle(vcl::bsClear);
  const TColor captionText = vcl::ColorToRGB(vcl::clCaptionText);
  if (!active_) {
    // An inactive caption always takes the system's inactive text colour.
    canvas.Font()->SetColor(vcl::clInactiveCaptionText);
  } else if (options_.Contains(fsUseDefaultFont) || !options_.Contains(fsUseFontColor)) {
    // Caption text that resolves to black becomes white; with fsUseFontColor and no default font,
    // the font's own colour stays.
    canvas.Font()->SetColor(captionText == vcl::clBlack ? vcl::clWhite : vcl::clCaptionText);
  }
  // Owner-draw or fsDrawCaptionEvent leaves the text to OnCaptionPaint, clipped to the text area;
  // without a handler no text is drawn.
  if (options_.Contains(fsDrawCaptionEvent) || paint_mode_ == pcOwnerDraw) {
    if (OnCaptionPaint) {
      canvas.IntersectClipRect(a);
      OnCaptionPaint(this, canvas, a);
    }
  } else if (active_ || !options_.Contains(fsUseFormCaption) ||
             options_.Contains(fsInactiveGradient)) {
    // The text is single-line, vertically centred and shows "&" as is; left alignment adds no
    // flag.
    unsigned format = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;
    if (alignment_ == vcl::taRightJustify) format |= vcl::DT_RIGHT;
    if (alignment_ == vcl::taCenter) format |= vcl::DT_CENTER;
    if (options_.Contains(fsUseDefaultFont)) {
      canvas.SetBackgroundMode(vcl::bmTransparent);
      TRect r = a;
      canvas.DrawText(caption_, r, format);
    } else {
      // Other fonts go through the 3D caption, enabled and clipped to the text area.
      Draw3DText(canvas, caption_, font3d_.get(), &a, k3DTextEnabled | k3DTextClip, format, a);
    }
  }
  // Undoes the font, brush and clip changes made on the frame's canvas.
  canvas.RestoreState(state);
}

}  // namespace zkt
