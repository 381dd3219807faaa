#include "platform/richtext/code_page.h"

#include <array>

namespace vcl::rich {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char16_t CodePageCharacter(int codePage, uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0 || codePage == 28591) return byte;
  const char16_t c = kHighControls[byte - 0x80];
  return c != 0 ? c : byte;
}

std::optional<uint8_t> Windows1252Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c && c != 0) return static_cast<uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace vcl::rich
