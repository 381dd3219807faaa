#pragma once
// The ini control's string scrambling. icmKey runs each byte of the text's Windows-1252 (or,
// marked, UTF-8) form through a 16-bit key stream that the scrambled bytes feed; icmTextKey writes
// that result as printable text: the byte count, ":", then four characters '0'..'o' for every three
// bytes.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/ustring.h"

namespace zkt {

inline constexpr uint16_t kDefaultEncKey = 0xA5C3;
// The key stream: state := (state + scrambled byte) * kScrambleMultiplier + kScrambleIncrement.
inline constexpr uint16_t kScrambleMultiplier = 0x9E37;
inline constexpr uint16_t kScrambleIncrement = 0x7F4A;

std::vector<uint8_t> ScrambleBytes(std::vector<uint8_t> bytes, uint16_t key);
std::vector<uint8_t> UnscrambleBytes(std::vector<uint8_t> bytes, uint16_t key);

// A text with characters outside Windows-1252 is scrambled as UTF-8 and marked so: icmKey
// puts kUtf8KeyMark (a character no Windows-1252 byte decodes to) before the scrambled text,
// icmTextKey puts kUtf8TextKeyMark before the count. Texts that fit Windows-1252 are stored as
// they always were.
inline constexpr char16_t kUtf8KeyMark = u'\u2042';
inline constexpr char16_t kUtf8TextKeyMark = u'U';

// icmKey: the text in Windows-1252 (every byte value round-trips).
vcl::String KeyEncode(vcl::StringView text, uint16_t key);
vcl::String KeyDecode(vcl::StringView text, uint16_t key);

// icmTextKey. Decoding answers nothing for text that is not in this form: a count that is
// missing, larger than the characters carry or more than two bytes short of them, or a
// character outside '0'..'o'.
vcl::String TextKeyEncode(vcl::StringView text, uint16_t key);
std::optional<vcl::String> TextKeyDecode(vcl::StringView text, uint16_t key);

}  // namespace zkt
