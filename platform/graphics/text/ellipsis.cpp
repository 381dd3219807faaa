/*
 * Decides where a line is cut for "..." by giving the kept head end and tail start as indices into
 * the measured text. It walks advances from the line's start, so tabs measure as they do in
 * layout.
 */
#include "platform/graphics/text/ellipsis.h"

namespace vcl::text {

namespace {

// The end of the longest head [start, k) whose width plus reserved fits in maxWidth.
size_t FittingHeadEnd(const SpanMeasure& measure, size_t start, size_t end, int reserved,
                      int maxWidth) {
  int pen = 0;
  size_t k = start;
  while (k < end) {
    const int advance = measure.Advance(k, pen);
    // Stops at the first character that would overflow. With advances 5, 5, 5, reserved 6 and max
    // 17, it keeps two characters, because 15 + 6 exceeds 17.
    if (pen + advance + reserved > maxWidth) break;
    pen += advance;
    ++k;
  }
  return k;
}

}  // namespace

Ellipsis EndEllipsis(const SpanMeasure& measure, const LineSpan& line, int dotsWidth,
                     int maxWidth) {
  size_t headEnd = FittingHeadEnd(measure, line.Start, line.End, dotsWidth, maxWidth);
  const StringView text = measure.Text();
  while (headEnd > line.Start && text[headEnd - 1] == u' ') --headEnd;
  return {headEnd, line.End};
}

Ellipsis PathEllipsis(const SpanMeasure& measure, const LineSpan& line, int dotsWidth,
                      int maxWidth) {
  const StringView text = measure.Text();
  size_t separator = line.End;
  for (size_t i = line.End; i > line.Start; --i) {
    if (text[i - 1] == u'\\' || text[i - 1] == u'/') {
      separator = i - 1;
      break;
    }
  }
  if (separator == line.End) return EndEllipsis(measure, line, dotsWidth, maxWidth);

  const int tailWidth = measure.Width(separator, line.End);
  // The tail fits with the dots, so the head takes whatever width is left.
  if (dotsWidth + tailWidth <= maxWidth) {
    return {FittingHeadEnd(measure, line.Start, separator, dotsWidth + tailWidth, maxWidth),
            separator};
  }
  size_t tailStart = separator;
  // Otherwise characters are dropped from the tail's front. This may leave only the dots, with no
  // head at all.
  while (tailStart < line.End && dotsWidth + measure.Width(tailStart, line.End) > maxWidth) {
    ++tailStart;
  }
  return {line.Start, tailStart};
}

}  // namespace vcl::text
