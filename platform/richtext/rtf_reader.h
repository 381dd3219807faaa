#pragma once
// Reads rich text (RTF) into a document: groups, control words and symbols, the font and colour
// tables, character and paragraph formatting (spacing, scripts, capitals, underline kinds),
// code pages by \ansicpg, \mac and each font's \fcharset (double-byte pages included), table
// rows and their cells (a nested table's cells become paragraphs of the enclosing cell),
// pictures (the preferred \shppict form; their bytes kept as they came), and HYPERLINK fields,
// whose result becomes a link with its target in hidden markers. Unknown words are ignored;
// objects, style sheets, document information, headers, footers and other "\*" destinations
// are skipped.
//
// The reader never rejects input. Nesting, parameters, "\bin" lengths, cells in a row, picture
// sizes and table indices are bounded, and nothing is allocated from a count read in the
// input: a picture holds at most the bytes of its data, a row at most 64 cells.

#include <cstdint>
#include <span>

#include "platform/richtext/rich_document.h"

namespace vcl::rich {

// True when bytes open with "{\rtf" (after an optional UTF-8 mark).
bool IsRichText(std::span<const uint8_t> bytes);
bool IsRichText(StringView text);

// Replaces doc's contents. Characters above 127 in bytes are in the code page of their font,
// or of the document (Windows-1252 unless it names another); in a text they are themselves.
// New text starts in base; the document keeps its first font entry.
void ReadRichText(std::span<const uint8_t> bytes, const TCharFormat& base, TRichDocument& doc);
void ReadRichText(StringView text, const TCharFormat& base, TRichDocument& doc);

// Plain text: CR LF, LF and CR each end a paragraph.
void ReadPlainText(StringView text, const TCharFormat& base, TRichDocument& doc);

}  // namespace vcl::rich
