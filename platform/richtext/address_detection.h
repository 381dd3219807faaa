#pragma once
// Finding addresses in text: the separators that split text into words, the test that tells
// an address from a word, and marking the addresses of a document as links.

#include "platform/richtext/rich_document.h"

namespace vcl::rich {

// Tab, line feed, carriage return, space and " # $ ( ) < > `.
bool IsLinkSeparator(char16_t c);
// Begins (in any case) with a known scheme or "www." or "ftp.", or holds an "@" followed
// somewhere by a ".".
bool IsAddressText(StringView text);
// Gives the link attribute to every run of visible word characters that is an address.
void MarkAddresses(TRichDocument& doc);

}  // namespace vcl::rich
