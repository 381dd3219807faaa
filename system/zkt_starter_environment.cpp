#include "system/zkt_starter_environment.h"

#include <cstdlib>

namespace zkt {
namespace {

bool IsNameStart(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsNamePart(char16_t c) {
  return IsNameStart(c) || (c >= u'0' && c <= u'9');
}

}  // namespace

std::optional<vcl::String> ProcessEnvironment(const vcl::String& name) {
  const std::string key = vcl::StringToUtf8(name);
  if (key.find('\0') != std::string::npos || key.find('=') != std::string::npos)
    return std::nullopt;
  const char* value = std::getenv(key.c_str());
  if (value == nullptr) return std::nullopt;
  return vcl::Utf8ToString(value);
}

vcl::String ExpandEnvironment(vcl::StringView text, const TEnvironmentLookup& lookup) {
  vcl::String result;
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    // The variable's name, and the end of its whole reference.
    vcl::StringView name;
    size_t end = i;
    if (c == u'%') {
      const size_t close = text.find(u'%', i + 1);
      if (close != vcl::StringView::npos && close > i + 1) {
        name = text.substr(i + 1, close - i - 1);
        end = close + 1;
      }
    } else if (c == u'$' && i + 1 < text.size() && text[i + 1] == u'{') {
      const size_t close = text.find(u'}', i + 2);
      if (close != vcl::StringView::npos && close > i + 2 && IsNameStart(text[i + 2])) {
        size_t n = i + 3;
        while (n < close && IsNamePart(text[n])) ++n;
        if (n == close) {
          name = text.substr(i + 2, close - i - 2);
          end = close + 1;
        }
      }
    } else if (c == u'$' && i + 1 < text.size() && IsNameStart(text[i + 1])) {
      size_t n = i + 2;
      while (n < text.size() && IsNamePart(text[n])) ++n;
      name = text.substr(i + 1, n - i - 1);
      end = n;
    }
    if (!name.empty()) {
      if (const std::optional<vcl::String> value = lookup(vcl::String(name))) {
        result += *value;
        i = end;
        continue;
      }
    }
    result += c;
    ++i;
  }
  return result;
}

}  // namespace zkt
