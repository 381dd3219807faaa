// The text printer on a 200 x 120 page in the box test font (characters 5 x 10): where lines
// break, how they are numbered, the grid of logical pages with their headers, footers and page
// numbers, the guards that make every job end, aborting, and reading the file to print.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/base/exceptions.h"
#include "platform/os/tests/temp_dir.h"
#include "system/tests/txt_printer_test_support.h"
#include "system/zkt_txt_printer_file.h"

namespace zkt {
namespace {

using testing::RectText;
using Log = std::vector<std::string>;

// Each test prints on a 200 x 120 memory page in the box font at height 10, so characters are 5 x
// 10 pixels. The printer and every drawing write into one log, so page events and drawn items
// appear in the order they happened.
class TxtPrinterTest : public ::testing::Test {
 protected:
  // log_ is declared before printer_, so it already exists when the printer takes a reference to
  // it.
  TxtPrinterTest() : printer_(log_, 200, 120), txt_(nullptr) {
    txt_.SetPrinter(&printer_);
    testing::UseBoxFont(txt_, 10);
  }
  // The log of printing text, keeping the entries that start with one of the prefixes.
  Log Print(const String& text, const std::vector<std::string>& prefixes) {
    return Print(txt_, text, prefixes);
  }
  Log Print(TZKTTxtPrinter& txt, const String& text, const std::vector<std::string>& prefixes) {
    // Cleared first, so the result holds only this job, including the printer's start, sheet and
    // end entries.
    log_.clear();
    testing::TRecordingDrawing drawing(printer_, log_);
    // The start is 1-based, so 1 and the full length print the whole text.
    txt.Print(text, 1, static_cast<int>(text.size()), drawing);
    Log kept;
    // Entries keep their log order. The break stops an entry that matches two prefixes, such as
    // "text" and "text 0,0", from being kept twice.
    for (const std::string& entry : log_)
      for (const std::string& prefix : prefixes)
        if (entry.starts_with(prefix)) {
          kept.push_back(entry);
          break;
        }
    return kept;
  }
  // The handlers log the logical page number and the rectangle handed to them. They reach log_
  // through this, so they are valid only while the fixture lives.
  void LogHeadersAndFooters() {
    txt_.OnPrintHeader = [this](vcl::TObject*, vcl::TCanvas*, int page, vcl::TRect& r) {
      log_.push_back("header " + std::to_string(page) + " " + RectText(r));
    };
    txt_.OnPrintFooter = [this](vcl::TObject*, vcl::TCanvas*, int page, vcl::TRect& r) {
      log_.push_back("footer " + std::to_string(page) + " " + RectText(r));
    };
  }

  Log log_;
  testing::TMemoryPrinter printer_;
  TZKTTxtPrinter txt_;
};

// Keeps the left edge of the print rectangle and sets its width. The third argument is unused.
void PrintWidth(TZKTTxtPrinter& txt, int width) {
  txt.OnGetPrintRect = [width](vcl::TObject*, vcl::TRect& r, const vcl::TRect&) {
    r.Right = r.Left + width;
  };
}
void NumberSpace(TZKTTxtPrinter& txt, int space) {
  txt.OnGetLineNumberSpace = [space](vcl::TObject*, int& value) { value = space; };
}
void GlobalNumbers(TZKTTxtPrinter& txt, int space) {
  txt.SetLineNumbers(lnGlobal);
  NumberSpace(txt, space);
}

// "number 30,0 1 : " is number 1 with its right edge at x 30, where the text begins. Each line
// moves down by the 10-pixel font height.
TEST_F(TxtPrinterTest, LinesBreakAndNumberAsWritten) {
  const struct {
    const char* name;
    std::function<void(TZKTTxtPrinter&)> setup;
    String text;
    Log expected;
  } cases[] = {
      {"line feed, global numbers",
       [](TZKTTxtPrinter& t) { GlobalNumbers(t, 30); },
       u"a\nb",
       {"start", "text 30,0 a", "number 30,0 1 : ", "text 30,10 b", "number 30,10 2 : ", "sheet"}},
      {"carriage return prints nothing",
       [](TZKTTxtPrinter& t) { GlobalNumbers(t, 30); },
       u"a\r\nb",
       {"start", "text 30,0 a", "number 30,0 1 : ", "text 30,10 b", "number 30,10 2 : ", "sheet"}},
      {"long word split where it stops fitting",
       [](TZKTTxtPrinter& t) { PrintWidth(t, 50); },
       u"abcdefghijklmnop",
       {"start", "text 0,0 abcdefghi", "text 0,10 jklmnop", "sheet"}},
      {"wrapped before the space",
       [](TZKTTxtPrinter& t) { PrintWidth(t, 30); },
       u"one two",
       {"start", "text 0,0 one", "text 0,10  two", "sheet"}},
      {"a break character begins the next line",
       [](TZKTTxtPrinter& t) { PrintWidth(t, 30); },
       u"ab,cdef",
       {"start", "text 0,0 ab", "text 0,10 ,cdef", "sheet"}},
      {"continuation lines unnumbered",
       [](TZKTTxtPrinter& t) {
         // The 40-pixel rectangle, less the 10-pixel number column, holds "abcde". The rest of the
         // first line continues below it without a number, and "k" gets number 2.
         PrintWidth(t, 40);
         GlobalNumbers(t, 10);
       },
       u"abcdefghij\nk",
       {"start", "text 10,0 abcde", "number 10,0 1 : ", "text 10,10 fghij", "text 10,20 k",
        "number 10,20 2 : ", "sheet"}},
      {"continuation lines counted",
       [](TZKTTxtPrinter& t) {
         PrintWidth(t, 40);
         GlobalNumbers(t, 10);
         // Now the continuation line takes number 2, which moves "k" to 3.
         t.SetCountWrappedLines(true);
       },
       u"abcdefghij\nk",
       {"start", "text 10,0 abcde", "number 10,0 1 : ", "text 10,10 fghij",
        "number 10,10 2 : ", "text 10,20 k", "number 10,20 3 : ", "sheet"}},
      {"without word wrap the rest is cut",
       [](TZKTTxtPrinter& t) {
         PrintWidth(t, 30);
         // With wrapping off, "fgh" is dropped instead of moving to a line of its own.
         t.SetWordWrap(false);
       },
       u"abcdefgh\nxy",
       {"start", "text 0,0 abcde", "text 0,10 xy", "sheet"}},
      {"a tab prints as two spaces",
       [](TZKTTxtPrinter&) {},
       u"a\tb",
       {"start", "text 0,0 a  b", "sheet"}},
      {"an empty text starts no job", [](TZKTTxtPrinter&) {}, u"", {}},
  };
  // A fresh text printer per case keeps one case's settings and handlers out of the next. "end" is
  // filtered out, and the empty text expects not even "start".
  for (const auto& c : cases) {
    TZKTTxtPrinter txt(nullptr);
    txt.SetPrinter(&printer_);
    testing::UseBoxFont(txt, 10);
    c.setup(txt);
    EXPECT_EQ(Print(txt, c.text, {"start", "text", "number", "sheet"}), c.expected) << c.name;
  }
}

// Logical pages fill the 2 x 2 grid left to right, then top to bottom. Each cell gets a
// zero-height header below its 10-pixel page number strip and a zero-height footer at its bottom.
// Its page number is drawn after the footer.
TEST_F(TxtPrinterTest, TwoByTwoSheetsCountLogicalPages) {
  txt_.SetSheetColumns(2);
  txt_.SetSheetRows(2);
  txt_.SetPageNumbers(pnTopLeft);
  LogHeadersAndFooters();
  // Cells of 100 x 60 less a 10-pixel strip for the page number: four lines each.
  String text;
  for (int line = 1; line <= 17; ++line) text += vcl::IntToStr(line) + u"\n";
  // The trailing space in prefixes such as "text 0,10 " keeps lines like "text 0,100 12" out, so
  // only each cell's first line and page number remain.
  EXPECT_EQ(
      Print(text, {"header", "footer", "sheet", "text 0,0", "text 100,0", "text 0,60",
                   "text 100,60", "text 0,10 ", "text 100,10 ", "text 0,70 ", "text 100,70 "}),
      (Log{"header 1 0,10,100,10",
           "text 0,10 1",
           "footer 1 0,60,100,60",
           "text 0,0 Page1",
           "header 2 100,10,200,10",
           "text 100,10 5",
           "footer 2 100,60,200,60",
           "text 100,0 Page2",
           "header 3 0,70,100,70",
           "text 0,70 9",
           "footer 3 0,120,100,120",
           "text 0,60 Page3",
           "header 4 100,70,200,70",
           "text 100,70 13",
           "footer 4 100,120,200,120",
           "text 100,60 Page4",
           "sheet",
           "header 5 0,10,100,10",
           "text 0,10 17",
           "footer 5 0,60,100,60",
           "text 0,0 Page5",
           "sheet"}));
}

// Twenty-five lines at ten per page make three pages. "Page1" is 25 pixels wide, and centring it
// gives (200 - 25) / 2 = 87.5, drawn at 88.
TEST_F(TxtPrinterTest, BottomCentrePageNumberSitsInItsStrip) {
  txt_.SetPageNumbers(pnBottomCenter);
  // 110 pixels above the strip hold ten lines.
  String text;
  for (int line = 1; line <= 25; ++line) text += u"x\n";
  EXPECT_EQ(Print(text, {"text 88"}),
            (Log{"text 88,109 Page1", "text 88,109 Page2", "text 88,109 Page3"}));
  // "Sheet 1" is 35 pixels wide, so it moves left to 83 and stays on row 109.
  txt_.OnGetPageString = [](vcl::TObject*, String& s, int page) {
    s = u"Sheet " + vcl::IntToStr(page);
  };
  EXPECT_EQ(Print(u"x", {"text 83"}), (Log{"text 83,109 Sheet 1"}));
}

// Whatever the sizes, every logical page prints a line and every line a character, so a job
// always ends.
TEST_F(TxtPrinterTest, EveryPageAndLineMovesTheTextOn) {
  // In each case no line or character would fit. The expected logs show that every logical page
  // still places at least one character.
  const struct {
    const char* name;
    std::function<void(TZKTTxtPrinter&)> setup;
    Log expected;
  } cases[] = {
      {"sheet grid below 1 acts as 1",
       [](TZKTTxtPrinter& t) {
         t.SetSheetColumns(0);
         t.SetSheetRows(-3);
       },
       {"header 1 0,0,200,0", "text 0,0 abc", "sheet"}},
      {"empty print rectangle",
       [](TZKTTxtPrinter& t) {
         // With an empty rectangle, each character gets its own logical page and sheet: three
         // pages for "abc".
         t.OnGetPrintRect = [](vcl::TObject*, vcl::TRect& r, const vcl::TRect&) { r = {}; };
       },
       {"header 1 0,0,0,0", "text 0,0 a", "sheet", "header 2 0,0,0,0", "text 0,0 b", "sheet",
        "header 3 0,0,0,0", "text 0,0 c", "sheet"}},
      {"header and footer taller than the page",
       [](TZKTTxtPrinter& t) {
         // Header and footer ask for 200 of 120 pixels in a 10-pixel-wide rectangle. Each page
         // still prints one character below the 100-pixel header.
         t.SetHeaderHeight(100);
         t.SetFooterHeight(100);
         t.OnGetPrintRect = [](vcl::TObject*, vcl::TRect& r, const vcl::TRect&) { r.Right = 10; };
       },
       {"header 1 0,0,10,100", "text 0,100 a", "sheet", "header 2 0,0,10,100", "text 0,100 b",
        "sheet", "header 3 0,0,10,100", "text 0,100 c", "sheet"}},
      {"number column wider than the page",
       [](TZKTTxtPrinter& t) {
         // The 500-pixel number column pushes the text past the page, so each line takes one
         // character. All three lines still fit in the first 40-pixel-high cell.
         t.SetLineNumbers(lnPage);
         NumberSpace(t, 500);
         t.SetSheetRows(3);
       },
       {"header 1 0,0,200,0", "text 500,0 a", "text 500,10 b", "text 500,20 c", "sheet"}},
  };
  // txt_ is shared by all cases, so each case first returns to one cell, no header or footer
  // height, no numbers and no rectangle or number handlers.
  for (const auto& c : cases) {
    txt_.SetSheetColumns(1);
    txt_.SetSheetRows(1);
    txt_.SetHeaderHeight(0);
    txt_.SetFooterHeight(0);
    txt_.SetLineNumbers(lnNone);
    txt_.OnGetPrintRect = nullptr;
    txt_.OnGetLineNumberSpace = nullptr;
    LogHeadersAndFooters();
    c.setup(txt_);
    EXPECT_EQ(Print(u"abc", {"header", "text", "sheet"}), c.expected) << c.name;
  }
}

// Two 100 x 120 cells per sheet. The footer handler below replaces the logging one and aborts
// during page 2's footer, so no header 3, sheet or end follows, only "cancel".
TEST_F(TxtPrinterTest, AnAbortStopsAtTheNextLogicalPage) {
  txt_.SetSheetColumns(2);
  LogHeadersAndFooters();
  txt_.OnPrintFooter = [this](vcl::TObject*, vcl::TCanvas*, int page, vcl::TRect&) {
    log_.push_back("footer " + std::to_string(page));
    if (page == 2) printer_.Abort();
  };
  String text;
  for (int line = 1; line <= 60; ++line) text += u"x\n";
  EXPECT_EQ(Print(text, {"header", "footer", "sheet", "cancel", "end"}),
            (Log{"header 1 0,0,100,0", "footer 1", "header 2 100,0,200,0", "footer 2", "cancel"}));
  EXPECT_FALSE(printer_.Printing());
}

// Print is called directly, not through the helper, so the exception can be checked. The job has
// started, is cancelled, and does not leave the printer printing.
TEST_F(TxtPrinterTest, AFailingHandlerAbortsTheJob) {
  txt_.OnPrintHeader = [](vcl::TObject*, vcl::TCanvas*, int, vcl::TRect&) {
    throw vcl::Exception(u"no header");
  };
  log_.clear();
  testing::TRecordingDrawing drawing(printer_, log_);
  EXPECT_THROW(txt_.Print(u"a", 1, 1, drawing), vcl::Exception);
  EXPECT_EQ(log_, (Log{"start", "cancel"}));
  EXPECT_FALSE(printer_.Printing());
}

// Start 0 reads as 1, and a length past the end stops at the end. A start beyond the text, a zero
// length or a negative length prints nothing.
TEST_F(TxtPrinterTest, StartAndLengthAreKeptInsideTheText) {
  const struct {
    int start, length;
    Log expected;
  } cases[] = {
      {0, 2, {"text 0,0 ab"}}, {2, 99, {"text 0,0 bc"}}, {4, 1, {}}, {1, 0, {}}, {-5, -1, {}}};
  for (const auto& c : cases) {
    log_.clear();
    testing::TRecordingDrawing drawing(printer_, log_);
    txt_.Print(u"abc", c.start, c.length, drawing);
    Log texts;
    for (const std::string& entry : log_)
      if (entry.starts_with("text")) texts.push_back(entry);
    EXPECT_EQ(texts, c.expected) << c.start << " " << c.length;
  }
}

// Expected pixels, by hand: '#' black, '.' white, 's' silver, 'y' yellow.
std::vector<std::string> Grid(const vcl::TBitmap& sheet) {
  std::vector<std::string> rows;
  for (int y = 0; y < sheet.Height(); ++y) {
    std::string row;
    for (int x = 0; x < sheet.Width(); ++x) {
      const vcl::TColor c = vcl::PixelToRGB(sheet.ScanLine(y)[x]);
      // Any other colour becomes '?', so an unexpected shade shows up in the mismatch.
      row += c == vcl::clWhite    ? '.'
             : c == vcl::clBlack  ? '#'
             : c == vcl::clSilver ? 's'
             : c == vcl::clYellow ? 'y'
                                  : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(TxtPrinterPage, BorderSeparatorsRowColoursAndRightAlignedNumbers) {
  Log log;
  testing::TMemoryPrinter printer(log, 30, 24);
  TZKTTxtPrinter txt(nullptr);
  txt.SetPrinter(&printer);
  testing::UseBoxFont(txt, 4);  // characters 2 x 4, every one a black block but the space
  txt.SetBorder(true);
  txt.SetLined(true);
  txt.SetLineNumbers(lnGlobal);
  txt.OnGetLineNumberSpace = [](vcl::TObject*, int& value) { value = 10; };
  txt.OnGetRowColor = [](vcl::TObject*, int row, int, vcl::TColor& color) {
    color = row % 2 == 1 ? vcl::clSilver : vcl::clYellow;
  };
  txt.PrintText(u"ab\ncd");
  const std::string frame(30, '#');
  const std::string empty = "#" + std::string(28, '.') + "#";
  const std::string line1 = "#.s##ss##ss####ssssssssssss..#";
  const std::string line2 = "#.y##yy##yy####yyyyyyyyyyyy..#";
  std::vector<std::string> expected = {frame, line1, line1, line1, line1, empty, frame,
                                       line2, line2, line2, line2, empty, frame};
  while (expected.size() < 23) expected.push_back(empty);
  expected.push_back(frame);
  EXPECT_EQ(Grid(printer.LastSheet()), expected);
}

class TxtPrinterFileTest : public TxtPrinterTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.File(name);
    // The stream is a temporary, so it is flushed and closed before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  vcl::testing::TempDir folder_;
};

// The cases are plain ASCII, UTF-8 with and without a byte order mark, and bytes that are not
// valid UTF-8, read one byte per character. The last two are UTF-16LE after its byte order mark:
// there the odd last byte is dropped, and a surrogate pair becomes one character.
TEST_F(TxtPrinterFileTest, TextIsReadInItsEncoding) {
  const struct {
    std::string bytes;
    String expected;
  } cases[] = {
      {"plain", u"plain"},
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9",
       u"caf\u00E9"},
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"caf\xE9 \x80", u"caf\u00E9 \u20AC"},
      {std::string("\xFF\xFE"
                   "a\0b\0c",
                   7),
       u"ab"},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadTextToPrint(vcl::Utf8ToString(Write("f", c.bytes))), c.expected) << c.bytes;
}

// A FIFO, a device, a folder and a missing path each throw EFOpenError before any job starts.
TEST_F(TxtPrinterFileTest, OnlyRegularFilesArePrinted) {
  const std::string fifo = folder_.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {fifo, std::string("/dev/zero"), folder_.Path(), folder_.File("missing")}) {
    log_.clear();
    EXPECT_THROW(txt_.PrintFile(vcl::Utf8ToString(path)), vcl::EFOpenError) << path;
    EXPECT_EQ(log_, Log{}) << path;
  }
  log_.clear();
  txt_.PrintFile(vcl::Utf8ToString(Write("empty", "")));
  EXPECT_EQ(log_, Log{});
  // The log has only printer entries, because PrintFile does not draw through the recording
  // drawing.
  txt_.PrintFile(vcl::Utf8ToString(Write("one", "one")));
  EXPECT_EQ(log_, (Log{"start", "sheet", "end"}));
}

}  // namespace
}  // namespace zkt
