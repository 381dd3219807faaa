#pragma once
// Removes the '&' mnemonic prefixes from a DrawText string.

#include <vector>

#include "platform/base/ustring.h"

namespace vcl::text {

struct PrefixedText {
  String Text;                 // "&&" became "&", single '&' removed
  int Underlined = -1;         // index in Text of the character after the first single '&'
  std::vector<size_t> Source;  // index in the original of each character of Text, then its size
};

PrefixedText StripPrefixes(StringView text);
// The same shape for text drawn with DT_NOPREFIX: nothing removed, nothing underlined.
PrefixedText KeepPrefixes(StringView text);

}  // namespace vcl::text
