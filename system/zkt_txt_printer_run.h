#pragma once
// One print of the text printer: the logical pages of a text, from the start of the job to its
// end, drawn through a TTxtPrintDrawing on the printer's canvas.

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "system/zkt_txt_printer.h"

namespace zkt {

class TZKTTxtPrinter::TRun {
 public:
  TRun(TZKTTxtPrinter& owner, vcl::TPrinter& printer, TTxtPrintDrawing& drawing,
       vcl::StringView text);
  // Prints every logical page; stops early when the job is aborted. An exception aborts the job.
  void Execute();

 private:
  struct TLine {
    size_t end;   // first character after the line's text
    size_t next;  // where the next line starts
    bool endsSource;
  };

  void ApplyFont();
  void PrintPages();
  // Prints one logical page in cell, as many lines as fit and at least one.
  void PrintLogicalPage(vcl::TRect cell, bool firstPage);
  TLine TakeLine(int width);
  String LineText(size_t from, size_t to) const;
  void PrintPageNumber(const vcl::TRect& cell, int x0, int w);

  TZKTTxtPrinter& owner_;
  vcl::TPrinter& printer_;
  TTxtPrintDrawing& drawing_;
  vcl::StringView text_;
  size_t pos_ = 0;
  int numberSpace_ = 0;
  vcl::TRect print_;
  vcl::TRect globalHeader_;
  int previousHeight_ = 10;
  vcl::TColor rowColor_ = 0xFFFFFF;
  int jobLines_ = 0;
  int pageLines_ = 0;
  int logicalPages_ = 0;
  bool startsSource_ = true;
  bool ownerGone_ = false;
};

}  // namespace zkt
