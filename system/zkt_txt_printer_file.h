#pragma once
// The text of a file to print: a regular file only (a FIFO or device is refused without
// waiting on it), UTF-16LE when it opens with its mark (an odd last byte is dropped), else
// UTF-8 or, when the bytes are not UTF-8, Windows-1252.

#include "platform/base/ustring.h"

namespace zkt {

using vcl::String;

// Raises vcl::EFOpenError with the reason when the file cannot be read.
String ReadTextToPrint(const String& fileName);

}  // namespace zkt
