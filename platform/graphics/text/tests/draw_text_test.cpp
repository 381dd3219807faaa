/*
 * Tests LayoutDrawText with a box font whose advances are all equal, so every expected position is
 * plain arithmetic. Most cases are table rows passed to ExpectLayouts, which turns each layout's
 * runs into "x,y:text" strings and compares them and the layout height. The cases cover alignment,
 * line breaking, partly visible lines, prefixes, tabs, ellipses, the modified string, measuring,
 * right-to-left order and a real face. Layout.Height runs from the rectangle's top to the bottom
 * of the last line.
 */
#include "platform/graphics/text/draw_text.h"
#include "platform/graphics/text/text_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vcl {
namespace {

// Box test font of cell height 10: every character is 5 pixels wide, every line 10 high.
struct BoxFont : TFont {
  // The positive height sets a cell height of 10, which every expected y below is a multiple of.
  BoxFont() {
    SetName(u"ZKT Box Test");
    SetHeight(10);
  }
};

// Each run as "x,y:text", with "_left-right" for an underline.
std::vector<std::string> Describe(const DrawTextLayout& layout) {
  std::vector<std::string> runs;
  for (const DrawTextRun& run : layout.Runs) {
    // Appended piece by piece: g++ 12 at -O3 takes chained string additions here for an
    // overflowing copy.
    std::string line = std::to_string(run.X);
    line.append(",").append(std::to_string(run.Y)).append(":").append(StringToUtf8(run.Text));
    // A run with no underlined character has equal underline ends and gets no suffix.
    if (run.UnderlineRight > run.UnderlineLeft) {
      line.append("_").append(std::to_string(run.UnderlineLeft));
      line.append("-").append(std::to_string(run.UnderlineRight));
    }
    runs.push_back(std::move(line));
  }
  return runs;
}

struct LayoutCase {
  const char* Name;
  const char16_t* Text;
  TRect Rect;
  unsigned Format;
  std::vector<std::string> Runs;
  int Height;
};

// A single font serves every row. Name labels each failure so a row can be found in the table.
void ExpectLayouts(const std::vector<LayoutCase>& cases) {
  const BoxFont font;
  for (const LayoutCase& c : cases) {
    const DrawTextLayout layout = LayoutDrawText(font, c.Text, c.Rect, c.Format);
    EXPECT_EQ(Describe(layout), c.Runs) << c.Name;
    EXPECT_EQ(layout.Height, c.Height) << c.Name;
  }
}

constexpr TRect kBox{0, 0, 50, 40};  // ten characters by four lines

TEST(DrawTextTest, AlignsSingleLines) {
  // With "abc" 15 pixels wide: the centre is (50 - 15) / 2 = 17, the right edge is 50 - 15 = 35,
  // and the vertical centre is (40 - 10) / 2 = 15, giving Height 25. Twelve characters (60 pixels)
  // centred give -5. Without DT_SINGLELINE, vertical centring and bottom alignment are ignored.
  ExpectLayouts({
      {"left top", u"abc", kBox, DT_SINGLELINE, {"0,0:abc"}, 10},
      {"centre rounds toward zero", u"abc", kBox, DT_SINGLELINE | DT_CENTER, {"17,0:abc"}, 10},
      {"right", u"abc", kBox, DT_SINGLELINE | DT_RIGHT, {"35,0:abc"}, 10},
      {"vertical centre", u"abc", kBox, DT_SINGLELINE | DT_VCENTER, {"0,15:abc"}, 25},
      {"bottom", u"abc", kBox, DT_SINGLELINE | DT_BOTTOM, {"0,30:abc"}, 40},
      {"offset rectangle",
       u"abc",
       TRect{10, 20, 60, 60},
       DT_SINGLELINE | DT_RIGHT | DT_BOTTOM,
       {"45,50:abc"},
       40},
      {"too wide to centre",
       u"abcdefghijkl",
       kBox,
       DT_SINGLELINE | DT_CENTER,
       {"-5,0:abcdefghijkl"},
       10},
      {"vertical centre needs a single line",
       u"abc",
       kBox,
       DT_VCENTER | DT_BOTTOM,
       {"0,0:abc"},
       10},
      {"line breaks are characters", u"a\r\nb", kBox, DT_SINGLELINE, {"0,0:a\r\nb"}, 10},
      {"empty", u"", kBox, DT_SINGLELINE | DT_VCENTER, {}, 0},
  });
}

TEST(DrawTextTest, BreaksLinesAtLineEndsAndWraps) {
  constexpr TRect narrow{0, 0, 40, 100};  // eight characters
  // The narrow box takes 8 characters. "aaa bbb" is 35 pixels, so centring gives (40 - 35) / 2 = 2
  // and "ccc" gives 12, while right alignment gives 5 and 25. Each empty line still advances y by
  // 10. A word wider than the box overflows unless DT_EDITCONTROL splits it at 8 characters.
  ExpectLayouts({
      {"CR LF, CR and LF",
       u"ab\ncd\r\nef\rgh",
       kBox,
       0,
       {"0,0:ab", "0,10:cd", "0,20:ef", "0,30:gh"},
       40},
      {"line break at the end", u"ab\n", kBox, 0, {"0,0:ab"}, 10},
      {"empty lines count", u"a\n\nb", kBox, 0, {"0,0:a", "0,20:b"}, 30},
      {"no wrapping without word break", u"aaa bbb ccc", narrow, 0, {"0,0:aaa bbb ccc"}, 10},
      {"wrap at the last space that fits",
       u"aaa bbb ccc",
       narrow,
       DT_WORDBREAK,
       {"0,0:aaa bbb", "0,10:ccc"},
       20},
      {"spaces at the break vanish",
       u"aa    bb",
       TRect{0, 0, 20, 40},
       DT_WORDBREAK,
       {"0,0:aa", "0,10:bb"},
       20},
      {"centred wrapped lines",
       u"aaa bbb ccc",
       narrow,
       DT_WORDBREAK | DT_CENTER,
       {"2,0:aaa bbb", "12,10:ccc"},
       20},
      {"right wrapped lines",
       u"aaa bbb ccc",
       narrow,
       DT_WORDBREAK | DT_RIGHT,
       {"5,0:aaa bbb", "25,10:ccc"},
       20},
      {"a long word overflows",
       u"abcdefghijkl mn",
       narrow,
       DT_WORDBREAK,
       {"0,0:abcdefghijkl", "0,10:mn"},
       20},
      {"an edit control splits a long word",
       u"abcdefghijkl mn",
       narrow,
       DT_WORDBREAK | DT_EDITCONTROL,
       {"0,0:abcdefgh", "0,10:ijkl mn"},
       20},
      {"wrapping keeps paragraphs",
       u"aaa bbb ccc\ndd",
       narrow,
       DT_WORDBREAK,
       {"0,0:aaa bbb", "0,10:ccc", "0,20:dd"},
       30},
      {"zero width puts each word on a line",
       u"ab cd",
       TRect{0, 0, 0, 0},
       DT_WORDBREAK,
       {"0,0:ab", "0,10:cd"},
       20},
      {"external leading of the box font is 0",
       u"a\nb",
       kBox,
       DT_EXTERNALLEADING,
       {"0,0:a", "0,10:b"},
       20},
  });
}

TEST(DrawTextTest, EditControlLeavesOutPartlyVisibleLines) {
  // The third line spans y 20 to 30 in a box 25 high. Only DT_EDITCONTROL leaves it out, and
  // Height still counts it as 30. The first line stays even when it is taller than the box.
  ExpectLayouts({
      {"third line would be cut",
       u"aa bb cc",
       TRect{0, 0, 10, 25},
       DT_WORDBREAK | DT_EDITCONTROL,
       {"0,0:aa", "0,10:bb"},
       30},
      {"without edit control it shows",
       u"aa bb cc",
       TRect{0, 0, 10, 25},
       DT_WORDBREAK,
       {"0,0:aa", "0,10:bb", "0,20:cc"},
       30},
      {"the first line always shows",
       u"aa bb",
       TRect{0, 0, 10, 5},
       DT_WORDBREAK | DT_EDITCONTROL,
       {"0,0:aa"},
       20},
  });
}

TEST(DrawTextTest, PrefixesUnderlineTheFollowingCharacter) {
  // Underline ends are in pixels: in "Save &As", 'A' is the sixth shown character, so it spans 25
  // to 30. With DT_PREFIXONLY the text is empty and only the underline remains. Centred "&ab"
  // starts at (50 - 10) / 2 = 20. On the wrapped line "bcd", 'c' sits at 5.
  ExpectLayouts({
      {"first character", u"&File", kBox, 0, {"0,0:File_0-5"}, 10},
      {"inside", u"Save &As", kBox, 0, {"0,0:Save As_25-30"}, 10},
      {"double ampersand", u"a&&b", kBox, 0, {"0,0:a&b"}, 10},
      {"literal then prefix", u"&&&x", kBox, 0, {"0,0:&x_5-10"}, 10},
      {"only the first prefix underlines", u"&a&b", kBox, 0, {"0,0:ab_0-5"}, 10},
      {"a trailing ampersand vanishes", u"ab&", kBox, 0, {"0,0:ab"}, 10},
      {"no prefix", u"&File", kBox, DT_NOPREFIX, {"0,0:&File"}, 10},
      {"hidden prefix", u"&File", kBox, DT_HIDEPREFIX, {"0,0:File"}, 10},
      {"prefix only", u"Save &As", kBox, DT_PREFIXONLY, {"0,0:_25-30"}, 10},
      {"centred", u"&ab", kBox, DT_CENTER, {"20,0:ab_20-25"}, 10},
      {"on a wrapped line",
       u"aaa b&cd",
       TRect{0, 0, 20, 40},
       DT_WORDBREAK,
       {"0,0:aaa", "0,10:bcd_5-10"},
       20},
  });
}

TEST(DrawTextTest, ExpandsTabsToStops) {
  // A stop every 8 average characters (40 pixels) unless DT_TABSTOP gives the count.
  constexpr TRect wide{0, 0, 200, 40};
  // Each tab ends a run, and the text after it starts at the next stop, 40 pixels apart.
  // "abcdefgh" ends exactly on a stop, so the tab moves to 80. Two characters per stop give
  // 10-pixel stops, so after "ab" (10) the next stop is 20. Right aligned, "a", the tab and "b"
  // are 45 wide, so the line starts at 155.
  ExpectLayouts({
      {"tab is a character without expansion", u"a\tb", wide, 0, {"0,0:a\tb"}, 10},
      {"expanded", u"a\tb", wide, DT_EXPANDTABS, {"0,0:a", "40,0:b"}, 10},
      {"two tabs", u"a\t\tb", wide, DT_EXPANDTABS, {"0,0:a", "80,0:b"}, 10},
      {"at a stop moves to the next",
       u"abcdefgh\tx",
       wide,
       DT_EXPANDTABS,
       {"0,0:abcdefgh", "80,0:x"},
       10},
      {"tab stop of two characters",
       u"ab\tc",
       wide,
       DT_EXPANDTABS | DT_TABSTOP | (2u << 8),
       {"0,0:ab", "20,0:c"},
       10},
      // Eight characters is the byte 0x08, the bit of DT_NOPREFIX, which must not count.
      {"tab stop byte is not a flag",
       u"&a\tb",
       wide,
       DT_EXPANDTABS | DT_TABSTOP | (8u << 8),
       {"0,0:a_0-5", "40,0:b"},
       10},
      {"right aligned with tabs",
       u"a\tb",
       wide,
       DT_EXPANDTABS | DT_RIGHT,
       {"155,0:a", "195,0:b"},
       10},
      {"leading tab", u"\tb", wide, DT_EXPANDTABS, {"40,0:b"}, 10},
  });
}

TEST(DrawTextTest, ShortensWithEllipses) {
  constexpr TRect six{0, 0, 30, 40};  // six characters
  // Each dot is 5 pixels, so "..." takes 15. In 30 pixels the head keeps 3 characters; in 29
  // pixels only 2, since 3 + 3 characters need 30. Centred in 42, "abcde..." is 40 wide and starts
  // at 1. The 80-pixel path box holds exactly the 16 characters of "c:\d...\file.txt". In the last
  // case 'f' is the seventh character of "c:...\file", so it is underlined from 30 to 35.
  ExpectLayouts({
      {"end: fits as it is", u"abcdef", six, DT_SINGLELINE | DT_END_ELLIPSIS, {"0,0:abcdef"}, 10},
      {"end: head and dots fill the width",
       u"abcdefghij",
       six,
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:abc..."},
       10},
      {"end: one pixel less",
       u"abcdefghij",
       TRect{0, 0, 29, 40},
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:ab..."},
       10},
      {"end: spaces before the dots go",
       u"ab defghij",
       TRect{0, 0, 30, 40},
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:ab..."},
       10},
      {"end: centred after shortening",
       u"abcdefghij",
       TRect{0, 0, 42, 40},
       DT_SINGLELINE | DT_END_ELLIPSIS | DT_CENTER,
       {"1,0:abcde..."},
       10},
      {"end: each paragraph's end",
       u"abcdefghij\nxy",
       six,
       DT_END_ELLIPSIS,
       {"0,0:abc...", "0,10:xy"},
       20},
      {"end: a wrapped long word is only clipped",
       u"abcdefghij kl",
       six,
       DT_WORDBREAK | DT_END_ELLIPSIS,
       {"0,0:abcdefghij", "0,10:kl"},
       20},
      {"word: a wrapped long word is shortened",
       u"abcdefghij kl",
       six,
       DT_WORDBREAK | DT_WORD_ELLIPSIS,
       {"0,0:abc...", "0,10:kl"},
       20},
      {"end: edit control marks the text going on below",
       u"aa bb cc dd ee",
       TRect{0, 0, 30, 20},
       DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS,
       {"0,0:aa bb", "0,10:cc..."},
       30},
      {"path: keeps the file name",
       u"c:\\dir\\sub\\file.txt",
       TRect{0, 0, 80, 40},
       DT_SINGLELINE | DT_PATH_ELLIPSIS,
       {"0,0:c:\\d...\\file.txt"},
       10},
      {"path: slashes too",
       u"/usr/share/fonts/x.ttf",
       TRect{0, 0, 60, 40},
       DT_SINGLELINE | DT_PATH_ELLIPSIS,
       {"0,0:/us.../x.ttf"},
       10},
      {"path: the name itself too long",
       u"c:\\dir\\sub\\file.txt",
       TRect{0, 0, 50, 40},
       DT_SINGLELINE | DT_PATH_ELLIPSIS,
       {"0,0:...ile.txt"},
       10},
      {"path: no separator ends in dots",
       u"abcdefghij",
       six,
       DT_SINGLELINE | DT_PATH_ELLIPSIS,
       {"0,0:abc..."},
       10},
      {"narrower than the dots",
       u"abcdefghij",
       TRect{0, 0, 10, 40},
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:..."},
       10},
      {"underline kept in the head",
       u"a&bcdefghij",
       six,
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:abc..._5-10"},
       10},
      {"underline lost with the cut",
       u"abcde&fghij",
       six,
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {"0,0:abc..."},
       10},
      {"underline kept in a path tail",
       u"c:\\dir\\&file",
       TRect{0, 0, 50, 40},
       DT_SINGLELINE | DT_PATH_ELLIPSIS,
       {"0,0:c:...\\file_30-35"},
       10},
  });
}

TEST(DrawTextTest, ModifiedTextReplacesTheRemovedCharacters) {
  const BoxFont font;
  constexpr TRect six{0, 0, 30, 40};
  // ModifiedText is the original string with its prefixes kept and the removed part replaced by
  // dots, as "&ab&&..." shows. It stays empty without DT_MODIFYSTRING and when nothing was
  // shortened. The word-ellipsis row on single-line text also leaves it empty.
  const struct {
    const char16_t* Text;
    TRect Rect;
    unsigned Format;
    const char16_t* Modified;
  } cases[] = {
      {u"abcdefghij", six, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, u"abc..."},
      {u"&ab&&cdefghij", six, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, u"&ab&&..."},
      {u"c:\\dir\\sub\\file.txt", TRect{0, 0, 80, 40},
       DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING, u"c:\\d...\\file.txt"},
      {u"aa bb cc dd ee", TRect{0, 0, 30, 20},
       DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_MODIFYSTRING, u"aa bb cc..."},
      {u"abcdefghij", six, DT_SINGLELINE | DT_END_ELLIPSIS, u""},
      {u"abcdef", six, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, u""},
      {u"abcdefghij", six, DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_MODIFYSTRING, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayoutDrawText(font, c.Text, c.Rect, c.Format).ModifiedText, c.Modified)
        << StringToUtf8(c.Text);
  }
}

TEST(DrawTextTest, CalcRectBoundsTheText) {
  const BoxFont font;
  // With DT_CALCRECT, Bounds keeps the rectangle's left and top and ends at the widest line and
  // the last line's bottom. Ellipses, dropped lines and alignment do not apply while measuring.
  // The tab case is 40 + 5 = 45 wide, "a&b" is 15, and empty text gives a zero-size rectangle at
  // the top-left corner.
  const struct {
    const char* Name;
    const char16_t* Text;
    TRect Rect;
    unsigned Format;
    TRect Bounds;
    int Height;
  } cases[] = {
      {"one line sets the right side", u"abc", TRect{10, 20, 100, 100}, DT_SINGLELINE,
       TRect{10, 20, 25, 30}, 10},
      {"wrapped text narrows to its widest line", u"aaa bbb ccc", TRect{0, 0, 40, 0}, DT_WORDBREAK,
       TRect{0, 0, 35, 20}, 20},
      {"a long word widens it", u"abcdefghijkl mn", TRect{0, 0, 40, 0}, DT_WORDBREAK,
       TRect{0, 0, 60, 20}, 20},
      {"alignment keeps the left side", u"abc", TRect{0, 0, 100, 100},
       DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, TRect{0, 0, 15, 10}, 10},
      {"no ellipsis when measuring", u"abcdefghij", TRect{0, 0, 0, 0},
       DT_SINGLELINE | DT_END_ELLIPSIS, TRect{0, 0, 50, 10}, 10},
      {"no line left out when measuring", u"aa bb cc", TRect{0, 0, 10, 5},
       DT_WORDBREAK | DT_EDITCONTROL, TRect{0, 0, 10, 30}, 30},
      {"tabs expand", u"a\tb", TRect{0, 0, 0, 0}, DT_EXPANDTABS, TRect{0, 0, 45, 10}, 10},
      {"prefixes take no room", u"&a&&b", TRect{0, 0, 0, 0}, 0, TRect{0, 0, 15, 10}, 10},
      {"empty text", u"", TRect{5, 5, 50, 50}, 0, TRect{5, 5, 5, 5}, 0},
  };
  for (const auto& c : cases) {
    const DrawTextLayout layout = LayoutDrawText(font, c.Text, c.Rect, c.Format | DT_CALCRECT);
    EXPECT_EQ(layout.Bounds, c.Bounds) << c.Name;
    EXPECT_EQ(layout.Height, c.Height) << c.Name;
  }
}

TEST(DrawTextTest, RightToLeftReadingOrdersEachLine) {
  ExpectLayouts({
      {"trailing punctuation goes left", u"abc!", kBox, DT_RTLREADING, {"0,0:!abc"}, 10},
      {"brackets around left-to-right text stay", u"(a)", kBox, DT_RTLREADING, {"0,0:(a)"}, 10},
      {"hebrew runs right to left",
       u"\u05D0\u05D1 x",
       kBox,
       DT_RTLREADING,
       {"0,0:x \u05D1\u05D0"},
       10},
      {"words keep their order inside", u"ab cd", kBox, DT_RTLREADING, {"0,0:ab cd"}, 10},
      {"the underline follows its character",
       u"&abc!",
       kBox,
       DT_RTLREADING | DT_RIGHT,
       {"30,0:!abc_35-40"},
       10},
      {"each line on its own", u"a.\nb", kBox, DT_RTLREADING, {"0,0:.a", "0,10:b"}, 20},
  });
}

TEST(DrawTextTest, RealFacesMeasureByTheirAdvancesAndLeading) {
  TFont font;
  font.SetName(u"Times New Roman");
  // A negative height selects a real face whose external leading is nonzero. Without that, the
  // leading checks below could not tell DT_EXTERNALLEADING apart from the default.
  font.SetHeight(-20);
  const TTextMetric& metrics = GetTextMetrics(font);
  ASSERT_GT(metrics.ExternalLeading, 0);

  const DrawTextLayout one =
      LayoutDrawText(font, u"Hello, world", TRect{3, 4, 5, 6}, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(one.Bounds, (TRect{3, 4, 3 + TextWidth(font, u"Hello, world"), 4 + metrics.Height}));

  const DrawTextLayout tight = LayoutDrawText(font, u"a\nb", TRect{0, 0, 100, 100}, 0);
  const DrawTextLayout led =
      LayoutDrawText(font, u"a\nb", TRect{0, 0, 100, 100}, DT_EXTERNALLEADING);
  // Lines are spaced by the cell height alone unless DT_EXTERNALLEADING adds the leading, and
  // Height counts the leading for both lines.
  EXPECT_EQ(tight.Runs[1].Y, metrics.Height);
  EXPECT_EQ(led.Runs[1].Y, metrics.Height + metrics.ExternalLeading);
  EXPECT_EQ(led.Height, 2 * (metrics.Height + metrics.ExternalLeading));
}

}  // namespace
}  // namespace vcl
