#pragma once
// The mask language of the mask edit: each entry of a mask is one text position. a a lower-case
// letter, A an upper-case letter, b any letter, c a letter or a digit, 0 a digit, 9 a digit 1 to
// 9, 1 "0" or "1", 8 a space or a digit, # "+", "-" or a digit, * "+", "-" or a digit 1 to 9, v
// "+" or "-", r what the user rule accepts, \x the literal x; "!" takes no position, and any
// other character (a trailing "\" too) is a position that accepts nothing.

#include <vector>

#include "platform/base/ustring.h"

namespace zkt {

struct TZKTMaskPos {
  // The rule character, or the literal.
  char16_t Rule = 0;
  bool Literal = false;
};

std::vector<TZKTMaskPos> ParseMask(vcl::StringView mask);
// BlankChar at every position, the literal at each escaped one.
vcl::String MaskTemplate(const std::vector<TZKTMaskPos>& positions, char16_t blank);
// Whether c fits a rule other than r (r accepts nothing here; the edit asks its handler).
bool MaskRuleAccepts(char16_t rule, char16_t c);
// Walking the template and the unmasked text together: a template blank (or a template
// character equal to the next unmasked one) takes the next unmasked character, others keep the
// template's; blanks after the unmasked text become blankAs unless it is 0.
vcl::String FormatTextByMask(vcl::StringView templ, char16_t blank, vcl::StringView unmasked,
                             char16_t blankAs);
// Every character of text that differs from the template at its position, in order.
vcl::String UnMaskedText(vcl::StringView templ, vcl::StringView text);

}  // namespace zkt
