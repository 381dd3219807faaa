#pragma once
// What the text printer tests share: a printer whose sheets stay in memory (logged and the last
// one kept), and a drawing that logs the lines, numbers, frames and separators it draws.

#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/printer.h"
#include "system/zkt_txt_print_drawing.h"
#include "system/zkt_txt_printer.h"

namespace zkt::testing {

inline std::string Utf8(vcl::StringView text) {
  return vcl::StringToUtf8(text);
}

inline std::string RectText(const vcl::TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom);
}

// A width x height page at 96 dots per inch, so the font's pixels are the page's.
class TMemoryPrinter : public vcl::TPrinter {
 public:
  TMemoryPrinter(std::vector<std::string>& log, int width, int height) : log_(log) {
    SetPixelsPerInch(96);
    // Hundredths of a millimetre that come back as exactly these pixels.
    SetPaperSize((width * 2540 + 95) / 96, (height * 2540 + 95) / 96);
  }
  const vcl::TBitmap& LastSheet() const { return lastSheet_; }

 protected:
  void StartOutput() override { log_.push_back("start"); }
  void OutputPage(const vcl::TBitmap& page) override {
    log_.push_back("sheet");
    lastSheet_.SetSize(page.Width(), page.Height());
    lastSheet_.Canvas()->Draw(0, 0, page);
  }
  void FinishOutput() override { log_.push_back("end"); }
  void CancelOutput() noexcept override { log_.push_back("cancel"); }

 private:
  std::vector<std::string>& log_;
  vcl::TBitmap lastSheet_;
};

class TRecordingDrawing : public TPrinterTxtPrintDrawing {
 public:
  TRecordingDrawing(vcl::TPrinter& printer, std::vector<std::string>& log)
      : TPrinterTxtPrintDrawing(printer), log_(log) {}

  void Frame(const vcl::TRect& rect) override {
    log_.push_back("frame " + RectText(rect));
    TPrinterTxtPrintDrawing::Frame(rect);
  }
  void Text(int x, int y, vcl::StringView text) override {
    log_.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + Utf8(text));
    TPrinterTxtPrintDrawing::Text(x, y, text);
  }
  void Number(int right, int y, vcl::StringView text) override {
    log_.push_back("number " + std::to_string(right) + "," + std::to_string(y) + " " + Utf8(text));
    TPrinterTxtPrintDrawing::Number(right, y, text);
  }
  void Separator(int left, int right, int y) override {
    log_.push_back("line " + std::to_string(left) + "-" + std::to_string(right) + " " +
                   std::to_string(y));
    TPrinterTxtPrintDrawing::Separator(left, right, y);
  }

 private:
  std::vector<std::string>& log_;
};

// A printer in the box test font (cells of height x height / 2 pixels).
inline void UseBoxFont(TZKTTxtPrinter& printer, int height) {
  printer.Font()->SetName(u"ZKT Box Test");
  printer.Font()->SetHeight(height);
}

}  // namespace zkt::testing
