// Documents as word processors write them: their text in the right code page, tables laid out
// cell by cell, pictures at their size, spacing and scripts, and a round trip through the
// writer that gives the same document. The grids are drawn with the box test font at \fs9:
// cells 3 x 6 pixels with the baseline 5 down, every glyph a frame around its cell.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>

#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/richtext/rich_layout.h"
#include "platform/richtext/rich_painter.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/tests/rich_test_support.h"
#include "platform/richtext/tests/rtf_documents.h"

namespace vcl::rich::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::MatchesGrid;

std::string_view Sample(std::string_view name) {
  for (const TSampleDocument& sample : kSampleDocuments) {
    if (sample.Name == name) return sample.Rtf;
  }
  ADD_FAILURE() << "no sample " << name;
  return {};
}

TRichDocument ReadSample(std::string_view name) {
  return Read(Sample(name));
}

TRichLayout Layout(const TRichDocument& doc, int width) {
  TRichFonts fonts(doc);
  return LayoutDocument(doc, fonts, 0, width, 3000);
}

std::unique_ptr<TBitmap> Paint(const TRichDocument& doc, int width, int height) {
  auto page = std::make_unique<TBitmap>();
  page->SetSize(width, height);
  TCanvas canvas(*page);
  TRichFonts fonts(doc);
  const TRichLayout layout = LayoutDocument(doc, fonts, 0, width, height);
  PaintLayout(canvas, doc, fonts, layout, Rect(0, 0, width, height), TPaintColors{});
  return page;
}

TEST(RtfDocumentsTest, CodePagesComeFromTheDocumentAndFromEachFont) {
  struct Case {
    const char* name;
    const char16_t* visible;
  } cases[] = {
      {"cyrillic", u"\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440!|"},
      {"greek", u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac|\u03b1\u03b2\u03b3|"},
      // The second character's trail byte is an escaped backslash; the third comes as Unicode
      // with a two-byte fallback.
      {"japanese", u"\u8868\u793a \u8868\u793a \u8868end|"},
      {"central_european", u"\u0141\u00f3d\u017a, P\u0159\u00edli\u0161 caf\u00e9|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Visible(ReadSample(c.name)), StringToUtf8(c.visible)) << c.name;
  }
  const TRichDocument greek = ReadSample("greek");
  EXPECT_EQ(greek.ParaFormat(0).Alignment, TParaAlignment::Center);
  EXPECT_EQ(greek.CharFormat(0).HalfPoints, 32);
  EXPECT_TRUE(greek.CharFormat(0).Style.Contains(fsBold));
  // Laid out in their own fonts, every letter takes room, each document on one line a
  // paragraph, and the heading is centred.
  for (const Case& c : cases) {
    const TRichDocument doc = ReadSample(c.name);
    const TRichLayout layout = Layout(doc, 400);
    ASSERT_EQ(static_cast<int>(layout.Lines.size()), doc.ParagraphCount() - 1) << c.name;
    for (const TLayoutLine& line : layout.Lines) {
      for (int i = line.Start; i < line.End; ++i) {
        if (doc.Text()[i] != kParagraphEnd) {
          EXPECT_GT(line.Width[i - line.Start], 0) << c.name << i;
        }
      }
    }
  }
  const TLayoutLine heading = Layout(greek, 400).Lines[0];
  const int right = heading.X[7] + heading.Width[7];
  EXPECT_LE(std::abs(heading.X[0] - (400 - right)), 1);
}

TEST(RtfDocumentsTest, PairsAndPagesAtTheirEdges) {
  struct Case {
    const char* rtf;
    const char16_t* text;
  } cases[] = {
      {R"({\rtf1\ansicpg932 \'b1\'95)", u"\uff71"},  // half-width katakana is one byte
      {R"({\rtf1\ansicpg932 \'95\b x})", u"x"},      // a control word drops a lone lead
      {R"({\rtf1\ansicpg932 \'95})", u""},           // and so does the end
      {R"({\rtf1\ansicpg936 \'c4\'e3})", u"\u4f60"}, {R"({\rtf1\ansicpg949 \'c7\'d1})", u"\ud55c"},
      {R"({\rtf1\ansicpg950 \'a4\'a4})", u"\u4e2d"}, {R"({\rtf1\ansicpg874 \'a1})", u"\u0e01"},
      {R"({\rtf1\ansicpg1255 \'e0})", u"\u05d0"},    {R"({\rtf1\mac \'8e})", u"\u00e9"},
      {R"({\rtf1\ansicpg932 \'81\'ff})", u"\ufffd"},  // a pair that names nothing
      {R"({\rtf1\ansicpg99999 \'e9})", u"\u00e9"},    // an unknown page reads as 1252
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.rtf).Text(), c.text) << c.rtf;
}

TEST(RtfDocumentsTest, TableCellsSitAtTheirBoundariesInRowsAsHighAsTheTallestCell) {
  const TRichDocument doc = ReadSample("table");
  EXPECT_EQ(Visible(doc), "a|b c|d|e|f|g|h|i|j|after|");
  ASSERT_EQ(doc.Rows().size(), 1u);  // the rows repeat one definition, kept once
  EXPECT_EQ(doc.Rows()[0].Cells.size(), 3u);
  EXPECT_EQ(doc.Rows()[0].Cells[2].Right, 360);
  EXPECT_EQ(doc.Rows()[0].Cells[2].Borders, cbLeft | cbTop | cbRight | cbBottom);
  std::vector<std::tuple<int, int, bool>> cells;
  for (int p = 0; p < 10; ++p)
    cells.emplace_back(doc.ParaFormat(p).Row, doc.ParaFormat(p).Cell, doc.ParaFormat(p).RowEnd);
  EXPECT_EQ(cells, (std::vector<std::tuple<int, int, bool>>{{0, 0, false},
                                                            {0, 1, false},
                                                            {0, 2, true},
                                                            {0, 0, false},
                                                            {0, 1, false},
                                                            {0, 2, true},
                                                            {0, 0, false},
                                                            {0, 1, false},
                                                            {0, 2, true},
                                                            {-1, 0, false}}));
  const TRichLayout layout = Layout(doc, 200);
  ASSERT_EQ(layout.Lines.size(), 11u);  // "b c" wraps
  EXPECT_EQ(layout.Lines[2].X[0], 9);
  EXPECT_EQ(layout.Lines[2].Top, 6);
  EXPECT_EQ(layout.Lines[3].X[0], 17);
  EXPECT_EQ(layout.Lines[3].Top, 0);
  EXPECT_EQ(layout.Lines[10].Top, 24);
  EXPECT_EQ(layout.Boxes.size(), 9u);
  EXPECT_EQ(layout.Height, 30);

  const Grid row = {"##.#...###.#...###.#...#", "##.#...###.#...###.#...#",
                    "##.#...###.#...###.#...#", "##.#...###.#...###.#...#"};
  Grid grid = {"########################"};
  grid.insert(grid.end(), row.begin(), row.end());
  grid.insert(grid.end(),
              {"####...#####...#####...#", "#......#####...##......#", "#......###.#...##......#",
               "#......###.#...##......#", "#......###.#...##......#", "#......###.#...##......#",
               "########################"});
  for (int r = 0; r < 2; ++r) {
    grid.push_back("########################");
    grid.insert(grid.end(), row.begin(), row.end());
    grid.push_back("########################");
  }
  EXPECT_TRUE(MatchesGrid(*Paint(doc, 30, 30), 0, 0, grid, {{'.', clWhite}, {'#', clBlack}}));
}

TEST(RtfDocumentsTest, ANestedTableShowsItsCellsTextInOrderInItsOuterCell) {
  const TRichDocument doc = ReadSample("nested_table");
  EXPECT_EQ(Visible(doc), "outer|in1|in2||right|done|");
  ASSERT_EQ(doc.Rows().size(), 1u);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(doc.ParaFormat(p).Cell, 0) << p;
  EXPECT_EQ(doc.ParaFormat(4).Cell, 1);
  const TRichLayout layout = Layout(doc, 600);
  ASSERT_EQ(layout.Lines.size(), 6u);
  EXPECT_EQ(layout.Lines[2].Top, 32);    // in2, the third line of the outer cell
  EXPECT_EQ(layout.Lines[4].Top, 0);     // right, beside it
  EXPECT_EQ(layout.Lines[4].X[0], 207);  // 3000 + 108 twips
  EXPECT_EQ(layout.Lines[5].Top, 64);    // done, below the row
  ASSERT_EQ(layout.Boxes.size(), 1u);
  EXPECT_EQ(layout.Boxes[0].Borders, cbTop);
}

TEST(RtfDocumentsTest, PicturesTakeTheirScaledSizeAndUnknownKindsAFrame) {
  const TRichDocument doc = ReadSample("pictures");
  EXPECT_EQ(doc.Text(), u"\uFFFC\uFFFC\uFFFCa\r");  // the metafile stand-in is left out
  ASSERT_EQ(doc.Pictures().size(), 3u);
  EXPECT_EQ(doc.Pictures()[0].Kind, TPictureKind::Png);
  EXPECT_EQ(doc.Pictures()[0].Width, 60);  // 30 twips at 200 percent
  EXPECT_EQ(doc.Pictures()[0].Bytes.size(), 73u);
  EXPECT_EQ(doc.Pictures()[1].Kind, TPictureKind::Jpeg);
  EXPECT_EQ(doc.Pictures()[2].Kind, TPictureKind::Metafile);
  EXPECT_EQ(doc.Pictures()[2].Height, 60);
  const TRichLayout layout = Layout(doc, 200);
  ASSERT_EQ(layout.Lines.size(), 1u);
  EXPECT_EQ(layout.Lines[0].X, (std::vector<int>{0, 4, 8, 12, 15}));
  EXPECT_EQ(layout.Lines[0].Ascent, 5);
  EXPECT_TRUE(
      MatchesGrid(*Paint(doc, 16, 7), 0, 0,
                  {"............###.", "RRRRGGGG#####.#.", "RRRRGGGG#..##.#.", "RRRRGGGG#..##.#.",
                   "RRRRGGGG#####.#.", "............###.", "................"},
                  {{'.', clWhite}, {'#', clBlack}, {'R', clRed}, {'G', RGB(128, 128, 128)}}));
}

TEST(RtfDocumentsTest, PictureSizesAndDataAreBounded) {
  // Sizes from the picture's own measures when no goal is given; scales and sizes are clamped;
  // bytes come from hex digits or \bin.
  const TRichDocument doc =
      Read(R"({\rtf1{\pict\pngblip\picw4\pich2 0a0B zz}{\pict\wmetafile8\picw2540\pich5080 })"
           R"({\pict\picwgoal99999999\pichgoal10\picscalex0\picscaley5000 }{\pict\bin3 abc}})");
  ASSERT_EQ(doc.Pictures().size(), 4u);
  EXPECT_EQ(doc.Pictures()[0].Width, 60);
  EXPECT_EQ(doc.Pictures()[0].Height, 30);
  EXPECT_EQ(doc.Pictures()[0].Bytes, (std::vector<uint8_t>{0x0a, 0x0b}));
  EXPECT_EQ(doc.Pictures()[1].Width, 1440);  // hundredths of a millimetre
  EXPECT_EQ(doc.Pictures()[1].Height, 2880);
  EXPECT_EQ(doc.Pictures()[2].Width, 10485);  // 2^20 twips at 1 percent
  EXPECT_EQ(doc.Pictures()[2].Height, 100);   // at 1000 percent
  EXPECT_EQ(doc.Pictures()[3].Bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
  // A PNG whose data our decoder refuses is drawn as the frame of its box.
  const TRichDocument broken =
      Read(R"({\rtf1{\fonttbl{\f0 ZKT Box Test;}}{\pict\pngblip\picwgoal60\pichgoal45 89504e47}})");
  EXPECT_TRUE(MatchesGrid(*Paint(broken, 5, 3), 0, 0, {"####.", "#..#.", "####."},
                          {{'.', clWhite}, {'#', clBlack}}));
}

TEST(RtfDocumentsTest, ParagraphSpacingAndLineSpacing) {
  const TRichDocument doc = ReadSample("spacing");
  const TParaFormat& first = doc.ParaFormat(0);
  EXPECT_EQ(std::tie(first.SpaceBefore, first.SpaceAfter, first.LineSpacing, first.LineMultiple),
            std::make_tuple(240, 120, 360, false));
  const TRichLayout layout = Layout(doc, 80);
  std::vector<std::pair<int, int>> lines;  // top and height
  for (const auto& line : layout.Lines) lines.emplace_back(line.Top, line.Height);
  // At least 24 px, 16 before and 8 after; double spacing; exactly 10 px.
  EXPECT_EQ(lines, (std::vector<std::pair<int, int>>{{0, 40}, {40, 32}, {72, 32}, {104, 10}}));
  EXPECT_EQ(layout.Lines[0].Ascent, 28);
}

TEST(RtfDocumentsTest, ScriptsRaisedTextCapitalsUnderlinesAndBreaks) {
  const TRichDocument doc = ReadSample("scripts");
  EXPECT_EQ(Visible(doc), StringToUtf8(u"H2O and x2, updown caps small dots double wave two words "
                                       u"a\u2003b\u2002c |next|last|"));
  EXPECT_EQ(doc.CharFormat(1).Position, TVerticalPosition::Subscript);
  EXPECT_EQ(doc.CharFormat(2).Position, TVerticalPosition::Normal);
  EXPECT_EQ(doc.CharFormat(9).Position, TVerticalPosition::Superscript);
  const int up = static_cast<int>(doc.Text().find(u"up"));
  EXPECT_EQ(doc.CharFormat(up).Raise, 6);
  EXPECT_EQ(doc.CharFormat(up + 2).Raise, -6);
  auto at = [&](const char16_t* word) { return doc.CharFormat(doc.Text().find(word)); };
  EXPECT_TRUE(at(u"caps").Caps);
  EXPECT_TRUE(at(u"small").SmallCaps);
  EXPECT_EQ(at(u"dots").Underline, TUnderlineKind::Dotted);
  EXPECT_EQ(at(u"double").Underline, TUnderlineKind::Double);
  EXPECT_EQ(at(u"wave").Underline, TUnderlineKind::Wave);
  EXPECT_EQ(at(u"two").Underline, TUnderlineKind::Words);
  EXPECT_TRUE(at(u"two").Style.Contains(fsUnderline));
  EXPECT_TRUE(at(u"gone").Hidden);
  // The line makes room for the raised and lowered text.
  const TRichLayout layout = Layout(doc, kUnlimitedWidth);
  ASSERT_EQ(layout.Lines.size(), 3u);
  EXPECT_EQ(layout.Lines[0].Ascent, 16);
  EXPECT_EQ(layout.Lines[0].Height, 24);
  // Scripts are drawn at two thirds of the size, 2 x 4 at \fs9: a subscript 1 px below the
  // baseline, a superscript 2 px above it.
  const auto page = Paint(Read(R"({\rtf1\fs9 x{\sub 2}{\super 2}})"), 9, 9);
  EXPECT_TRUE(MatchesGrid(*page, 0, 0,
                          {"###..##..", "#.#..##..", "#.#..##..", "#.#####..", "#.###....",
                           "#####....", "...##....", ".........", "........."},
                          {{'.', clWhite}, {'#', clBlack}}));
  // Small capitals keep a capital's size and shrink a small letter's to four fifths (2 x 5).
  EXPECT_TRUE(MatchesGrid(*Paint(Read(R"({\rtf1\fs9{\scaps Ab}})"), 6, 6), 0, 0,
                          {"###...", "#.###.", "#.###.", "#.###.", "#.###.", "#####."},
                          {{'.', clWhite}, {'#', clBlack}}));
}

TEST(RtfDocumentsTest, AHyperlinkFieldKeepsItsTargetAsTheLink) {
  const TRichDocument doc = ReadSample("hyperlink");
  EXPECT_EQ(Visible(doc), "see the licence and terms.|");
  EXPECT_EQ(doc.Text(), String(u"see \x01HR\x02the licence\x01/HR:URL=https://example.org/licence"
                               u"\x02 and \x01HR\x02terms\x01/HR:LNK=terms\x02.\r"));
}

void ExpectSameDocument(const TRichDocument& a, const TRichDocument& b) {
  ASSERT_EQ(a.Text(), b.Text());
  for (int i = 0; i < a.Length(); ++i) {
    const TCharFormat& fa = a.CharFormat(i);
    const TCharFormat& fb = b.CharFormat(i);
    EXPECT_TRUE(fa == fb) << "format differs at " << i;
    EXPECT_EQ(a.Fonts()[fa.Font], b.Fonts()[fb.Font]) << i;
  }
  ASSERT_EQ(a.ParagraphCount(), b.ParagraphCount());
  for (int p = 0; p < a.ParagraphCount(); ++p) EXPECT_TRUE(a.ParaFormat(p) == b.ParaFormat(p)) << p;
  EXPECT_TRUE(a.Pictures() == b.Pictures());
  EXPECT_TRUE(a.Rows() == b.Rows());
}

TEST(RtfDocumentsTest, EachDocumentReadsBackTheSameAfterWriting) {
  for (const TSampleDocument& sample : kSampleDocuments) {
    SCOPED_TRACE(sample.Name);
    const TRichDocument first = Read(sample.Rtf);
    const std::string written = WriteRichText(first);
    for (char c : written) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    ExpectSameDocument(first, Read(written));
  }
  // A character of Windows-1252 in a font of another page is written as Unicode: as a byte it
  // would read back in the font's page (0xE9 is a Cyrillic letter in 1251).
  const TRichDocument cyrillic = Read(R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}}\f0 \u233?\'e9})");
  ASSERT_EQ(cyrillic.Text(), u"\u00e9\u0439");
  ExpectSameDocument(cyrillic, Read(WriteRichText(cyrillic)));
  // Font names keep what is not ASCII, braces and backslashes; a paragraph outside the table
  // between two of one cell leaves the cell open.
  for (const char* rtf : {R"({\rtf1{\fonttbl{\f0\fcharset238 \'a3\{x\}\\y;}}\f0 a})",
                          R"({\rtf1\intbl a\par\pard b\par\intbl\cell c\cell\row})"}) {
    const TRichDocument doc = Read(rtf);
    ExpectSameDocument(doc, Read(WriteRichText(doc)));
  }
  EXPECT_EQ(Read(R"({\rtf1{\fonttbl{\f0\fcharset238 \'a3\{x\}\\y;}}\f0 a})").Fonts()[1].Name,
            u"\u0141{x}\\y");
}

}  // namespace
}  // namespace vcl::rich::testing
