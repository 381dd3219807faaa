// Any sizes, grid, numbering and text must print and end, each logical page taking at least one
// character of the text: a header for every logical page, never more of them than characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/graphics/font.h"
#include "platform/ui/printer.h"
#include "system/zkt_txt_print_drawing.h"
#include "system/zkt_txt_printer.h"

namespace {

// A small page whose sheets are dropped.
class TDiscardingPrinter : public vcl::TPrinter {
 public:
  TDiscardingPrinter() {
    SetPixelsPerInch(96);
    SetPaperSize(3175, 2117);  // 120 x 80 pixels
  }

 protected:
  // Every output step does nothing, so pages are laid out and drawn but no sheet leaves the
  // printer.
  void StartOutput() override {}
  void OutputPage(const vcl::TBitmap&) override {}
  void FinishOutput() override {}
  void CancelOutput() noexcept override {}
};

// Centres a byte on 128 and scales it. For example, byte 100 with scale 2 gives -56, and byte 255
// with scale 1 gives 127.
int Signed(uint8_t byte, int scale) {
  return (static_cast<int>(byte) - 128) * scale;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bytes 0 to 10 are settings. The text is capped at 2048 bytes to keep each run short.
  constexpr size_t kSettings = 11;
  constexpr size_t kMaxText = 2048;
  if (size < kSettings) return 0;
  using namespace zkt;
  TDiscardingPrinter printer;
  TZKTTxtPrinter txt(nullptr);
  txt.SetPrinter(&printer);
  txt.Font()->SetName(u"ZKT Box Test");
  // Heights can come out zero or negative, so the layout must cope with impossible sizes.
  txt.Font()->SetHeight(Signed(data[0], 2));
  // The division truncates toward zero, giving -8 to 7. For example, byte 112 gives -16 / 16 = -1,
  // and bytes 113 to 143 all give 0.
  txt.SetSheetColumns(Signed(data[1], 1) / 16);
  txt.SetSheetRows(Signed(data[2], 1) / 16);
  txt.SetHeaderHeight(Signed(data[3], 2));
  txt.SetFooterHeight(Signed(data[4], 2));
  const int numberSpace = Signed(data[5], 4);
  txt.OnGetLineNumberSpace = [numberSpace](vcl::TObject*, int& value) { value = numberSpace; };
  const vcl::TRect rect = {Signed(data[6], 1), Signed(data[7], 1), Signed(data[8], 2),
                           Signed(data[9], 2)};
  txt.OnGetPrintRect = [rect](vcl::TObject*, vcl::TRect& r, const vcl::TRect&) { r = rect; };
  const uint8_t flags = data[10];
  txt.SetWordWrap((flags & 1) != 0);
  txt.SetCountWrappedLines((flags & 2) != 0);
  txt.SetBorder((flags & 4) != 0);
  txt.SetLined((flags & 8) != 0);
  // Bits 4 and 5 modulo 3 give a line-number setting from 0 to 2. Bits 6 and 7 times 2 give
  // page-number values 0, 2, 4 or 6.
  txt.SetLineNumbers(static_cast<TZKTLineNumbers>((flags >> 4) % 3));
  txt.SetPageNumbers(static_cast<TZKTPageNumbers>((flags >> 6) * 2));
  const std::string_view bytes(reinterpret_cast<const char*>(data + kSettings),
                               std::min(size - kSettings, kMaxText));
  const String text = vcl::Utf8ToString(bytes);
  size_t pages = 0;
  // Each header call counts one logical page.
  txt.OnPrintHeader = [&pages](vcl::TObject*, vcl::TCanvas*, int, vcl::TRect&) { ++pages; };
  TPrinterTxtPrintDrawing drawing(printer);
  txt.Print(text, 1, static_cast<int>(text.size()), drawing);
  // Fails when there are more headers than characters or when the printer is left printing. Empty
  // text therefore allows no header at all.
  if (pages > text.size() || printer.Printing()) __builtin_trap();
  return 0;
}
