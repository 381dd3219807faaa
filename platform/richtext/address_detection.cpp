/*
 * Splits a document's text into runs bounded by separators, line breaks and hidden characters, and
 * gives the link attribute to each run that IsAddressText accepts.
 */
#include "platform/richtext/address_detection.h"

namespace vcl::rich {

bool IsLinkSeparator(char16_t c) {
  switch (c) {
    case u'\t':
    case u'\n':
    case u'\r':
    case u' ':
    case u'"':
    case u'#':
    case u'$':
    case u'(':
    case u')':
    case u'<':
    case u'>':
    case u'`':
      return true;
    default:
      return false;
  }
}

bool IsAddressText(StringView text) {
  static constexpr const char16_t* kPrefixes[] = {u"http:",   u"https:",    u"ftp:",  u"telnet:",
                                                  u"gopher:", u"prospero:", u"nntp:", u"wais:",
                                                  u"mailto:", u"news:",     u"www.",  u"ftp."};
  const String lower = LowerCase(text);
  for (const char16_t* prefix : kPrefixes) {
    if (StringView(lower).starts_with(prefix)) return true;
  }
  const size_t at = text.find(u'@');
  return at != StringView::npos && text.find(u'.', at + 1) != StringView::npos;
}

void MarkAddresses(TRichDocument& doc) {
  const String& text = doc.Text();
  const int length = doc.Length();
  auto in_word = [&](int i) {
    // A hidden character ends a word, so a hidden character inside an address splits it into two
    // tested parts.
    return !IsLinkSeparator(text[i]) && text[i] != kLineBreak && !doc.CharFormat(i).Hidden;
  };
  for (int i = 0; i < length;) {
    if (!in_word(i)) {
      ++i;
      continue;
    }
    int end = i;
    while (end < length && in_word(end)) ++end;
    if (IsAddressText(StringView(text).substr(i, end - i)))
      doc.ChangeFormat(i, end - i, [](TCharFormat& f) { f.Link = true; });
    i = end;
  }
}

}  // namespace vcl::rich
