#pragma once
// What a character is to a text field: where user-perceived characters (extended grapheme
// clusters) begin and end in UTF-16 text, which code points are white space or letters and
// digits, and full case mapping. All of it comes from ICU, so it follows the Unicode version
// the system's ICU knows; nothing here keeps tables of its own.
//
// Indexes are 0-based UTF-16 positions. Indexes outside the text are clamped to it; lone
// surrogates are characters of their own and never make a call fail.

#include "platform/base/ustring.h"

namespace vcl {

// The first cluster boundary after index; text.size() at or beyond the end.
int NextGraphemeBoundary(StringView text, int index);
// The last cluster boundary before index; 0 at or before the start.
int PreviousGraphemeBoundary(StringView text, int index);
// Whether a cluster begins or ends at index (0 and text.size() always are boundaries).
bool IsGraphemeBoundary(StringView text, int index);

// The code point that starts at index: a surrogate pair read whole, a lone surrogate as
// itself; 0 outside the text.
char32_t CodePointAt(StringView text, int index);

// The Unicode White_Space property (space, tabs, line ends, no-break and ideographic spaces...).
bool IsUnicodeWhiteSpace(char32_t c);
// A letter of any script (general category L*) or a decimal digit (Nd).
bool IsLetterOrDigit(char32_t c);

// Full case mapping with the root locale's rules: "ß" becomes "SS", "ΣΑΣ" lowers with a final
// sigma, and the result may be longer than the text. Lone surrogates pass through unchanged.
String UnicodeUpperCase(StringView text);
String UnicodeLowerCase(StringView text);

}  // namespace vcl
