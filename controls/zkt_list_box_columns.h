#pragma once
// The column texts of the list box with header columns: a line holds its columns separated by
// a delimiter. Joining, reading and replacing one column, splitting a line for drawing, and
// the sort by chosen columns.

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/ustring.h"

namespace zkt {

// The parts joined by the delimiter.
vcl::String JoinParts(const std::vector<vcl::String>& parts, char16_t delimiter);
// Column col (from 0): the text between the col-th delimiter and the next one or the end;
// empty when the line has fewer than col delimiters or col is negative.
vcl::StringView LinePart(vcl::StringView line, int col, char16_t delimiter);
// The line with column col replaced by part; delimiters are appended first when the line has
// fewer than col of them. A negative col leaves the line as it is.
vcl::String ReplaceLinePart(vcl::StringView line, int col, vcl::StringView part,
                            char16_t delimiter);
// Every delimiter ends a part, which may be empty; the text after the last delimiter is a part
// only when the line does not end with one; an empty line gives no parts.
std::vector<vcl::StringView> SplitLineForDrawing(vcl::StringView line, char16_t delimiter);

// The stored column widths: the text split at ","; each value is a width when it is decimal
// digits (blanks around them allowed, at most 9 digits), else nothing.
std::vector<std::optional<int>> ParseStoredWidths(vcl::StringView text);

// Sign of a comparison of two lines: negative, zero or positive.
using TLineCompare = std::function<int(const vcl::String& a, const vcl::String& b)>;
// Compares the lines by the listed columns in their order, ordinally and case-sensitively;
// the first column that differs decides. No columns compare column 0.
TLineCompare ColumnCompare(std::vector<int> order, char16_t delimiter);
// Sorts the positions 0..count-1 by compare (line at a position against the pivot line) with
// a quicksort whose pivot is the middle line. The scans stop at the range's ends, so even a
// comparison that contradicts itself ends inside the range, and the smaller side is sorted
// first, so the stack stays shallow. swap exchanges two positions.
void QuickSortLines(int count, const std::function<const vcl::String&(int)>& line,
                    const TLineCompare& compare, const std::function<void(int, int)>& swap);

}  // namespace zkt
