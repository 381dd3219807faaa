#pragma once
// Colours as a user types them and a form file stores them: a colour's name ("Red", "Money
// green", "Button face", "None", "Default" or an identifier such as "clTeal"), "#RRGGBB" or
// "$BBGGRR" (also with two leading zero digits, "$00BBGGRR"). The colour edit's palette.

#include <array>
#include <optional>

#include "platform/base/color.h"
#include "platform/base/ustring.h"

namespace zkt {

// The colour a text names, blanks around it and the case of letters aside; nothing for any
// other text.
std::optional<vcl::TColor> ReadColorText(vcl::StringView text);
// The text ReadColorText reads back as color: its name, else "#RRGGBB".
vcl::String ColorText(vcl::TColor color);

// The colour edit's drop-down: eight columns of six rows, greys first, then bright, dark,
// light, pale and deep hues; the sixteen standard colours are among them.
inline constexpr int kPaletteColumns = 8;
inline constexpr int kPaletteRows = 6;
const std::array<vcl::TColor, kPaletteColumns * kPaletteRows>& ColorEditPalette();

}  // namespace zkt
