// Any input reads into a document, which writes and reads back to the same text and lays out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/richtext/rich_layout.h"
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
  TRichFonts fonts(doc);
  LayoutDocument(doc, fonts, 0, 200, 3000);
  return 0;
}
