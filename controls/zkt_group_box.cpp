/*
 * Implements the group box: a parent panel whose bevel draws a group frame, with the caption set
 * into one of the frame's sides. The alignment's side, its value divided by three, gives
 * UpdateCaptionMetrics a rotation for the effect copy font_fx_ and a band height, caption_height_.
 * AdjustClientRect keeps that band free of children, and Paint uses it to place band and frame.
 * The caption font either follows the parent and is taken again on CM_PARENTFONTCHANGED, or is the
 * group's own; taking_parent_font_ tells these changes apart. Paint draws the frame with the
 * caption's area clipped out, then draws the caption clipped to the frame's inner span.
 */
#include "controls/zkt_group_box.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_graph_bevels.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TRect;
using P = TZKTGroupBox;

VCL_IMPLEMENT_CLASS(TGroupBoxBevel, TZKTBevel)
VCL_IMPLEMENT_CLASS(TZKTCustomGroupBox, TZKTCustomParentPanel)
VCL_IMPLEMENT_CLASS(TZKTGroupBox, TZKTCustomGroupBox)

VCL_PUBLISH(TZKTGroupBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(gcaTopLeft);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"CaptionFont", &P::CaptionFont).Stored(&P::IsCaptionFontStored);
  p.Object(u"CaptionFont3D", &P::CaptionFont3D);
  p.Int(u"CaptionOffset", &P::CaptionOffset, &P::SetCaptionOffset).Default(8);
  p.Bool(u"CaptionParentFont", &P::CaptionParentFont, &P::SetCaptionParentFont).Default(true);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"CtlXPCaptionColor", &P::CtlXPCaptionColor, &P::SetCtlXPCaptionColor).Default(true);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"ShowAccelChar", &P::ShowAccelChar, &P::SetShowAccelChar).Default(true);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

// The group box's bevel starts in the windows mode, which DrawGroupFrame draws as the group frame.
TGroupBoxBevel::TGroupBoxBevel(vcl::TPersistent* owner) : TZKTBevel(owner) {
  SetMode(bmWindows);
}

// Measures on a one-pixel bitmap, so no window of the control is needed. With a text height of 13
// in tdRaisedShadow, light depth 1 and shadow depth 2 give 16; styles not listed add nothing.
int Caption3DHeight(const TZKT3DCaption& caption, const vcl::TFont& font) {
  vcl::TBitmap screen(1, 1);
  screen.Canvas()->Font()->Assign(&font);
  int height = screen.Canvas()->TextHeight(u"W");
  switch (caption.Style()) {
    case tdSunken:
    case tdRaised:
      height += caption.LightDepth();
      break;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      height += caption.LightDepth() + caption.ShadowDepth();
      break;
    case tdShadow:
      height += caption.ShadowDepth();
      break;
    default:
      break;
  }
  return height;
}

namespace {

// Where the caption sits inside its band.
TZKTAlignment PlacementOf(TZKTGroupCaptionAlign align) {
  // Holds one placement per alignment, in the enum's order. Each side's three alignments map to
  // the start, middle and end of that side's band; for example, gcaLeftCenter maps to agCenterLeft
  // and gcaRightBottom to agBottomRight.
  static constexpr TZKTAlignment kPlacement[] = {
      agTopLeft,    agTopCenter,    agTopRight,    agBottomLeft, agCenterLeft,  agTopLeft,
      agBottomLeft, agBottomCenter, agBottomRight, agTopRight,   agCenterRight, agBottomRight};
  return kPlacement[static_cast<int>(align)];
}

unsigned PlacementFormat(TZKTAlignment placement) {
  // Reads the placement as row * 3 + column and joins the matching horizontal and vertical
  // DrawText flags.
  const int column = static_cast<int>(placement) % 3, row = static_cast<int>(placement) / 3;
  static constexpr unsigned kColumns[] = {vcl::DT_LEFT, vcl::DT_CENTER, vcl::DT_RIGHT};
  static constexpr unsigned kRows[] = {vcl::DT_TOP, vcl::DT_VCENTER, vcl::DT_BOTTOM};
  return kColumns[column] | kRows[row];
}

}  // namespace

TZKTCustomGroupBox::TZKTCustomGroupBox(vcl::TComponent* owner)
    : TZKTCustomParentPanel(owner,
                            [](vcl::TPersistent* panel) -> std::unique_ptr<TZKTBevel> {
                              return std::make_unique<TGroupBoxBevel>(panel);
                            }),
      caption_font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(nullptr)),
      font_fx_(std::make_unique<TZKTFxCaption>()) {
  BeginUpdate();
  // Turned off here and again before each frame is drawn; DrawGroupFrame itself draws the windows
  // mode as the group frame.
  Bevel()->SetSupportWindowsMode(false);
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls, vcl::csSetCaption});
  SetParentColor(true);
  SetBounds(Left(), Top(), 185, 105);
  // The font and 3D handlers are hooked only after the defaults are set, and then the caption
  // metrics are worked out once by hand.
  caption_font_->OnChange = [this](vcl::TObject*) { CaptionFontChanged(); };
  font3d_->SetOnChange([this](vcl::TObject*) { CaptionFont3DChanged(); });
  UpdateCaptionMetrics();
  EndUpdate(false);
}

TZKTCustomGroupBox::~TZKTCustomGroupBox() {
  caption_font_->OnChange = nullptr;
  font3d_->SetOnChange(nullptr);
}

// ---- Properties ----

void TZKTCustomGroupBox::SetShowAccelChar(bool value) {
  if (accel_char_ == value) return;
  accel_char_ = value;
  GetChange(this);
}

void TZKTCustomGroupBox::SetAlignment(TZKTGroupCaptionAlign value) {
  if (align_caption_ == value) return;
  align_caption_ = value;
  UpdateCaptionMetrics();
  CaptionLayoutChanged();
}

void TZKTCustomGroupBox::SetCaptionOffset(int value) {
  if (caption_offset_ == value) return;
  caption_offset_ = value;
  GetChange(this);
}

void TZKTCustomGroupBox::SetCaptionFont(const vcl::TFont* value) {
  caption_font_->Assign(value);
}

void TZKTCustomGroupBox::SetCaptionParentFont(bool value) {
  if (caption_parent_font_ == value) return;
  caption_parent_font_ = value;
  // Switching on takes the parent's font at once; switching off keeps the current font as the
  // group's own.
  if (value && Parent() != nullptr) TakeParentFont(Parent()->Font());
}

void TZKTCustomGroupBox::SetCaptionFont3D(const TZKT3DCaption* value) {
  font3d_->Assign(value);
}

void TZKTCustomGroupBox::SetCtlXPCaptionColor(bool value) {
  if (ctl_xp_caption_ == value) return;
  ctl_xp_caption_ = value;
  Invalidate();
}

void TZKTCustomGroupBox::TakeParentFont(const vcl::TFont* font) {
  // Without the flag, the OnChange fired by Assign would run CaptionFontChanged. A null font falls
  // back to the control's own font.
  taking_parent_font_ = true;
  caption_font_->Assign(font != nullptr ? font : Font());
  taking_parent_font_ = false;
  // The font taken keeps CaptionParentFont on; only a font of the group's own turns it off.
  UpdateCaptionMetrics();
  CaptionLayoutChanged();
}

void TZKTCustomGroupBox::CaptionFontChanged() {
  if (taking_parent_font_) return;
  // Any change to the caption font from outside marks it as the group's own, so it is stored and
  // no longer follows the parent.
  caption_parent_font_ = false;
  UpdateCaptionMetrics();
  CaptionLayoutChanged();
}

void TZKTCustomGroupBox::CaptionFont3DChanged() {
  UpdateCaptionMetrics();
  if (!ComponentState().Contains(vcl::csLoading)) CaptionLayoutChanged();
}

void TZKTCustomGroupBox::CaptionLayoutChanged() {
  if (IsInTransition()) return;
  Realign();
  GetChange(this);
}

void TZKTCustomGroupBox::UpdateCaptionMetrics() {
  font_fx_->Assign(font3d_.get());
  // Gives the rotation per side, in side order: top and bottom upright, left 90, right 270.
  static constexpr TZKTAngle kAngles[] = {0, 90, 0, 270};
  font_fx_->SetAngle(kAngles[static_cast<int>(CaptionSide(align_caption_))]);
  // Rotated text needs a TrueType font, so any other font is replaced by Arial. The flag keeps
  // that change from counting as a font of the group's own.
  if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*caption_font_)) {
    taking_parent_font_ = true;
    caption_font_->SetName(u"Arial");
    taking_parent_font_ = false;
  }
  caption_height_ = Caption3DHeight(*font_fx_, *caption_font_);
}

String TZKTCustomGroupBox::TrimmedCaption() const {
  const String& text = Caption();
  // Characters below code 33, which are the space and the control characters, are stripped from
  // both ends; a caption of blanks only comes out empty.
  size_t first = 0, last = text.size();
  while (first < last && text[first] < 33) ++first;
  while (last > first && text[last - 1] < 33) --last;
  return text.substr(first, last - first);
}

// ---- Layout ----

void TZKTCustomGroupBox::CreateParams(vcl::TCreateParams& params) {
  // A windows-mode bevel is the group frame, never a window border.
  if (Bevel()->Mode() == bmWindows)
    TZKTCustomPanel::CreateParams(params);
  else
    TZKTCustomParentPanel::CreateParams(params);
}

void TZKTCustomGroupBox::AdjustClientRect(TRect& rect) {
  TZKTCustomParentPanel::AdjustClientRect(rect);
  // Keeps at least a band's depth free on the caption's side. With a band 16 high on top, a client
  // top of 2 becomes 16; on the bottom side, the client bottom is held to Height() - 16.
  switch (CaptionSide(align_caption_)) {
    case TZKTCaptionSide::Top:
      rect.Top = std::max(rect.Top, caption_height_);
      break;
    case TZKTCaptionSide::Left:
      rect.Left = std::max(rect.Left, caption_height_);
      break;
    case TZKTCaptionSide::Bottom:
      rect.Bottom = std::min(rect.Bottom, Height() - caption_height_);
      break;
    case TZKTCaptionSide::Right:
      rect.Right = std::min(rect.Right, Width() - caption_height_);
      break;
  }
}

// ---- Painting ----

void TZKTCustomGroupBox::DrawGroupFrame(vcl::TCanvas& canvas, const TRect& frame) {
  TZKTBevel& bevel = *Bevel();
  bevel.SetSupportWindowsMode(false);
  // Any other mode is the bevel's own frame, painted with the transparent argument on.
  if (bevel.Mode() != bmWindows) {
    bevel.PaintBevel(canvas, frame, true);
    return;
  }
  // In the windows mode a themed system draws its group-box element, disabled when the control is;
  // otherwise a plain inset border is drawn.
  if (IsThemed()) {
    vcl::ThemeServices().DrawElement(
        canvas,
        {vcl::TThemedPart::GroupBox,
         Enabled() ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled},
        frame);
    return;
  }
  TRect r = frame;
  DrawStandardBorder(canvas, r, lsFrameInset, 0);
}

void TZKTCustomGroupBox::Paint() {
  if (ComponentState().Contains(vcl::csLoading) || !HandleAllocated()) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  const String text = TrimmedCaption();
  const int w = Width(), ht = Height();
  if (text.empty()) {
    DrawGroupFrame(canvas, ClientRect());
    return;
  }
  const TZKTAlignment placement = PlacementOf(align_caption_);
  const int o = caption_offset_;
  // Keeps the caption CaptionOffset pixels from the corner it is aligned to: o1 shortens the band
  // at its start and o2 at its end. Centred alignments get no offset.
  int o1 = 0, o2 = 0;
  switch (align_caption_) {
    case gcaTopLeft:
    case gcaLeftBottom:
    case gcaBottomLeft:
    case gcaRightTop:
      o1 = o;
      break;
    case gcaTopRight:
    case gcaLeftTop:
    case gcaBottomRight:
    case gcaRightBottom:
      o2 = o;
      break;
    default:
      break;
  }
  // The frame starts half a band in, so its line runs through the caption's middle; a band 16 high
  // puts the frame's edge at 7.
  const int h = caption_height_, half = caption_height_ / 2 - 1;
  TRect band, frame;
  int startSide = 0;  // 0 left, 1 bottom, 2 top: the side where the text starts
  switch (CaptionSide(align_caption_)) {
    case TZKTCaptionSide::Top:
      band = vcl::Rect(o1, 0, w - o2, h), frame = vcl::Rect(0, half, w, ht);
      break;
    case TZKTCaptionSide::Left:
      band = vcl::Rect(0, o2, h, ht - o1), frame = vcl::Rect(half, 0, w, ht), startSide = 1;
      break;
    case TZKTCaptionSide::Bottom:
      band = vcl::Rect(o1, ht - h, w - o2, ht), frame = vcl::Rect(0, 0, w, ht - half);
      break;
    case TZKTCaptionSide::Right:
      band = vcl::Rect(w - h, o1 + 2, w, ht - o2), frame = vcl::Rect(0, 0, w - half, ht);
      startSide = 2;
      break;
  }
  unsigned format = PlacementFormat(placement) | vcl::DT_SINGLELINE | vcl::DT_EXPANDTABS;
  if (!accel_char_) format |= vcl::DT_NOPREFIX;
  // c is the caption's rectangle as placed in the band, with the 3D effect and rotation applied.
  TRect c = Align3DTextRect(placement, text, font_fx_.get(), format, accel_char_, false,
                            *caption_font_, band);
  // A caption longer than its side is cut where the frame's corners begin.
  const TRect inner = vcl::InflateRect(frame, -2, -2);
  // Top and bottom captions are clipped across the width, side captions along the height. A frame
  // 185 wide gives a clip from 2 to 183 for a top caption.
  const TRect clip = startSide == 0 ? vcl::Rect(inner.Left, 0, inner.Right, ht)
                                    : vcl::Rect(0, inner.Top, w, inner.Bottom);

  // The caption's rectangle is widened by 2 pixels on the side where the text starts, then kept
  // within 2 pixels of the clip, so the frame line stops just short of the text.
  TRect gap = c;
  if (startSide == 0) gap.Left -= 2;
  if (startSide == 1) gap.Bottom += 2;
  if (startSide == 2) gap.Top -= 2;
  gap = vcl::IntersectRect(
      gap, startSide == 0 ? vcl::InflateRect(clip, 2, 0) : vcl::InflateRect(clip, 0, 2));
  // Excluding the gap while the frame draws leaves the line broken behind the caption; restoring
  // the saved state brings back the full clip for the text.
  canvas.SaveState();
  canvas.ExcludeClipRect(gap);
  DrawGroupFrame(canvas, frame);
  canvas.RestoreState();

  canvas.Brush()->SetColor(Color());
  canvas.Font()->Assign(caption_font_.get());
  // With a themed system and CtlXPCaptionColor on, the caption takes the theme's group-box text
  // colour, or the control's font colour when the theme gives none.
  if (IsThemed() && ctl_xp_caption_) {
    const vcl::TColor themed = vcl::ThemeServices().TextColor(
        {vcl::TThemedPart::GroupBox,
         Enabled() ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled});
    canvas.Font()->SetColor(themed != vcl::clNone ? themed : Font()->Color());
  }
  canvas.SaveState();
  canvas.IntersectClipRect(clip);
  Draw3DText(canvas, text, font_fx_.get(), nullptr, Enabled() ? k3DTextEnabled : 0u, format, c);
  canvas.RestoreState();
  canvas.Font()->Assign(Font());
}

// ---- Messages ----

void TZKTCustomGroupBox::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_PARENTFONTCHANGED:
      TZKTCustomParentPanel::Dispatch(message);
      // A font passed in LParam is the one to follow; otherwise the parent's current font is used.
      if (caption_parent_font_ && Parent() != nullptr)
        TakeParentFont(message.LParam != 0 ? reinterpret_cast<const vcl::TFont*>(message.LParam)
                                           : Parent()->Font());
      return;
    case vcl::CM_TEXTCHANGED:
      TZKTCustomParentPanel::Dispatch(message);
      Invalidate();
      Realign();
      return;
    case vcl::CM_ENABLEDCHANGED:
      TZKTCustomParentPanel::Dispatch(message);
      Invalidate();
      return;
    case vcl::CM_DIALOGCHAR:
      if (accel_char_ && vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) &&
          CanFocus()) {
        // An accelerator in the caption focuses the first child, and Result 1 marks the character
        // as handled.
        SelectFirst();
        message.Result = 1;
        return;
      }
      break;
    case vcl::WM_NCCALCSIZE:
    case vcl::WM_NCPAINT:
      // A windows-mode bevel leaves the window without a border of its own.
      if (Bevel()->Mode() == bmWindows) return TZKTCustomPanel::Dispatch(message);
      break;
    default:
      break;
  }
  TZKTCustomParentPanel::Dispatch(message);
}

}  // namespace zkt
