#pragma once
// The single-byte code pages of rich text: Windows-1252 (the default) and ISO 8859-1.

#include <cstdint>
#include <optional>

#include "platform/base/ustring.h"

namespace vcl::rich {

// The character of byte in the code page; code pages other than 28591 read as Windows-1252.
char16_t CodePageCharacter(int codePage, uint8_t byte);
// The Windows-1252 byte of a character, when it has one.
std::optional<uint8_t> Windows1252Byte(char16_t c);

}  // namespace vcl::rich
