#pragma once
// What the text printer draws a page with: measuring and the few strokes of a page. The
// printer draws on the printer's canvas through TPrinterTxtPrintDrawing; a caller may put its
// own drawing in between, for example to keep a record of the lines.

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace vcl {
class TCanvas;
class TPrinter;
}  // namespace vcl

namespace zkt {

class TTxtPrintDrawing {
 public:
  virtual ~TTxtPrintDrawing() = default;
  virtual int TextWidth(vcl::StringView text) = 0;
  virtual int TextHeight(vcl::StringView text) = 0;
  // The frame of a logical page, one unit of solid black.
  virtual void Frame(const vcl::TRect& rect) = 0;
  // The background of a line; the line's text is drawn on it.
  virtual void FillRow(const vcl::TRect& rect, vcl::TColor color) = 0;
  virtual void Text(int x, int y, vcl::StringView text) = 0;
  // A line number, ending at right.
  virtual void Number(int right, int y, vcl::StringView text) = 0;
  // The separator under a line, in the current pen.
  virtual void Separator(int left, int right, int y) = 0;
  virtual int PenWidth() = 0;
};

// Draws on the canvas of the printer's running job.
class TPrinterTxtPrintDrawing : public TTxtPrintDrawing {
 public:
  explicit TPrinterTxtPrintDrawing(vcl::TPrinter& printer) : printer_(printer) {}

  int TextWidth(vcl::StringView text) override;
  int TextHeight(vcl::StringView text) override;
  void Frame(const vcl::TRect& rect) override;
  void FillRow(const vcl::TRect& rect, vcl::TColor color) override;
  void Text(int x, int y, vcl::StringView text) override;
  void Number(int right, int y, vcl::StringView text) override;
  void Separator(int left, int right, int y) override;
  int PenWidth() override;

 private:
  vcl::TCanvas& Canvas() const;

  vcl::TPrinter& printer_;
};

}  // namespace zkt
