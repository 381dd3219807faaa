#pragma once
// The memo's layout: the text split into lines at its line breaks, every line into rows that
// fit the text width when the memo wraps, the running width of every character in its row,
// and the view's top row and horizontal scroll. Positions start at 1; rows and lines count
// from 0. Every query rebuilds only what a change made stale.

#include <vector>

#include "controls/zkt_edit_types.h"
#include "platform/base/object.h"
#include "platform/base/ustring.h"

namespace zkt {

class TZKTCustomMemo;
using vcl::String;

struct TZKTMemoLine {
  int CharPos = 1;
  int CharCount = 0;  // without the line break
};

struct TZKTMemoRow {
  int Line = 0;
  int CharPos = 1;
  int CharCount = 0;  // a space kept at the row's end counts
  int Width = 0;
};

// What of the layout is up to date.
enum TZKTMemoTextState : unsigned { tsLines = 1, tsLayout = 2, tsCaret = 4 };

class TZKTMemoTextLayout : public vcl::TObject {
 public:
  explicit TZKTMemoTextLayout(TZKTCustomMemo* memo) : memo_(memo) {}

  // A text change makes everything stale; a layout change the rows and the scroll position;
  // a change of the caret's look the scroll position; a caret move asks for it to show.
  void Invalidate(TZKTEditChanges changes);
  void Invalidate(TZKTEditChanges changes, const String& text, bool checkSpell);
  // -1 leaves that part of the scroll as it is.
  void ScheduleScrollTo(int topRow, int scrollOffset);
  void ScheduleCaretIntoView() { caret_into_view_ = true, valid_ &= ~tsCaret; }

  const String& Text();
  int LineCount();
  int RowCount();
  // The widest row and the rows' total height.
  int Width();
  int Height();
  int ScrollOffset();
  int TopRow();
  bool CheckSpell() const { return check_spell_; }
  int VisibleRows();

  // The line's first position and character count (with its break when includeCRLF); an
  // index out of range gives 0 and 0.
  void GetLineInfo(int index, bool includeCRLF, int& start, int& count);
  TZKTMemoRow GetRowInfo(int index);
  // The row's shift by the memo's alignment.
  int GetRowOffset(int index);
  int CharPosToRow(int pos);
  int CharPosToCol(int row, int pos);
  // Text coordinates: the row's top and the position's left edge (1 for a row's start).
  int CharPosToY(int pos, int& row);
  int CharPosToX(int row, int pos);
  // The position nearest a client point.
  int GetCharNear(int x, int y);
  // The position in row nearest text x (a row that wraps keeps the caret on itself).
  int CharInRow(int row, int x);
  // The caret's client point; scrolled when the view moved to show it.
  void GetCaretPos(int& x, int& y);
  void GetCaretPos(int& x, int& y, bool& redraw, bool& scrolled);
  String GetLines(int index);
  String GetRows(int index);
  String GetSpellText() { return Text(); }
  // The positions of the rows in view: first and one past the last.
  void GetSpellArea(int& first, int& last);
  // The running width of position pos within its row, through that character.
  int RunningWidth(int pos);

 private:
  void BuildLines();
  void BuildRows();
  // Brings the scroll position up to date; true when it moved.
  bool UpdateScroll();

  TZKTCustomMemo* memo_;
  unsigned valid_ = 0;
  int scroll_horz_to_ = -1;
  int scroll_vert_to_ = -1;
  bool caret_into_view_ = false;
  String text_;
  bool text_valid_ = false;
  std::vector<int> dx_;
  bool check_spell_ = false;
  std::vector<TZKTMemoLine> lines_;
  std::vector<TZKTMemoRow> rows_;
  int text_width_ = 0;
  int text_height_ = 0;
  int scroll_offset_ = 0;
  int top_row_ = 0;
};

}  // namespace zkt
