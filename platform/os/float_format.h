#pragma once
// Numbers to text after the locale's separators and currency conventions. Rounding is half away
// from zero on the exact decimal value of the double.
//
// FormatFloat patterns: up to three sections "positive;negative;zero" (an empty or missing
// section uses the first; a negative section prints no minus of its own); 0 = a digit always
// shown, # = a digit shown when significant, . = the decimal separator, , anywhere among the
// integer placeholders = thousands grouping, E+ E- e+ e- followed by 0s = scientific notation
// with at least that many exponent digits, '…' and "…" = literal text.

#include "platform/os/format_settings.h"

namespace vcl {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

String FormatFloat(StringView format, double value,
                   const TFormatSettings& settings = FormatSettings());
// ffGeneral: shortest of fixed and scientific with `precision` significant digits, trailing
// zeros removed, at least `digits` exponent digits. ffExponent: d.ddd…E+xxxx with `precision`
// significant digits and at least `digits` exponent digits. ffFixed / ffNumber: `digits`
// decimals (ffNumber groups thousands); a value with more than `precision` integer digits is
// written in scientific notation. ffCurrency: `digits` decimals, grouped, with the currency
// string placed as CurrencyFormat / NegCurrFormat say. Precision is clamped to 1..18 and
// digits to 0..18 (0..4 for exponent digits).
String FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings = FormatSettings());
String CurrToStrF(double value, TFloatFormat format, int digits,
                  const TFormatSettings& settings = FormatSettings());

// Reads a number written after the settings' separators: spaces around it, an optional sign,
// digits with the decimal separator, an optional exponent (e or E, a sign, digits). Thousands
// separators may stand in the integer part between groups of three digits (a plain space
// stands for a no-break-space separator); a separator elsewhere, any other character, an empty
// text or a value beyond the double's range gives false and leaves value alone.
bool TryStrToFloat(StringView text, double& value, const TFormatSettings& settings);

}  // namespace vcl
