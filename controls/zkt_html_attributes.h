#pragma once
// The attributes of an HTML tag: reading the list, reading values by name, unquoting and the
// number and Boolean forms the parser accepts.

#include "platform/base/strings.h"

namespace zkt {

// Reads attributes from pos up to the first ">" outside quotes into list as "name=raw value"
// (the name lower-cased and both trimmed, quotes kept) or, without "=", as "p<n>=text". pos
// ends on the ">", or at the end of the text when there is none.
void ReadHTMLAttributes(vcl::StringView text, size_t& pos, vcl::TStringList& list);

// Removes a leading quote and, when the value ends with the same quote, the trailing one.
vcl::String UnquoteHTMLValue(vcl::StringView value);

// The raw value of an attribute (case-insensitive name), empty when absent.
vcl::String HTMLRawValue(const vcl::TStringList& list, vcl::StringView name);
// The unquoted value.
vcl::String HTMLValue(const vcl::TStringList& list, vcl::StringView name);
bool HasHTMLAttribute(const vcl::TStringList& list, vcl::StringView name);

// A 32-bit integer in the platform's forms (decimal, "$" and "0x" hexadecimal).
bool TryHTMLInt(vcl::StringView text, int& value);
// "True", "False" (any case) or an integer; raises EConvertError otherwise.
bool HTMLStrToBool(vcl::StringView text);

}  // namespace zkt
