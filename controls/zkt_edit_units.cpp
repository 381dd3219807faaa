/*
 * Wraps the platform's Unicode routines for the edits: grapheme boundaries clamped into the text,
 * white space, locale case conversion, and a unit-by-unit fold used for case-insensitive matching.
 */
#include "controls/zkt_edit_units.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/unicode_text.h"

namespace zkt::edit_units {

namespace {

int Size(StringView text) {
  return static_cast<int>(text.size());
}

// The upper case of each unit of the basic plane that maps to one unit, made once.
const std::vector<char16_t>& UnitUpperTable() {
  // Built once on first use; surrogate units and units whose upper case is not a single unit map
  // to themselves, so FoldCase keeps length and positions.
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> t(0x10000);
    for (uint32_t c = 0; c < 0x10000; ++c) {
      t[c] = static_cast<char16_t>(c);
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const char16_t unit = static_cast<char16_t>(c);
      const vcl::String upper = vcl::UnicodeUpperCase(StringView(&unit, 1));
      if (upper.size() == 1) t[c] = upper[0];
    }
    return t;
  }();
  return table;
}

}  // namespace

char32_t CodePointAt(StringView text, int index) {
  return vcl::CodePointAt(text, index);
}

int NextBoundary(StringView text, int index) {
  index = std::clamp(index, 0, Size(text));
  // The result is clamped to [index, length], so it never moves backward or past the end;
  // PreviousBoundary clamps to [0, index] likewise.
  return std::clamp(vcl::NextGraphemeBoundary(text, index), index, Size(text));
}

int PreviousBoundary(StringView text, int index) {
  index = std::clamp(index, 0, Size(text));
  return std::clamp(vcl::PreviousGraphemeBoundary(text, index), 0, index);
}

int BoundaryAtOrBefore(StringView text, int index) {
  index = std::clamp(index, 0, Size(text));
  if (IsBoundary(text, index)) return index;
  return PreviousBoundary(text, index);
}

bool IsBoundary(StringView text, int index) {
  // Both ends of the text count as boundaries, and so does any index outside it.
  if (index <= 0 || index >= Size(text)) return true;
  return vcl::IsGraphemeBoundary(text, index);
}

bool IsWhiteSpace(char32_t c) {
  return vcl::IsUnicodeWhiteSpace(c);
}

vcl::String FoldCase(StringView text) {
  const std::vector<char16_t>& table = UnitUpperTable();
  vcl::String out(text);
  // Each unit is looked up alone, so a surrogate pair stays unchanged.
  for (char16_t& c : out) c = table[c];
  return out;
}

vcl::String UpperCase(StringView text, std::string_view locale) {
  return vcl::UnicodeUpperCase(text, locale);
}

vcl::String LowerCase(StringView text, std::string_view locale) {
  return vcl::UnicodeLowerCase(text, locale);
}

}  // namespace zkt::edit_units
