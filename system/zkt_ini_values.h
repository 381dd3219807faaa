#pragma once
// Typed values as the ini control stores them: floats with "." and 15 significant digits,
// fonts as seven comma-separated fields, points and rectangles as decimal fields, dates after
// the locale with any of ". - /" taken as its date separator.

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/os/date_time.h"

namespace vcl {
class TFont;
}

namespace zkt {

vcl::String IniFloatText(double value);
// Raises EConvertError for text that is not a number.
double IniTextToFloat(vcl::StringView text);

// The text as the locale's short date reads it: when it lacks the locale's date separator,
// ".", "-" and "/" become that separator.
vcl::String IniDateText(vcl::StringView text);

// name,size,color,bold,italic,underline,strikeout.
vcl::String IniFontText(const vcl::TFont& font);
// Applies a seven-field value (size 10 when not a number; a style flag that is not a number
// raises EConvertError); any other value leaves the font alone.
void ApplyIniFont(vcl::StringView text, vcl::TFont& font);

vcl::String IniPointText(vcl::TPoint point);
// "x,y" with the comma neither first nor last, fields not numbers counting 0; else (0, 0).
vcl::TPoint IniTextToPoint(vcl::StringView text);
vcl::String IniRectText(const vcl::TRect& rect);
// Four fields, each 0 when not a number; any other count gives the empty rectangle.
vcl::TRect IniTextToRect(vcl::StringView text);

// The fields of a comma-separated value, as they stand.
std::vector<vcl::String> SplitIniFields(vcl::StringView text);

}  // namespace zkt
