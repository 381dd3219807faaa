#pragma once
// Lays a document out in lines for a page width: wrapping at blanks (over-long words are
// broken), alignment, indents, tab stops (by default every 720 twips), hidden text, which
// takes no room, space around paragraphs and line spacing, pictures as characters of their
// size, and table rows, whose cells are laid out side by side at their boundaries, the row as
// high as its tallest cell. Pixels at 96 per inch.

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

#include "platform/richtext/rich_fonts.h"

namespace vcl::rich {

constexpr int kUnlimitedWidth = INT_MAX;

struct TLayoutLine {
  int Start = 0;  // first character
  int End = 0;    // one past the last, its line or paragraph break included
  int Top = 0;    // from the page top
  int Height = 0;
  int Ascent = 0;          // baseline below Top
  std::vector<int> X;      // left edge of each character from the page's left
  std::vector<int> Width;  // 0 for hidden characters and breaks
};

// A table cell's frame: its rectangle from the page's top-left and the sides drawn.
struct TLayoutBox {
  TRect Rect;
  uint8_t Borders = 0;  // TCellBorder bits
};

struct TRichLayout {
  std::vector<TLayoutLine> Lines;  // in text order; a table row's cells side by side
  std::vector<TLayoutBox> Boxes;
  int Height = 0;
  int NextChar = -1;  // first character of the first line that did not fit; -1 at the end
};

// Lines from firstChar (the start of a line) while they fit into maxHeight; the first line
// (or table row) is always laid out, and a row is never split. pageWidth kUnlimitedWidth never
// wraps.
TRichLayout LayoutDocument(const TRichDocument& doc, TRichFonts& fonts, int firstChar,
                           int pageWidth, int maxHeight);

// The top-left corner of character pos in the layout; false when no line holds it.
bool CharacterPoint(const TRichLayout& layout, int pos, TPoint& point);

}  // namespace vcl::rich
