#pragma once
// Keyboard shortcuts of menu items: a virtual key in the low byte and the modifiers above.

#include <cstdint>

#include "platform/base/ustring.h"
#include "platform/ui/control_types.h"

namespace vcl {

using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift);
// "Ctrl+S", "Shift+Ctrl+F5", "Del"; empty for scNone.
String ShortCutToText(TShortCut shortCut);
// The reverse of ShortCutToText (case does not matter); scNone when the text is no shortcut.
TShortCut TextToShortCut(StringView text);

}  // namespace vcl
