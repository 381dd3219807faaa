#include "controls/zkt_calculator_display.h"

#include <algorithm>
#include <cstdlib>

#include "controls/zkt_calculator_text.h"
#include "core/zkt_bevel.h"
#include "core/zkt_graph_text3d.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/format_settings.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCalcDisplay, TZKTLabel)

TZKTCalcDisplay::TZKTCalcDisplay(vcl::TComponent* owner)
    : TZKTLabel(owner), nominal_height_(Font()->Height()), drawn_height_(nominal_height_) {}

void TZKTCalcDisplay::SetDisplayFont(const vcl::TFont* font) {
  nominal_height_ = font->Height();
  Font()->Assign(font);
  ReLayout();
}

String TZKTCalcDisplay::GetCaptionText() const {
  Fit();
  return shown_text_;
}

// A font change from outside sets the height drawn where the caption fits; one that keeps the
// height drawn keeps it.
void TZKTCalcDisplay::FontChanged(vcl::TObject* sender) {
  if (!fitting_ && Font()->Height() != drawn_height_) nominal_height_ = Font()->Height();
  TZKTLabel::FontChanged(sender);
}

// A display sized to its text fits at once: it needs the text and font to take its size, and
// measures nothing.
void TZKTCalcDisplay::ReLayout() {
  if (fitting_) return;
  fitted_ = false;
  if (AutoSize()) Fit();
  TZKTLabel::ReLayout();
}

// The font height the fit sets changes nothing to be painted again: the change that asked for
// the fit did that.
void TZKTCalcDisplay::Invalidate() {
  if (!fitting_) TZKTLabel::Invalidate();
}

void TZKTCalcDisplay::Resize() {
  TZKTLabel::Resize();
  fitted_ = false;
  Invalidate();
}

void TZKTCalcDisplay::Paint() {
  Fit();
  TZKTLabel::Paint();
}

bool TZKTCalcDisplay::Fits(const String& text, int height) const {
  vcl::TFont font;
  font.Assign(Font());
  font.SetHeight(height);
  vcl::TRect rect = ClientRect();
  const unsigned flags = (MultiLine() ? 0 : vcl::DT_SINGLELINE) | LabelOptionFlags(Options());
  Calc3DTextRect(text, FontFX(), rect, flags, Bevel()->BevelExtend(), ShowAccelChar(), MultiLine(),
                 font);
  return rect.Width() + ParentControlGap() <= Width();
}

void TZKTCalcDisplay::Fit() const {
  if (fitted_ || fitting_) return;
  fitted_ = true;
  const String caption = Caption();
  shown_text_ = caption;
  if (AutoSize() || nominal_height_ == 0) return ApplyHeight(nominal_height_);
  const int sign = nominal_height_ < 0 ? -1 : 1;
  const int least = std::min(std::abs(nominal_height_), kLeastFontHeight);
  int size = std::abs(nominal_height_);
  while (size > least && !Fits(shown_text_, sign * size)) --size;
  if (!Fits(shown_text_, sign * size)) {
    const char16_t separator = vcl::FormatSettings().DecimalSeparator;
    for (size_t cut = 1;; ++cut) {
      String shorter = CalcCutFraction(caption, cut, separator);
      if (shorter.empty()) break;
      shown_text_ = std::move(shorter);
      if (Fits(shown_text_, sign * size)) break;
    }
    // A whole part wider than the line is never cut: it is drawn smaller instead.
    while (size > 1 && !Fits(shown_text_, sign * size)) --size;
  }
  ApplyHeight(sign * size);
}

void TZKTCalcDisplay::ApplyHeight(int height) const {
  drawn_height_ = height;
  if (Font()->Height() == height) return;
  fitting_ = true;
  Font()->SetHeight(height);
  fitting_ = false;
}

}  // namespace zkt
