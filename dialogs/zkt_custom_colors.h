#pragma once
// The sixteen custom colours of the colour dialog kept as "ColorA" to "ColorP" in a list of
// name=value lines, each value a hexadecimal number.

#include <array>
#include <cstdint>

#include "platform/base/strings.h"

namespace zkt {

using TZKTCustomColorValues = std::array<int32_t, 16>;

// A value read as hexadecimal (1 to 8 digits once leading zeros go, either case, spaces
// around it allowed); an empty or malformed one reads as −1, no colour.
int32_t ReadCustomColor(vcl::StringView text);
TZKTCustomColorValues ReadCustomColors(const vcl::TStrings& list);
// Sets all sixteen names, each value with at least six lower-case digits ("%.6x"; −1 gives
// "ffffffff").
void WriteCustomColors(vcl::TStrings& list, const TZKTCustomColorValues& colors);

}  // namespace zkt
