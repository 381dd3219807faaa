#pragma once
// The single-line edit's layout: the text as shown (password characters stand in for the
// text), each character's cumulative extent, and the horizontal scroll that keeps the caret in
// view. Positions start at 1; x values are in the edit's client coordinates.

#include <vector>

#include "platform/base/object.h"
#include "platform/base/ustring.h"

namespace zkt {

class TZKTCustomEdit;
using vcl::String;

class TZKTEditTextLayout : public vcl::TObject {
 public:
  explicit TZKTEditTextLayout(TZKTCustomEdit* edit) : edit_(edit) {}

  // Any change of the text replaces the display text and drops every measure; the text is
  // fetched from the edit when next needed.
  void TextChanged() { valid_ = 0, text_valid_ = false; }
  const String& Text();
  // The font, spacing or rectangle changed: measure again.
  void Invalidate() { valid_ = 0; }
  // The next caret query moves the text to show the caret.
  void RequestCaretIntoView() { caret_into_view_ = true; }

  int TextWidth();
  // The extent of the first count characters.
  int Extent(int count);
  // 1 for position 1; the extent of the characters before pos + 1 otherwise.
  int CharPosToX(int pos);
  // The same in client coordinates.
  int ScreenX(int pos);
  // The position nearest client x.
  int CharAtX(int x);
  int ScrollOffset();
  // The caret's client point; scrolled when the text moved to show it.
  void CaretPoint(int& x, int& y, bool& scrolled, bool& redraw);
  // The first and one past the last character (0-based) that can show in the text rectangle.
  void VisibleRange(int& first, int& last);

 private:
  void Measure();
  void UpdateScroll();

  TZKTCustomEdit* edit_;
  String text_;
  std::vector<int> text_dx_;
  int text_width_ = 0;
  int scroll_offset_ = 0;
  unsigned valid_ = 0;  // bit 1: extents, bit 2: scroll position
  bool caret_into_view_ = false;
  bool text_valid_ = false;
};

}  // namespace zkt
