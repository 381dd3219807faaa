#pragma once
// The calculator's numbers as text, after the locale's separators.

#include "platform/base/enum_info.h"
#include "platform/base/ustring.h"

namespace zkt {

using vcl::String;

enum TZKTNumberType { ntInteger, ntFloat, ntFloatFixed, ntFloatNumber, ntCurrency };
VCL_ENUM_IDENTS(TZKTNumberType, ntInteger, ntFloat, ntFloatFixed, ntFloatNumber, ntCurrency)

// How the display writes a number: Precision significant digits; Decimals is the least number
// of exponent digits in ntFloat and the number of decimals in ntFloatFixed and ntFloatNumber.
struct TZKTCalcFormat {
  TZKTNumberType EditType = ntFloat;
  int Precision = 15;
  int Decimals = 1;
};

// The shortest of fixed and scientific notation with 15 significant digits: the work lines'
// text and the text that number entry extends.
String CalcGeneralText(long double x);
// The display's text. ntInteger writes the whole part, or the general text when it lies
// beyond 64 bits; ntCurrency takes the locale's currency decimals.
String CalcDisplayText(long double x, const TZKTCalcFormat& format);
// The number an entry text stands for; false when it stands for none.
bool CalcEntryValue(const String& text, long double& value);
// A display text with the last `count` digits of its fraction replaced by an ellipsis; the sign,
// the whole part, the first fraction digit, the exponent and a currency sign stay, so what is
// left reads as the same number with digits left out ("1.97926…E+4930"). Empty when the
// mantissa has fewer than count + 1 fraction digits.
String CalcCutFraction(const String& text, size_t count, char16_t decimalSeparator);

}  // namespace zkt
