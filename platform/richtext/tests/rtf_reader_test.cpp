// Reading rich text: characters in the code page and in Unicode, formatting and its scope in
// groups, the tables, skipped destinations, and input that is damaged or hostile.

#include <gtest/gtest.h>

#include "platform/richtext/tests/rich_test_support.h"

namespace vcl::rich::testing {
namespace {

// One snippet and the whole text the reader must make of it.
struct TextCase {
  const char* rtf;
  const char16_t* text;  // every character, hidden ones included
};

TEST(RtfReaderTest, SnippetsGiveTheirText) {
  // A picture or object becomes one U+FFFC, and header and footer leave no text. Text after the
  // last closing brace is ignored, and an unclosed group still gives its text.
  const TextCase cases[] = {
      {R"({\rtf1 caf\'e9})", u"caf\u00e9"},
      {R"({\rtf1 \'80 and \'9f})", u"\u20ac and \u0178"},
      {R"({\rtf1\ansicpg28591 \'80})", u"\u0080"},
      {R"({\rtf1 \u8364?x})", u"\u20acx"},
      {R"({\rtf1\uc0 \u8364 x})", u"\u20acx"},
      {R"({\rtf1\uc2 \u8364\'80\'80x})", u"\u20acx"},
      {R"({\rtf1 \u-4064?})", u"\uf020"},
      {R"({\rtf1 {\uc3 \u233 ab}cd})", u"\u00e9cd"},  // a group ends the fallback
      {R"({\rtf1 a\par b\line c\tab d})", u"a\rb\vc\td"},
      {R"({\rtf1 \{\}\\ \~\_})", u"{}\\ \u00a0\u2011"},
      {"{\\rtf1 one\r\ntwo\\\r\nthree}", u"onetwo\rthree"},
      {R"({\rtf1 {\*\generator Word;}{\info{\title T}}{\stylesheet{\s0 Normal;}}x})", u"x"},
      {R"({\rtf1 {\header H}{\footer F}{\pict\wmetafile8 0a0b}{\object {\objdata 01}}y})",
       u"\uFFFCy"},
      {R"({\rtf1 {\*\unknowndest skip}{\unknownword kept}})", u"kept"},
      {R"({\rtf1 \bin4 }}}}z})", u"z"},
      {R"({\rtf1 a\bin999999 })", u"a"},
      {R"({\rtf1 \'01HR\'02})", u"\x01HR\x02"},
      {R"({\rtf1 text} after the end)", u"text"},
      {R"({\rtf1 unclosed {group)", u"unclosed group"},
      {R"({\rtf1 \averyveryveryveryveryveryverylongcontrolword x})", u"x"},
  };
  for (const TextCase& c : cases) {
    // The snippet is printed with a failure, so the failing case can be told apart.
    EXPECT_EQ(Read(c.rtf).Text(), c.text) << c.rtf;
  }
}

TEST(RtfReaderTest, FormattingIsScopedByGroupsAndReset) {
  // Characters by index in abcdehpqr: b carries the group's formatting, c shows it gone once the
  // group closed, d is bold from \b, e is plain after \b0, h is hidden, p is protected, q takes
  // \cf2 and \cb1, and \plain resets r.
  const TRichDocument doc = Read(
      R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
      R"(a{\b\i\ul\strike\f1\fs40\cf1\highlight2 b}c\b d\b0 e{\v h}{\protect p}\cf2\cb1 q\plain r})");
  const String& text = doc.Text();
  ASSERT_EQ(text, u"abcdehpqr");
  const TCharFormat& b = doc.CharFormat(1);
  EXPECT_EQ(b.Style, (TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut}));
  EXPECT_EQ(doc.Fonts()[b.Font].Name, u"Courier New");
  EXPECT_EQ(b.HalfPoints, 40);
  // \cf1 picks the first colour after the empty entry 0 and \highlight2 the second one.
  EXPECT_EQ(b.Color, RGB(255, 0, 0));
  EXPECT_EQ(b.BackColor, RGB(0, 0, 255));

  const TCharFormat& c = doc.CharFormat(2);
  EXPECT_TRUE(c.Style.Empty());
  EXPECT_EQ(doc.Fonts()[c.Font].Name, u"Arial");  // \deff0 names the default font
  // No \fs and no base format were given, so c gets the reader's size of 24 half-points.
  EXPECT_EQ(c.HalfPoints, 24);
  EXPECT_EQ(c.Color, clNone);
  EXPECT_EQ(doc.CharFormat(3).Style, TFontStyles{fsBold});
  EXPECT_TRUE(doc.CharFormat(4).Style.Empty());
  EXPECT_TRUE(doc.CharFormat(5).Hidden);
  EXPECT_FALSE(doc.CharFormat(6).Hidden);
  EXPECT_TRUE(doc.CharFormat(6).Protected);
  EXPECT_EQ(doc.CharFormat(7).Color, RGB(0, 0, 255));
  EXPECT_EQ(doc.CharFormat(7).BackColor, RGB(255, 0, 0));
  EXPECT_EQ(doc.CharFormat(8).Color, clNone);
  EXPECT_EQ(doc.CharFormat(8).BackColor, clNone);
  // Visible leaves out the hidden h.
  EXPECT_EQ(Visible(doc), "abcdepqr");
}

TEST(RtfReaderTest, ParagraphFormatsBelongToTheParagraphTheyEnd) {
  const TRichDocument doc = Read(R"({\rtf1\pard\qc\li720\ri360\fi-180\tx1440\tx720 one\par)"
                                 R"(\pard\qr two\par three})");
  ASSERT_EQ(doc.ParagraphCount(), 3);
  const TParaFormat& one = doc.ParaFormat(0);
  EXPECT_EQ(one.Alignment, TParaAlignment::Center);
  EXPECT_EQ(one.LeftIndent, 720);
  EXPECT_EQ(one.RightIndent, 360);
  EXPECT_EQ(one.FirstIndent, -180);
  // The stops come back sorted, although \tx1440 came before \tx720.
  EXPECT_EQ(one.Tabs, (std::vector<int>{720, 1440}));
  EXPECT_EQ(doc.ParaFormat(1).Alignment, TParaAlignment::Right);
  EXPECT_EQ(doc.ParaFormat(2).Alignment, TParaAlignment::Right);  // \pard was not repeated
}

TEST(RtfReaderTest, OutOfRangeIndicesAndParametersFallBack) {
  TCharFormat base;
  base.HalfPoints = 18;
  // The colour table has one real entry, so both \cf7 and \cf-3 fall outside it. \f99 names no
  // font. Sizes and indents that are too big or too small are clamped, to 3276 and 2 half-points
  // and to 31680.
  const TRichDocument doc =
      Read(R"({\rtf1{\colortbl;\red1\green2\blue3;}\cf7 a\cf-3 b\f99 c\fs999999999999 d\fs0 e)"
           R"(\li99999999 f\par})",
           base);
  EXPECT_EQ(doc.CharFormat(0).Color, clNone);
  EXPECT_EQ(doc.CharFormat(1).Color, clNone);
  EXPECT_EQ(doc.CharFormat(2).Font, 0);
  EXPECT_EQ(doc.CharFormat(3).HalfPoints, 3276);
  EXPECT_EQ(doc.CharFormat(4).HalfPoints, 2);
  EXPECT_EQ(doc.ParaFormat(0).LeftIndent, 31680);
  // DefaultCharFormat reports the clamped 2 as well.
  EXPECT_EQ(doc.DefaultCharFormat().HalfPoints, 2);
}

TEST(RtfReaderTest, TextWithoutSizeTakesTheBaseFormat) {
  TCharFormat base;
  base.HalfPoints = 18;
  base.Style = {fsItalic};
  // a takes the base's 18 half-points because no \fs is given, and \plain returns c to the base
  // format, so c is italic again rather than bare.
  const TRichDocument doc = Read(R"({\rtf1 a\b b\plain c})", base);
  EXPECT_EQ(doc.CharFormat(0).HalfPoints, 18);
  EXPECT_EQ(doc.CharFormat(0).Style, TFontStyles{fsItalic});
  EXPECT_EQ(doc.CharFormat(2).Style, TFontStyles{fsItalic});
}

TEST(RtfReaderTest, DeepNestingIsReadWithoutItsInnerText) {
  std::string rtf = "{\\rtf1 a";
  // There are 100000 nested groups, each with an x. The reader keeps a and b around them, but the
  // length bound of 300 shows it keeps the text of only a few levels.
  for (int i = 0; i < 100000; ++i) rtf += "{x";
  for (int i = 0; i < 100000; ++i) rtf += "}";
  rtf += " b}";
  const TRichDocument doc = Read(rtf);
  EXPECT_TRUE(doc.Text().starts_with(u"a"));
  EXPECT_TRUE(doc.Text().ends_with(u" b"));
  EXPECT_LT(doc.Length(), 300);
}

TEST(RtfReaderTest, RecognisesRichTextByItsOpening) {
  EXPECT_TRUE(IsRichText(StringView(u"{\\rtf1}")));
  // One leading space is enough to fail: the opening must come first.
  EXPECT_FALSE(IsRichText(StringView(u" {\\rtf1}")));
  // Three prefix bytes before the opening still count as rich text in the byte overload.
  const uint8_t marked[] = {0xEF, 0xBB, 0xBF, '{', '\\', 'r', 't', 'f'};
  EXPECT_TRUE(IsRichText(std::span<const uint8_t>(marked)));
  // Four bytes are too few to hold the whole opening.
  const uint8_t plain[] = {'{', '\\', 'r', 't'};
  EXPECT_FALSE(IsRichText(std::span<const uint8_t>(plain)));
}

TEST(RtfReaderTest, PlainTextEndsParagraphsAtEveryLineBreak) {
  TRichDocument doc;
  TCharFormat base;
  base.HalfPoints = 20;
  // \r\n, \n and \r each end a paragraph and become one \r. Braces and backslashes are plain
  // characters here, giving four paragraphs in all.
  ReadPlainText(u"a\r\nb\nc\rd{\\b}", base, doc);
  EXPECT_EQ(doc.Text(), u"a\rb\rc\rd{\\b}");
  EXPECT_EQ(doc.ParagraphCount(), 4);
  EXPECT_EQ(doc.CharFormat(0).HalfPoints, 20);
}

}  // namespace
}  // namespace vcl::rich::testing
