#pragma once
// Small helpers for the rich-text tests: reading a snippet and describing characters.

#include <string>

#include "platform/richtext/rtf_reader.h"

namespace vcl::rich::testing {

inline TRichDocument Read(std::string_view rtf, TCharFormat base = {}) {
  TRichDocument doc(TFontEntry{u"ZKT Box Test", 0});
  ReadRichText(std::span(reinterpret_cast<const uint8_t*>(rtf.data()), rtf.size()), base, doc);
  return doc;
}

// The visible text, hidden characters left out, paragraph ends as '|'.
inline std::string Visible(const TRichDocument& doc) {
  std::string out;
  for (int i = 0; i < doc.Length(); ++i) {
    if (doc.CharFormat(i).Hidden) continue;
    const char16_t c = doc.Text()[i];
    out += c == kParagraphEnd ? std::string("|") : StringToUtf8(StringView(&c, 1));
  }
  return out;
}

}  // namespace vcl::rich::testing
