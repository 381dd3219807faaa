// Reads arbitrary bytes as UTF-16 text (two bytes a unit, little end first; lone surrogates
// included) and steps through it by grapheme clusters both ways: every step must move, stay
// inside the text, never part a surrogate pair, and both walks must find the same boundaries,
// which IsGraphemeBoundary confirms. Case mapping and the character classes must take any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/base/unicode_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SplitsPair(const vcl::String& text, int index) {
  return index > 0 && static_cast<size_t>(index) < text.size() && text[index - 1] >= 0xD800 &&
         text[index - 1] <= 0xDBFF && text[index] >= 0xDC00 && text[index] <= 0xDFFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vcl::String text;
  for (size_t i = 0; i + 1 < size; i += 2)
    text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  const int length = static_cast<int>(text.size());

  std::vector<int> forward{0};
  for (int at = 0; at < length;) {
    const int next = vcl::NextGraphemeBoundary(text, at);
    Check(next > at && next <= length && !SplitsPair(text, next));
    Check(vcl::IsGraphemeBoundary(text, next));
    forward.push_back(at = next);
  }
  std::vector<int> backward{length};
  for (int at = length; at > 0;) {
    const int previous = vcl::PreviousGraphemeBoundary(text, at);
    Check(previous < at && previous >= 0 && !SplitsPair(text, previous));
    backward.insert(backward.begin(), at = previous);
  }
  Check(forward == backward);
  for (int at = -1; at <= length + 1; ++at) {
    const int next = vcl::NextGraphemeBoundary(text, at);
    const int previous = vcl::PreviousGraphemeBoundary(text, at);
    Check(next >= 0 && next <= length && previous >= 0 && previous <= length);
    Check(at >= length ? next == length : next > at);
    Check(at <= 0 ? previous == 0 : previous < at);
    const char32_t c = vcl::CodePointAt(text, at);
    (void)vcl::IsUnicodeWhiteSpace(c);
    (void)vcl::IsLetterOrDigit(c);
  }
  (void)vcl::UnicodeUpperCase(text);
  (void)vcl::UnicodeLowerCase(text);
  return 0;
}
