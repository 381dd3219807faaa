// Reading and writing the colour dialog's custom colours.

#include "dialogs/zkt_custom_colors.h"

#include <cstdio>

namespace zkt {

namespace {

constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOP";

// Index 0 gives "ColorA" and 15 gives "ColorP"; the index must be below 16.
vcl::String NameOf(size_t index) {
  return vcl::String(u"Color") + kLetters[index];
}

int Digit(char16_t c) {
  // Answers the value of one hexadecimal digit in either case, or -1 for any other character.
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

int32_t ReadCustomColor(vcl::StringView text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  if (text.empty()) return -1;
  uint64_t value = 0;
  for (const char16_t c : text) {
    const int digit = Digit(c);
    if (digit < 0) return -1;
    value = value * 16 + static_cast<uint64_t>(digit);
    // The value is checked after every digit, so a ninth significant digit fails at once. Leading
    // zeros keep the value at 0 and cost nothing.
    if (value > 0xFFFFFFFFu) return -1;
  }
  // The 32 bits are reinterpreted, so "ff" gives 255 and "ffffffff" gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

TZKTCustomColorValues ReadCustomColors(const vcl::TStrings& list) {
  TZKTCustomColorValues colors{};
  for (size_t i = 0; i < colors.size(); ++i) colors[i] = ReadCustomColor(list.Values(NameOf(i)));
  return colors;
}

void WriteCustomColors(vcl::TStrings& list, const TZKTCustomColorValues& colors) {
  for (size_t i = 0; i < colors.size(); ++i) {
    // Sixteen bytes hold the eight hex digits of any 32-bit value plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%.6x",
                  static_cast<unsigned>(static_cast<uint32_t>(colors[i])));
    list.SetValue(NameOf(i), vcl::AsciiToString(text));
  }
}

}  // namespace zkt
