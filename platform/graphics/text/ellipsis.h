#pragma once
// Shortens a line with "..." to fit a width, at its end or, for paths, in its middle.

#include "platform/graphics/text/line_breaking.h"

namespace vcl::text {

// The line [Start, End) shows as [Start, HeadEnd) + "..." + [TailStart, End).
struct Ellipsis {
  size_t HeadEnd = 0, TailStart = 0;
};

// Keeps the longest start of the line that fits with the dots after it, without its trailing
// spaces.
Ellipsis EndEllipsis(const SpanMeasure& measure, const LineSpan& line, int dotsWidth, int maxWidth);
// Keeps the part from the last '\' or '/' on, and as much before it as fits; when even that part
// is too wide, keeps the longest end of it that fits after the dots. Without a separator it is an
// end ellipsis.
Ellipsis PathEllipsis(const SpanMeasure& measure, const LineSpan& line, int dotsWidth,
                      int maxWidth);

}  // namespace vcl::text
