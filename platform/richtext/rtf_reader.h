#pragma once
// Reads rich text (RTF) into a document: groups, control words and symbols, the font and colour
// tables, character and paragraph formatting. Unknown words are ignored, and pictures,
// objects, style sheets, document information, headers, footers and "\*" destinations skipped.
//
// The reader never rejects input. Nesting, parameters, "\bin" lengths and table indices are
// bounded, and nothing is allocated from a count read in the input.

#include <cstdint>
#include <span>

#include "platform/richtext/rich_document.h"

namespace vcl::rich {

// True when bytes open with "{\rtf" (after an optional UTF-8 mark).
bool IsRichText(std::span<const uint8_t> bytes);
bool IsRichText(StringView text);

// Replaces doc's contents. Characters above 127 in bytes are in the document's code page
// (Windows-1252 unless the document names another it knows); in a text they are themselves.
// New text starts in base; the document keeps its first font entry.
void ReadRichText(std::span<const uint8_t> bytes, const TCharFormat& base, TRichDocument& doc);
void ReadRichText(StringView text, const TCharFormat& base, TRichDocument& doc);

// Plain text: CR LF, LF and CR each end a paragraph.
void ReadPlainText(StringView text, const TCharFormat& base, TRichDocument& doc);

}  // namespace vcl::rich
