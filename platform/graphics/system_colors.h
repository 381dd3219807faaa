#pragma once
// System colours (clBtnFace …) resolve through one table that a theme can swap.

#include <array>

#include "platform/base/color.h"

namespace vcl {

// RGB values indexed by the system colour index (COLOR_BTNFACE …).
using TSystemColorTable = std::array<TColor, kSystemColorCount>;

// The classic grey look; the table in use until a theme installs another.
const TSystemColorTable& ClassicSystemColors();
const TSystemColorTable& SystemColors();
void SetSystemColors(const TSystemColorTable& table);

// The RGB value of a colour: system colours are looked up in the current table, every other
// value is returned unchanged (clNone and clDefault included).
TColor ColorToRGB(TColor color);

}  // namespace vcl
