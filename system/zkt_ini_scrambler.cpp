/*
 * Turns text into scrambled bytes and back for the ini control. PlainBytes picks Windows-1252 or
 * UTF-8 bytes, and ScrambleBytes and UnscrambleBytes run them through a key stream. KeyEncode and
 * KeyDecode keep the result as Windows-1252 characters, while TextKeyEncode and TextKeyDecode
 * write it as a count plus six-bit digits. Each encoder marks UTF-8 with a leading character that
 * its decoder strips before unscrambling, so a text must be decoded with the same key and mode it
 * was encoded with.
 */
#include "system/zkt_ini_scrambler.h"

#include "platform/base/encoding.h"

namespace zkt {

namespace {

constexpr char16_t kFirstDigit = u'0';
constexpr int kDigitCount = 64;
constexpr size_t kMaxCountDigits = 9;

uint16_t NextState(uint16_t state, uint8_t scrambled) {
  // In 32 unsigned bits: the product overflows an int, and only its low 16 bits count.
  return static_cast<uint16_t>((uint32_t{state} + scrambled) * kScrambleMultiplier +
                               kScrambleIncrement);
}

}  // namespace

std::vector<uint8_t> ScrambleBytes(std::vector<uint8_t> bytes, uint16_t key) {
  uint16_t state = key;
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(byte ^ (state >> 8));
    // The state takes the scrambled byte, not the plain one, so UnscrambleBytes, which reads
    // scrambled bytes, can rebuild the same state stream.
    state = NextState(state, byte);
  }
  return bytes;
}

std::vector<uint8_t> UnscrambleBytes(std::vector<uint8_t> bytes, uint16_t key) {
  uint16_t state = key;
  for (uint8_t& byte : bytes) {
    const uint8_t scrambled = byte;
    byte = static_cast<uint8_t>(byte ^ (state >> 8));
    // The byte as read is saved before the XOR overwrites it; feeding the recovered plain byte
    // would put the stream out of step from the second byte on.
    state = NextState(state, scrambled);
  }
  return bytes;
}

// The bytes a text is scrambled as: its Windows-1252 form when it has one, else (marked) its
// UTF-8 form.
std::vector<uint8_t> PlainBytes(vcl::StringView text, bool& utf8) {
  const auto& ansi = vcl::TEncoding::ANSI();
  std::vector<uint8_t> bytes = ansi.GetBytes(text);
  // A text fits Windows-1252 only when its bytes decode back to the same text; any character that
  // maps to a substitute makes the comparison fail and selects UTF-8.
  utf8 = ansi.GetString(bytes) != text;
  if (!utf8) return bytes;
  const std::string encoded = vcl::StringToUtf8(text);
  return std::vector<uint8_t>(encoded.begin(), encoded.end());
}

vcl::String TextOf(const std::vector<uint8_t>& bytes, bool utf8) {
  if (utf8) return vcl::Utf8ToString(std::string(bytes.begin(), bytes.end()));
  return vcl::TEncoding::ANSI().GetString(bytes);
}

vcl::String KeyEncode(vcl::StringView text, uint16_t key) {
  const auto& ansi = vcl::TEncoding::ANSI();
  bool utf8 = false;
  const std::vector<uint8_t> bytes = ScrambleBytes(PlainBytes(text, utf8), key);
  return (utf8 ? vcl::String(1, kUtf8KeyMark) : vcl::String()) + ansi.GetString(bytes);
}

vcl::String KeyDecode(vcl::StringView text, uint16_t key) {
  const auto& ansi = vcl::TEncoding::ANSI();
  // Empty text has no mark and decodes to empty text.
  const bool utf8 = !text.empty() && text[0] == kUtf8KeyMark;
  if (utf8) text.remove_prefix(1);
  return TextOf(UnscrambleBytes(ansi.GetBytes(text), key), utf8);
}

vcl::String TextKeyEncode(vcl::StringView text, uint16_t key) {
  bool utf8 = false;
  std::vector<uint8_t> bytes = ScrambleBytes(PlainBytes(text, utf8), key);
  vcl::String result = (utf8 ? vcl::String(1, kUtf8TextKeyMark) : vcl::String()) +
                       vcl::IntToStr(static_cast<int64_t>(bytes.size())) + u":";
  while (bytes.size() % 3 != 0) bytes.push_back(' ');
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t group =
        (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    // Each group gives four digits, high bits first, each '0' plus a value 0..63, so 'o' is the
    // highest.
    for (int shift = 18; shift >= 0; shift -= 6)
      result += static_cast<char16_t>(kFirstDigit + ((group >> shift) & 63));
  }
  return result;
}

std::optional<vcl::String> TextKeyDecode(vcl::StringView text, uint16_t key) {
  const bool utf8 = !text.empty() && text[0] == kUtf8TextKeyMark;
  if (utf8) text.remove_prefix(1);
  const size_t colon = text.find(u':');
  // At most nine count digits keep the count below 10^9, so the loop below cannot overflow size_t.
  if (colon == vcl::StringView::npos || colon == 0 || colon > kMaxCountDigits) return {};
  size_t count = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (text[i] < u'0' || text[i] > u'9') return {};
    count = count * 10 + static_cast<size_t>(text[i] - u'0');
  }
  const vcl::StringView digits = text.substr(colon + 1);
  if (digits.size() % 4 != 0) return {};
  const size_t carried = digits.size() / 4 * 3;
  // Example: eight digits carry 6 bytes, so only counts 4, 5 and 6 pass.
  if (count > carried || carried - count > 2) return {};
  std::vector<uint8_t> bytes;
  bytes.reserve(carried);
  for (size_t i = 0; i < digits.size(); i += 4) {
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      const int digit = digits[i + j] - kFirstDigit;
      if (digit < 0 || digit >= kDigitCount) return {};
      group = (group << 6) | static_cast<uint32_t>(digit);
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    bytes.push_back(static_cast<uint8_t>(group >> 8));
    bytes.push_back(static_cast<uint8_t>(group));
  }
  // Drops the padding, so only the counted bytes are unscrambled, as they were scrambled.
  bytes.resize(count);
  return TextOf(UnscrambleBytes(std::move(bytes), key), utf8);
}

}  // namespace zkt
