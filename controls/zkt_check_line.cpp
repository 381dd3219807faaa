/*
 * Draws a check box glyph and its text as a single line, and gives the glyph's size and placement
 * for such a line. The glyph comes from the theme when Themed is set, else from a non-empty user
 * strip of two cells per state, else from the classic frame control. CheckGlyphSize, the glyph
 * rect and the text left all come from the same choice, so layout and painting agree.
 * NextCheckState follows the same unchecked, checked, grayed cycle as the check box's Toggle.
 */
#include "controls/zkt_check_line.h"

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

namespace {

constexpr int kClassicGlyphSide = 13;

bool UsesUserStrip(const TZKTCheckGlyphSource& source) {
  // A strip counts only when the source is not themed and the strip holds an image.
  return !source.Themed && source.UserStrip != nullptr && !source.UserStrip->Empty();
}

int UserStripCells(const TZKTCheckGlyphSource& source) {
  // A GlyphNumber below 1 counts as 1, so a strip always has at least two cells and the width
  // division never divides by zero.
  return std::max(source.GlyphNumber, 1) * 2;
}

vcl::TThemedElementDetails ThemedCheck(TCheckBoxState state, bool enabled) {
  static constexpr vcl::TThemedCheck kChecks[] = {
      vcl::TThemedCheck::Unchecked, vcl::TThemedCheck::Checked, vcl::TThemedCheck::Mixed};
  // kChecks is indexed by the state, relying on cbUnchecked, cbChecked and cbGrayed being 0, 1 and
  // 2.
  return {vcl::TThemedPart::CheckBox,
          enabled ? vcl::TThemedState::Normal : vcl::TThemedState::Disabled, kChecks[state]};
}

unsigned ClassicFlags(TCheckBoxState state, bool enabled, bool flat) {
  unsigned flags = vcl::DFCS_BUTTONCHECK;
  if (state != cbUnchecked) flags |= vcl::DFCS_CHECKED;
  if (state == cbGrayed) flags |= vcl::DFCS_BUTTON3STATE;
  if (!enabled) flags |= vcl::DFCS_INACTIVE;
  if (flat) flags |= vcl::DFCS_FLAT;
  return flags;
}

}  // namespace

vcl::TSize CheckGlyphSize(const TZKTCheckGlyphSource& source) {
  if (source.Themed) {
    const vcl::TSize size = vcl::ThemeServices().GetElementSize(ThemedCheck(cbChecked, true));
    // A theme that reports a zero or negative size falls through to the strip or the classic size.
    if (size.cx > 0 && size.cy > 0) return size;
  }
  if (UsesUserStrip(source))
    return {source.UserStrip->Width() / UserStripCells(source), source.UserStrip->Height()};
  return {kClassicGlyphSide, kClassicGlyphSide};
}

void DrawCheckGlyph(vcl::TCanvas& canvas, const vcl::TRect& rect,
                    const TZKTCheckGlyphSource& source, TCheckBoxState state, bool enabled) {
  if (source.Themed) {
    vcl::ThemeServices().DrawElement(canvas, ThemedCheck(state, enabled), rect);
    return;
  }
  if (UsesUserStrip(source)) {
    // A strip of fewer states shows its last state for the ones it lacks.
    const int shown = std::min<int>(state, std::max(source.GlyphNumber, 1) - 1);
    // Example: with GlyphNumber 2, a grayed box shows the checked pair (shown 1), and disabled
    // picks cell 3.
    const int cell = shown * 2 + (enabled ? 0 : 1);
    const int width = source.UserStrip->Width() / UserStripCells(source);
    const vcl::TRect from = vcl::Bounds(cell * width, 0, width, source.UserStrip->Height());
    canvas.TransparentBlt(rect, *source.UserStrip, from, source.UserStrip->TransparentColor());
    return;
  }
  vcl::TRect frame = rect;
  canvas.DrawFrameControl(frame, vcl::DFC_BUTTON, ClassicFlags(state, enabled, source.Flat));
}

vcl::TRect CheckLineGlyphRect(const vcl::TRect& line, const TZKTCheckGlyphSource& source) {
  const vcl::TSize size = CheckGlyphSize(source);
  const int top = line.Top + (line.Height() - size.cy) / 2;
  return vcl::Bounds(line.Left + kCheckLineMargin, top, size.cx, size.cy);
}

int CheckLineTextLeft(const vcl::TRect& line, const TZKTCheckGlyphSource& source) {
  return line.Left + kCheckLineMargin + CheckGlyphSize(source).cx + kCheckLineGap;
}

void DrawCheckLine(vcl::TCanvas& canvas, const vcl::TRect& line, const TZKTCheckGlyphSource& source,
                   const TZKTCheckLineLook& look) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  const int textLeft = CheckLineTextLeft(line, source);
  // The highlight covers the text area plus two pixels to its left, but never the glyph.
  const vcl::TRect textArea = vcl::Rect(textLeft - 2, line.Top, line.Right, line.Bottom);
  // clNone leaves the line's background unpainted.
  if (look.Color != vcl::clNone) {
    canvas.Brush()->SetColor(look.Color);
    canvas.FillRect(line);
  }
  if (look.Selected) {
    canvas.Brush()->SetColor(vcl::clHighlight);
    canvas.FillRect(textArea);
  }
  DrawCheckGlyph(canvas, CheckLineGlyphRect(line, source), source, look.State, look.Enabled);
  // Selected text uses the highlight text colour and disabled text grey; otherwise the canvas's
  // current font colour is kept.
  canvas.Font()->SetColor(look.Selected   ? vcl::clHighlightText
                          : !look.Enabled ? vcl::clGrayText
                                          : canvas.Font()->Color());
  // The text goes over the fill with a clear brush, on one vertically centred line with no prefix
  // handling, and the brush is set back to solid afterwards.
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect text = vcl::Rect(textLeft, line.Top, line.Right, line.Bottom);
  canvas.DrawText(look.Text, text, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

TCheckBoxState NextCheckState(TCheckBoxState state, bool allowGrayed) {
  switch (state) {
    case cbUnchecked:
      return allowGrayed ? cbGrayed : cbChecked;
    case cbChecked:
      return cbUnchecked;
    case cbGrayed:
      return cbChecked;
  }
  // Reached only for a value outside the three states, which maps to unchecked.
  return cbUnchecked;
}

}  // namespace zkt
