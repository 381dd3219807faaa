// DrawText layout over arbitrary text, rectangles and format flags, with the box test font and a
// real face, then rendering of the runs. Input: 4 bytes format, 2 bytes width, 2 bytes height
// (signed, little-endian), one byte choosing the font and its height, one byte for style,
// quality and angle, then UTF-16LE text.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/graphics/text/text_engine.h"

namespace {

int16_t Signed16(const uint8_t* p) {
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}

// Reads every coverage value it is given, so that a run past its bitmap shows; as a canvas
// would, it takes coverage only within a screen-sized area.
class CheckingSink : public vcl::GlyphSink {
 public:
  void Coverage(int, int, int count, const uint8_t* alpha) override {
    if (count <= 0) __builtin_trap();
    for (int i = 0; i < count; ++i) sum_ += alpha[i];
  }
  vcl::TRect Bounds() const override { return {-2048, -2048, 2048, 2048}; }

 private:
  unsigned sum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 10;
  if (size < kHeader) return 0;
  const unsigned format = static_cast<unsigned>(data[0]) | (static_cast<unsigned>(data[1]) << 8) |
                          (static_cast<unsigned>(data[2]) << 16) |
                          (static_cast<unsigned>(data[3]) << 24);
  const vcl::TRect rect{-3, 2, Signed16(data + 4), Signed16(data + 6)};
  vcl::TFont font;
  font.SetName((data[8] & 1) != 0 ? u"Arial" : u"ZKT Box Test");
  font.SetHeight(static_cast<int8_t>(data[8]) / 2);
  font.SetStyle(vcl::TFontStyles::FromBits(data[9] & 0x0F));
  font.SetQuality((data[9] & 0x10) != 0 ? vcl::fqNonAntialiased : vcl::fqDefault);
  font.SetOrientation((data[9] >> 5) * 450 - 450);
  vcl::String text;
  for (size_t i = kHeader; i + 1 < size; i += 2) {
    text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  const vcl::DrawTextLayout layout = vcl::LayoutDrawText(font, text, rect, format);
  CheckingSink sink;
  for (const vcl::DrawTextRun& run : layout.Runs) {
    if (run.Text.size() > text.size() + 3) __builtin_trap();
    vcl::RenderText(font, run.Text, run.X, run.Y, {}, sink);
  }
  return 0;
}
