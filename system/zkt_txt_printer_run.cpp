/*
 * Runs one print job for TZKTTxtPrinter. Execute sets up the printer and the print rectangle, then
 * PrintPages splits each sheet into SheetColumns by SheetRows cells and fills each cell as a
 * logical page with PrintLogicalPage. That method cuts lines with TakeLine, cleans them with
 * LineText and draws them through drawing_. The run's state (pos_, the line and page counters,
 * previousHeight_, startsSource_) carries from one logical page to the next. After every owner
 * event the code checks printer_.Aborted().
 */
#include "system/zkt_txt_printer_run.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"
#include "platform/ui/window_system.h"
#include "system/zkt_txt_print_drawing.h"

namespace zkt {

namespace {

// The resolution at which the owner's font height is taken; ApplyFont scales from it to the
// printer's.
constexpr int kScreenDpi = 96;

// Characters after which TakeLine may wrap a long line; the character itself starts the next line.
bool IsBreakCharacter(char16_t c) {
  return c == u'\t' || c == u' ' || c == u'!' || c == u'*' || c == u'+' || c == u',' || c == u'.' ||
         c == u'/' || c == u':' || c == u';' || c == u'?';
}

bool AtTop(TZKTPageNumbers where) {
  return where == pnTopLeft || where == pnTopCenter || where == pnTopRight;
}

// Aborts the job when the print leaves by an exception.
class TJobGuard {
 public:
  // Created just after BeginDoc, so if an exception leaves Execute while the job is still
  // printing, the destructor aborts that job.
  explicit TJobGuard(vcl::TPrinter& printer) : printer_(printer) {}
  ~TJobGuard() {
    if (printer_.Printing()) printer_.Abort();
  }
  TJobGuard(const TJobGuard&) = delete;
  TJobGuard& operator=(const TJobGuard&) = delete;

 private:
  vcl::TPrinter& printer_;
};

}  // namespace

TZKTTxtPrinter::TRun::TRun(TZKTTxtPrinter& owner, vcl::TPrinter& printer, TTxtPrintDrawing& drawing,
                           vcl::StringView text)
    : owner_(owner), printer_(printer), drawing_(drawing), text_(text) {}

void TZKTTxtPrinter::TRun::ApplyFont() {
  // The font keeps its size in points on paper: its pixels follow the printer's resolution.
  vcl::TFont& font = *printer_.Canvas()->Font();
  font.Assign(owner_.Font());
  const int dpi = printer_.PixelsPerInch();
  if (dpi != kScreenDpi)
    font.SetHeight(static_cast<int>(static_cast<long>(owner_.Font()->Height()) * dpi / kScreenDpi));
}

void TZKTTxtPrinter::TRun::Execute() {
  printer_.SetTitle(owner_.Title());
  printer_.SetCopies(owner_.Copies());
  printer_.BeginDoc();
  TJobGuard guard(printer_);
  ApplyFont();
  print_ = {0, 0, printer_.PageWidth(), printer_.PageHeight()};
  // print_ is passed both as the proposed rectangle and as the result, so the handler can shrink
  // the printable area in place.
  if (owner_.OnGetPrintRect) owner_.OnGetPrintRect(&owner_, print_, print_);
  PrintPages();
  // When the owner was freed or the job aborted, neither owner_ nor the job is touched again;
  // owner_ may be dangling.
  if (ownerGone_ || printer_.Aborted()) return;
  // The footer handler gets a copy, so its changes do not alter print_.
  vcl::TRect global = print_;
  if (owner_.OnPrintGlobalFooter) owner_.OnPrintGlobalFooter(&owner_, printer_.Canvas(), 0, global);
  printer_.EndDoc();
}

void TZKTTxtPrinter::TRun::PrintPages() {
  const vcl::TRect& print = print_;
  globalHeader_ = print;
  if (owner_.OnPrintGlobalHeader)
    owner_.OnPrintGlobalHeader(&owner_, printer_.Canvas(), 0, globalHeader_);
  else
    globalHeader_ = {};
  if (owner_.OnGetLineNumberSpace) owner_.OnGetLineNumberSpace(&owner_, numberSpace_);
  if (printer_.Aborted()) return;

  // Clamped to at least 1 so the cell sizes below never divide by zero.
  const int columns = std::max(1, owner_.SheetColumns());
  const int rows = std::max(1, owner_.SheetRows());
  int column = 1;
  int row = 1;
  while (pos_ < text_.size()) {
    const int cellHeight = (print.Bottom - print.Top) / rows;
    const int cellWidth = (print.Right - print.Left) / columns;
    // For example, a print width of 1000 with 2 columns gives cellWidth 500, so column 2 spans 500
    // to 1000; any remainder from the division stays unused.
    const vcl::TRect cell = {print.Left + cellWidth * (column - 1),
                             print.Top + cellHeight * (row - 1), print.Left + cellWidth * column,
                             print.Top + cellHeight * row};
    PrintLogicalPage(cell, logicalPages_ == 0);
    if (printer_.Aborted()) return;
    // The position only advances while text remains, so the last page gets no blank page or cell
    // after it. A new sheet starts only after its last cell.
    if (pos_ < text_.size()) {
      if (column == columns && row == rows) {
        printer_.NewPage();
        column = 1;
        row = 1;
      } else if (++column > columns) {
        column = 1;
        ++row;
      }
    }
    // The user interface stays responsive, and an abort is seen, page by page. A handler may
    // free the component meanwhile: the job is then aborted without touching it again.
    if (vcl::Application != nullptr && vcl::TWindowSystem::CurrentOrNull() != nullptr) {
      // The watch is taken before messages are processed; if a handler destroys the owner
      // meanwhile, the watch turns false.
      const vcl::TLiveness::TWatch alive = owner_.Watch();
      vcl::Application->ProcessMessages();
      if (!alive) {
        ownerGone_ = true;
        printer_.Abort();
        return;
      }
    }
    if (printer_.Aborted()) return;
  }
}

void TZKTTxtPrinter::TRun::PrintLogicalPage(vcl::TRect cell, bool firstPage) {
  if (owner_.Border()) {
    drawing_.Frame(cell);
    // The text area shrinks by one pixel on each side so lines do not overdraw the frame.
    cell = {cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1};
  }
  const TZKTPageNumbers where = owner_.PageNumbers();
  if (where != pnNone) {
    // The room for the page number is the height of the prefix and all ten digits, taken from the
    // top or the bottom of the cell.
    const int reserved = drawing_.TextHeight(String(kPageNumberPrefix) + u"0123456789");
    if (AtTop(where))
      cell.Top += reserved;
    else
      cell.Bottom -= reserved;
  }
  const int x0 = cell.Left;
  const int w = cell.Right - cell.Left;
  const int top = cell.Top + owner_.HeaderHeight();
  const int limit = cell.Bottom - owner_.FooterHeight();
  int y = firstPage ? top + globalHeader_.Top : top;

  vcl::TRect header = {cell.Left, cell.Top, cell.Right, cell.Top + owner_.HeaderHeight()};
  if (owner_.OnPrintHeader)
    owner_.OnPrintHeader(&owner_, printer_.Canvas(), logicalPages_ + 1, header);
  // A handler may abort the job; the page ends there.
  if (printer_.Aborted()) return;
  // Header handlers may change the canvas font, so the owner's scaled font is applied again.
  ApplyFont();
  printer_.Canvas()->Pen()->Assign(owner_.LineStyle());
  pageLines_ = 0;

  const bool numbers = owner_.LineNumbers() != lnNone;
  const int textX = numbers ? x0 + numberSpace_ : x0;
  // The first line of a page is printed whatever the room, so every page moves the text on.
  bool firstLine = true;
  // The next line has not been measured yet, so the previous line's height (10 at the job's start)
  // decides whether it still fits.
  while (pos_ < text_.size() && (firstLine || y + previousHeight_ < limit)) {
    firstLine = false;
    // This is decided before TakeLine: a continuation of a wrapped source line gets no number and
    // is not counted, unless CountWrappedLines is set.
    const bool numbered = startsSource_ || owner_.CountWrappedLines();
    const TLine line = TakeLine(w);
    const String lineText = LineText(pos_, line.end);
    pos_ = line.next;
    startsSource_ = line.endsSource || owner_.CountWrappedLines();
    if (numbered) {
      ++jobLines_;
      ++pageLines_;
    }
    int h = drawing_.TextHeight(lineText);
    // An empty line measures 0 high, so it takes the previous height and blank lines keep their
    // spacing.
    if (h <= 0) h = previousHeight_;
    if (owner_.OnGetRowColor) owner_.OnGetRowColor(&owner_, jobLines_, pageLines_, rowColor_);
    if (printer_.Aborted()) return;
    drawing_.FillRow({x0 + 1, y, x0 + w - 2, y + h}, rowColor_);
    drawing_.Text(textX, y, lineText);
    if (numbered && numbers) {
      const int number = owner_.LineNumbers() == lnPage ? pageLines_ : jobLines_;
      drawing_.Number(x0 + numberSpace_, y, vcl::IntToStr(number) + u" : ");
    }
    y += h;
    if (owner_.Lined()) {
      drawing_.Separator(x0, x0 + w, y + 1);
      // The separator is drawn one pixel below the text, and y skips past it by the pen width plus
      // 1.
      y += drawing_.PenWidth() + 1;
    }
    previousHeight_ = h;
  }

  vcl::TRect footer = {cell.Left, cell.Bottom - owner_.FooterHeight(), cell.Right, cell.Bottom};
  if (owner_.OnPrintFooter)
    owner_.OnPrintFooter(&owner_, printer_.Canvas(), logicalPages_ + 1, footer);
  if (printer_.Aborted()) return;
  ApplyFont();
  // The count is raised before the number is printed, so the first logical page shows 1.
  ++logicalPages_;
  if (where != pnNone) PrintPageNumber(cell, x0, w);
}

TZKTTxtPrinter::TRun::TLine TZKTTxtPrinter::TRun::TakeLine(int width) {
  const size_t start = pos_;
  const bool wrap = owner_.WordWrap();
  // The line-number column counts against the width, so numbered lines hold less text.
  int sum = owner_.LineNumbers() != lnNone ? numberSpace_ : 0;
  size_t i = start;
  size_t fitEnd = start;  // the characters before it fit
  bool fits = true;
  while (i < text_.size() && text_[i] != u'\n') {
    sum += drawing_.TextWidth(vcl::StringView(&text_[i], 1));
    // A line holds at least its first character, so no line is empty for want of room.
    if (sum >= width && i > start) {
      if (wrap) {
        fits = false;
        break;
      }
    } else if (fits) {
      fitEnd = i + 1;
    }
    if (sum >= width) fits = false;
    ++i;
  }
  // A line ended by its newline, or a line that fit, ends here. For a newline, next skips past it
  // and endsSource is set.
  if (!wrap || fits || i == text_.size() || text_[i] == u'\n') {
    if (i < text_.size() && text_[i] == u'\n') return {wrap ? i : fitEnd, i + 1, true};
    return {wrap ? i : fitEnd, i, false};
  }
  // i did not fit: break before the last break character after the line's first one.
  for (size_t b = i - 1; b > start; --b)
    if (IsBreakCharacter(text_[b])) return {b, b, false};
  return {i, i, false};
}

String TZKTTxtPrinter::TRun::LineText(size_t from, size_t to) const {
  String line;
  for (size_t i = from; i < to; ++i) {
    const char16_t c = text_[i];
    // A tab becomes two spaces, and carriage returns and newlines are dropped.
    if (c == u'\t')
      line += u"  ";
    else if (c != u'\r' && c != u'\n')
      line += c;
  }
  return line;
}

void TZKTTxtPrinter::TRun::PrintPageNumber(const vcl::TRect& cell, int x0, int w) {
  String page = String(kPageNumberPrefix) + vcl::IntToStr(logicalPages_);
  // The handler may replace the text, for example to add the page count.
  if (owner_.OnGetPageString) owner_.OnGetPageString(&owner_, page, logicalPages_);
  const int textWidth = drawing_.TextWidth(page);
  const int textHeight = drawing_.TextHeight(page);
  const TZKTPageNumbers where = owner_.PageNumbers();
  // cell already excludes the reserved room, so the number sits just above the top edge or just
  // below the bottom edge of the text area.
  const int y = AtTop(where) ? cell.Top - textHeight : cell.Bottom - 1;
  int x = x0;
  if (where == pnTopCenter || where == pnBottomCenter)
    x = x0 + w / 2 - textWidth / 2;
  else if (where == pnTopRight || where == pnBottomRight)
    x = x0 + w - textWidth;
  drawing_.Text(x, y, page);
}

}  // namespace zkt
