/*
 * Paints the caption of the button and the speed button as a styled text object in place of the
 * plain caption. DrawButtonTextObject measures the text in the width that the glyph, the spacing
 * and any drop-down arrow leave free. It arranges the glyph and the text with ArrangeGlyphAndText,
 * then draws the glyph through the glyph's own painting, then the text, then the arrow after the
 * text. Each DrawContent override and GetNeededSizeRect hands the work back to the base class when
 * UseCaption is false. GetNeededSizeRect uses the same function with paint false, so measuring and
 * painting always lay out the same way.
 */
#include "controls/zkt_text_buttons.h"

#include <algorithm>

#include "core/zkt_glyph.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextButton, TZKTButton)
VCL_IMPLEMENT_CLASS(TZKTTextSpeedButton, TZKTSpeedButton)

VCL_PUBLISH(TZKTTextButton, p) {
  p.Reference(u"Container", &TZKTTextButton::Container, &TZKTTextButton::SetContainer);
}

VCL_PUBLISH(TZKTTextSpeedButton, p) {
  p.Reference(u"Container", &TZKTTextSpeedButton::Container, &TZKTTextSpeedButton::SetContainer);
}

TZKTGlyphTextRects DrawButtonTextObject(vcl::TCanvas& canvas, TZKTGlyph& glyph,
                                        TZKTButtonState state, TZKTTextObject& text,
                                        const TZKTButtonLayout& layout, const vcl::TRect& rect,
                                        TZKTDrawTextStyles flags, bool multiLine, bool paint) {
  const vcl::TBitmap* image = glyph.StateImage(state);
  const vcl::TSize glyphSize =
      image != nullptr ? vcl::TSize{image->Width(), image->Height()} : vcl::TSize{};
  const int spacing = image != nullptr ? layout.Spacing() : 0;
  // Width kept free for the arrow; for example, ArrowSize 4 and ArrowIndent 3 reserve 2*4+3-1 = 10
  // pixels. When there is no arrow, nothing is reserved.
  const int arrow = layout.Arrow() ? 2 * layout.ArrowSize() + layout.ArrowIndent() - 1 : 0;
  // The max keeps the width given to the measure at one pixel or more when rect is narrower than
  // the glyph, spacing and arrow together.
  const vcl::TSize textSize = text.Measure(
      *canvas.Font(), std::max(rect.Width() - spacing - glyphSize.cx - arrow, 1), multiLine);
  // The arrow's width is arranged as part of the text, so the layout leaves room for it. Text is
  // then cut back to the text alone: a 50-pixel text with a 10-pixel arrow is arranged 60 wide,
  // and Text.Right becomes Left+50.
  TZKTGlyphTextRects rects =
      ArrangeGlyphAndText(layout, glyphSize, {textSize.cx + arrow, textSize.cy}, rect, true);
  rects.Text.Right = rects.Text.Left + textSize.cx;
  // In measuring mode the function returns the layout before anything is drawn, so nothing reaches
  // the canvas.
  if (!paint) return rects;

  // The glyph alone, moved where the arrangement put it; its drawn rectangle comes out as the
  // plain painting's, which does not depend on the caption.
  TZKTGlyphTextLayout at(nullptr);
  // The offsets are relative to rect's top-left, because the glyph painting places the glyph
  // inside rect on its own.
  at.SetOffsetX(rects.Glyph.Left - rect.Left);
  at.SetOffsetY(rects.Glyph.Top - rect.Top);
  glyph.DrawButtonGlyphAndText(canvas, {}, nullptr, rect, state, at, flags, false, 0);
  const bool enabled = flags.Contains(dtEnabled);
  text.Draw(canvas, rects.Text, {}, enabled);
  if (layout.Arrow()) {
    const int size = layout.ArrowSize();
    // The arrow starts ArrowIndent pixels after the text and is centred on the text vertically.
    // For example, text Top 10, Height 16 and size 4 give a top of 10+8-2 = 16.
    DrawDropDownArrow(canvas, rects.Text.Right + layout.ArrowIndent(),
                      rects.Text.Top + rects.Text.Height() / 2 - size / 2, enabled, true,
                      layout.ArrowColor(), size);
  }
  return rects;
}

void TZKTTextButton::DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned format) {
  if (!UseCaption()) {
    TZKTButton::DrawContent(canvas, rect, format);
    return;
  }
  // dt3DDisabled is always set; dtEnabled is added only while the control is enabled.
  TZKTDrawTextStyles flags{dt3DDisabled};
  if (Enabled()) flags += TZKTDrawTextStyles{dtEnabled};
  // Only the text rectangle is kept, so that TextRect can report where the text was drawn.
  text_rect_ = DrawButtonTextObject(canvas, *Glyph(), State(), text_, *ButtonLayout(), rect, flags,
                                    MultiLine(), true)
                   .Text;
}

TZKTButtonState TZKTTextSpeedButton::DrawnState() const {
  // With graying on, the real state is shown. Without it, disabled-up maps to bsUp and
  // disabled-down maps to bsOptionSet, and every other state passes through unchanged.
  if (DisabledGrayed()) return State();
  if (State() == bsDisabledUp) return bsUp;
  if (State() == bsDisabledDown) return bsOptionSet;
  return State();
}

void TZKTTextSpeedButton::DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect,
                                      unsigned format) {
  if (!UseCaption()) {
    TZKTSpeedButton::DrawContent(canvas, rect, format);
    return;
  }
  // The font and the caption colour are set before the call, so the measure and the drawing both
  // use the button's font.
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(CaptionColor());
  TZKTDrawTextStyles flags{dt3DDisabled};
  // Without DisabledGrayed, the text is drawn as enabled even on a disabled button, which matches
  // DrawnState.
  if (Enabled() || !DisabledGrayed()) flags += TZKTDrawTextStyles{dtEnabled};
  const TZKTGlyphTextRects rects = DrawButtonTextObject(
      canvas, *Glyph(), DrawnState(), text_, *ButtonLayout(), rect, flags, MultiLine(), true);
  // Both rectangles are handed on, the glyph's as well as the text's.
  SetGlyphRects(rects.Glyph, rects.Text);
}

vcl::TRect TZKTTextSpeedButton::GetNeededSizeRect() {
  if (!UseCaption()) return TZKTSpeedButton::GetNeededSizeRect();
  // The one-pixel bitmap only supplies a canvas carrying the font to measure with.
  vcl::TBitmap scratch(1, 1);
  vcl::TCanvas& canvas = *scratch.Canvas();
  canvas.Font()->Assign(Font());
  // With paint false, only the layout is computed. The flags mark the button as enabled whatever
  // its state.
  const TZKTGlyphTextRects rects =
      DrawButtonTextObject(canvas, *Glyph(), DrawnState(), text_, *ButtonLayout(), ClientRect(),
                           TZKTDrawTextStyles{dt3DDisabled, dtEnabled}, MultiLine(), false);
  // A measured box is the union grown by two pixels each side, as the plain measure gives it.
  return vcl::InflateRect(rects.Union, 2, 2);
}

}  // namespace zkt
