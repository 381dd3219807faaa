/*
 * Computes the memo's layout lazily. Text caches the memo's text, BuildLines splits it at CR, LF
 * or CRLF, BuildRows wraps each line into rows and records each character's running width in dx_,
 * and UpdateScroll derives the top row and horizontal offset from scheduled targets and the caret.
 * The bits of valid_ record which stage is current, and Invalidate clears them by change kind.
 * Each query runs the stage it needs, so BuildRows first runs BuildLines and scroll queries first
 * build the rows. A line's or row's CharPos minus 1 indexes both the cached text and dx_.
 */
#include "controls/zkt_memo_text_layout.h"

#include <algorithm>
#include <climits>

#include "controls/zkt_edit_units.h"
#include "controls/zkt_memo.h"
#include "core/zkt_caption.h"
#include "platform/graphics/text/text_engine.h"

namespace zkt {

namespace units = edit_units;

// A text change also drops the cached text and asks for a new spell check, so the next Text call
// fetches the memo's text again.
void TZKTMemoTextLayout::Invalidate(TZKTEditChanges changes) {
  if (changes.Contains(euTextChanged)) {
    valid_ = 0;
    text_valid_ = false;
    check_spell_ = true;
  }
  if (changes.Contains(euTextLayout)) valid_ &= ~(tsLayout | tsCaret);
  if (changes.Contains(euCursorAppearance)) valid_ &= ~tsCaret;
  if (changes.Contains(euCursorChanged)) ScheduleCaretIntoView();
}

// Invalidate runs first because with euTextChanged it clears text_valid_ and check_spell_; the
// values given here must then override that.
void TZKTMemoTextLayout::Invalidate(TZKTEditChanges changes, const String& text, bool checkSpell) {
  Invalidate(changes);
  text_ = text;
  text_valid_ = true;
  check_spell_ = checkSpell;
}

// Clearing tsCaret makes the next ScrollOffset, TopRow or caret query run UpdateScroll, which
// applies these targets once and resets them to -1.
void TZKTMemoTextLayout::ScheduleScrollTo(int topRow, int scrollOffset) {
  scroll_vert_to_ = topRow;
  scroll_horz_to_ = scrollOffset;
  valid_ &= ~tsCaret;
}

const String& TZKTMemoTextLayout::Text() {
  if (!text_valid_) {
    text_ = memo_->Text();
    text_valid_ = true;
  }
  return text_;
}

// Each break ends a line and CRLF counts as one break, so the last line is always pushed, even
// when empty. For example, "ab\r\ncd\n" gives the lines {1,2}, {5,2} and {8,0}, and empty text
// gives the single line {1,0}.
void TZKTMemoTextLayout::BuildLines() {
  if (valid_ & tsLines) return;
  const String& text = Text();
  lines_.clear();
  lines_.reserve(32);
  const int length = static_cast<int>(text.size());
  int start = 0;
  for (int i = 0; i < length; ++i) {
    const char16_t c = text[static_cast<size_t>(i)];
    if (c != u'\r' && c != u'\n') continue;
    lines_.push_back({start + 1, i - start});
    if (c == u'\r' && i + 1 < length && text[static_cast<size_t>(i + 1)] == u'\n') ++i;
    start = i + 1;
  }
  lines_.push_back({start + 1, length - start});
  valid_ |= tsLines;
}

void TZKTMemoTextLayout::BuildRows() {
  BuildLines();
  if (valid_ & tsLayout) return;
  const String& text = Text();
  const vcl::TFont& font = *memo_->Font();
  const int tracing = memo_->Font3D()->Tracing();
  // One slot per position plus one; slots at line breaks are never written and stay 0.
  dx_.assign(text.size() + 1, 0);
  rows_.clear();
  rows_.reserve(32);
  text_width_ = 0;
  // Without word wrap the limit is INT_MAX, so every line becomes one row. The limit below is
  // summed in int64_t so that base plus INT_MAX cannot overflow.
  const int maxWidth = memo_->WordWrap() ? memo_->TextRect().Width() : INT_MAX;
  for (int index = 0; index < static_cast<int>(lines_.size()); ++index) {
    const TZKTMemoLine& line = lines_[static_cast<size_t>(index)];
    const vcl::StringView whole = vcl::StringView(text).substr(
        static_cast<size_t>(line.CharPos - 1), static_cast<size_t>(line.CharCount));
    // The running widths of the whole line; a row's are these less those before its start.
    const std::vector<int> cum =
        line.CharCount > 0 ? vcl::CumulativeExtents(font, whole, tracing) : std::vector<int>();
    // The do-while gives an empty line one row of zero characters.
    int s = 0, n = line.CharCount;
    do {
      // The width of the line's characters before the row's start; cum is cumulative, so this is
      // cum[s-1].
      const int base = s > 0 ? cum[static_cast<size_t>(s - 1)] : 0;
      int fit = 0;
      if (n > 0 && maxWidth >= 1) {
        // upper_bound counts the characters whose running width stays within base plus maxWidth.
        // With cum {5,10,15,20}, s 0 and maxWidth 12, the first entry above 12 is at index 2, so
        // fit is 2.
        const auto from = cum.begin() + s, to = cum.begin() + s + n;
        const int64_t limit = static_cast<int64_t>(base) + maxWidth;
        fit = static_cast<int>(
            std::upper_bound(from, to, limit, [](int64_t v, int e) { return v < e; }) - from);
      }
      int f = fit;
      if (fit < n) {
        // The row takes at least one character, a space or control delimiter right after
        // what fits, and ends after its last delimiter.
        if (f == 0) f = 1;
        if (f < n) {
          const char16_t next = whole[static_cast<size_t>(s + f)];
          // A delimiter control or space right after the fit joins this row instead of starting
          // the next one. With widths of 5, "ab cd" and maxWidth 12, fit 2 grows to 3 when the
          // memo treats the space as a delimiter, giving the rows "ab " (width 15) and "cd".
          if (next >= 1 && next <= 32 && memo_->IsDelimiter(next)) ++f;
        }
        // When no delimiter lies within the first f characters, f is kept and the row breaks
        // inside the word.
        for (int k = f; k >= 1; --k) {
          if (memo_->IsDelimiter(whole[static_cast<size_t>(s + k - 1)])) {
            f = k;
            break;
          }
        }
        // Never between the halves of a character.
        const int cut = units::BoundaryAtOrBefore(whole, s + f);
        // If the boundary falls at or before the row's start, the row extends to the next boundary
        // so it is never empty.
        f = cut > s ? cut - s : units::NextBoundary(whole, s) - s;
        f = std::clamp(f, 1, n);
      }
      // A row can be wider than maxWidth by a kept delimiter or by a single character that never
      // fit.
      const int width = f > 0 ? cum[static_cast<size_t>(s + f - 1)] - base : 0;
      // dx_ holds widths from the row's start, not the line's, so RunningWidth gives an x within
      // the row.
      for (int k = 0; k < f; ++k)
        dx_[static_cast<size_t>(line.CharPos - 1 + s + k)] = cum[static_cast<size_t>(s + k)] - base;
      rows_.push_back({index, line.CharPos + s, f, width});
      text_width_ = std::max(text_width_, width);
      s += f;
      n -= f;
    } while (n > 0);
  }
  text_height_ = memo_->RowHeight() * static_cast<int>(rows_.size());
  valid_ |= tsLayout;
}

int TZKTMemoTextLayout::LineCount() {
  BuildLines();
  return static_cast<int>(lines_.size());
}

int TZKTMemoTextLayout::RowCount() {
  BuildRows();
  return static_cast<int>(rows_.size());
}

int TZKTMemoTextLayout::Width() {
  BuildRows();
  return text_width_;
}

int TZKTMemoTextLayout::Height() {
  BuildRows();
  return text_height_;
}

int TZKTMemoTextLayout::ScrollOffset() {
  if (!(valid_ & tsCaret)) UpdateScroll();
  return scroll_offset_;
}

int TZKTMemoTextLayout::TopRow() {
  if (!(valid_ & tsCaret)) UpdateScroll();
  return top_row_;
}

int TZKTMemoTextLayout::VisibleRows() {
  return std::max(0, memo_->TextRect().Height()) / memo_->RowHeight();
}

// With includeCRLF a CR or LF adds 1 and a CRLF adds 2; the last line has no break after it, so
// nothing is added.
void TZKTMemoTextLayout::GetLineInfo(int index, bool includeCRLF, int& start, int& count) {
  BuildLines();
  start = count = 0;
  if (index < 0 || index >= static_cast<int>(lines_.size())) return;
  const TZKTMemoLine& line = lines_[static_cast<size_t>(index)];
  start = line.CharPos;
  count = line.CharCount;
  if (!includeCRLF) return;
  const String& text = Text();
  const size_t after = static_cast<size_t>(line.CharPos - 1 + line.CharCount);
  if (after < text.size()) {
    ++count;
    if (text[after] == u'\r' && after + 1 < text.size() && text[after + 1] == u'\n') ++count;
  }
}

TZKTMemoRow TZKTMemoTextLayout::GetRowInfo(int index) {
  BuildRows();
  if (index < 0 || index >= static_cast<int>(rows_.size())) return {};
  return rows_[static_cast<size_t>(index)];
}

// The shift is measured against the widest row, not the text rect. With text_width_ 100, a 60-wide
// centred row shifts by 20. GetRowInfo has already rebuilt the rows, so text_width_ is current.
int TZKTMemoTextLayout::GetRowOffset(int index) {
  const TZKTMemoRow row = GetRowInfo(index);
  switch (memo_->Alignment()) {
    case vcl::taRightJustify:
      return text_width_ - row.Width;
    case vcl::taCenter:
      return (text_width_ - row.Width) / 2;
    default:
      return 0;
  }
}

// The row before the first row that starts after pos. With rows starting at 1 and 4, pos 4 maps to
// row 1, so a wrap point belongs to the later row. A position before every row gives 0.
int TZKTMemoTextLayout::CharPosToRow(int pos) {
  BuildRows();
  if (rows_.empty()) return 0;
  const auto it = std::upper_bound(rows_.begin(), rows_.end(), pos,
                                   [](int p, const TZKTMemoRow& r) { return p < r.CharPos; });
  return std::max(0, static_cast<int>(it - rows_.begin()) - 1);
}

int TZKTMemoTextLayout::CharPosToCol(int row, int pos) {
  const TZKTMemoRow r = GetRowInfo(row);
  return std::clamp(pos - r.CharPos + 1, 1, r.CharCount + 1);
}

// Positions outside 1 to the text length plus 1 give 0.
int TZKTMemoTextLayout::RunningWidth(int pos) {
  BuildRows();
  if (pos < 1 || pos > static_cast<int>(dx_.size())) return 0;
  return dx_[static_cast<size_t>(pos - 1)];
}

int TZKTMemoTextLayout::CharPosToY(int pos, int& row) {
  row = CharPosToRow(pos);
  return row * memo_->RowHeight();
}

// The left edge is the running width of the character before pos, plus 1. For a row starting at 4
// with running widths 5 and 10, pos 6 gives 1 + 10 before the alignment shift.
int TZKTMemoTextLayout::CharPosToX(int row, int pos) {
  const TZKTMemoRow r = GetRowInfo(row);
  const int before = std::clamp(pos - r.CharPos, 0, r.CharCount);
  return 1 + (before > 0 ? RunningWidth(r.CharPos + before - 1) : 0) + GetRowOffset(row);
}

// The first character whose right edge passes local is chosen, and the nearer edge wins. With left
// 10, right 16 and local 14, the right edge is nearer, so the result is the position after that
// character. A tie goes to the position before it.
int TZKTMemoTextLayout::CharInRow(int row, int x) {
  const TZKTMemoRow r = GetRowInfo(row);
  const int local = x - GetRowOffset(row) - 1;
  for (int k = 0; k < r.CharCount; ++k) {
    const int right = RunningWidth(r.CharPos + k);
    if (right <= local) continue;
    const int left = k > 0 ? RunningWidth(r.CharPos + k - 1) : 0;
    return right - local < local - left ? r.CharPos + k + 1 : r.CharPos + k;
  }
  // Right of every character: the row's end. A row the line continues after ends before its
  // last character, so the caret stays on it.
  const bool continues = row + 1 < static_cast<int>(rows_.size()) &&
                         rows_[static_cast<size_t>(row + 1)].Line == r.Line && r.CharCount > 0;
  return r.CharPos + r.CharCount - (continues ? 1 : 0);
}

int TZKTMemoTextLayout::GetCharNear(int x, int y) {
  const vcl::TRect& rect = memo_->TextRect();
  const int rh = memo_->RowHeight();
  // Adds the rows scrolled off the top, so ty is measured from the first row. A point above the
  // text gives position 1.
  const int ty = y - rect.Top + TopRow() * rh;
  if (ty < 0) return 1;
  // Every line has at least one row, so RowCount() - 1 is never negative; points below the text
  // use the last row.
  const int row = std::min(ty / rh, RowCount() - 1);
  return CharInRow(row, x - rect.Left + ScrollOffset());
}

// Scheduled targets apply first, then the caret is brought into view, then the clamps, so the
// clamps always win.
bool TZKTMemoTextLayout::UpdateScroll() {
  BuildRows();
  const int oldTop = top_row_, oldOffset = scroll_offset_;
  if (scroll_vert_to_ >= 0) top_row_ = scroll_vert_to_;
  if (scroll_horz_to_ >= 0) scroll_offset_ = scroll_horz_to_;
  const int visible = VisibleRows();
  const int rowCount = static_cast<int>(rows_.size());
  const int caret = memo_->CurrentChar();
  const int caretRow = CharPosToRow(caret);
  if (caret_into_view_) {
    if (caretRow < top_row_)
      top_row_ = caretRow;
    else if (caretRow >= top_row_ + std::max(1, visible))
      top_row_ = caretRow - std::max(1, visible) + 1;
  }
  // With 10 rows and 4 visible, the top row can be at most 6. With fewer rows than fit, the inner
  // bound is negative and the top row becomes 0.
  top_row_ = std::max(0, std::min(top_row_, rowCount - visible));
  const int w = memo_->TextRect().Width(), t = text_width_;
  if (t > w) {
    if (caret_into_view_) {
      const int cx = CharPosToX(caretRow, caret) - 1 - scroll_offset_;
      // A caret outside the view moves the view a quarter width past it. With w 200 and cx -30,
      // the offset drops by 30 + 50 = 80.
      if (cx < 0) scroll_offset_ -= -cx + w / 4;
      if (cx >= w) scroll_offset_ += cx - w + w / 4;
    }
    scroll_offset_ = std::clamp(scroll_offset_, 0, t - w);
  } else if (memo_->Alignment() == vcl::taRightJustify) {
    scroll_offset_ = t - w;
  } else if (memo_->Alignment() == vcl::taCenter) {
    scroll_offset_ = (t - w) / 2;
  } else {
    scroll_offset_ = 0;
  }
  scroll_vert_to_ = scroll_horz_to_ = -1;
  caret_into_view_ = false;
  valid_ |= tsCaret;
  return top_row_ != oldTop || scroll_offset_ != oldOffset;
}

void TZKTMemoTextLayout::GetCaretPos(int& x, int& y) {
  bool redraw = false, scrolled = false;
  GetCaretPos(x, y, redraw, scrolled);
}

void TZKTMemoTextLayout::GetCaretPos(int& x, int& y, bool& redraw, bool& scrolled) {
  redraw = false;
  scrolled = false;
  BuildRows();
  if (!(valid_ & tsCaret)) scrolled = UpdateScroll();
  const vcl::TRect& rect = memo_->TextRect();
  int row = 0;
  const int ty = CharPosToY(memo_->CurrentChar(), row);
  // Removes CharPosToX's 1 for a row's start and maps text coordinates to client coordinates.
  x = CharPosToX(row, memo_->CurrentChar()) - 1 + rect.Left - scroll_offset_;
  y = ty + rect.Top - top_row_ * memo_->RowHeight();
}

String TZKTMemoTextLayout::GetLines(int index) {
  int start = 0, count = 0;
  GetLineInfo(index, false, start, count);
  if (start == 0) return {};
  return Text().substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

String TZKTMemoTextLayout::GetRows(int index) {
  BuildRows();
  if (index < 0 || index >= static_cast<int>(rows_.size())) return {};
  const TZKTMemoRow& r = rows_[static_cast<size_t>(index)];
  return Text().substr(static_cast<size_t>(r.CharPos - 1), static_cast<size_t>(r.CharCount));
}

// One row past those fully visible is included for a partly shown row. With top 3, 4 visible rows
// and 20 rows, end is 8, and last is one past the end of row 7.
void TZKTMemoTextLayout::GetSpellArea(int& first, int& last) {
  const int top = TopRow(), count = RowCount();
  const int end = std::min(count, top + VisibleRows() + 1);
  first = GetRowInfo(top).CharPos;
  const TZKTMemoRow r = GetRowInfo(std::max(top, end - 1));
  last = r.CharPos + r.CharCount;
}

}  // namespace zkt
