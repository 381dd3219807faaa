#pragma once
// What a rich-text document says about its characters and paragraphs: fonts, colours, the
// hidden, protected and link attributes, alignment, indents and tab stops.

#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"

namespace vcl::rich {

// Lengths in a document are twips: 1440 per inch, 15 per pixel at 96 pixels per inch.
constexpr int kTwipsPerInch = 1440;
constexpr int kDefaultTabTwips = 720;

// A line break inside a paragraph (\line); a paragraph ends with a carriage return.
constexpr char16_t kLineBreak = u'\v';
constexpr char16_t kParagraphEnd = u'\r';
// A picture stands in the text as one object character whose format names it.
constexpr char16_t kObjectCharacter = u'\uFFFC';

struct TFontEntry {
  String Name;
  uint8_t Charset = 0;
  bool operator==(const TFontEntry&) const = default;
};

enum class TVerticalPosition : uint8_t { Normal, Subscript, Superscript };
// How fsUnderline is drawn.
enum class TUnderlineKind : uint8_t { Single, Words, Dotted, Double, Wave };

struct TCharFormat {
  int Font = 0;               // index into the document's font table
  int HalfPoints = 24;        // size in half points
  TFontStyles Style;          // bold, italic, underline, strike-out
  TColor Color = clNone;      // clNone: the automatic text colour
  TColor BackColor = clNone;  // clNone: the page shows through
  bool Hidden = false;
  bool Protected = false;
  bool Link = false;
  TVerticalPosition Position = TVerticalPosition::Normal;  // drawn smaller, off the baseline
  int Raise = 0;           // half points above (below, when negative) the baseline
  bool Caps = false;       // drawn in capitals
  bool SmallCaps = false;  // drawn in smaller capitals
  TUnderlineKind Underline = TUnderlineKind::Single;
  int Picture = -1;  // on an object character: its index in the document's pictures
  bool operator==(const TCharFormat&) const = default;
};

// A picture kept in the document as the bytes that came in. Sizes in twips.
enum class TPictureKind : uint8_t { Png, Jpeg, Metafile, Enhanced, Bitmap, Other };
struct TRichPicture {
  TPictureKind Kind = TPictureKind::Other;
  int Width = 0;
  int Height = 0;
  int MapMode = 8;  // of a metafile: the parameter of \wmetafile
  std::vector<uint8_t> Bytes;
  bool operator==(const TRichPicture&) const = default;
};

// Borders of a table cell.
enum TCellBorder : uint8_t { cbLeft = 1, cbTop = 2, cbRight = 4, cbBottom = 8 };
struct TTableCell {
  int Right = 0;        // twips from the row's left edge
  uint8_t Borders = 0;  // TCellBorder bits
  bool operator==(const TTableCell&) const = default;
};
// One row of a table: where its cells end and what borders they draw.
struct TTableRow {
  int Left = 0;  // twips: the row's left edge
  int Gap = 0;   // twips: half the space between the text of neighbouring cells
  std::vector<TTableCell> Cells;
  bool operator==(const TTableRow&) const = default;
};

enum class TParaAlignment { Left, Center, Right };

struct TParaFormat {
  TParaAlignment Alignment = TParaAlignment::Left;
  int LeftIndent = 0;     // twips
  int RightIndent = 0;    // twips
  int FirstIndent = 0;    // twips, relative to LeftIndent
  std::vector<int> Tabs;  // ascending positions in twips
  int SpaceBefore = 0;    // twips
  int SpaceAfter = 0;     // twips
  // Line height in twips: positive at least, negative exactly; 0 the height of the text. With
  // LineMultiple, 240ths of the text's own height.
  int LineSpacing = 0;
  bool LineMultiple = false;
  int Row = -1;         // a table cell's paragraph: the index of its row in the document's rows,
  int Cell = 0;         // the cell's number in the row,
  bool RowEnd = false;  // and whether its row ends with it
  bool operator==(const TParaFormat&) const = default;
};

}  // namespace vcl::rich
