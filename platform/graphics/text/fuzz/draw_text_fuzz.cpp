// DrawText layout over arbitrary text, rectangles and format flags, with the box test font and a
// real face. Input: 4 bytes format, 2 bytes width, 2 bytes height (signed, little-endian), one
// byte choosing the font, then UTF-16LE text.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"

namespace {

int16_t Signed16(const uint8_t* p) {
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 9;
  if (size < kHeader) return 0;
  const unsigned format = static_cast<unsigned>(data[0]) | (static_cast<unsigned>(data[1]) << 8) |
                          (static_cast<unsigned>(data[2]) << 16) |
                          (static_cast<unsigned>(data[3]) << 24);
  const vcl::TRect rect{-3, 2, Signed16(data + 4), Signed16(data + 6)};
  vcl::TFont font;
  font.SetName((data[8] & 1) != 0 ? u"Arial" : u"ZKT Box Test");
  font.SetHeight(static_cast<int8_t>(data[8]) / 2);
  vcl::String text;
  for (size_t i = kHeader; i + 1 < size; i += 2) {
    text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  const vcl::DrawTextLayout layout = vcl::LayoutDrawText(font, text, rect, format);
  for (const vcl::DrawTextRun& run : layout.Runs) {
    if (run.Text.size() > text.size() + 3) __builtin_trap();
  }
  return 0;
}
