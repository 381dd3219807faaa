#pragma once
// The text form: the readable way to write a form tree, one property per line.
//
//   object Form1: TForm1            an object: name and class (a nameless one: object TClass)
//     Caption = 'It''s'#13#10'ok'   strings in quotes ('' is a quote), #n or #$h is character n
//     Left = 10                     integers, $0080FF00 for hexadecimal
//     Ratio = 0.5                   floats always show a point or an exponent
//     Visible = False               True / False
//     Align = alClient              identifiers: enumeration members, colours, components, methods
//     Anchors = [akLeft, akTop]     sets
//     Font.Name = 'Tahoma'          nested property objects by dotted names
//     Lines.Strings = (             lists
//       'one'
//       'two')
//     Data = {0A0B0C}               binary data in hexadecimal
//     Items = <                     collections
//       item
//         Width = 10
//       end>
//     object Button1: TButton       child objects follow the properties
//     end
//   end
//
// Files are UTF-8, with or without a byte-order mark; '+' joins string parts across lines.

#include <cstdint>
#include <span>

#include "platform/base/form_data.h"

namespace vcl {

// Raises EReadError naming the line for malformed text.
TFormObject ReadTextForm(StringView text);
String WriteTextForm(const TFormObject& form);

// Reads a form stored either way: the binary form when the bytes carry its signature, else
// the text form (UTF-8 or another encoding with a byte-order mark).
TFormObject ReadForm(std::span<const uint8_t> bytes);
// Converts between the two ways of storing a form; nothing is lost either way.
std::vector<uint8_t> FormTextToBinary(StringView text);
String FormBinaryToText(std::span<const uint8_t> bytes);

}  // namespace vcl
