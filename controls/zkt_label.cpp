/*
 * Paints a label whose caption can have a bevel frame and an effect caption with angle, tracing
 * and 3D. The bevel and the effect caption are owned objects whose change callbacks feed back into
 * the label: a bevel change relays out the label, and an effect change goes through FontChanged
 * just as a font change does. CorrectBounds sizes the control from the text rectangle that
 * Calc3DTextRect computes with the bevel width included. Paint fills the background, paints the
 * bevel, places the text inside what is left and draws it clipped to that area. Paint and
 * FontChanged do nothing while the component is loading.
 */
#include "controls/zkt_label.h"

#include "controls/zkt_label_properties.h"
#include "core/zkt_bevel.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomLabel, TZKTCustomSimpleLabel)
VCL_IMPLEMENT_CLASS(TZKTLabel, TZKTCustomLabel)

using P = TZKTLabel;

VCL_PUBLISH(TZKTLabel, p) {
  PublishSimpleLabel(p);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"FontFX", &P::FontFX);
}

TZKTCustomLabel::TZKTCustomLabel(vcl::TComponent* owner)
    : TZKTCustomSimpleLabel(owner),
      bevel_(std::make_unique<TZKTBevel>(this)),
      font_fx_(std::make_unique<TZKTFxCaption>()) {
  bevel_->SetOnChange([this](vcl::TObject*) { ReLayout(); });
  font_fx_->SetOnChange([this](vcl::TObject* sender) { FontChanged(sender); });
}

// The callbacks capture this, so they are cleared here, before the owned objects are destroyed
// after the destructor body.
TZKTCustomLabel::~TZKTCustomLabel() {
  bevel_->SetOnChange(nullptr);
  font_fx_->SetOnChange(nullptr);
}

// Copies value's settings into the owned bevel; the label keeps its own object.
void TZKTCustomLabel::SetBevel(const TZKTBevel* value) {
  bevel_->Assign(value);
}

void TZKTCustomLabel::SetFontFX(const TZKTFxCaption* value) {
  font_fx_->Assign(value);
}

int TZKTCustomLabel::BevelExtent() const {
  return bevel_->BevelExtend();
}

// A bevel of nonzero width still needs painting even when the simple label has nothing to show.
bool TZKTCustomLabel::NothingToPaint() const {
  return TZKTCustomSimpleLabel::NothingToPaint() && BevelExtent() == 0;
}

void TZKTCustomLabel::FontChanged(vcl::TObject* sender) {
  // adjusting_font_ stops re-entry, because changing the font name or the angle below calls this
  // method again through the change callbacks.
  if (ComponentState().Contains(vcl::csLoading) || adjusting_font_) return;
  ApplyFontSmoothing();
  Canvas()->Font()->Assign(Font());
  if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font())) {
    // A face that cannot rotate: a new font drops the angle, a new angle changes the face.
    adjusting_font_ = true;
    // When the effect's angle changed, the face is switched to Arial, and the method returns
    // without a relayout; the guard swallows the call that SetName triggers.
    if (sender == font_fx_.get()) {
      Font()->SetName(u"Arial");
      adjusting_font_ = false;
      return;
    }
    // When the font changed instead, the angle drops to 0 and the method goes on to relay out the
    // label.
    font_fx_->SetAngle(0);
    adjusting_font_ = false;
  }
  ReLayout();
}

void TZKTCustomLabel::CorrectBounds() {
  if (!AutoSize() || !MaySize()) return;
  TRect rect = ClientRect();
  // Single-line text is measured with DT_SINGLELINE, and the label options add their own draw-text
  // flags.
  const unsigned flags = (MultiLine() ? 0 : vcl::DT_SINGLELINE) | LabelOptionFlags(Options());
  Calc3DTextRect(GetCaptionText(), font_fx_.get(), rect, flags, BevelExtent(), ShowAccelChar(),
                 MultiLine(), *Font());
  // The position stays the same: the width is the text rectangle's right edge plus the parent gap,
  // and the height is its bottom edge.
  SetBounds(Left(), Top(), rect.Right + ParentControlGap(), rect.Bottom);
}

void TZKTCustomLabel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (NothingToPaint()) return TZKTBaseGraphicControl::Paint();
  vcl::TCanvas& canvas = *Canvas();
  TRect rect = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
  }
  // The parent gap stays empty on the left, which matches the width that CorrectBounds adds for
  // it.
  rect.Left += ParentControlGap();
  unsigned state = Enabled() ? k3DTextEnabled : 0;
  TRect clip = rect;
  if (BevelExtent() > 0) {
    // The bevel keeps its bands when its border colour equals the label colour or when the label
    // is transparent; the rectangle inside the bevel becomes both the text area and the clip.
    const bool keepBands = bevel_->BorderColor() == Color() || Transparent();
    rect = bevel_->PaintBevel(canvas, rect, keepBands);
    clip = rect;
    state |= k3DTextClip;
  }
  const String text = GetCaptionText();
  const unsigned flags = TextFlags();
  const bool angled = font_fx_->Angle() != 0;
  // Rotated text is placed unless it is top-left aligned. Upright text is placed only when it is
  // traced or aligned at agCenterLeft or later. An autosized label is never placed, because its
  // bounds already fit the text.
  const bool place =
      angled ? Alignment() != agTopLeft : font_fx_->Tracing() > 0 || Alignment() >= agCenterLeft;
  if (!AutoSize() && place)
    rect = Align3DTextRect(Alignment(), text, font_fx_.get(), flags, ShowAccelChar(), MultiLine(),
                           *Font(), rect);
  // If the caption canvas cannot be prepared, the background and bevel stay painted but no text is
  // drawn.
  if (!PrepareCaptionCanvas(canvas, *Font())) return;
  // The effect caption is passed only while the twinkle shows; otherwise the text is drawn without
  // the effect.
  const TZKT3DCaption* effect = TwinkleShown() ? font_fx_.get() : nullptr;
  Draw3DText(canvas, text, effect, (state & k3DTextClip) != 0 ? &clip : nullptr, state, flags,
             rect);
}

}  // namespace zkt
