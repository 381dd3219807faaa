// Column texts of the list box with header columns, and the sort by columns, also under a
// comparison that contradicts itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "controls/zkt_list_box_columns.h"

namespace zkt::testing {
namespace {

using vcl::String;

TEST(ListBoxColumnsTest, PartsOfALine) {
  struct Case {
    const char16_t* line;
    int col;
    const char16_t* part;
  };
  // Columns count from 0 between delimiters. A column past the last delimiter, a negative column,
  // or any column of the empty line gives an empty part, and "a;" has an empty column 1 after its
  // trailing delimiter.
  for (const Case& c : std::initializer_list<Case>{{u"a;b;c", 0, u"a"},
                                                   {u"a;b;c", 2, u"c"},
                                                   {u"abc", 0, u"abc"},
                                                   {u"a;", 1, u""},
                                                   {u"a;;c", 1, u""},
                                                   {u"a;;c", 2, u"c"},
                                                   {u"a;b", 5, u""},
                                                   {u"a;b", -1, u""},
                                                   {u"", 0, u""}})
    EXPECT_EQ(LinePart(c.line, c.col, u';'), c.part) << String(c.line).size() << " " << c.col;
  // Empty parts stay as neighbouring delimiters, and joining no parts gives the empty string.
  EXPECT_EQ(JoinParts({u"a", u"", u"c"}, u';'), u"a;;c");
  EXPECT_EQ(JoinParts({}, u';'), u"");
}

TEST(ListBoxColumnsTest, ReplacingAColumnAppendsMissingDelimiters) {
  // The line has only column 0, so two delimiters are appended to create an empty column 1 and
  // then column 2 holding "x".
  EXPECT_EQ(ReplaceLinePart(u"abc", 2, u"x", u';'), u"abc;;x");
  EXPECT_EQ(ReplaceLinePart(u"a;b;c", 1, u"xy", u';'), u"a;xy;c");
  // An empty replacement keeps its delimiter, so the line still has three columns.
  EXPECT_EQ(ReplaceLinePart(u"a;b;c", 0, u"", u';'), u";b;c");
  EXPECT_EQ(ReplaceLinePart(u"a;b", 2, u"z", u';'), u"a;b;z");
  // A negative column leaves the line unchanged.
  EXPECT_EQ(ReplaceLinePart(u"a;b", -1, u"z", u';'), u"a;b");
}

TEST(ListBoxColumnsTest, SplittingForDrawing) {
  using Parts = std::vector<vcl::StringView>;
  // Unlike LinePart, a trailing delimiter adds no empty part: "a;b;" gives two parts, ";" gives
  // one empty part, and the empty line gives none.
  EXPECT_EQ(SplitLineForDrawing(u"a;b;", u';'), (Parts{u"a", u"b"}));
  EXPECT_EQ(SplitLineForDrawing(u"a;;b", u';'), (Parts{u"a", u"", u"b"}));
  EXPECT_EQ(SplitLineForDrawing(u";", u';'), (Parts{u""}));
  EXPECT_EQ(SplitLineForDrawing(u"", u';'), Parts{});
  EXPECT_EQ(SplitLineForDrawing(u"abc", u';'), (Parts{u"abc"}));
}

TEST(ListBoxColumnsTest, StoredWidthsAreDigitsOnly) {
  using Widths = std::vector<std::optional<int>>;
  // Values are trimmed of spaces. Each one that is not all digits (x, -5, empty) becomes nullopt,
  // and so does 1234567890, while 0 is kept.
  EXPECT_EQ(ParseStoredWidths(u"30, 7 ,x,-5,,1234567890,0"),
            (Widths{30, 7, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0}));
  EXPECT_EQ(ParseStoredWidths(u""), Widths{});
}

std::vector<String> Sorted(std::vector<String> lines, const TLineCompare& compare) {
  // The sort sees the lines only through the getter and the swapper, so the returned copy reflects
  // exactly the swaps it made.
  QuickSortLines(
      static_cast<int>(lines.size()),
      [&](int i) -> const String& { return lines.at(static_cast<size_t>(i)); }, compare,
      [&](int i, int j) {
        std::swap(lines.at(static_cast<size_t>(i)), lines.at(static_cast<size_t>(j)));
      });
  return lines;
}

TEST(ListBoxColumnsTest, SortsByColumnOneThenColumnZero) {
  const std::vector<String> lines{u"d;2", u"b;1", u"c;2", u"a;3", u"e;1", u"B;1"};
  // Column 1 decides first and column 0 breaks ties; among the lines with 1, B sorts before b and
  // b before e.
  EXPECT_EQ(Sorted(lines, ColumnCompare({1, 0}, u';')),
            (std::vector<String>{u"B;1", u"b;1", u"e;1", u"c;2", u"d;2", u"a;3"}));
  // Without columns, column 0 decides.
  EXPECT_EQ(Sorted(lines, ColumnCompare({}, u';')),
            (std::vector<String>{u"B;1", u"a;3", u"b;1", u"c;2", u"d;2", u"e;1"}));
}

TEST(ListBoxColumnsTest, SortAgreesWithTheStandardSortOnManyLines) {
  // The fixed seed makes the same 3000 lines on every run.
  std::mt19937 random(7);
  std::vector<String> lines;
  for (int i = 0; i < 3000; ++i) {
    // Only 50 key values across 3000 lines give many ties. Lines equal in both columns are
    // identical strings, so the unstable std::sort result can still be compared element by
    // element.
    const auto key = std::to_string(random() % 50);
    lines.push_back(String(key.begin(), key.end()) + u";" + static_cast<char16_t>(u'a' + i % 26));
  }
  const TLineCompare compare = ColumnCompare({0, 1}, u';');
  std::vector<String> expected = lines;
  std::sort(expected.begin(), expected.end(),
            [&](const String& a, const String& b) { return compare(a, b) < 0; });
  EXPECT_EQ(Sorted(lines, compare), expected);
}

TEST(ListBoxColumnsTest, HostileComparisonsEndInsideTheList) {
  std::vector<String> lines;
  for (int i = 0; i < 2000; ++i) lines.push_back(String(1, static_cast<char16_t>(u'a' + i % 26)));
  std::mt19937 random(11);
  int calls = 0;
  // Answers -1, 0 or 1 at random, so the same pair can be reported in both orders within one sort.
  const TLineCompare liar = [&](const String&, const String&) {
    ++calls;
    return static_cast<int>(random() % 3) - 1;
  };
  const TLineCompare always_less = [&](const String&, const String&) { return -1; };
  const TLineCompare always_more = [&](const String&, const String&) { return 1; };
  for (const TLineCompare& compare : {liar, always_less, always_more}) {
    std::vector<String> sorted = Sorted(lines, compare);  // at() throws past the ends
    // Sorting both copies by the standard order makes this a multiset comparison: the hostile sort
    // may leave any order, but it must neither lose nor duplicate a line.
    std::sort(sorted.begin(), sorted.end());
    std::vector<String> same = lines;
    std::sort(same.begin(), same.end());
    EXPECT_EQ(sorted, same);  // a permutation of the lines
  }
  // Shows the self-contradicting comparison was actually called.
  EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace zkt::testing
