/*
 * Reads typed colour text in stages. The raw length is capped, the text is trimmed, and then a '#'
 * prefix reads six hex digits as RGB, while a '$' prefix reads six, or eight with a leading "00",
 * as a stored value. Other texts are matched against the colour line names, then against colour
 * identifiers. ColorText writes a colour back through ColorLineName. ColorEditPalette keeps the 48
 * palette colours in row-major order.
 */
#include "controls/zkt_color_text.h"

#include "controls/zkt_color_sources.h"
#include "platform/base/color_names.h"

namespace zkt {
namespace {

// Longer texts are no colour; they are refused before any look-up.
constexpr size_t kLongestColorText = 64;

// Letters are folded to lower case by OR-ing 0x20, so "ff" and "FF" read alike. Any other
// character fails the whole read. Six digits are at most 0xFFFFFF, so the value cannot overflow.
std::optional<uint32_t> ReadHexDigits(vcl::StringView digits) {
  uint32_t value = 0;
  for (const char16_t c : digits) {
    int digit = 0;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if ((c | 0x20) >= u'a' && (c | 0x20) <= u'f')
      digit = (c | 0x20) - u'a' + 10;
    else
      return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// Splits a 0xRRGGBB number into its bytes, so 0xFF8000 gives RGB(255, 128, 0).
constexpr vcl::TColor Rgb(uint32_t rrggbb) {
  return vcl::RGB((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

}  // namespace

std::optional<vcl::TColor> ReadColorText(vcl::StringView text) {
  // The length is checked on the raw text, before trimming, so even padded long input is refused
  // without a look-up.
  if (text.size() > kLongestColorText) return std::nullopt;
  const vcl::String trimmed = vcl::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  // digits is everything after the first character. It is empty for a one-character text, and the
  // size checks below then refuse it.
  const vcl::StringView digits = vcl::StringView(trimmed).substr(1);
  if (trimmed[0] == u'#') {
    if (digits.size() != 6) return std::nullopt;
    const std::optional<uint32_t> value = ReadHexDigits(digits);
    if (!value) return std::nullopt;
    return Rgb(*value);
  }
  if (trimmed[0] == u'$') {
    // Eight digits name a plain colour only when the first two are zero.
    if (digits.size() == 8 && digits.substr(0, 2) == u"00")
      return ReadColorText(u"$" + vcl::String(digits.substr(2)));
    if (digits.size() != 6) return std::nullopt;
    const std::optional<uint32_t> value = ReadHexDigits(digits);
    if (!value) return std::nullopt;
    // Unlike '#', the digits are taken as the colour value in the order they are written, with no
    // byte split.
    return static_cast<vcl::TColor>(*value);
  }
  using S = TZKTColorStyle;
  for (const TZKTColorLine& line :
       ColorLines({S::csDefault, S::csNone, S::csStandard, S::csExtended, S::csSystem}))
    if (vcl::SameText(line.Name, trimmed)) return line.Color;
  // Identifiers such as "clTeal" are tried only after no line name matched.
  if (vcl::TColor named = 0; vcl::IdentToColor(trimmed, named)) return named;
  return std::nullopt;
}

vcl::String ColorText(vcl::TColor color) {
  return ColorLineName(color);
}

// A single static table. Index = row * 8 + column, the same numbering the palette control's
// CellRect uses.
const std::array<vcl::TColor, kPaletteColumns * kPaletteRows>& ColorEditPalette() {
  static constexpr std::array<vcl::TColor, kPaletteColumns * kPaletteRows> kPalette{
      // greys
      Rgb(0x000000), Rgb(0x333333), Rgb(0x555555), Rgb(0x808080), Rgb(0xA0A0A0), Rgb(0xC0C0C0),
      Rgb(0xE0E0E0), Rgb(0xFFFFFF),
      // bright
      Rgb(0xFF0000), Rgb(0xFF8000), Rgb(0xFFFF00), Rgb(0x00FF00), Rgb(0x00FFFF), Rgb(0x0000FF),
      Rgb(0x8000FF), Rgb(0xFF00FF),
      // dark
      Rgb(0x800000), Rgb(0x804000), Rgb(0x808000), Rgb(0x008000), Rgb(0x008080), Rgb(0x000080),
      Rgb(0x400080), Rgb(0x800080),
      // light
      Rgb(0xFF8080), Rgb(0xFFC080), Rgb(0xFFFF80), Rgb(0x80FF80), Rgb(0x80FFFF), Rgb(0x8080FF),
      Rgb(0xC080FF), Rgb(0xFF80FF),
      // pale
      Rgb(0xFFC0C0), Rgb(0xFFE0C0), Rgb(0xFFFFC0), Rgb(0xC0FFC0), Rgb(0xC0FFFF), Rgb(0xC0C0FF),
      Rgb(0xE0C0FF), Rgb(0xFFC0FF),
      // deep
      Rgb(0x400000), Rgb(0x402000), Rgb(0x404000), Rgb(0x004000), Rgb(0x004040), Rgb(0x000040),
      Rgb(0x200040), Rgb(0x400040)};
  return kPalette;
}

}  // namespace zkt
