#pragma once
// Styled captions on the pack's check boxes, radio buttons and buttons: the caption holds styled
// text (see zkt_text_object.h) that a text object lays out beside the glyph where the plain
// caption stood. Everything else stays the plain control's: glyphs, layout, focus frame, keys.
//
// An "&" before a character marks the accelerator, which shows underlined; "&&" shows one "&";
// entities such as "&amp;" and "&#38;" keep their meaning.

#include "controls/zkt_button_control.h"
#include "controls/zkt_text_object.h"
#include "core/zkt_graph_glyphs.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

// text with its first accelerator mark turned into an underlined character; accel receives
// that character (0 for none).
vcl::String AcceleratorMarkup(vcl::StringView text, char16_t& accel);
// Whether key types accelerator (case ignored, in any script).
bool IsTextAccel(char16_t key, char16_t accelerator);

// Places a glyph of glyph's size and a text of text's size in area as the plain caption's
// layout does: side by side as layout arranges them, the pair aligned in area (unless
// aligned is false) with the text one pixel in, then both moved by the layout's offsets.
TZKTGlyphTextRects ArrangeGlyphAndText(const TZKTGlyphTextLayout& layout, vcl::TSize glyph,
                                       vcl::TSize text, const vcl::TRect& area, bool aligned);
// The rectangle the focus style in extFlags asks for, as the plain caption's layout answers it.
vcl::TRect GlyphTextResultRect(const TZKTGlyphTextRects& rects, TZKTDrawTextStyles extFlags,
                               const vcl::TRect& area, bool hasGlyph);

// The key the plain caption's accelerator test answers to: the character after its first
// single "&"; 0 for none.
char16_t PlainAccelKey(vcl::StringView caption);

// A control of class Base whose caption is styled text; Base's constructor arguments pass
// through. The caption's text object follows Caption and Container; the plain control's
// accelerator behaviour answers to the accelerator the markup marks.
template <class Base>
class TZKTStyledCaption : public Base {
 public:
  template <class... Args>
  explicit TZKTStyledCaption(Args&&... args)
      : Base(std::forward<Args>(args)...), text_(*this, [this] { TextChanged(); }) {}

  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }
  TZKTTextObject& TextObject() { return text_; }
  // The accelerator the caption marks; 0 for none.
  char16_t AcceleratorChar() const { return accel_; }

  void Dispatch(vcl::TMessage& message) override {
    if (message.Msg == vcl::CM_DIALOGCHAR) {
      // The plain control tests its caption, which is markup here: the marked character is
      // handed on as the key that test takes, every other key goes no further.
      const char16_t plain = PlainAccelKey(this->Caption());
      if (!IsTextAccel(static_cast<char16_t>(message.WParam), accel_) || plain == 0) return;
      message.WParam = plain;
    } else if (message.Msg == vcl::CM_TEXTCHANGED) {
      text_.SetText(AcceleratorMarkup(this->Caption(), accel_));
    }
    Base::Dispatch(message);
  }

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
    Base::Notification(component, operation);
    text_.Notification(component, operation);
  }
  // The text or its look changed.
  virtual void StyledTextChanged() { this->Invalidate(); }

  TZKTTextObject text_;

 private:
  void TextChanged() {
    if (!this->ComponentState().Contains(vcl::csDestroying)) StyledTextChanged();
  }

  char16_t accel_ = 0;
};

// A check box or radio button class with a styled caption laid out beside its glyph; the focus
// frame goes around the text (or glyph) laid out, as the focus style asks.
template <class Base>
class TZKTTextCaptioned : public TZKTStyledCaption<Base> {
 public:
  using TZKTStyledCaption<Base>::TZKTStyledCaption;

 protected:
  void StyledTextChanged() override { this->Changed(); }

  void DrawItems(vcl::TCanvas& canvas, bool paint, vcl::TRect& glyphRect, const vcl::TRect& area,
                 TZKTDrawTextStyles extFlags, unsigned) override {
    const bool themed = this->IsThemed();
    const bool hasGlyph = (themed || !this->GlyphStrip().Empty()) && !glyphRect.IsEmpty();
    const vcl::TSize glyph =
        hasGlyph ? vcl::TSize{glyphRect.Width(), glyphRect.Height()} : vcl::TSize{};
    const int spacing = hasGlyph ? this->Alignment()->Spacing() : 0;
    canvas.Font()->SetColor(this->TextColor());
    const vcl::TSize text = this->text_.Measure(
        *canvas.Font(), std::abs(area.Width() - spacing - glyph.cx), this->MultiLine());
    const TZKTGlyphTextRects rects =
        ArrangeGlyphAndText(*this->Alignment(), glyph, text, area, !extFlags.Contains(dtAutoSize));
    this->StoreItemPositions(rects);
    if (paint) {
      if (hasGlyph && !themed) {
        // The glyph alone, placed where the arrangement put it; the strip's canvas is only
        // read from.
        const TZKTGlyphTextLayout plain(nullptr);
        TZKTGlyphTextRects ignored;
        vcl::TRect cell = glyphRect;
        vcl::TBitmap& strip = const_cast<vcl::TBitmap&>(this->GlyphStrip());
        DrawGlyphAndText(canvas, {}, nullptr, ignored, 0, extFlags, this->StripTransparency(),
                         false, false, plain, cell, strip.Canvas(), rects.Glyph);
      }
      this->text_.Draw(canvas, rects.Text, {}, this->Enabled());
      if (themed) this->PaintGlyph(canvas, 0);
    }
    glyphRect = GlyphTextResultRect(rects, extFlags, area, hasGlyph);
  }
};

}  // namespace zkt
