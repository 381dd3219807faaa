#pragma once
// Measures spans of a text and splits it into the lines DrawText shows.

#include <vector>

#include "platform/base/ustring.h"

namespace vcl::text {

// Widths from per-character advances (additive), with tabs expanded to the next stop when
// TabWidth is positive. Pens are measured from the start of the line.
class SpanMeasure {
 public:
  SpanMeasure(StringView text, std::vector<int> advances, int tabWidth);

  StringView Text() const { return text_; }
  const std::vector<int>& Advances() const { return advances_; }
  int TabWidth() const { return tabWidth_; }
  // What character i adds to a line whose pen stands at pen.
  int Advance(size_t i, int pen) const;
  int Width(size_t start, size_t end) const;

 private:
  StringView text_;
  std::vector<int> advances_;
  int tabWidth_;
};

struct LineSpan {
  size_t Start = 0, End = 0;
  bool EndsParagraph = true;  // false when the line was broken to fit the width
};

struct BreakRules {
  bool SingleLine = false;      // CR and LF are ordinary characters
  bool WordBreak = false;       // wrap at spaces to fit MaxWidth
  bool BreakLongWords = false;  // a word wider than MaxWidth is split between characters
  int MaxWidth = 0;
};

// An empty text has no lines; a line break at the very end starts no further line.
std::vector<LineSpan> BreakLines(const SpanMeasure& measure, const BreakRules& rules);

}  // namespace vcl::text
