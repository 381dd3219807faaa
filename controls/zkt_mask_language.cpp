/*
 * Turns a mask string into positions, builds the empty template from them, tests one character
 * against one rule, and converts text between its masked and unmasked forms. ParseMask's positions
 * feed MaskTemplate. FormatTextByMask and UnMaskedText both compare characters against that
 * template, so they need a template built with the same blank character the text uses.
 */
#include "controls/zkt_mask_language.h"

#include "platform/base/unicode_text.h"

namespace zkt {

std::vector<TZKTMaskPos> ParseMask(vcl::StringView mask) {
  std::vector<TZKTMaskPos> positions;
  for (size_t i = 0; i < mask.size(); ++i) {
    const char16_t c = mask[i];
    // "!" yields no position, so it shifts nothing after it; "0!0" parses to the same two
    // positions as "00".
    if (c == u'!') continue;
    if (c == u'\\') {
      if (i + 1 < mask.size())
        positions.push_back({mask[++i], true});
      else
        positions.push_back({0, false});  // a trailing backslash: a position accepting nothing
      continue;
    }
    positions.push_back({c, false});
  }
  return positions;
}

vcl::String MaskTemplate(const std::vector<TZKTMaskPos>& positions, char16_t blank) {
  vcl::String out;
  out.reserve(positions.size());
  for (const TZKTMaskPos& p : positions) out += p.Literal ? p.Rule : blank;
  return out;
}

bool MaskRuleAccepts(char16_t rule, char16_t c) {
  const bool digit = c >= u'0' && c <= u'9';
  const bool sign = c == u'+' || c == u'-';
  // A lone surrogate is no letter; a position holds one UTF-16 unit.
  const char32_t cp = (c >= 0xD800 && c <= 0xDFFF) ? 0 : c;
  const vcl::String one(1, c);
  switch (rule) {
    case u'a':
      return vcl::IsLetter(cp) && vcl::UnicodeSimpleUpperCase(one) != one;
    case u'A':
      return vcl::IsLetter(cp) && vcl::UnicodeFoldCase(one) != one;
    case u'b':
      return vcl::IsLetter(cp);
    case u'c':
      return vcl::IsLetter(cp) || vcl::IsDecimalDigit(cp);
    case u'0':
      return digit;
    case u'9':
      return digit && c != u'0';
    case u'1':
      return c == u'0' || c == u'1';
    case u'8':
      return digit || c == u' ';
    case u'#':
      return digit || sign;
    case u'*':
      return (digit && c != u'0') || sign;
    case u'v':
      return sign;
    default:
      return false;
  }
}

vcl::String FormatTextByMask(vcl::StringView templ, char16_t blank, vcl::StringView unmasked,
                             char16_t blankAs) {
  vcl::String out;
  size_t u = 0, t = 0;
  // Trace with template "__-__", blank "_" and unmasked "123": the first two blanks take "1" and
  // "2", "-" differs from "3" so it is kept, and the next blank takes "3"; the tail loop then adds
  // "_" or blankAs, giving "12-3_".
  for (; t < templ.size() && u < unmasked.size(); ++t) {
    if (templ[t] == blank || templ[t] == unmasked[u])
      out += unmasked[u++];
    else
      out += templ[t];
  }
  for (; t < templ.size(); ++t) out += (templ[t] == blank && blankAs != 0) ? blankAs : templ[t];
  return out;
}

vcl::String UnMaskedText(vcl::StringView templ, vcl::StringView text) {
  vcl::String out;
  // Characters past the template's end are always kept.
  for (size_t i = 0; i < text.size(); ++i)
    if (i >= templ.size() || text[i] != templ[i]) out += text[i];
  return out;
}

}  // namespace zkt
