/*
 * Carries out each drawing step on the canvas of the printer it was given, fetching that canvas
 * anew for every call.
 */
#include "system/zkt_txt_print_drawing.h"

#include "platform/graphics/canvas.h"
#include "platform/ui/printer.h"

namespace zkt {

vcl::TCanvas& TPrinterTxtPrintDrawing::Canvas() const {
  return *printer_.Canvas();
}

int TPrinterTxtPrintDrawing::TextWidth(vcl::StringView text) {
  return Canvas().TextWidth(text);
}

int TPrinterTxtPrintDrawing::TextHeight(vcl::StringView text) {
  return Canvas().TextHeight(text);
}

void TPrinterTxtPrintDrawing::Frame(const vcl::TRect& rect) {
  // FrameRect draws with the brush, so the brush is set to black first.
  Canvas().Brush()->SetColor(vcl::clBlack);
  Canvas().FrameRect(rect);
}

void TPrinterTxtPrintDrawing::FillRow(const vcl::TRect& rect, vcl::TColor color) {
  Canvas().Brush()->SetColor(color);
  Canvas().FillRect(rect);
}

void TPrinterTxtPrintDrawing::Text(int x, int y, vcl::StringView text) {
  Canvas().TextOut(x, y, text);
}

void TPrinterTxtPrintDrawing::Number(int right, int y, vcl::StringView text) {
  // Right-aligned: the text starts its own width to the left of right.
  Canvas().TextOut(right - Canvas().TextWidth(text), y, text);
}

void TPrinterTxtPrintDrawing::Separator(int left, int right, int y) {
  Canvas().MoveTo(left, y);
  Canvas().LineTo(right, y);
}

int TPrinterTxtPrintDrawing::PenWidth() {
  return Canvas().Pen()->Width();
}

}  // namespace zkt
