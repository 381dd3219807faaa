/*
 * Treats a line as columns separated by a delimiter character. Lines are built from parts, one
 * column is read or replaced in place, and a line is split for drawing. A comma-separated list of
 * stored widths is also parsed. For sorting, ColumnCompare builds a comparator from LinePart over
 * a list of column numbers, and QuickSortLines uses it to sort lines it reaches only through index
 * callbacks for reading and swapping. QuickSortLines keeps no state between calls.
 */
#include "controls/zkt_list_box_columns.h"

#include <algorithm>

namespace zkt {

using vcl::String;
using vcl::StringView;

// An empty vector gives an empty line, and a single part gets no delimiter.
String JoinParts(const std::vector<String>& parts, char16_t delimiter) {
  String line;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) line += delimiter;
    line += parts[i];
  }
  return line;
}

StringView LinePart(StringView line, int col, char16_t delimiter) {
  if (col < 0) return {};
  size_t start = 0;
  // Skips col delimiters: in "a;b;c" with col 2, start becomes 2 and then 4, and since no
  // delimiter follows, the result is "c".
  for (int k = 0; k < col; ++k) {
    const size_t at = line.find(delimiter, start);
    if (at == StringView::npos) return {};
    start = at + 1;
  }
  const size_t end = line.find(delimiter, start);
  // A length of npos takes the rest of the line, so the last column needs no closing delimiter.
  return line.substr(start, end == StringView::npos ? StringView::npos : end - start);
}

String ReplaceLinePart(StringView line, int col, StringView part, char16_t delimiter) {
  String result(line);
  if (col < 0) return result;
  size_t start = 0;
  // Missing delimiters are appended one by one: "a" with col 2 becomes "a;" and then "a;;", start
  // ends at 3, and replacing gives "a;;x".
  for (int k = 0; k < col; ++k) {
    const size_t at = result.find(delimiter, start);
    if (at == String::npos) {
      result += delimiter;
      start = result.size();
    } else {
      start = at + 1;
    }
  }
  const size_t end = result.find(delimiter, start);
  // When start equals the size, replace appends part, which is how a padded column is filled.
  result.replace(start, end == String::npos ? String::npos : end - start, part);
  return result;
}

std::vector<StringView> SplitLineForDrawing(StringView line, char16_t delimiter) {
  std::vector<StringView> parts;
  size_t start = 0;
  for (size_t at = line.find(delimiter); at != StringView::npos; at = line.find(delimiter, start)) {
    parts.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  // A trailing empty part is dropped: "a;b;" gives {"a","b"}, while ";" gives {""}.
  if (start < line.size()) parts.push_back(line.substr(start));
  return parts;
}

std::vector<std::optional<int>> ParseStoredWidths(StringView text) {
  std::vector<std::optional<int>> widths;
  if (text.empty()) return widths;
  size_t start = 0;
  while (true) {
    // min turns npos into the size, so end == size marks the last value.
    const size_t end = std::min(text.find(u',', start), text.size());
    StringView value = text.substr(start, end - start);
    while (!value.empty() && value.front() == u' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == u' ') value.remove_suffix(1);
    std::optional<int> width;
    // Nine digits at most keep n within int: 999999999 is the largest value.
    if (!value.empty() && value.size() <= 9 &&
        std::all_of(value.begin(), value.end(),
                    [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
      int n = 0;
      for (char16_t c : value) n = n * 10 + (c - u'0');
      width = n;
    }
    // Invalid or empty values still take a slot, so indices stay aligned with columns: "10,,x"
    // gives {10, none, none}.
    widths.push_back(width);
    if (end == text.size()) return widths;
    start = end + 1;
  }
}

TLineCompare ColumnCompare(std::vector<int> order, char16_t delimiter) {
  if (order.empty()) order.push_back(0);
  // The comparator owns the moved order and needs nothing from the caller afterwards.
  return [order = std::move(order), delimiter](const String& a, const String& b) {
    for (int col : order) {
      const int c = LinePart(a, col, delimiter).compare(LinePart(b, col, delimiter));
      // The sign is normalised to -1 or 1.
      if (c != 0) return c > 0 ? 1 : -1;
    }
    return 0;
  };
}

void QuickSortLines(int count, const std::function<const String&(int)>& line,
                    const TLineCompare& compare, const std::function<void(int, int)>& swap) {
  // For count 0 or 1, hi <= lo, so nothing is sorted and the empty stack ends the call.
  int lo = 0, hi = count - 1;
  std::vector<std::pair<int, int>> pending;
  while (true) {
    while (lo < hi) {
      // The pivot is a copy, because swap moves lines and a reference to the middle position would
      // change under the scans.
      const String pivot = line(lo + (hi - lo) / 2);
      int i = lo, j = hi;
      do {
        while (i < hi && compare(line(i), pivot) < 0) ++i;
        while (j > lo && compare(line(j), pivot) > 0) --j;
        if (i <= j) {
          // When i equals j, only the indices advance.
          if (i != j) swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      // Both sides are smaller than the range; the larger waits, the smaller goes on.
      if (j - lo < hi - i) {
        // Pending ranges form an explicit stack, so no recursion is needed.
        if (i < hi) pending.emplace_back(i, hi);
        hi = j;
      } else {
        if (lo < j) pending.emplace_back(lo, j);
        lo = i;
      }
    }
    if (pending.empty()) return;
    std::tie(lo, hi) = pending.back();
    pending.pop_back();
  }
}

}  // namespace zkt
