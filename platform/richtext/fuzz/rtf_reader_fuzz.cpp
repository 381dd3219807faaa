// Any input reads into a document, which writes and reads back to the same text, lays out and
// draws (its pictures through the image readers).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/richtext/rich_layout.h"
#include "platform/richtext/rich_painter.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vcl::rich;
  TRichDocument doc(TFontEntry{u"ZKT Box Test", 0});
  ReadRichText(std::span(data, size), TCharFormat{}, doc);
  const std::string written = WriteRichText(doc);
  TRichDocument again(TFontEntry{u"ZKT Box Test", 0});
  ReadRichText(std::span(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
               TCharFormat{}, again);
  if (again.Text() != doc.Text()) std::abort();
  if (again.Pictures().size() != doc.Pictures().size()) std::abort();
  TRichFonts fonts(doc);
  const TRichLayout layout = LayoutDocument(doc, fonts, 0, 200, 3000);
  vcl::TBitmap page;
  page.SetSize(64, 64);
  vcl::TCanvas canvas(page);
  PaintLayout(canvas, doc, fonts, layout, vcl::Rect(0, 0, 64, 64), TPaintColors{});
  return 0;
}
