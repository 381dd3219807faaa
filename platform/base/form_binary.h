#pragma once
// The binary form: a compact, exact encoding of a form tree.
//
//   form     := "ZKF1" object
//   object   := str(class) str(name) { str(property) value } str("") { 1 object } 0
//   value    := tag payload, tags: 0 end of list/collection, 1 list { value } 0,
//               2/3/4/5 signed integer of 1/2/4/8 bytes, 6 hex integer (4 bytes unsigned),
//               7 float (8 bytes IEEE), 8 string str, 9 identifier str, 10 False, 11 True,
//               12 binary uleb(length) bytes, 13 set { str } str(""), 14 nil,
//               15 collection { 1 { str(property) value } str("") } 0
//   str      := uleb(count of UTF-16 units) units (little-endian)
// All numbers are little-endian. Every count and length is checked against the bytes present.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/form_data.h"

namespace vcl {

class TStream;

constexpr uint8_t kBinaryFormSignature[4] = {'Z', 'K', 'F', '1'};

// True when bytes start with the binary form's signature.
bool IsBinaryForm(std::span<const uint8_t> bytes);
// Raises EReadError naming the byte offset for malformed or truncated data.
TFormObject ReadBinaryForm(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteBinaryForm(const TFormObject& form);

}  // namespace vcl
