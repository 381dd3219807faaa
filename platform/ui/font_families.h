#pragma once
// The font families installed on the system.

#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

// Sorted, without duplicates; empty when the font configuration cannot be read.
std::vector<String> InstalledFontFamilies();

}  // namespace vcl
