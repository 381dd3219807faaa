#pragma once
// TZKTTxtPrinter: prints plain text on the printer, word-wrapped or cut, in one font, with
// optional line numbers, row colours, separator lines, page and job headers and footers, page
// numbers, and a grid of logical pages on each sheet.

#include <functional>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/color.h"
#include "platform/base/enum_info.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
class TFont;
class TPen;
class TPrinter;
}  // namespace vcl

namespace zkt {

class TTxtPrintDrawing;

enum TZKTLineNumbers { lnNone, lnPage, lnGlobal };
VCL_ENUM_IDENTS(TZKTLineNumbers, lnNone, lnPage, lnGlobal)
enum TZKTPageNumbers {
  pnNone,
  pnTopLeft,
  pnTopCenter,
  pnTopRight,
  pnBottomLeft,
  pnBottomCenter,
  pnBottomRight
};
VCL_ENUM_IDENTS(TZKTPageNumbers, pnNone, pnTopLeft, pnTopCenter, pnTopRight, pnBottomLeft,
                pnBottomCenter, pnBottomRight)

using TZKTGetColorEvent =
    std::function<void(vcl::TObject* sender, int row, int pageRow, vcl::TColor& color)>;
using TZKTGetRectEvent =
    std::function<void(vcl::TObject* sender, vcl::TRect& getRect, const vcl::TRect& printRect)>;
using TZKTPrintRectEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas* canvas, int page, vcl::TRect& pRect)>;
using TZKTPageStringEvent = std::function<void(vcl::TObject* sender, String& s, int page)>;
using TZKTGetIntegerEvent = std::function<void(vcl::TObject* sender, int& value)>;

// The text before a logical page's number.
inline constexpr char16_t kPageNumberPrefix[] = u"Page";

class TZKTTxtPrinter : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTTxtPrinter)

  explicit TZKTTxtPrinter(TComponent* owner);
  ~TZKTTxtPrinter() override;

  bool Border() const { return border_; }
  void SetBorder(bool value) { border_ = value; }
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(vcl::TFont* value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value) { wordWrap_ = value; }
  bool Lined() const { return lined_; }
  void SetLined(bool value) { lined_ = value; }
  TZKTLineNumbers LineNumbers() const { return lineNumbers_; }
  void SetLineNumbers(TZKTLineNumbers value) { lineNumbers_ = value; }
  bool CountWrappedLines() const { return countWrappedLines_; }
  void SetCountWrappedLines(bool value) { countWrappedLines_ = value; }
  TZKTPageNumbers PageNumbers() const { return pageNumbers_; }
  void SetPageNumbers(TZKTPageNumbers value) { pageNumbers_ = value; }
  vcl::TPen* LineStyle() const { return lineStyle_.get(); }
  void SetLineStyle(vcl::TPen* value);
  const String& Title() const { return title_; }
  void SetTitle(const String& value) { title_ = value; }
  int Copies() const { return copies_; }
  void SetCopies(int value) { copies_ = value; }
  int HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(int value) { headerHeight_ = value; }
  int FooterHeight() const { return footerHeight_; }
  void SetFooterHeight(int value) { footerHeight_ = value; }
  // Values below 1 act as 1.
  int SheetColumns() const { return sheetColumns_; }
  void SetSheetColumns(int value) { sheetColumns_ = value; }
  int SheetRows() const { return sheetRows_; }
  void SetSheetRows(int value) { sheetRows_ = value; }

  // The printer jobs go to; nullptr (the default) is the process's printer.
  vcl::TPrinter* Printer() const { return printer_; }
  void SetPrinter(vcl::TPrinter* printer) { printer_ = printer; }

  // Prints the whole text; an empty text starts no job.
  void PrintText(const String& text);
  // Prints a regular file: UTF-16LE when it opens with its mark, else UTF-8 or Windows-1252.
  // A file that cannot be opened or is not a regular file raises EFOpenError before any job.
  void PrintFile(const String& fileName);
  // Prints length characters from start (1-based) through drawing, which draws on the
  // printer's canvas or keeps its own record. A start below 1 counts as 1, a length past the
  // end stops at the end, and no job starts when nothing is left.
  void Print(const String& text, int start, int length, TTxtPrintDrawing& drawing);

  TZKTGetColorEvent OnGetRowColor;
  TZKTGetRectEvent OnGetPrintRect;
  TZKTPrintRectEvent OnPrintGlobalHeader;
  TZKTPrintRectEvent OnPrintGlobalFooter;
  TZKTPrintRectEvent OnPrintHeader;
  TZKTPrintRectEvent OnPrintFooter;
  TZKTPageStringEvent OnGetPageString;
  TZKTGetIntegerEvent OnGetLineNumberSpace;

 private:
  class TRun;
  vcl::TPrinter& ActivePrinter() const;

  bool border_ = false;
  std::unique_ptr<vcl::TFont> font_;
  bool wordWrap_ = true;
  bool lined_ = false;
  TZKTLineNumbers lineNumbers_ = lnNone;
  bool countWrappedLines_ = false;
  TZKTPageNumbers pageNumbers_ = pnNone;
  std::unique_ptr<vcl::TPen> lineStyle_;
  String title_;
  int copies_ = 1;
  int headerHeight_ = 0;
  int footerHeight_ = 0;
  int sheetColumns_ = 1;
  int sheetRows_ = 1;
  vcl::TPrinter* printer_ = nullptr;
};

}  // namespace zkt
