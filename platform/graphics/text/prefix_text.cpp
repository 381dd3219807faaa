/*
 * StripPrefixes walks the string once, copying each shown character and recording its original
 * index in Source, then appends the original length. KeepPrefixes builds the identity mapping with
 * no underline.
 */
#include "platform/graphics/text/prefix_text.h"

namespace vcl::text {

PrefixedText StripPrefixes(StringView text) {
  PrefixedText result;
  result.Text.reserve(text.size());
  result.Source.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t from = i;
    if (text[i] == u'&') {
      // For a pair, Source records the index of the first '&', because from was taken before i
      // advanced.
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        ++i;  // the second '&' of a pair is the one shown
      } else {
        // Only the first single '&' that has a character after it sets Underlined. A trailing '&'
        // is dropped without underlining anything.
        if (result.Underlined < 0 && i + 1 < text.size()) {
          result.Underlined = static_cast<int>(result.Text.size());
        }
        continue;
      }
    }
    result.Text += text[i];
    result.Source.push_back(from);
  }
  result.Source.push_back(text.size());
  return result;
}

PrefixedText KeepPrefixes(StringView text) {
  PrefixedText result{String(text), -1, {}};
  result.Source.resize(text.size() + 1);
  for (size_t i = 0; i <= text.size(); ++i) result.Source[i] = i;
  return result;
}

}  // namespace vcl::text
