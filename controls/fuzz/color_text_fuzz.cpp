// Reads arbitrary bytes as a colour text typed or pasted into the colour edit: nothing may
// crash, hang or leak, and a colour read is written back as a text that reads as the same
// colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controls/zkt_color_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String text =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<vcl::TColor> color = zkt::ReadColorText(text);
  if (color && zkt::ReadColorText(zkt::ColorText(*color)) != color) std::abort();
  return 0;
}
