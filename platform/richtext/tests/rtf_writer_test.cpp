// Writing rich text and reading it back: text, formats, paragraphs and characters beyond
// ASCII survive the round trip.

#include <gtest/gtest.h>

#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/tests/rich_test_support.h"

namespace vcl::rich::testing {
namespace {

// Compares character by character: the same text, equal formats once Link is cleared, and fonts
// equal by entry, not by index, because the written font table may number them differently. Then
// every paragraph format is compared.
void ExpectSameDocument(const TRichDocument& a, const TRichDocument& b) {
  ASSERT_EQ(a.Text(), b.Text());
  for (int i = 0; i < a.Length(); ++i) {
    TCharFormat fa = a.CharFormat(i), fb = b.CharFormat(i);
    fa.Link = fb.Link = false;  // links are found again, not stored
    EXPECT_TRUE(fa == fb) << "format differs at " << i;
    EXPECT_EQ(a.Fonts()[fa.Font], b.Fonts()[fb.Font]) << i;
  }
  ASSERT_EQ(a.ParagraphCount(), b.ParagraphCount());
  for (int p = 0; p < a.ParagraphCount(); ++p) EXPECT_TRUE(a.ParaFormat(p) == b.ParaFormat(p)) << p;
}

TEST(RtfWriterTest, ReadDocumentsSurviveARoundTrip) {
  // Each document is read, written and read again, and the second read is compared with the first
  // read, not with the source.
  const char* const documents[] = {
      R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
      R"(\pard\qc\li720\ri360\fi-180\tx1440 a{\b\i\ul\strike\f1\fs40\cf1\highlight1 b}c\par)"
      R"(\pard\qr{\v\'01HR\'02}{\protect link}\line x\tab y\par z})",
      R"({\rtf1 caf\'e9 \'80 \u8364? \u1046? \u-10179?\u-8704? \{braces\} back\\slash})",
      R"({\rtf1 \'01\'02 control\'1f characters})",
      R"({\rtf1 one\par\par three\par})",
      "{\\rtf1}",
  };
  for (const char* rtf : documents) {
    SCOPED_TRACE(rtf);
    const TRichDocument first = Read(rtf);
    const std::string written = WriteRichText(first);
    // Anything beyond ASCII must be escaped, so any byte at 0x80 or above fails the test.
    for (char c : written) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << written;
    ExpectSameDocument(first, Read(written));
  }
}

TEST(RtfWriterTest, EditedDocumentsSurviveARoundTrip) {
  // The document is built in code, with one font given to the constructor and a second one added,
  // so the writer must make its own font table.
  TRichDocument doc(TFontEntry{u"ZKT Box Test", 0});
  TCharFormat format;
  doc.Append(u"plain \u00e9\u4e2d\r", format);
  format.Style = {fsBold};
  format.Color = RGB(1, 2, 3);
  format.BackColor = RGB(4, 5, 6);
  format.Font = doc.AddFont({u"Arial Narrow", 0});
  // The writer must escape the braces in this text.
  doc.Append(u"{bold}", format);
  TParaFormat para;
  para.Alignment = TParaAlignment::Right;
  para.Tabs = {100, 2000};
  // Paragraph 1 is the one holding {bold}, after the \r that ends the first paragraph.
  doc.SetParaFormat(1, para);
  ExpectSameDocument(doc, Read(WriteRichText(doc)));
}

}  // namespace
}  // namespace vcl::rich::testing
