/*
 * Converts between String text and bytes through four statically built encodings: UTF-8 with and
 * without a byte-order mark, UTF-16LE, and Windows-1252. Decoding picks an encoding from a leading
 * mark if there is one, then from the caller's fallback, and otherwise from whether the bytes are
 * valid UTF-8, with Windows-1252 as the last resort. GetString always expects bytes with the mark
 * already stripped, which DecodeText does.
 */
#include "platform/base/encoding.h"

#include <algorithm>
#include <array>

namespace vcl {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned bytes map to the same C1 code points,
// as the system converter does, so every byte round-trips.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint8_t AnsiByte(char16_t c) {
  // Characters below 0x80 and from 0xA0 to 0xFF are the same byte. For example, U+20AC sits at
  // table index 0 and becomes 0x80, while U+4E2D is not found and becomes '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
  const auto* hit = std::find(kAnsiHigh.begin(), kAnsiHigh.end(), c);
  return hit == kAnsiHigh.end() ? '?' : static_cast<uint8_t>(0x80 + (hit - kAnsiHigh.begin()));
}

bool IsValidUtf8(std::span<const uint8_t> bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t lead = bytes[i];
    size_t extra = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    // ASCII bytes stand alone; any other lead byte fixes how many continuation bytes follow and
    // the smallest code point that length may encode.
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    // Needs extra bytes after the lead; writing it as a subtraction cannot overflow, since i is
    // below size.
    if (bytes.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (bytes[i + k] & 0x3F);
    }
    // Rejects overlong forms (C0 80 yields 0, below 0x80), values past U+10FFFF and surrogate
    // halves.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

const TEncoding& TEncoding::UTF8() {
  // Each instance is built once on first call, and the returned reference stays valid for the
  // whole program.
  static const TEncoding encoding(Kind::Utf8, {0xEF, 0xBB, 0xBF});
  return encoding;
}

const TEncoding& TEncoding::UTF8NoBOM() {
  static const TEncoding encoding(Kind::Utf8, {});
  return encoding;
}

const TEncoding& TEncoding::Unicode() {
  static const TEncoding encoding(Kind::Utf16LE, {0xFF, 0xFE});
  return encoding;
}

const TEncoding& TEncoding::ANSI() {
  static const TEncoding encoding(Kind::Ansi, {});
  return encoding;
}

std::vector<uint8_t> TEncoding::GetBytes(StringView text) const {
  std::vector<uint8_t> out;
  switch (kind_) {
    case Kind::Utf8: {
      const std::string utf8 = StringToUtf8(text);
      out.assign(utf8.begin(), utf8.end());
      break;
    }
    // Low byte first, so U+20AC becomes AC 20; GetBytes never writes the preamble.
    case Kind::Utf16LE:
      out.reserve(text.size() * 2);
      for (char16_t c : text) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
      }
      break;
    case Kind::Ansi:
      out.reserve(text.size());
      for (char16_t c : text) out.push_back(AnsiByte(c));
      break;
  }
  return out;
}

String TEncoding::GetString(std::span<const uint8_t> bytes) const {
  String out;
  switch (kind_) {
    case Kind::Utf8:
      return Utf8ToString(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case Kind::Utf16LE:
      out.reserve(bytes.size() / 2 + 1);
      for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        out.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
      }
      if (bytes.size() % 2 != 0) out.push_back(0xFFFD);
      break;
    case Kind::Ansi:
      out.reserve(bytes.size());
      for (uint8_t b : bytes) {
        // Only 0x80 to 0x9F go through the table; every other byte is its own code point.
        out.push_back(b >= 0x80 && b < 0xA0 ? kAnsiHigh[b - 0x80] : static_cast<char16_t>(b));
      }
      break;
  }
  return out;
}

const TEncoding* TEncoding::FromPreamble(std::span<const uint8_t> bytes) {
  // Only the two marked encodings are tried, since an empty preamble would match any input.
  for (const TEncoding* encoding : {&UTF8(), &Unicode()}) {
    const auto mark = encoding->Preamble();
    if (bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin())) {
      return encoding;
    }
  }
  return nullptr;
}

const TEncoding& TEncoding::Detect(std::span<const uint8_t> bytes) {
  if (const TEncoding* marked = FromPreamble(bytes)) return *marked;
  // Empty input counts as valid UTF-8, so it yields UTF8NoBOM.
  return IsValidUtf8(bytes) ? UTF8NoBOM() : ANSI();
}

String DecodeText(std::span<const uint8_t> bytes, const TEncoding* fallback,
                  const TEncoding** used) {
  const TEncoding* encoding = TEncoding::FromPreamble(bytes);
  // A mark overrides fallback. For example, FF FE 41 00 selects Unicode and decodes the remaining
  // 41 00 to "A".
  if (encoding != nullptr) {
    bytes = bytes.subspan(encoding->Preamble().size());
  } else {
    encoding = fallback != nullptr ? fallback : &TEncoding::Detect(bytes);
  }
  if (used != nullptr) *used = encoding;
  return encoding->GetString(bytes);
}

}  // namespace vcl
