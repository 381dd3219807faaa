#pragma once
// The code pages of rich text: the Windows single-byte pages (874, 1250 to 1258), the
// double-byte pages 932, 936, 949 and 950, the Macintosh page and the two DOS pages, read
// through the C library's converter (iconv). Windows-1252 is the default.

#include <cstdint>
#include <optional>

#include "platform/base/ustring.h"

namespace vcl::rich {

constexpr int kDefaultCodePage = 1252;

// The character of byte in a single-byte page; a page the converter lacks reads as 1252, and
// a byte the page leaves undefined as itself.
char16_t CodePageCharacter(int codePage, uint8_t byte);
// True when codePage is a double-byte page and byte opens a two-byte character there.
bool IsLeadByte(int codePage, uint8_t byte);
// The character of a lead and trail byte; U+FFFD when the pair names none.
char16_t DoubleByteCharacter(int codePage, uint8_t lead, uint8_t trail);
// The page of a font's \fcharset, or 0 when the charset takes the document's page.
int CharsetCodePage(int charset);
// The Windows-1252 byte of a character, when it has one.
std::optional<uint8_t> Windows1252Byte(char16_t c);

}  // namespace vcl::rich
