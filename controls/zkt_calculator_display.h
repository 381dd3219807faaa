#pragma once
// The calculator's display line: a label that always shows its whole number. A caption too wide
// for the line is drawn in a smaller size of the display font, down to a least size; below that
// the last fraction digits give way to an ellipsis ("1.97926…E+4930"), and a whole part that
// still does not fit is drawn smaller again. The caption itself stays the number as written.
// The text and size drawn are chosen once for any number of changes: when the display is next
// painted or its shown text is asked for.

#include "controls/zkt_label.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKTCalcDisplay : public TZKTLabel {
  VCL_DECLARE_CLASS(TZKTCalcDisplay)

  explicit TZKTCalcDisplay(vcl::TComponent* owner);

  // The font the caption is drawn in where it fits; once fitted, Font() holds it at the height
  // drawn.
  void SetDisplayFont(const vcl::TFont* font);
  // The character height in pixels the display shrinks to before it leaves digits out.
  static constexpr int kLeastFontHeight = 8;

  String GetCaptionText() const override;
  void FontChanged(vcl::TObject* sender) override;
  void ReLayout() override;
  void Invalidate() override;

 protected:
  void Resize() override;
  void Paint() override;

 private:
  // Chooses the text and font height drawn for the caption and the current bounds, when a
  // change since asks for it. The choice is kept as the label's font height: it changes what is
  // drawn, not what the display is.
  void Fit() const;
  bool Fits(const String& text, int height) const;
  void ApplyHeight(int height) const;

  mutable String shown_text_;
  int nominal_height_;
  mutable int drawn_height_;
  mutable bool fitted_ = false;
  mutable bool fitting_ = false;
};

}  // namespace zkt
