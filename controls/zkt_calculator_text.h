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

}  // namespace zkt
