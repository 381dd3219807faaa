/*
 * Holds a caption's text, font, FX effect, alignment and line mode as one property object, and
 * draws it for controls that own one. Changes from the font and the FX object come back through
 * FontChanged and FontFXChanged. These keep a rotated caption on a TrueType font, then report
 * through Change. The adjusting_ flag stops each handler's own corrective change from triggering
 * the other handler. DrawCaption builds DrawText flags from the alignment and line mode, and
 * passes them to Align3DTextRect and Draw3DText.
 */
#include "controls/zkt_panel_caption.h"

#include "core/zkt_graph_fills.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCaption, TZKTObject)

using P = TZKTCaption;

VCL_PUBLISH(TZKTCaption, p) {
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agCenter);
  p.Str(u"Caption", &P::Caption, &P::SetCaption);
  p.Object(u"Font", &P::Font);
  p.Object(u"FontFX", &P::FontFX);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(false);
}

// The alignment is read as a 3x3 grid index: value v picks column v % 3 and row v / 3. For
// example, 5 gives DT_RIGHT | DT_VCENTER. Values outside 0..8 would index past kVertical.
unsigned AlignmentTextFormat(TZKTAlignment alignment) {
  static constexpr unsigned kHorizontal[] = {0, vcl::DT_CENTER, vcl::DT_RIGHT};
  static constexpr unsigned kVertical[] = {0, vcl::DT_VCENTER, vcl::DT_BOTTOM};
  return kHorizontal[alignment % 3] | kVertical[alignment / 3];
}

TZKTCaption::TZKTCaption(TPersistent* owner)
    : TZKTObject(owner),
      font_(std::make_unique<vcl::TFont>()),
      font_fx_(std::make_unique<TZKTFxCaption>(this)) {
  font_->OnChange = [this](vcl::TObject*) { FontChanged(); };
  font_fx_->SetOnChange([this](vcl::TObject*) { FontFXChanged(); });
}

TZKTCaption::~TZKTCaption() {
  // Both handlers are removed so that no change from the members can call back into this object
  // once destruction has begun.
  font_->OnChange = nullptr;
  font_fx_->SetOnChange(nullptr);
}

std::unique_ptr<TZKTCaption> TZKTCaption::CreateParams(const String& value, const String& fontName,
                                                       int fontSize, TColor fontColor,
                                                       TNotifyEvent notify) {
  auto caption = std::make_unique<TZKTCaption>();
  caption->SetCaption(value);
  // An empty name or a size of 0 or below keeps the new font's own value; the colour is always
  // set.
  if (!fontName.empty()) caption->font_->SetName(fontName);
  if (fontSize > 0) caption->font_->SetSize(fontSize);
  caption->font_->SetColor(fontColor);
  caption->default_ = true;
  // The handler is set last, so the setup changes above are not reported to notify.
  caption->SetOnChange(std::move(notify));
  return caption;
}

void TZKTCaption::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTCaption*>(source);
  // Sources other than captions go to the base class's Assign.
  if (other == nullptr) return TZKTObject::Assign(source);
  BeginUpdate();
  font_->Assign(other->font_.get());
  font_fx_->Assign(other->font_fx_.get());
  SetAlignment(other->alignment_);
  SetCaption(other->caption_);
  SetMultiLine(other->multi_line_);
  EndUpdate(true);
}

String TZKTCaption::GetSetStr() const {
  // For example, "Hello" gives "(Hello)".
  return u"(" + caption_ + u")";
}

void TZKTCaption::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTCaption::SetFontFX(const TZKTFxCaption* value) {
  font_fx_->Assign(value);
}

// A rotated caption keeps an outline font: a new font that cannot rotate drops the angle.
void TZKTCaption::FontChanged() {
  if (adjusting_) return;
  if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*font_)) {
    // Set so that the FX change caused by SetAngle returns at once from FontFXChanged; one Change
    // follows.
    adjusting_ = true;
    font_fx_->SetAngle(0);
    adjusting_ = false;
  }
  Change();
}

// A new angle on a font that cannot rotate switches to "Arial"; when that cannot rotate
// either, the angle goes back to 0.
void TZKTCaption::FontFXChanged() {
  if (adjusting_) return;
  if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*font_)) {
    adjusting_ = true;
    // The name change calls FontChanged, which returns early because adjusting_ is set.
    font_->SetName(u"Arial");
    if (!IsTrueTypeFont(*font_)) font_fx_->SetAngle(0);
    adjusting_ = false;
  }
  Change();
}

void TZKTCaption::DrawCaption(vcl::TCanvas& canvas, vcl::StringView caption, const TRect& rect,
                              TZKTDrawTextStyles extFlags, TColor backColor, int32_t pos) const {
  // An empty text falls back to Caption only when Default is on; otherwise the empty text is
  // drawn.
  const vcl::StringView text = caption.empty() && default_ ? vcl::StringView(caption_) : caption;
  TRect clip = rect;
  if (pos != 0) {
    const vcl::TPoint shift = UnpackOffset(pos);
    clip = vcl::OffsetRect(rect, shift.X, shift.Y);
  }
  const bool accel = extFlags.Contains(dtAccelChar);
  unsigned format = AlignmentTextFormat(alignment_) | vcl::DT_WORDBREAK | vcl::DT_EXPANDTABS;
  // Without dtAccelChar, an & is drawn literally instead of underlining the next character.
  if (!accel) format |= vcl::DT_NOPREFIX;

  TRect target = rect;
  // A rotated caption is measured for every alignment except agTopLeft. An unrotated one is
  // measured only in multi-line mode with alignment agCenterLeft or later. Rotated or single-line
  // text is drawn as one line.
  const bool measure =
      font_fx_->Angle() != 0 ? alignment_ != agTopLeft : multi_line_ && alignment_ >= agCenterLeft;
  if (font_fx_->Angle() != 0 || !multi_line_) format |= vcl::DT_SINGLELINE;
  if (measure)
    target =
        Align3DTextRect(alignment_, text, font_fx_.get(), format, accel, multi_line_, *font_, rect);

  // bsClear leaves the background unpainted; backColor is still handed to the brush.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Brush()->SetColor(backColor);
  canvas.Font()->Assign(font_.get());
  // The clip rectangle is passed only with dtClip, and the extended flags go to Draw3DText as raw
  // bits.
  Draw3DText(canvas, text, font_fx_.get(), extFlags.Contains(dtClip) ? &clip : nullptr,
             static_cast<unsigned>(extFlags.Bits()), format, target);
}

}  // namespace zkt
