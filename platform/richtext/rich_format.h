#pragma once
// What a rich-text document says about its characters and paragraphs: fonts, colours, the
// hidden, protected and link attributes, alignment, indents and tab stops.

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

struct TFontEntry {
  String Name;
  uint8_t Charset = 0;
  bool operator==(const TFontEntry&) const = default;
};

struct TCharFormat {
  int Font = 0;               // index into the document's font table
  int HalfPoints = 24;        // size in half points
  TFontStyles Style;          // bold, italic, underline, strike-out
  TColor Color = clNone;      // clNone: the automatic text colour
  TColor BackColor = clNone;  // clNone: the page shows through
  bool Hidden = false;
  bool Protected = false;
  bool Link = false;
  bool operator==(const TCharFormat&) const = default;
};

enum class TParaAlignment { Left, Center, Right };

struct TParaFormat {
  TParaAlignment Alignment = TParaAlignment::Left;
  int LeftIndent = 0;     // twips
  int RightIndent = 0;    // twips
  int FirstIndent = 0;    // twips, relative to LeftIndent
  std::vector<int> Tabs;  // ascending positions in twips
  bool operator==(const TParaFormat&) const = default;
};

}  // namespace vcl::rich
