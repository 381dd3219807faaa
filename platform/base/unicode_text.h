#pragma once
// What a character is to a text field: where user-perceived characters (extended grapheme
// clusters) begin and end in UTF-16 text, which code points are white space or letters and
// digits, and full case mapping. All of it comes from ICU, so it follows the Unicode version
// the system's ICU knows; nothing here keeps tables of its own.
//
// Indexes are 0-based UTF-16 positions. Indexes outside the text are clamped to it; lone
// surrogates are characters of their own and never make a call fail.
// A step costs little, except after a run of regional indicators (flags), whose pairs are
// counted from the start of the run: such a step grows with the run's length.

#include <string>
#include <string_view>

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
// A letter of any script (general category L*), a decimal digit of any script (Nd), and either.
bool IsLetter(char32_t c);
bool IsDecimalDigit(char32_t c);
bool IsLetterOrDigit(char32_t c);

// Full case mapping with the root locale's rules: "ß" becomes "SS", "ΣΑΣ" lowers with a final
// sigma, and the result may be longer than the text. Lone surrogates pass through unchanged.
String UnicodeUpperCase(StringView text);
String UnicodeLowerCase(StringView text);
// The same with a locale's own rules: Turkish and Azeri dotted and dotless i, Lithuanian dots
// kept over i with accents, Greek upper case without accents. The locale is named as the
// environment names it ("tr_TR.UTF-8", "tr"); the charset and modifier are ignored, and an
// empty, C or unknown name gives the root rules.
String UnicodeUpperCase(StringView text, std::string_view locale);
String UnicodeLowerCase(StringView text, std::string_view locale);
// Simple case folding, one code point for another of the same UTF-16 length, so that every
// position in the folded text is the same character's as in the text: for comparing and
// searching without regard to case ("Straße" folds to "straße", "ΣΑΣ" to "σασ").
String UnicodeFoldCase(StringView text);
// Upper case one character for another of the same UTF-16 length ("ß" stays), for showing text
// in capitals where each position must stay the same character's.
String UnicodeSimpleUpperCase(StringView text);
// The user's locale for text, as the environment sets it (LC_ALL, else LC_CTYPE, else LANG);
// empty when none is set.
std::string UserTextLocale();

}  // namespace vcl
