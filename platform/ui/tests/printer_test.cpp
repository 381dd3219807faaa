// The printer without a print system: pages drawn on its canvas become the pages of a PDF file
// in the output folder, with the paper size and resolution of the job; an aborted job leaves no
// file; job titles become safe, unused file names. The PDF is read back with pdfinfo.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/tests/temp_dir.h"
#include "platform/ui/pdf_image_writer.h"
#include "platform/ui/printer.h"
#include "platform/ui/tests/pdf_tools.h"

namespace vcl {
namespace {

// SetUp skips the tests when pdfinfo cannot be found, but fails them when the CI variable is set.
class PrinterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveTool("pdfinfo")) {
      if (std::getenv("CI") != nullptr) FAIL() << "pdfinfo is missing (poppler-utils)";
      GTEST_SKIP() << "pdfinfo is missing (poppler-utils)";
    }
    printer_.SetOutputFolder(folder_.Path());
    // At 72 pixels per inch, one pixel is one PDF point, so page sizes can be compared with what
    // pdfinfo reports.
    printer_.SetPixelsPerInch(72);
  }
  // NewPage comes only between pages, so n pages take n - 1 calls.
  void PrintPages(int pages) {
    printer_.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) printer_.NewPage();
      printer_.Canvas()->TextOut(20, 20, u"Page " + IntToStr(page));
    }
    printer_.EndDoc();
  }

  // Members are destroyed in reverse order, so printer_ goes before the folder it writes into.
  testing::TempDir folder_;
  TPrinter printer_;
};

TEST_F(PrinterFileTest, PagesBecomeTheFilesPagesAtThePaperSize) {
  printer_.SetTitle(u"Report");
  EXPECT_EQ(printer_.PageWidth(), 595);  // A4 at 72 dpi
  EXPECT_EQ(printer_.PageHeight(), 841);
  PrintPages(3);
  EXPECT_EQ(printer_.OutputPath(), folder_.File("Report.pdf"));
  const auto info = testing::PdfInfo(printer_.OutputPath());
  EXPECT_EQ(info.at("Pages"), "3");
  // starts_with is used because pdfinfo may print more after the size in points.
  EXPECT_TRUE(info.at("Page size").starts_with("595 x 841 pts")) << info.at("Page size");
  EXPECT_FALSE(printer_.Printing());
}

TEST_F(PrinterFileTest, TitlesMakeSafeUnusedFileNames) {
  // The cases run in order into one shared folder. The second "a/b" finds a_b.pdf already taken,
  // and ".." falls back to the same default name as the empty title, so each of those gets " (2)".
  const struct {
    String title;
    const char* file;
  } cases[] = {{u"a/b", "a_b.pdf"},
               {u"a/b", "a_b (2).pdf"},
               {u"", "Print job.pdf"},
               {u"..", "Print job (2).pdf"},
               {u"tab\there", "tab_here.pdf"},
               // 199 letters and a two-byte character: the name stops before it.
               {String(199, u'a') + u"\u00E9", nullptr}};
  for (const auto& c : cases) {
    printer_.SetTitle(c.title);
    PrintPages(1);
    // A null file means the expected name is the 199 letters alone.
    const std::string expected = c.file != nullptr ? c.file : std::string(199, 'a') + ".pdf";
    EXPECT_EQ(printer_.OutputPath(), folder_.File(expected));
  }
}

TEST_F(PrinterFileTest, AnAbortedJobLeavesNoFile) {
  printer_.SetTitle(u"Gone");
  printer_.BeginDoc();
  printer_.NewPage();
  printer_.Abort();
  EXPECT_TRUE(printer_.Aborted());
  EXPECT_FALSE(printer_.Printing());
  EXPECT_FALSE(std::filesystem::exists(folder_.File("Gone.pdf")));
  // After an abort, both the canvas and the end of the document are refused with EPrinter.
  EXPECT_THROW(printer_.Canvas(), EPrinter);
  EXPECT_THROW(printer_.EndDoc(), EPrinter);
}

TEST_F(PrinterFileTest, AFolderThatCannotTakeTheFileFailsBeforeTheJob) {
  printer_.SetOutputFolder(folder_.File("missing"));
  // The missing subfolder makes BeginDoc throw EPrinter before any job starts.
  EXPECT_THROW(printer_.BeginDoc(), EPrinter);
  EXPECT_FALSE(printer_.Printing());
}

TEST(PdfImageWriter, ObjectsStandWhereTheCrossReferenceSays) {
  std::string pdf;
  TPdfImageWriter writer(
      [&](std::span<const uint8_t> bytes) { pdf.append(bytes.begin(), bytes.end()); }, 144);
  // At 144 dpi, 288 by 144 pixels is 144 by 72 points, which is the MediaBox checked below.
  TBitmap page(288, 144);  // 2 x 1 inches
  page.Canvas()->FillRect({0, 0, 288, 144});
  writer.AddPage(page);
  writer.Finish();
  EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
  EXPECT_NE(pdf.find("/MediaBox [0 0 144.00 72.00]"), std::string::npos);
  // "startxref\n" is 10 characters long, and the cross-reference offset follows it.
  const size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  // Each in-use entry points at "n 0 obj".
  size_t entry = pdf.find("0000000000 65535 f \n", xref) + 20;
  // The loop runs while the generation field at entry + 11 reads "00000", which stops it at the
  // first line that is not an in-use entry.
  for (int object = 1; pdf.compare(entry + 11, 5, "00000") == 0; ++object, entry += 20) {
    const size_t offset = std::stoul(pdf.substr(entry, 10));
    // The compared length is the object number's digits plus 6 for " 0 obj".
    EXPECT_EQ(
        pdf.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"),
        0)
        << "object " << object;
  }
}

TEST(PdfImageWriter, ADocumentWithoutPagesGetsABlankOne) {
  std::string pdf;
  TPdfImageWriter writer(
      [&](std::span<const uint8_t> bytes) { pdf.append(bytes.begin(), bytes.end()); }, 72);
  writer.Finish();
  // Finishing with no AddPage call still yields a document that declares one page.
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

}  // namespace
}  // namespace vcl
