#pragma once
// Readable names of the language identifiers version resources carry (primary language in the
// low ten bits, region above them).

#include <cstdint>

#include "platform/base/ustring.h"

namespace zkt {

// "English (United States)" for 0x0409; the primary language alone for regions the table does
// not know; "Language 0x…" for languages it does not know.
vcl::String LanguageName(uint16_t languageId);

}  // namespace zkt
