#pragma once
// Colours by name: the named colours and the system colours, as stored in forms and settings.

#include "platform/base/color.h"
#include "platform/base/ustring.h"

namespace vcl {

// True with the identifier ("clRed", "clBtnFace") when color has one.
bool ColorToIdent(TColor color, String& ident);
// Case-insensitive; also accepts the alias names clLtGray and clDkGray.
bool IdentToColor(StringView ident, TColor& color);
// The identifier, else "$" and eight hexadecimal digits.
String ColorToString(TColor color);
// An identifier, "$" hexadecimal or a decimal number; raises EConvertError otherwise.
TColor StringToColor(StringView text);

}  // namespace vcl
