#pragma once
// Long doubles (80-bit, 64-bit mantissa) to text and back, after the locale's separators: the
// same notations as FloatToStrF and TryStrToFloat, over the long double's wider range, so
// exponents run to four digits (1754! is about 1.979E+4930).

#include "platform/os/float_format.h"

namespace vcl {

String LongFloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                       const TFormatSettings& settings = FormatSettings());
// false for a text that is no number or lies beyond the long double's range.
bool TryStrToLongFloat(StringView text, long double& value, const TFormatSettings& settings);

}  // namespace vcl
