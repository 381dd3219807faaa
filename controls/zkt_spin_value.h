#pragma once
// The number a spin edit shows: its text in each value type and the text read back, and the
// step a hold takes as it goes on.

#include <optional>

#include "platform/base/enum_info.h"
#include "platform/base/ustring.h"

namespace zkt {

enum TZKTSpinValueType { vtInteger, vtFloat, vtHex };
VCL_ENUM_IDENTS(TZKTSpinValueType, vtInteger, vtFloat, vtHex)

// The value as the edit shows it: a whole number, a number with decimals digits after a '.',
// or upper-case hexadecimal digits ("-" before a negative one). Whole types round.
vcl::String SpinValueText(double value, TZKTSpinValueType type, int decimals);
// The text as a number of the type, blanks around it allowed; nothing when it does not read
// (an empty text, "12a", a '.' in a whole number, a number too large to hold).
std::optional<double> ReadSpinValue(vcl::StringView text, TZKTSpinValueType type);
// Whether a typed character can be part of a number of the type.
bool SpinValueChar(char16_t c, TZKTSpinValueType type);
// How many increments the step-th step of a hold takes when it accelerates (the press is the
// first): one for the first ten, then 2, 5 and from the thirty-first on 10.
int AcceleratedSteps(int step);

}  // namespace zkt
