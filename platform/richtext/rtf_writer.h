#pragma once
// Writes a document as rich text (RTF) in the subset the reader understands: fonts, colours,
// styles, size, scripts, capitals, underline kinds, hidden and protected text, alignment,
// indents, tab stops, spacing, table rows and pictures. The link attribute is not written;
// links are found again when the text is read.

#include <string>

#include "platform/richtext/rich_document.h"

namespace vcl::rich {

// ASCII text: characters of Windows-1252 in fonts of the document's page as "\'hh", others
// as "\uN?".
std::string WriteRichText(const TRichDocument& doc);

}  // namespace vcl::rich
