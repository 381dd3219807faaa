/*
 * Shows one source text read-only in a memo. ShowSource colours the whole text once into runs_,
 * one vector of runs per line, sizes the margin to the line count's digits, loads the text and
 * scrolls to the top. DrawRow paints each row's slice of its line's runs in the kind colours, and
 * PaintLineNumber, hooked to the margin's row painting in the constructor, fills the gutter and
 * writes a number on the first row of each line. KeyDown turns Ctrl+F, F3 and Shift+F3 into the
 * owner's find events when they are set. Until ShowSource has run, LineRuns answers no runs and
 * rows draw as plain text.
 */
#include "shell/source_memo.h"

#include <algorithm>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"

namespace panoshow {

using vcl::String;

VCL_IMPLEMENT_CLASS(TSourceMemo, zkt::TZKTCustomMemo)

namespace {

// Fill colour of the line-number gutter.
constexpr vcl::TColor kGutter = 0x00F0F0F0;
// Pixels the margin gets beyond the digits' width; PaintLineNumber right-aligns the number 6
// pixels before the margin's right edge.
constexpr int kGutterPadding = 14;

}  // namespace

TSourceMemo::TSourceMemo(vcl::TComponent* owner) : zkt::TZKTCustomMemo(owner) {
  SetReadOnly(true);
  // What the find field found shows while the focus stays there.
  SetHideSelection(false);
  SetWordWrap(false);
  SetWantTabs(false);
  SetScrollBars(zkt::TZKTMemoScrollBarKind::skAuto);
  SetColor(vcl::clWhite);
  Font()->SetName(u"Courier New");
  Font()->SetHeight(-13);
  // The margin calls this for each row it paints; PaintLineNumber ignores the sender and the
  // length.
  OnMarginRowPaint = [this](vcl::TObject* sender, vcl::TCanvas* canvas, const vcl::TRect& rect,
                            int firstChar, int length) {
    PaintLineNumber(sender, canvas, rect, firstChar, length);
  };
}

// DrawRow never asks for Plain, since it draws plain runs in the row's own colour; Plain here
// falls back to the window text colour.
vcl::TColor TSourceMemo::KindColor(TSourceKind kind) {
  switch (kind) {
    case TSourceKind::Keyword:
      return 0x00A00000;  // dark blue
    case TSourceKind::Name:
      return 0x00707000;  // dark teal
    case TSourceKind::String:
      return 0x000000B0;  // dark red
    case TSourceKind::Number:
      return 0x00A000A0;  // purple
    case TSourceKind::Comment:
      return 0x00008000;  // green
    case TSourceKind::Preprocessor:
      return 0x00005A8C;  // brown
    case TSourceKind::Plain:
      break;
  }
  return vcl::clWindowText;
}

void TSourceMemo::ShowSource(const vcl::String& text, TSourceLanguage language) {
  runs_ = ColourSource(language, text);
  // Digits of the line count, so the widest number fits: 1234 lines give 4 digits, so the margin
  // is 4 widths of '0' plus 14 pixels. Measuring '0' suffices because Courier New is monospaced.
  const int digits = static_cast<int>(std::to_string(runs_.size()).size());
  Margin()->SetWidth(vcl::TextWidth(*Font(), u"0") * digits + kGutterPadding);
  Lines()->SetText(text);
  SetSelStart(1);
  // Scrolling back by the whole row count brings the first row into view, whatever the previous
  // position was.
  ScrollRows(-Rows());
  Invalidate();
}

// Negative lines, lines past the last, and any line before ShowSource has run get one shared empty
// vector, so the reference stays valid and callers need no null check.
const std::vector<TSourceRun>& TSourceMemo::LineRuns(int line) const {
  static const std::vector<TSourceRun> kNone;
  return line >= 0 && line < static_cast<int>(runs_.size()) ? runs_[static_cast<size_t>(line)]
                                                            : kNone;
}

// Rows shown in the selection colour keep it; the others are drawn run by run.
void TSourceMemo::DrawRow(vcl::TCanvas& canvas, int row, const vcl::TRect& clip,
                          vcl::TColor color) {
  zkt::TZKTMemoTextLayout& layout = Layout();
  const zkt::TZKTMemoRow info = layout.GetRowInfo(row);
  const std::vector<TSourceRun>& runs = LineRuns(info.Line);
  // Rows drawn in the highlight text colour (the selection), a disabled memo, and lines without
  // runs all use the base drawing, so the selection and the disabled look stay as the memo draws
  // them.
  if (color == HighlightText() || !Enabled() || runs.empty())
    return zkt::TZKTCustomMemo::DrawRow(canvas, row, clip, color);
  int lineStart = 0, lineLength = 0;
  layout.GetLineInfo(info.Line, false, lineStart, lineLength);
  // Runs hold offsets into the line, but a row may show only part of it. For example, a row at
  // CharPos 120 on a line that starts at 100, with 30 characters, covers [20, 50) of that line.
  const int from = info.CharPos - lineStart, to = from + info.CharCount;
  const String text = layout.GetRows(row);
  const int y = TextRect().Top + (row - layout.TopRow()) * RowHeight();
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  for (const TSourceRun& run : runs) {
    // Each run is clipped to the row's slice; a run wholly outside it gives a >= b and is skipped.
    const int a = std::max(from, run.Start), b = std::min(to, run.Start + run.Length);
    if (a >= b) continue;
    // X of the run's first character in the row, moved into the text rect and shifted back by the
    // horizontal scroll.
    const int x = layout.CharPosToX(row, info.CharPos + a - from) - 1 + TextRect().Left -
                  layout.ScrollOffset();
    // Runs go left to right across the line, so once one starts past the clip's right edge, all
    // later runs do too.
    if (x >= clip.Right) break;
    canvas.Font()->SetColor(run.Kind == TSourceKind::Plain ? color : KindColor(run.Kind));
    // text holds only this row, so the run's piece is indexed from the row start (a - from), not
    // from the line start.
    canvas.TextRect(
        clip, x, y,
        vcl::StringView(text).substr(static_cast<size_t>(a - from), static_cast<size_t>(b - a)));
  }
}

void TSourceMemo::PaintLineNumber(vcl::TObject*, vcl::TCanvas* canvas, const vcl::TRect& rect,
                                  int firstChar, int) {
  zkt::TZKTMemoTextLayout& layout = Layout();
  const int row = layout.CharPosToRow(firstChar);
  canvas->Brush()->SetStyle(vcl::bsSolid);
  canvas->Brush()->SetColor(kGutter);
  // The whole margin row is filled before the number check, so wrapped continuation rows get the
  // gutter colour too.
  canvas->FillRect(vcl::Rect(rect.Left - 2, rect.Top, rect.Right - 1, rect.Bottom));
  // Only a line's first row gets a number: a row whose predecessor lies on the same line continues
  // that line.
  if (row > 0 && layout.GetRowInfo(row - 1).Line == layout.GetRowInfo(row).Line) return;
  // Layout lines are 0-based; the gutter shows them 1-based.
  const vcl::String number = vcl::IntToStr(layout.GetRowInfo(row).Line + 1);
  canvas->Font()->Assign(Font());
  canvas->Font()->SetColor(vcl::clGray);
  canvas->Brush()->SetStyle(vcl::bsClear);
  canvas->TextOut(rect.Right - 6 - canvas->TextWidth(number), rect.Top, number);
}

void TSourceMemo::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  const bool ctrl = shift.Contains(vcl::ssCtrl), alt = shift.Contains(vcl::ssAlt);
  const vcl::TNotifyEvent* event = nullptr;
  // Ctrl+F counts only without Alt; F3 counts only without Ctrl and Alt, and Shift chooses the
  // direction.
  if (key == 'F' && ctrl && !alt) event = &OnFindRequest;
  if (key == kKeyF3 && !ctrl && !alt)
    event = shift.Contains(vcl::ssShift) ? &OnFindBack : &OnFindAgain;
  // Other keys, and shortcuts whose event nobody has set, go to the base memo unchanged.
  if (event == nullptr || !*event) return zkt::TZKTCustomMemo::KeyDown(key, shift);
  // Zeroing the key keeps the base memo from handling it as well.
  key = 0;
  FireEvent(*event, this);
}

}  // namespace panoshow
