#include "system/zkt_stored_text.h"

namespace zkt {

namespace {

bool IsBlankOrQuote(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'"' || c == u'\'';
}

// Characters neither a profile line nor XML text keeps as they are.
bool IsUnstorable(char16_t c) {
  return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0xFFFE || c == 0xFFFF;
}

bool IsLoneSurrogate(vcl::StringView text, size_t i) {
  const char16_t c = text[i];
  if (c >= 0xD800 && c <= 0xDBFF)
    return i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF;
  if (c >= 0xDC00 && c <= 0xDFFF) return i == 0 || text[i - 1] < 0xD800 || text[i - 1] > 0xDBFF;
  return false;
}

bool NeedsEscape(vcl::StringView value) {
  if (value.empty()) return false;
  if (value.starts_with(kStoredTextMarker)) return true;
  if (IsBlankOrQuote(value.front()) || IsBlankOrQuote(value.back())) return true;
  for (size_t i = 0; i < value.size(); ++i)
    if (IsUnstorable(value[i]) || IsLoneSurrogate(value, i)) return true;
  return false;
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Reads `digits` hexadecimal digits at `pos`; -1 when they are not there.
int ReadHex(vcl::StringView text, size_t pos, size_t digits) {
  if (pos + digits > text.size()) return -1;
  int value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int digit = HexValue(text[pos + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

vcl::String EscapeStoredText(vcl::StringView value) {
  if (!NeedsEscape(value)) return vcl::String(value);
  vcl::String result = kStoredTextMarker;
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    if (IsLoneSurrogate(value, i) || c >= 0xFFFE) {
      result += u"%u" + vcl::IntToHex(c, 4);
    } else if (c == u'%' || IsBlankOrQuote(c) || IsUnstorable(c)) {
      result += u"%" + vcl::IntToHex(c, 2);
    } else {
      result += c;
    }
  }
  return result;
}

vcl::String UnescapeStoredText(vcl::StringView stored) {
  if (!stored.starts_with(kStoredTextMarker)) return vcl::String(stored);
  const vcl::StringView body = stored.substr(std::char_traits<char16_t>::length(kStoredTextMarker));
  vcl::String result;
  result.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == u'%') {
      if (i + 1 < body.size() && body[i + 1] == u'u') {
        const int code = ReadHex(body, i + 2, 4);
        if (code >= 0) {
          result += static_cast<char16_t>(code);
          i += 5;
          continue;
        }
      } else if (const int code = ReadHex(body, i + 1, 2); code >= 0) {
        result += static_cast<char16_t>(code);
        i += 2;
        continue;
      }
    }
    result += body[i];
  }
  return result;
}

}  // namespace zkt
