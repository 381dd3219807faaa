#pragma once
// What the edits ask of Unicode: where the user-perceived characters (extended grapheme
// clusters) of a UTF-16 text begin and end, and which characters count as white space. Indexes
// are 0-based UTF-16 units.

#include <string_view>

#include "platform/base/ustring.h"

namespace zkt::edit_units {

using vcl::StringView;

int NextBoundary(StringView text, int index);
int PreviousBoundary(StringView text, int index);
// The boundary at or before index.
int BoundaryAtOrBefore(StringView text, int index);
bool IsBoundary(StringView text, int index);
bool IsWhiteSpace(char32_t c);
// Full case mapping; the result may be longer than the text ("ß" becomes "SS"). A locale named as
// the environment names it ("tr_TR.UTF-8") brings its own rules; empty gives the root rules.
vcl::String UpperCase(StringView text, std::string_view locale = {});
vcl::String LowerCase(StringView text, std::string_view locale = {});
// Upper case unit by unit, keeping every position: for comparing without case.
vcl::String FoldCase(StringView text);
// The code point at index (a lone surrogate stands for itself).
char32_t CodePointAt(StringView text, int index);

}  // namespace zkt::edit_units
