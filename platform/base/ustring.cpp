/*
 * Converts text between UTF-8 and the UTF-16 String, formats and parses numbers, and offers ASCII
 * and Latin-1 case folding, trimming, comparison, hashing and replacement. Decoding builds each
 * code point from a lead byte and its continuation bytes, and AppendUtf16 then emits it as one
 * unit or as a surrogate pair; encoding pairs the surrogates again before AppendUtf8. The integer
 * and float parsers both trim the text, require pure ASCII and hand it to std::from_chars.
 * FoldCase underlies UpperCase, CompareText, SameText and HashText, so the three case-insensitive
 * functions agree on which characters match.
 */
#include "platform/base/ustring.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points from 0x10000 up become a surrogate pair: subtract 0x10000, put the high ten bits
// after 0xD800 and the low ten after 0xDC00. U+1F600 gives 0xD83D 0xDE00.
void AppendUtf16(String& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Emits one to four bytes by range: one below 0x80, two below 0x800, three below 0x10000,
// otherwise four. Each continuation byte carries six bits under the 0x80 marker, so U+00E9 gives
// 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Upper-cases ASCII a-z and Latin-1 0xE0-0xFE by subtracting 32, skipping the division sign 0xF7;
// every other unit passes through.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  return c;
}

// Mirror of FoldCase for LowerCase: A-Z and 0xC0-0xDE gain 32, except 0xD7.
char16_t FoldLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

// Every unit up to and including the space counts as blank, so tabs, line breaks and other control
// characters are trimmed too.
bool IsSpace(char16_t c) {
  return c <= u' ';
}

}  // namespace

// Decoding never stops on bad input. A bad lead byte yields one U+FFFD, and a broken multi-byte
// sequence yields one U+FFFD for the bytes consumed before it failed.
String Utf8ToString(std::string_view utf8) {
  String out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte fixes how many continuation bytes follow and the smallest code point that
    // length may encode; the check below uses that minimum to reject overlong forms.
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      // Stray continuation bytes (0x80-0xBF) and lead bytes from 0xF8 up land here.
      AppendUtf16(out, kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool valid = true;
    for (int k = 0; k < extra; ++k, ++j) {
      // On a missing or non-continuation byte, j stays at that byte, so decoding resumes there and
      // decodes the byte afresh.
      if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    // Rejects overlong encodings such as 0xC0 0x80 for U+0000, values above U+10FFFF and encoded
    // surrogates.
    if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      AppendUtf16(out, kReplacement);
      i = j;
      continue;
    }
    AppendUtf16(out, cp);
    i = j;
  }
  return out;
}

std::string StringToUtf8(StringView text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate followed by a low one is combined into one code point and both units are
    // consumed, so 0xD83D 0xDE00 gives 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

String AsciiToString(std::string_view ascii) {
  // Widens each char to one code unit without any decoding step, so it is meant for ASCII input.
  return String(ascii.begin(), ascii.end());
}

String IntToStr(int64_t value) {
  return AsciiToString(std::to_string(value));
}

String IntToHex(uint64_t value, int digits) {
  char buffer[32];
  // Pads with leading zeros to at least digits upper-case hex digits and never cuts a longer
  // value: IntToHex(0x1A2, 2) gives 1A2.
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
  return AsciiToString(buffer);
}

bool TryStrToInt(StringView text, int64_t& value) {
  const String trimmed = Trim(text);
  std::string ascii;
  for (char16_t c : trimmed) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  // Accepts an optional sign, then $ or 0x/0X for hexadecimal. A bare 0x has no digits after the
  // prefix, so it is parsed as decimal and fails the end check below.
  int base = 10;
  bool negative = false;
  std::string_view digits = ascii;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (!digits.empty() && digits[0] == '$') {
    base = 16;
    digits.remove_prefix(1);
  } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  if (digits.empty()) return false;
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  // Fails on trailing characters and on magnitudes beyond the uint64_t range.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  // Decimal text is limited to the int64_t range, with one extra value on the negative side:
  // -9223372036854775808 passes and 9223372036854775808 fails. Hexadecimal is not limited, so
  // $FFFFFFFFFFFFFFFF gives -1.
  if (base == 10 && magnitude > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) {
    return false;
  }
  // Negation happens on the unsigned magnitude, so a magnitude of 2^63 becomes INT64_MIN without
  // signed overflow.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

int64_t StrToInt(StringView text) {
  int64_t value = 0;
  if (!TryStrToInt(text, value)) {
    throw EConvertError(u"'" + String(text) + u"' is not a valid integer value");
  }
  return value;
}

int64_t StrToIntDef(StringView text, int64_t fallback) {
  int64_t value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

String FloatToStr(double value) {
  char buffer[64];
  // %.15g keeps up to 15 significant digits and drops trailing zeros, so 0.1 prints as 0.1 and
  // 1e20 as 1e+20.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return AsciiToString(buffer);
}

bool TryStrToFloat(StringView text, double& value) {
  const String trimmed = Trim(text);
  std::string ascii;
  for (char16_t c : trimmed) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  if (ascii.empty()) return false;
  const char* begin = ascii.data();
  // std::from_chars takes a leading minus but not a plus, so one plus is skipped here. from_chars
  // also ignores the locale, which keeps '.' as the separator.
  if (*begin == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
  // Rejects trailing text, overflow reported by from_chars, and inf or nan spellings.
  return error == std::errc() && end == ascii.data() + ascii.size() && std::isfinite(value);
}

String UpperCase(StringView text) {
  String out(text);
  for (auto& c : out) c = FoldCase(c);
  return out;
}

String LowerCase(StringView text) {
  String out(text);
  for (auto& c : out) c = FoldLower(c);
  return out;
}

String TrimLeft(StringView text) {
  size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  return String(text.substr(first));
}

String TrimRight(StringView text) {
  size_t last = text.size();
  while (last > 0 && IsSpace(text[last - 1])) --last;
  return String(text.substr(0, last));
}

String Trim(StringView text) {
  return TrimLeft(TrimRight(text));
}

int CompareText(StringView a, StringView b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t ca = FoldCase(a[i]);
    const char16_t cb = FoldCase(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // When the folded common prefix is equal, the shorter text sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(StringView a, StringView b) {
  // The size test is a shortcut: folding never changes length, so texts of different length can
  // never compare equal.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

size_t HashText(StringView text) {
  // Each unit is folded before it is mixed in, so texts that SameText finds equal hash alike.
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const char16_t c : text) hash = (hash ^ FoldCase(c)) * 1099511628211u;
  return static_cast<size_t>(hash);
}

int CompareStr(StringView a, StringView b) {
  const int result = a.compare(b);
  // Clamps the u16string_view result to -1, 0 or 1, comparing raw unit values without folding.
  return result == 0 ? 0 : (result < 0 ? -1 : 1);
}

String StringOfChar(char16_t c, size_t count) {
  return String(count, c);
}

String StringReplaceAll(StringView text, StringView from, StringView to) {
  // An empty pattern would match everywhere, so the text comes back unchanged.
  if (from.empty()) return String(text);
  String out;
  size_t pos = 0;
  while (true) {
    const size_t hit = text.find(from, pos);
    if (hit == StringView::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search resumes after the match, so inserted text is never rescanned: replacing a with aa
    // in aaa gives six a's.
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace vcl
