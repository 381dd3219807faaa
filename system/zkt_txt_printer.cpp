/*
 * Implements the text printer component: its published properties, its choice of printer, and the
 * entry points that clamp the requested range and hand a view of the text to a TRun, which lays
 * out and prints the pages through the given drawing.
 */
#include "system/zkt_txt_printer.h"

#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/ui/printer.h"
#include "system/zkt_txt_print_drawing.h"
#include "system/zkt_txt_printer_file.h"
#include "system/zkt_txt_printer_run.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTxtPrinter, TZKTCustomComponent)

VCL_PUBLISH(TZKTTxtPrinter, p) {
  using T = TZKTTxtPrinter;
  p.Str(u"About", &T::About, &T::SetAbout);
  p.Bool(u"Border", &T::Border, &T::SetBorder).Default(false);
  p.Object(u"Font", &T::Font);
  p.Bool(u"WordWrap", &T::WordWrap, &T::SetWordWrap).Default(true);
  p.Bool(u"Lined", &T::Lined, &T::SetLined).Default(false);
  p.Enum(u"LineNumbers", &T::LineNumbers, &T::SetLineNumbers).Default(lnNone);
  p.Bool(u"CountWrappedLines", &T::CountWrappedLines, &T::SetCountWrappedLines).Default(false);
  p.Enum(u"PageNumbers", &T::PageNumbers, &T::SetPageNumbers).Default(pnNone);
  p.Object(u"LineStyle", &T::LineStyle);
  p.Str(u"Title", &T::Title, &T::SetTitle);
  p.Int(u"Copies", &T::Copies, &T::SetCopies).Default(1);
  p.Int(u"HeaderHeight", &T::HeaderHeight, &T::SetHeaderHeight).Default(0);
  p.Int(u"FooterHeight", &T::FooterHeight, &T::SetFooterHeight).Default(0);
  p.Int(u"SheetColumns", &T::SheetColumns, &T::SetSheetColumns).Default(1);
  p.Int(u"SheetRows", &T::SheetRows, &T::SetSheetRows).Default(1);
  p.Event(u"OnGetRowColor", &T::OnGetRowColor);
  p.Event(u"OnGetPrintRect", &T::OnGetPrintRect);
  p.Event(u"OnPrintGlobalHeader", &T::OnPrintGlobalHeader);
  p.Event(u"OnPrintGlobalFooter", &T::OnPrintGlobalFooter);
  p.Event(u"OnPrintHeader", &T::OnPrintHeader);
  p.Event(u"OnPrintFooter", &T::OnPrintFooter);
  p.Event(u"OnGetPageString", &T::OnGetPageString);
  p.Event(u"OnGetLineNumberSpace", &T::OnGetLineNumberSpace);
}

TZKTTxtPrinter::TZKTTxtPrinter(TComponent* owner)
    : TZKTCustomComponent(owner),
      font_(std::make_unique<vcl::TFont>()),
      lineStyle_(std::make_unique<vcl::TPen>()) {}

TZKTTxtPrinter::~TZKTTxtPrinter() = default;

// Assign copies the settings of value into the owned font, so the caller keeps ownership of value.
void TZKTTxtPrinter::SetFont(vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTTxtPrinter::SetLineStyle(vcl::TPen* value) {
  lineStyle_->Assign(value);
}

// When printer_ is unset, the process-wide printer is used, looked up on every call.
vcl::TPrinter& TZKTTxtPrinter::ActivePrinter() const {
  return printer_ != nullptr ? *printer_ : vcl::Printer();
}

void TZKTTxtPrinter::PrintText(const String& text) {
  if (text.empty()) return;
  vcl::TPrinter& printer = ActivePrinter();
  // Draws straight on the chosen printer's canvas.
  TPrinterTxtPrintDrawing drawing(printer);
  Print(text, 1, static_cast<int>(text.size()), drawing);
}

void TZKTTxtPrinter::PrintFile(const String& fileName) {
  PrintText(ReadTextToPrint(fileName));
}

void TZKTTxtPrinter::Print(const String& text, int start, int length, TTxtPrintDrawing& drawing) {
  const int size = static_cast<int>(text.size());
  // For a 10-character text, start 0 with length 20 becomes start 1 with length 10, and start 11
  // returns at once.
  start = std::max(start, 1);
  if (start > size) return;
  length = std::min(length, size - start + 1);
  if (length <= 0) return;
  // start is 1-based, so the view begins at start - 1; the TRun temporary runs the whole job
  // inside Execute.
  TRun(*this, ActivePrinter(), drawing,
       vcl::StringView(text).substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)))
      .Execute();
}

}  // namespace zkt
