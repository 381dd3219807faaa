#pragma once
// The button and the speed button with a styled caption (zkt_text_caption.h): the text object
// stands where the caption stood beside the state's glyph, with the drop-down arrow after it
// when the layout asks for one. Frames, states, groups, menus and keys stay the plain buttons'.

#include "controls/zkt_button.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_text_caption.h"

namespace zkt {

class TZKTGlyph;

// Paints the glyph of state and text as layout places them in rect; with paint false only
// measures. glyph's drawn rectangle is left as the plain caption's painting leaves it.
TZKTGlyphTextRects DrawButtonTextObject(vcl::TCanvas& canvas, TZKTGlyph& glyph,
                                        TZKTButtonState state, TZKTTextObject& text,
                                        const TZKTButtonLayout& layout, const vcl::TRect& rect,
                                        TZKTDrawTextStyles flags, bool multiLine, bool paint);

class TZKTTextButton : public TZKTStyledCaption<TZKTButton> {
  VCL_DECLARE_CLASS(TZKTTextButton)

  explicit TZKTTextButton(vcl::TComponent* owner) : TZKTStyledCaption(owner) {}

  // Where the text was drawn last, in client coordinates.
  const vcl::TRect& TextRect() const { return text_rect_; }

 protected:
  void DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned format) override;

 private:
  vcl::TRect text_rect_;
};

class TZKTTextSpeedButton : public TZKTStyledCaption<TZKTSpeedButton> {
  VCL_DECLARE_CLASS(TZKTTextSpeedButton)

  explicit TZKTTextSpeedButton(vcl::TComponent* owner) : TZKTStyledCaption(owner) {}

  vcl::TRect GetNeededSizeRect() override;

 protected:
  void DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned format) override;

 private:
  // The state the glyph shows: without graying, a disabled button shows its enabled pictures.
  TZKTButtonState DrawnState() const;
};

}  // namespace zkt
