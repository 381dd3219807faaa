// Layout with the box test font, whose characters are half as wide as the font is high: at
// \fs24 each character is 8 x 16 pixels with its baseline 12 pixels down; 15 twips are a pixel.

#include <gtest/gtest.h>

#include "platform/richtext/rich_layout.h"
#include "platform/richtext/tests/rich_test_support.h"

namespace vcl::rich::testing {
namespace {

TRichLayout Layout(const TRichDocument& doc, int width, int max_height = 3000, int first = 0) {
  TRichFonts fonts(doc);
  return LayoutDocument(doc, fonts, first, width, max_height);
}

std::vector<std::pair<int, int>> Ranges(const TRichLayout& layout) {
  std::vector<std::pair<int, int>> out;
  for (const auto& line : layout.Lines) out.emplace_back(line.Start, line.End);
  return out;
}

using Ranges_t = std::vector<std::pair<int, int>>;

TEST(RichLayoutTest, WrapsAtBlanksAndBreaksOverLongWords) {
  struct Case {
    const char* rtf;
    int width;
    Ranges_t lines;
  } cases[] = {
      {R"({\rtf1 aaa bbb ccc})", 64, {{0, 8}, {8, 11}}},  // the blank after bbb hangs
      {R"({\rtf1 aaa bbb ccc})", 55, {{0, 4}, {4, 8}, {8, 11}}},
      {R"({\rtf1 abcdefghij})", 40, {{0, 5}, {5, 10}}},
      {R"({\rtf1 ab abcdefghij})", 40, {{0, 3}, {3, 8}, {8, 13}}},
      {R"({\rtf1 ab\par\par cd})", 40, {{0, 3}, {3, 4}, {4, 6}}},  // an empty paragraph has a line
      {R"({\rtf1 ab\line cd\par})",
       40,
       {{0, 3}, {3, 6}}},  // the paragraph after the last end is not
      {R"({\rtf1 aaa bbb ccc})", kUnlimitedWidth, {{0, 11}}},
      {R"({\rtf1 x})", 1, {{0, 1}}},  // a character wider than the page still takes a line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ranges(Layout(Read(c.rtf), c.width)), c.lines) << c.rtf << " at " << c.width;
  }
}

TEST(RichLayoutTest, AlignsIndentsAndTabs) {
  struct Case {
    const char* rtf;
    int width;
    std::vector<int> x;  // of each character of the first line
  } cases[] = {
      {R"({\rtf1\qc ab})", 64, {24, 32}},
      {R"({\rtf1\qr ab  })", 64, {48, 56, 64, 72}},  // trailing blanks do not count
      {R"({\rtf1\li300\fi150 ab})", 64, {30, 38}},
      {R"({\rtf1\li300\ri300\qr ab})", 64, {28, 36}},
      {R"({\rtf1 a\tab b})", 200, {0, 8, 48}},  // default stops every 720 twips (48 px)
      {R"({\rtf1 abcdef\tab b})", 200, {0, 8, 16, 24, 32, 40, 48, 96}},
      {R"({\rtf1\tx300\tx1200 a\tab b\tab c})", 200, {0, 8, 20, 28, 80}},
      {R"({\rtf1\tx300 abc\tab b})", 200, {0, 8, 16, 24, 48}},  // past the last stop: default stops
      {R"({\rtf1 a{\v\fs96 hidden}b})", 200, {0, 8, 8, 8, 8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    const TRichLayout layout = Layout(Read(c.rtf), c.width);
    ASSERT_FALSE(layout.Lines.empty()) << c.rtf;
    EXPECT_EQ(layout.Lines[0].X, c.x) << c.rtf;
  }
  // Later lines of a paragraph start at the left indent.
  const TRichLayout indented = Layout(Read(R"({\rtf1\li300\fi150 aaa bbb})"), 64);
  ASSERT_EQ(indented.Lines.size(), 2u);
  EXPECT_EQ(indented.Lines[1].X[0], 20);
}

TEST(RichLayoutTest, LinesAreAsHighAsTheirTallestVisibleCharacter) {
  const TRichLayout layout =
      Layout(Read(R"({\rtf1 a{\fs48 B}\par c{\v\fs96 hidden}\par{\fs12\par}})"), 200);
  ASSERT_EQ(layout.Lines.size(), 3u);
  EXPECT_EQ(layout.Lines[0].Height, 32);
  EXPECT_EQ(layout.Lines[0].Ascent, 24);
  EXPECT_EQ(layout.Lines[1].Top, 32);
  EXPECT_EQ(layout.Lines[1].Height, 16);
  EXPECT_EQ(layout.Lines[2].Height, 8);  // an empty line is as high as its paragraph end
  EXPECT_EQ(layout.Height, 56);
  EXPECT_EQ(layout.NextChar, -1);
  EXPECT_EQ(Layout(Read(R"({\rtf1})"), 200).Height, 0);
}

TEST(RichLayoutTest, APageEndsAtTheFirstLineThatDoesNotFitAndTheNextResumesThere) {
  const TRichDocument doc = Read(R"({\rtf1 aaa bbb ccc ddd eee})");  // five lines at 32 px
  const TRichLayout first = Layout(doc, 32, 40);
  EXPECT_EQ(Ranges(first), (Ranges_t{{0, 4}, {4, 8}}));
  EXPECT_EQ(first.Height, 32);
  EXPECT_EQ(first.NextChar, 8);
  const TRichLayout second = Layout(doc, 32, 40, first.NextChar);
  EXPECT_EQ(Ranges(second), (Ranges_t{{8, 12}, {12, 16}}));
  EXPECT_EQ(second.Lines[0].Top, 0);
  const TRichLayout last = Layout(doc, 32, 40, second.NextChar);
  EXPECT_EQ(Ranges(last), (Ranges_t{{16, 19}}));
  EXPECT_EQ(last.NextChar, -1);

  TPoint point;
  EXPECT_TRUE(CharacterPoint(first, 5, point));
  EXPECT_EQ(point, (TPoint{8, 16}));
  EXPECT_FALSE(CharacterPoint(first, 9, point));
}

}  // namespace
}  // namespace vcl::rich::testing
