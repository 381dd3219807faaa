#pragma once
// The platform's text type: UTF-16 code units, as the pack counts characters.
// Conversions to UTF-8 happen only at the edges (files, X11, FreeType, command line).

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

using String = std::u16string;
using StringView = std::u16string_view;

// Invalid sequences become U+FFFD; nothing is dropped silently.
String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(StringView text);
// Plain ASCII texts in code (identifiers, messages) need no decoding step.
String AsciiToString(std::string_view ascii);

String IntToStr(int64_t value);
String IntToHex(uint64_t value, int digits);
// Raises EConvertError naming the text when it is not a whole number.
int64_t StrToInt(StringView text);
int64_t StrToIntDef(StringView text, int64_t fallback);
bool TryStrToInt(StringView text, int64_t& value);
String FloatToStr(double value);
// Accepts '.' as the decimal separator whatever the locale.
bool TryStrToFloat(StringView text, double& value);

String UpperCase(StringView text);
String LowerCase(StringView text);
String Trim(StringView text);
String TrimLeft(StringView text);
String TrimRight(StringView text);
// Case-insensitive comparisons fold ASCII and Latin-1 letters.
int CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);
// A hash that agrees with SameText: texts that are the same text hash alike.
size_t HashText(StringView text);
// Hash and equality for containers keyed by names that compare as SameText does.
struct TextHash {
  using is_transparent = void;
  size_t operator()(StringView text) const { return HashText(text); }
};
struct SameTextEqual {
  using is_transparent = void;
  bool operator()(StringView a, StringView b) const { return SameText(a, b); }
};
int CompareStr(StringView a, StringView b);
String StringOfChar(char16_t c, size_t count);
String StringReplaceAll(StringView text, StringView from, StringView to);

}  // namespace vcl
