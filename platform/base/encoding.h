#pragma once
// Text encodings for files and streams: UTF-8 with or without a byte-order mark, UTF-16LE
// with its mark, and Windows-1252 as the "ANSI" code page.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

class TEncoding {
 public:
  enum class Kind { Utf8, Utf16LE, Ansi };

  static const TEncoding& UTF8();       // writes the mark EF BB BF
  static const TEncoding& UTF8NoBOM();  // writes no mark
  static const TEncoding& Unicode();    // UTF-16LE, writes the mark FF FE
  static const TEncoding& ANSI();       // Windows-1252, no mark

  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;

  Kind GetKind() const { return kind_; }
  std::span<const uint8_t> Preamble() const { return preamble_; }
  std::vector<uint8_t> GetBytes(StringView text) const;
  // Decodes bytes that carry no mark. Invalid input becomes U+FFFD, never an error; an odd
  // trailing byte of UTF-16 becomes U+FFFD too.
  String GetString(std::span<const uint8_t> bytes) const;

  // The encoding whose mark opens bytes, or nullptr.
  static const TEncoding* FromPreamble(std::span<const uint8_t> bytes);
  // The mark's encoding if there is one; otherwise UTF-8 when the bytes are valid UTF-8,
  // else ANSI.
  static const TEncoding& Detect(std::span<const uint8_t> bytes);

 private:
  TEncoding(Kind kind, std::vector<uint8_t> preamble)
      : kind_(kind), preamble_(std::move(preamble)) {}

  Kind kind_;
  std::vector<uint8_t> preamble_;
};

// Decodes bytes, skipping and honouring a byte-order mark; without a mark, uses fallback or,
// when fallback is nullptr, TEncoding::Detect. Reports the encoding used.
String DecodeText(std::span<const uint8_t> bytes, const TEncoding* fallback,
                  const TEncoding** used = nullptr);

}  // namespace vcl
