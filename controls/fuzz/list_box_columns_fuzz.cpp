// Reads arbitrary bytes (as UTF-8) as a stored column-width list and as lines of columns: every
// width read is a width, every column read lies inside its line, a replaced column reads back
// as written, and sorting the lines by columns, and by a comparison the input makes up, keeps
// the same lines (sorted, for the consistent comparison).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_list_box_columns.h"
#include "platform/base/ustring.h"

namespace {

using vcl::String;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckWidths(const String& text) {
  const auto widths = zkt::ParseStoredWidths(text);
  Require(text.empty() ? widths.empty()
                       : widths.size() ==
                             static_cast<size_t>(std::count(text.begin(), text.end(), u',')) + 1);
  for (const auto& width : widths) Require(!width || *width >= 0);
}

void CheckLine(const String& line, char16_t delimiter) {
  const vcl::StringView view(line);
  for (int col = -1; col < 6; ++col) {
    const vcl::StringView part = zkt::LinePart(view, col, delimiter);
    Require(part.empty() ||
            (part.data() >= view.data() && part.data() + part.size() <= view.data() + view.size()));
    Require(part.find(delimiter) == vcl::StringView::npos);
    const String replaced = zkt::ReplaceLinePart(view, col, u"x", delimiter);
    if (col >= 0) Require(zkt::LinePart(replaced, col, delimiter) == u"x");
  }
  size_t total = 0;
  for (const vcl::StringView part : zkt::SplitLineForDrawing(view, delimiter)) total += part.size();
  Require(total <= line.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckWidths(text);
  std::vector<String> lines;
  size_t start = 0;
  while (start <= text.size() && lines.size() < 2000) {
    const size_t end = std::min(text.find(u'\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    CheckLine(lines.back(), u';');
    start = end + 1;
  }
  const auto sort = [&](const zkt::TLineCompare& compare) {
    std::vector<String> sorted = lines;
    zkt::QuickSortLines(
        static_cast<int>(sorted.size()),
        [&](int i) -> const String& { return sorted.at(static_cast<size_t>(i)); }, compare,
        [&](int i, int j) {
          std::swap(sorted.at(static_cast<size_t>(i)), sorted.at(static_cast<size_t>(j)));
        });
    std::vector<String> a = sorted, b = lines;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    Require(a == b);
    return sorted;
  };
  const zkt::TLineCompare byColumns = zkt::ColumnCompare({1, 0}, u';');
  const std::vector<String> sorted = sort(byColumns);
  for (size_t i = 1; i < sorted.size(); ++i) Require(byColumns(sorted[i - 1], sorted[i]) <= 0);
  size_t next = 0;
  sort([&](const String&, const String&) {
    const int answer = size == 0 ? 0 : static_cast<int>(data[next % size] % 3) - 1;
    ++next;
    return answer;
  });
  return 0;
}
