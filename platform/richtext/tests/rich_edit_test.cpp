// TRichEdit: its lines, loading and saving, selection and attributes, searching, positions,
// address detection, and the picture of a page.

#include <gtest/gtest.h>

#include "platform/base/stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/richtext/font_smoothing.h"
#include "platform/richtext/rich_edit.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

// Each test gets a fresh parentless TRichEdit set to the box test font, so the pixel grids and
// widths below can be predicted.
class RichEditTest : public UiTest {
 protected:
  RichEditTest() {
    edit_.Font()->SetName(u"ZKT Box Test");
    // Plain text loaded later takes this size: the plain-stream test expects 24 half-points from
    // it.
    edit_.Font()->SetHeight(-16);
  }
  // The bytes decide the format: text beginning {\rtf1 loads as rich text, anything else as plain
  // paragraphs.
  void Load(std::string_view text) {
    edit_.Lines()->LoadFromBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  TRichEdit edit_{nullptr};
};

TEST_F(RichEditTest, LinesArePlainParagraphsAndEditTheDocument) {
  Load(R"({\rtf1 one\par {\b two}\par})");
  TRichEditStrings& lines = *edit_.Lines();
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.Get(0), u"one");
  EXPECT_EQ(lines.Get(1), u"two");
  lines.Add(u"three");
  lines.Insert(0, u"zero");
  lines.Delete(2);
  // Trace: Add and Insert give zero, one, two, three; Delete(2) removes two. Text() joins
  // paragraphs with a single \r, while lines.Text() below ends each one with \r\n.
  EXPECT_EQ(edit_.Text(), u"zero\rone\rthree");
  lines.Delete(2);
  EXPECT_EQ(edit_.Text(), u"zero\rone");
  lines.Put(1, u"ONE");
  EXPECT_EQ(lines.Text(), u"zero\r\nONE\r\n");
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
}

TEST_F(RichEditTest, StreamsLoadRichOrPlainTextAndSaveRichText) {
  // "{b}" begins with a brace but not with {\rtf, so it loads as plain text; the \n becomes a
  // paragraph end \r. Loading does not set Modified.
  TMemoryStream plain(std::vector<uint8_t>{'{', 'b', '}', '\n', 'x'});
  edit_.Lines()->LoadFromStream(plain);
  EXPECT_EQ(edit_.Text(), u"{b}\rx");
  EXPECT_FALSE(edit_.Modified());
  EXPECT_EQ(edit_.Document().CharFormat(0).HalfPoints, 24);  // the edit's font size

  Load(R"({\rtf1 {\b bold} caf\'e9})");
  TMemoryStream saved;
  edit_.Lines()->SaveToStream(saved);
  TRichEdit copy(nullptr);
  // SaveToStream leaves the position at the end, so the stream is rewound before it is read back.
  saved.SetPosition(0);
  copy.Lines()->LoadFromStream(saved);
  EXPECT_EQ(copy.Text(), u"bold caf\u00e9");
  EXPECT_TRUE(copy.Document().CharFormat(0).Style.Contains(fsBold));

  TRichEdit assigned(nullptr);
  assigned.SetLines(edit_.Lines());  // rich text stays rich
  EXPECT_TRUE(assigned.Document().CharFormat(0).Style.Contains(fsBold));
}

TEST_F(RichEditTest, SelectionTextAndAttributes) {
  Load(R"({\rtf1 ab{\protect cd}ef})");
  // The length is clamped to the end: "abcdef" has 6 characters, so from 4 only 2 are selected.
  edit_.SetSel(4, 100);
  EXPECT_EQ(edit_.SelLength(), 2);
  EXPECT_EQ(edit_.SelText(), u"ef");
  EXPECT_TRUE(edit_.SetSelText(u"XYZ"));
  EXPECT_EQ(edit_.Text(), u"abcdXYZ");
  EXPECT_EQ(edit_.SelStart(), 7);
  EXPECT_TRUE(edit_.Modified());

  // Range 1..3 covers b (open) and c (protected). A mix reports false, yet SetSelText still
  // refuses because protected text is touched.
  edit_.SetSel(1, 2);  // touches protected text
  EXPECT_FALSE(edit_.SelProtected());
  EXPECT_FALSE(edit_.SetSelText(u"-"));
  EXPECT_EQ(edit_.Text(), u"abcdXYZ");
  // Range 2..4 is cd, wholly protected. Clearing the flag lets the replacement through: "ab" + "-"
  // + "XYZ".
  edit_.SetSel(2, 2);
  EXPECT_TRUE(edit_.SelProtected());
  edit_.SetSelProtected(false);
  EXPECT_TRUE(edit_.SetSelText(u"-"));
  EXPECT_EQ(edit_.Text(), u"ab-XYZ");

  edit_.SetSel(0, 2);
  edit_.SetSelLink(true);
  edit_.SetSelHidden(true);
  edit_.SetSelColor(clRed);
  edit_.SetSelBackColor(clGreen);
  edit_.SetSelSize(20);
  EXPECT_TRUE(edit_.SelLink());
  EXPECT_TRUE(edit_.SelHidden());
  EXPECT_EQ(edit_.SelColor(), clRed);
  EXPECT_EQ(edit_.SelBackColor(), clGreen);
  EXPECT_EQ(edit_.SelSize(), 20);
  edit_.SetSel(1, 3);
  // Range 1..4 holds b, -, X; only b is a link, so the whole selection is not.
  EXPECT_FALSE(edit_.SelLink());  // only part of it is a link
}

// Offsets in the text: word 9, WORD 19, words 28. Without stMatchCase, "WORD" matches "word".
// Backward search takes the last match, 28; with stWholeWord, "words" is skipped and 19 is found.
// A match must end inside start+length: 9..13 fits in 13 but not in 12.
TEST_F(RichEditTest, FindsForwardAndBackwardInsideARange) {
  Load("Find the word, the WORD and words");
  struct Case {
    const char16_t* what;
    int start, length;
    TSearchTypes options;
    int found;
  } cases[] = {
      {u"word", 0, 100, {}, 9},
      {u"word", 10, 100, {}, 19},
      {u"word", 0, 100, {stBackward}, 28},
      {u"word", 0, 100, {stBackward, stWholeWord}, 19},
      {u"WORD", 0, 100, {stMatchCase}, 19},
      {u"word", 0, 12, {}, -1},  // the range ends inside it
      {u"word", 0, 13, {}, 9},
      {u"", 0, 100, {}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit_.FindText(c.what, c.start, c.length, c.options), c.found)
        << StringToUtf8(c.what) << " from " << c.start;
  }
}

TEST_F(RichEditTest, FindingWithoutCaseFoldsEveryScript) {
  // Straße counts as six characters, so ПРИВЕТ starts at 7, ΣΟΦΙΑ at 14 and "end" at 20. Offsets
  // are those of the unfolded text.
  Load("Stra\u00dfe \u041f\u0420\u0418\u0412\u0415\u0422 \u03a3\u039f\u03a6\u0399\u0391 end");
  EXPECT_EQ(edit_.FindText(u"\u043f\u0440\u0438\u0432\u0435\u0442", 0, 100, {}), 7);
  EXPECT_EQ(edit_.FindText(u"\u03c3\u03bf\u03c6\u03b9\u03b1", 0, 100, {}), 14);
  EXPECT_EQ(edit_.FindText(u"end", 0, 100, {}), 20);  // places after them stay where they were
  EXPECT_EQ(edit_.FindText(u"\u043f\u0440\u0438\u0432\u0435\u0442", 0, 100, {stMatchCase}), -1);
}

TEST_F(RichEditTest, PositionsHaveALineAndAColumn) {
  // Positions: a0 b1 \r2 c3 d4 e5 \r6 f7; a TPoint is {column, line}. 5 gives {2,1}. An offset
  // past the end, such as 999, clamps to after f, {1,2}.
  Load("ab\ncde\nf");
  edit_.SetSelStart(5);
  EXPECT_EQ(edit_.CaretPos(), (TPoint{2, 1}));
  EXPECT_EQ(edit_.PositionOf(7), (TPoint{0, 2}));
  EXPECT_EQ(edit_.PositionOf(999), (TPoint{1, 2}));
}

TEST_F(RichEditTest, DetectedAddressesAreVisibleWordsThatPassTheAddressTest) {
  edit_.SetAutoURLDetect(true);
  // Expected: a trailing comma joins the link, an opening parenthesis does not, hidden text is
  // never linked, "@x" fails for lack of a name before @, and "ftp:z" passes on its scheme.
  Load(R"({\rtf1 see www.x.org, (https://a.b) me@home.net{\v\'01hidden.www.y}plain @x ftp:z})");
  const String& text = edit_.Text();
  // True only if every character of the word carries the Link flag in its character format.
  auto linked = [&](StringView word) {
    const auto at = static_cast<int>(text.find(word));
    for (int i = at; i < at + static_cast<int>(word.size()); ++i)
      if (!edit_.Document().CharFormat(i).Link) return false;
    return true;
  };
  EXPECT_TRUE(linked(u"www.x.org,"));
  EXPECT_TRUE(linked(u"https://a.b"));
  EXPECT_FALSE(linked(u"(https"));
  EXPECT_TRUE(linked(u"me@home.net"));
  EXPECT_FALSE(linked(u"hidden"));
  EXPECT_FALSE(linked(u"plain"));
  EXPECT_FALSE(linked(u"@x"));
  EXPECT_TRUE(linked(u"ftp:z"));
  EXPECT_FALSE(linked(u"see"));
}

// Box test font at \fs9: cells 3 x 6 pixels, glyphs a frame around the cell; the underline of
// the link falls on the frame's bottom.
TEST_F(RichEditTest, PagesShowBackgroundsGlyphsAndLinks) {
  edit_.SetColor(clWhite);
  // Colour table entry 1 is red and entry 2 is green; \highlight1 fills b's cell interior red.
  Load(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green255\blue0;})"
       R"(\fs9 a{\highlight1 b} {\cf2 c}{\v hidden}\par\qr d})");
  // Offset 3 is c. Made a link, it is drawn in blue over its green \cf2, which the B cells of the
  // grid show. The hidden text takes no room, and \qr puts d at columns 13..15 on the second line.
  edit_.SetSel(3, 1);
  edit_.SetSelLink(true);
  TBitmap page;
  page.SetSize(16, 12);
  TCanvas canvas(page);
  // Lay out first, then paint that layout into the page rectangle; paint draws only the lines that
  // FormatRange produced.
  const auto layout = edit_.FormatRange(0, 16, 12);
  edit_.PaintRange(canvas, layout, Rect(0, 0, 16, 12));
  EXPECT_TRUE(
      MatchesGrid(page, 0, 0,
                  {"######...BBB....", "#.##R#...B.B....", "#.##R#...B.B....", "#.##R#...B.B....",
                   "#.##R#...B.B....", "######...BBB....", ".............###", ".............#.#",
                   ".............#.#", ".............#.#", ".............#.#", ".............###"},
                  {{'.', clWhite}, {'#', clBlack}, {'R', clRed}, {'B', clBlue}}));
}

TEST_F(RichEditTest, SmoothingDecidesWhetherGlyphsHaveGreyEdges) {
  edit_.Font()->SetName(u"Arial");
  Load(R"({\rtf1\fs40 Wow, smooth text})");
  auto colours = [&](bool smoothing) {
    // The scope sets smoothing for this painting only and restores the previous setting when it
    // ends, which the last check relies on.
    rich::TFontSmoothingScope scope(smoothing);
    TBitmap page;
    page.SetSize(200, 40);
    TCanvas canvas(page);
    edit_.PaintRange(canvas, edit_.FormatRange(0, 200, 40), Rect(0, 0, 200, 40));
    std::set<TColor> seen;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x) seen.insert(canvas.Pixel(x, y));
    return seen.size();
  };
  // Without smoothing the page holds exactly two colours, background and glyph; with smoothing,
  // grey edge shades add more.
  EXPECT_EQ(colours(false), 2u);
  EXPECT_GT(colours(true), 2u);
  EXPECT_TRUE(rich::FontSmoothing());  // the scope put the setting back
}

}  // namespace
}  // namespace vcl::testing
