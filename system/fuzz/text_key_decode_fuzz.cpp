// Reads arbitrary text as a scrambled icmTextKey value and as a stored text-store value: the
// decoders either give a value or nothing, never read past the text, and a decoded value
// scrambles back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/base/ustring.h"
#include "system/zkt_ini_scrambler.h"
#include "system/zkt_stored_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String text =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto decoded = zkt::TextKeyDecode(text, 0x1234)) {
    if (zkt::TextKeyDecode(zkt::TextKeyEncode(*decoded, 0x1234), 0x1234) != decoded) std::abort();
  }
  const vcl::String unescaped = zkt::UnescapeStoredText(text);
  if (zkt::UnescapeStoredText(zkt::EscapeStoredText(unescaped)) != unescaped) std::abort();
  return 0;
}
