#pragma once
// The text a file grep looks for inside files, and where it is found in a run of a file's bytes:
// read as UTF-8, and as UTF-16LE units at even file offsets. Without regard to case both the
// text and the file's characters are folded by Unicode simple case folding, one rule on both
// sides, so letters beyond ASCII are found in either case.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/ustring.h"

namespace zkt {

// Unicode simple case folding of one code point; other values come back unchanged.
char32_t FoldCodePoint(char32_t c);

// The code points one encoding of a file's bytes reads as. A byte (UTF-8) or unit (UTF-16)
// that starts no valid character reads as kUndecodable plus its value, which no text's
// character equals, and the reading goes on with the next byte or unit; a valid character is
// read whole wherever it starts, whatever precedes it.
constexpr char32_t kUndecodable = 0x110000;
std::u32string DecodeUtf8(std::span<const uint8_t> bytes);
// `offset` is the file offset of bytes[0]: units start at even file offsets.
std::u32string DecodeUtf16Le(std::span<const uint8_t> bytes, uint64_t offset);

class TZKTContentPattern {
 public:
  // A text holding a lone surrogate is no text and is found nowhere.
  TZKTContentPattern(vcl::StringView text, bool caseSensitive);

  bool CaseSensitive() const { return case_sensitive_; }
  // The characters looked for, folded when the search ignores case.
  const std::u32string& Points() const { return points_; }
  bool Findable() const { return findable_; }
  // The most bytes one occurrence can span in either encoding.
  size_t MaxSpan() const { return 4 * points_.size(); }

  // Whether bytes, starting at file offset `offset`, hold the text in either encoding.
  bool FoundIn(std::span<const uint8_t> bytes, uint64_t offset) const;

 private:
  bool FoundExactly(std::span<const uint8_t> bytes, uint64_t offset) const;
  bool FoundFolded(std::span<const uint8_t> bytes, uint64_t offset) const;
  bool FoundFoldedUtf8(std::span<const uint8_t> bytes) const;
  bool FoundFoldedUtf8ByRun(std::span<const uint8_t> bytes) const;
  // Whether an occurrence holds the run at bytes[at], whose first and last bytes fold alike;
  // `spent` grows by the work done.
  bool OccurrenceAtRun(std::span<const uint8_t> bytes, size_t at, size_t& spent) const;
  bool FoundFoldedUtf16(std::span<const uint8_t> bytes, uint64_t offset) const;
  void PrepareRun();
  // How many of the text's characters, folded, follow one another from bytes[at] on.
  size_t FoldedMatch(std::span<const uint8_t> bytes, size_t at, bool utf16) const;
  // Knuth-Morris-Pratt over folded characters: linear whatever the text and the file.
  bool FoundInPoints(const std::u32string& text) const;

  bool case_sensitive_;
  bool findable_ = true;
  std::u32string points_;
  std::string utf8_;
  std::string utf16le_;
  std::vector<size_t> failure_;
  // Bit sets of the byte pairs (UTF-8) and units (UTF-16LE) an occurrence can begin with, the
  // last bytes of a buffer that can be a whole one, and the high bytes of those units.
  std::vector<uint64_t> first_pairs_;
  std::vector<uint64_t> first_units_;
  std::array<bool, 256> last_bytes_{};
  std::vector<uint8_t> first_highs_;
  // Set when every byte that begins an occurrence, with bit 5 set, is this one.
  std::optional<uint8_t> caseless_first_;
  // The longest run of the text's characters (at most 255, among those starting near its
  // head) whose every case is one ASCII byte, when it holds at least three: every occurrence
  // holds it as bytes that fold to it, run_lead_min_ to run_lead_max_ bytes after its start,
  // so it is sought first: by its first and last bytes sixteen places at a time, and by a
  // Horspool skip over folded bytes.
  std::string run_;
  size_t run_lead_min_ = 0;
  size_t run_lead_max_ = 0;
  std::array<uint8_t, 256> folded_byte_{};
  std::array<uint8_t, 256> run_shift_{};
};

}  // namespace zkt
