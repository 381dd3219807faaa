/*
 * Splits text into lines at CR, LF or CR LF and, when word breaking is on, wraps each paragraph to
 * a pixel width. SpanMeasure supplies per-character advances and measures tabs to the next tab
 * stop from the pen. WrapParagraph walks the characters until the width is passed, then breaks
 * before trailing spaces, at the last space, in mid-word, or after the whole overflowing word.
 * Each LineSpan is a [start, end) range into the text, and its flag is set on the last line of
 * each paragraph.
 */
#include "platform/graphics/text/line_breaking.h"

namespace vcl::text {

namespace {

bool IsBreakSpace(char16_t c) {
  return c == u' ' || c == u'\t';
}

size_t SkipSpaces(StringView text, size_t i, size_t end) {
  while (i < end && IsBreakSpace(text[i])) ++i;
  return i;
}

size_t TrimSpaces(StringView text, size_t start, size_t end) {
  while (end > start && IsBreakSpace(text[end - 1])) --end;
  return end;
}

// Appends the lines of one paragraph [start, end) wrapped to the width.
void WrapParagraph(const SpanMeasure& measure, const BreakRules& rules, size_t start, size_t end,
                   std::vector<LineSpan>& lines) {
  const StringView text = measure.Text();
  size_t pos = start;
  while (true) {
    int pen = 0;
    size_t i = pos;
    size_t lastSpace = pos;  // a break before a run of spaces after some text; pos = none yet
    while (i < end) {
      const int advance = measure.Advance(i, pen);
      // The first character of a line is always taken, so even a character wider than the width
      // lets the line move forward.
      if (pen + advance > rules.MaxWidth && i > pos) break;
      // lastSpace marks the first space after text, so the line can end before the whole run of
      // spaces.
      if (IsBreakSpace(text[i]) && i > pos && !IsBreakSpace(text[i - 1])) lastSpace = i;
      pen += advance;
      ++i;
    }
    if (i == end) {
      lines.push_back({pos, end, true});
      return;
    }
    size_t lineEnd;
    if (IsBreakSpace(text[i])) {
      lineEnd = TrimSpaces(text, pos, i);
    } else if (lastSpace > pos) {
      lineEnd = lastSpace;
      i = lastSpace;
    } else if (rules.BreakLongWords) {
      lineEnd = i;
    } else {
      while (i < end && !IsBreakSpace(text[i])) ++i;  // the word overflows the width
      lineEnd = i;
    }
    // When everything before the break is spaces, the line keeps those spaces instead of coming
    // out empty.
    if (lineEnd == pos) lineEnd = i;  // a line of spaces only
    // The spaces at a break start no line; if only spaces remain, the current line is the last one
    // of its paragraph.
    const size_t next = SkipSpaces(text, i, end);
    if (next == end) {
      lines.push_back({pos, lineEnd, true});
      return;
    }
    lines.push_back({pos, lineEnd, false});
    pos = next;
  }
}

}  // namespace

SpanMeasure::SpanMeasure(StringView text, std::vector<int> advances, int tabWidth)
    : text_(text), advances_(std::move(advances)), tabWidth_(tabWidth) {}

int SpanMeasure::Advance(size_t i, int pen) const {
  // A tab reaches the next multiple of tabWidth past the pen: at pen 13 with a tab width of 8 it
  // is 3 wide, and at pen 16 it is 8.
  if (text_[i] == u'\t' && tabWidth_ > 0) return (pen / tabWidth_ + 1) * tabWidth_ - pen;
  return advances_[i];
}

int SpanMeasure::Width(size_t start, size_t end) const {
  // The pen starts at 0, so tab stops are counted from start rather than from the beginning of the
  // text.
  int pen = 0;
  for (size_t i = start; i < end; ++i) pen += Advance(i, pen);
  return pen;
}

std::vector<LineSpan> BreakLines(const SpanMeasure& measure, const BreakRules& rules) {
  const StringView text = measure.Text();
  std::vector<LineSpan> lines;
  if (text.empty()) return lines;
  if (rules.SingleLine) {
    lines.push_back({0, text.size(), true});
    return lines;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    if (rules.WordBreak) {
      WrapParagraph(measure, rules, start, end, lines);
    } else {
      lines.push_back({start, end, true});
    }
    // CR LF counts as one break. A break at the very end of the text adds no empty line, while two
    // breaks in a row give an empty paragraph between them.
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
        text[end + 1] == u'\n') {
      ++end;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace vcl::text
