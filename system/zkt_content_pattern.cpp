#include "system/zkt_content_pattern.h"

#include <string.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/base/unicode_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zkt {
namespace {

constexpr size_t kPlane = 0x10000;

bool IsHighSurrogate(char32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The folding of the basic plane and of plane 1, the only planes with letters in two cases,
// read once from the Unicode library.
struct TFoldTables {
  std::vector<char16_t> Basic = std::vector<char16_t>(kPlane);
  std::vector<char32_t> Supplementary = std::vector<char32_t>(kPlane);
};

TFoldTables MakeFoldTables() {
  TFoldTables tables;
  vcl::String basic(kPlane, u' ');
  for (size_t c = 1; c < kPlane; ++c)
    if (!IsHighSurrogate(c) && !IsLowSurrogate(c)) basic[c] = static_cast<char16_t>(c);
  const vcl::String basicFolded = vcl::UnicodeFoldCase(basic);
  for (size_t c = 0; c < kPlane; ++c)
    tables.Basic[c] =
        basic[c] == static_cast<char16_t>(c) ? basicFolded[c] : static_cast<char16_t>(c);

  vcl::String pairs;
  pairs.reserve(2 * kPlane);
  for (size_t c = 0; c < kPlane; ++c) {
    pairs.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    pairs.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
  const vcl::String pairsFolded = vcl::UnicodeFoldCase(pairs);
  for (size_t c = 0; c < kPlane; ++c) {
    const char32_t high = pairsFolded[2 * c], low = pairsFolded[2 * c + 1];
    tables.Supplementary[c] = IsHighSurrogate(high) && IsLowSurrogate(low)
                                  ? kPlane + ((high - 0xD800) << 10) + (low - 0xDC00)
                                  : static_cast<char32_t>(kPlane + c);
  }
  return tables;
}

const TFoldTables& FoldTables() {
  static const TFoldTables tables = MakeFoldTables();
  return tables;
}

bool IsContinuation(uint8_t b) {
  return (b & 0xC0) == 0x80;
}

// The character that starts at bytes[i] and its length in bytes; length 0 when no valid
// character starts there.
struct TDecoded {
  char32_t Point = 0;
  size_t Length = 0;
};

TDecoded Utf8At(std::span<const uint8_t> bytes, size_t i) {
  const uint8_t lead = bytes[i];
  const size_t left = bytes.size() - i;
  if (lead < 0x80) return {lead, 1};
  const auto trail = [&bytes, i](size_t n) { return static_cast<char32_t>(bytes[i + n] & 0x3F); };
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (left < 2 || !IsContinuation(bytes[i + 1])) return {};
    return {((lead & 0x1Fu) << 6) | trail(1), 2};
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3) return {};
    const uint8_t second = bytes[i + 1];
    const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
    const uint8_t high = lead == 0xED ? 0x9F : 0xBF;
    if (second < low || second > high || !IsContinuation(bytes[i + 2])) return {};
    return {((lead & 0x0Fu) << 12) | (trail(1) << 6) | trail(2), 3};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4) return {};
    const uint8_t second = bytes[i + 1];
    const uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high || !IsContinuation(bytes[i + 2]) ||
        !IsContinuation(bytes[i + 3]))
      return {};
    return {((lead & 0x07u) << 18) | (trail(1) << 12) | (trail(2) << 6) | trail(3), 4};
  }
  return {};
}

// The same for UTF-16LE units; i + 1 < bytes.size(). A lone surrogate is no character.
TDecoded Utf16At(std::span<const uint8_t> bytes, size_t i) {
  const auto unitAt = [&bytes](size_t at) -> char32_t { return bytes[at] | (bytes[at + 1] << 8); };
  const char32_t unit = unitAt(i);
  if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2)))
    return {static_cast<char32_t>(kPlane + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00)), 4};
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return {};
  return {unit, 2};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void AppendUtf16Le(std::string& out, char32_t c) {
  const auto unit = [&out](char32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  };
  if (c < kPlane) {
    unit(c);
  } else {
    unit(0xD800 + ((c - kPlane) >> 10));
    unit(0xDC00 + ((c - kPlane) & 0x3FF));
  }
}

void FoldAll(std::u32string& points) {
  for (char32_t& c : points) c = FoldCodePoint(c);
}

std::string Utf8Of(char32_t c) {
  std::string encoded;
  AppendUtf8(encoded, c);
  return encoded;
}

void SetBit(std::vector<uint64_t>& bits, unsigned at) {
  bits[at / 64] |= uint64_t{1} << (at % 64);
}

bool HasBit(const std::vector<uint64_t>& bits, unsigned at) {
  return (bits[at / 64] >> (at % 64)) & 1;
}

// The first position from `from` on whose byte and the next form a pair of the set, else the
// last position (which has no next byte), else size. Kept apart so that the loop, the hottest
// of a search without regard to case, stays in registers.
size_t NextPair(const uint8_t* data, size_t from, size_t size, const uint64_t* pairs) {
  size_t i = from;
  for (; i + 1 < size; ++i) {
    const unsigned pair = data[i] | (data[i + 1] << 8);
    if ((pairs[pair / 64] >> (pair % 64)) & 1) return i;
  }
  return std::min(i, size);
}

// The same where every byte that begins an occurrence is one byte with or without bit 5 (the
// two cases of an ASCII letter): eight bytes are looked at a time for that byte.
size_t NextPairFrom(const uint8_t* data, size_t from, size_t size, const uint64_t* pairs,
                    uint8_t caseless) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t wanted = kOnes * caseless;
  const auto inPairs = [data, pairs](size_t at) {
    const unsigned pair = data[at] | (data[at + 1] << 8);
    return ((pairs[pair / 64] >> (pair % 64)) & 1) != 0;
  };
  size_t i = from;
  // Whole words while the byte after each is there too.
  for (; i + 9 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    const uint64_t x = (word | (kOnes * 0x20)) ^ wanted;
    // The top bit of every byte of x that is zero, and of no other.
    for (uint64_t flags = ~(((x & kLow7) + kLow7) | x | kLow7); flags != 0; flags &= flags - 1) {
      const size_t at = i + static_cast<size_t>(std::countr_zero(flags)) / 8;
      if (inPairs(at)) return at;
    }
  }
  for (; i + 1 < size; ++i)
    if ((data[i] | 0x20) == caseless && inPairs(i)) return i;
  return std::min(i, size);
}

}  // namespace

char32_t FoldCodePoint(char32_t c) {
  if (c < kPlane) return FoldTables().Basic[c];
  if (c < 2 * kPlane) return FoldTables().Supplementary[c - kPlane];
  return c;
}

namespace {

// Every character that folds to `folded`.
std::vector<char32_t> FoldVariants(char32_t folded) {
  std::vector<char32_t> variants;
  for (char32_t c = 0; c < 2 * kPlane; ++c)
    if (!IsHighSurrogate(c) && !IsLowSurrogate(c) && FoldCodePoint(c) == folded)
      variants.push_back(c);
  if (folded >= 2 * kPlane) variants.push_back(folded);
  return variants;
}

// Whether every character that folds to `folded` is one ASCII byte.
bool AsciiInEveryCase(char32_t folded) {
  static const std::array<bool, 0x80> kReachedFromBeyond = [] {
    std::array<bool, 0x80> reached{};
    for (char32_t c = 0x80; c < 2 * kPlane; ++c)
      if (!IsHighSurrogate(c) && !IsLowSurrogate(c) && FoldCodePoint(c) < 0x80)
        reached[FoldCodePoint(c)] = true;
    return reached;
  }();
  return folded < 0x80 && !kReachedFromBeyond[folded];
}

std::u32string FoldedUtf8(std::span<const uint8_t> bytes) {
  std::u32string text = DecodeUtf8(bytes);
  FoldAll(text);
  return text;
}

}  // namespace

std::u32string DecodeUtf8(std::span<const uint8_t> bytes) {
  std::u32string points;
  points.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const TDecoded c = Utf8At(bytes, i);
    points.push_back(c.Length != 0 ? c.Point : kUndecodable + bytes[i]);
    i += std::max<size_t>(c.Length, 1);
  }
  return points;
}

std::u32string DecodeUtf16Le(std::span<const uint8_t> bytes, uint64_t offset) {
  std::u32string points;
  points.reserve(bytes.size() / 2);
  for (size_t i = offset % 2; i + 1 < bytes.size();) {
    const TDecoded c = Utf16At(bytes, i);
    points.push_back(c.Length != 0 ? c.Point : kUndecodable + (bytes[i] | (bytes[i + 1] << 8)));
    i += std::max<size_t>(c.Length, 2);
  }
  return points;
}

TZKTContentPattern::TZKTContentPattern(vcl::StringView text, bool caseSensitive)
    : case_sensitive_(caseSensitive) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      points_.push_back(kPlane + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) findable_ = false;
      points_.push_back(unit);
    }
  }
  if (!case_sensitive_) FoldAll(points_);
  for (const char32_t c : points_) {
    AppendUtf8(utf8_, c);
    AppendUtf16Le(utf16le_, c);
  }
  if (!case_sensitive_ && findable_ && !points_.empty()) {
    // Where an occurrence can begin: the first two bytes (UTF-8) and the first unit (UTF-16LE)
    // of every character that folds to the text's first, followed by one that folds to its
    // second.
    first_pairs_.assign(kPlane / 64, 0);
    first_units_.assign(kPlane / 64, 0);
    std::vector<uint8_t> seconds;
    if (points_.size() > 1) {
      for (const char32_t c : FoldVariants(points_[1])) seconds.push_back(Utf8Of(c)[0]);
    } else {
      for (unsigned b = 0; b < 256; ++b) seconds.push_back(static_cast<uint8_t>(b));
    }
    bool caseless = true;
    for (const char32_t c : FoldVariants(points_[0])) {
      const std::string utf8 = Utf8Of(c);
      const auto lead = static_cast<uint8_t>(utf8[0]);
      if (!caseless_first_) caseless_first_ = lead | 0x20;
      caseless = caseless && (lead | 0x20) == *caseless_first_;
      if (utf8.size() > 1) {
        SetBit(first_pairs_, lead | (static_cast<uint8_t>(utf8[1]) << 8));
      } else {
        for (const uint8_t second : seconds) SetBit(first_pairs_, lead | (second << 8));
        if (points_.size() == 1) last_bytes_[lead] = true;
      }
      std::string utf16;
      AppendUtf16Le(utf16, c);
      const auto high = static_cast<uint8_t>(utf16[1]);
      SetBit(first_units_, static_cast<uint8_t>(utf16[0]) | (high << 8));
      if (std::find(first_highs_.begin(), first_highs_.end(), high) == first_highs_.end())
        first_highs_.push_back(high);
    }
    if (!caseless) caseless_first_.reset();
    PrepareRun();
  }
  failure_.assign(points_.size() + 1, 0);
  for (size_t i = 1, k = 0; i < points_.size(); ++i) {
    while (k > 0 && points_[i] != points_[k]) k = failure_[k];
    if (points_[i] == points_[k]) ++k;
    failure_[i + 1] = k;
  }
}

void TZKTContentPattern::PrepareRun() {
  constexpr size_t kLeadPoints = 16;
  constexpr size_t kMostRun = 255;
  constexpr size_t kFewestRun = 3;
  size_t best = 0, bestLength = 0;
  for (size_t start = 0; start < std::min(points_.size(), kLeadPoints); ++start) {
    size_t length = 0;
    while (start + length < points_.size() && length < kMostRun &&
           AsciiInEveryCase(points_[start + length]))
      ++length;
    if (length > bestLength) {
      best = start;
      bestLength = length;
    }
  }
  if (bestLength < kFewestRun) return;
  for (size_t k = 0; k < best; ++k) {
    size_t fewest = 4, most = 1;
    for (const char32_t c : FoldVariants(points_[k])) {
      const size_t length = Utf8Of(c).size();
      fewest = std::min(fewest, length);
      most = std::max(most, length);
    }
    run_lead_min_ += fewest;
    run_lead_max_ += most;
  }
  for (size_t k = best; k < best + bestLength; ++k) run_.push_back(static_cast<char>(points_[k]));
  // Bytes beyond ASCII fold to 0x80, which no character of the run is.
  for (unsigned b = 0; b < 256; ++b) {
    const char32_t folded = b < 0x80 ? FoldCodePoint(b) : 0x80;
    folded_byte_[b] = static_cast<uint8_t>(folded < 0x80 ? folded : 0x80);
  }
  const size_t m = run_.size();
  run_shift_.fill(static_cast<uint8_t>(m));
  for (size_t k = 0; k + 1 < m; ++k)
    for (unsigned b = 0; b < 256; ++b)
      if (folded_byte_[b] == static_cast<uint8_t>(run_[k]))
        run_shift_[b] = static_cast<uint8_t>(m - 1 - k);
}

bool TZKTContentPattern::FoundIn(std::span<const uint8_t> bytes, uint64_t offset) const {
  if (!findable_ || points_.empty()) return false;
  return case_sensitive_ ? FoundExactly(bytes, offset) : FoundFolded(bytes, offset);
}

bool TZKTContentPattern::FoundExactly(std::span<const uint8_t> bytes, uint64_t offset) const {
  // A valid character is read whole wherever it starts, so the text's bytes found anywhere are
  // the text's characters.
  if (memmem(bytes.data(), bytes.size(), utf8_.data(), utf8_.size()) != nullptr) return true;
  for (size_t from = 0; from < bytes.size();) {
    const void* hit =
        memmem(bytes.data() + from, bytes.size() - from, utf16le_.data(), utf16le_.size());
    if (hit == nullptr) return false;
    const size_t at = static_cast<const uint8_t*>(hit) - bytes.data();
    if ((offset + at) % 2 == 0) return true;
    from = at + 1;
  }
  return false;
}

bool TZKTContentPattern::FoundFolded(std::span<const uint8_t> bytes, uint64_t offset) const {
  const bool inUtf8 = run_.empty() ? FoundFoldedUtf8(bytes) : FoundFoldedUtf8ByRun(bytes);
  return inUtf8 || FoundFoldedUtf16(bytes, offset);
}

bool TZKTContentPattern::OccurrenceAtRun(std::span<const uint8_t> bytes, size_t at,
                                         size_t& spent) const {
  const size_t m = run_.size();
  size_t k = 1;
  while (k + 1 < m && folded_byte_[bytes[at + k]] == static_cast<uint8_t>(run_[k])) ++k;
  spent += k;
  if (k + 1 < m || at < run_lead_min_) return false;
  for (size_t start = at - std::min(at, run_lead_max_); start <= at - run_lead_min_; ++start) {
    const size_t matched = FoldedMatch(bytes, start, false);
    if (matched == points_.size()) return true;
    spent += matched + 1;
  }
  return false;
}

bool TZKTContentPattern::FoundFoldedUtf8ByRun(std::span<const uint8_t> bytes) const {
  // Only where the whole run folds alike are the places the text may begin tried. Past the
  // budget (a run of one letter sought in a file of it) the linear scan takes over.
  const uint8_t* const data = bytes.data();
  const size_t size = bytes.size();
  const size_t m = run_.size();
  const auto first = static_cast<uint8_t>(run_.front());
  const auto last = static_cast<uint8_t>(run_.back());
  const size_t budget = size + 16 * points_.size();
  size_t spent = 0;
  size_t at = 0;
#if defined(__SSE2__)
  // Sixteen windows at a time whose first and last bytes fold to the run's: a letter's two
  // cases differ in bit 5 alone, every other byte of the run has one case.
  const auto caseBit = [](uint8_t c) { return _mm_set1_epi8(c >= 'a' && c <= 'z' ? 0x20 : 0); };
  const __m128i firstCase = caseBit(first), lastCase = caseBit(last);
  const __m128i firstWanted = _mm_set1_epi8(static_cast<char>(first));
  const __m128i lastWanted = _mm_set1_epi8(static_cast<char>(last));
  for (; at + m - 1 + 16 <= size; at += 16) {
    const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + m - 1));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, firstCase), firstWanted),
                                       _mm_cmpeq_epi8(_mm_or_si128(tails, lastCase), lastWanted));
    for (auto hits = static_cast<unsigned>(_mm_movemask_epi8(both)); hits != 0; hits &= hits - 1)
      if (OccurrenceAtRun(bytes, at + std::countr_zero(hits), spent)) return true;
    if (spent > budget) return FoundInPoints(FoldedUtf8(bytes));
  }
#endif
  // Horspool over the rest: the window's last byte, folded, says how far the run can move on.
  for (; at + m <= size; at += run_shift_[data[at + m - 1]]) {
    if (folded_byte_[data[at + m - 1]] != last || folded_byte_[data[at]] != first) continue;
    if (OccurrenceAtRun(bytes, at, spent)) return true;
    if (spent > budget) return FoundInPoints(FoldedUtf8(bytes));
  }
  return false;
}

bool TZKTContentPattern::FoundFoldedUtf8(std::span<const uint8_t> bytes) const {
  // Most bytes cannot begin an occurrence, so only those that can are tried. When the tries
  // cost too much (a long run of one letter sought in a file of that letter), the linear scan
  // of the decoded characters takes over, so no file costs more than a few passes.
  const size_t budget = bytes.size() + 16 * points_.size();
  const uint8_t* const data = bytes.data();
  const size_t size = bytes.size();
  const uint64_t* const pairs = first_pairs_.data();
  size_t spent = 0;
  for (size_t i = 0; i < size; ++i) {
    i = caseless_first_ ? NextPairFrom(data, i, size, pairs, *caseless_first_)
                        : NextPair(data, i, size, pairs);
    if (i == size || (i + 1 == size && !last_bytes_[data[i]])) break;
    const size_t matched = FoldedMatch(bytes, i, false);
    if (matched == points_.size()) return true;
    if ((spent += matched + 1) > budget) return FoundInPoints(FoldedUtf8(bytes));
  }
  return false;
}

bool TZKTContentPattern::FoundFoldedUtf16(std::span<const uint8_t> bytes, uint64_t offset) const {
  // The units that can begin an occurrence share few high bytes (the text files of Western
  // languages hold none of them), so those are sought with memchr.
  const size_t budget = bytes.size() + 16 * points_.size();
  const uint8_t* const data = bytes.data();
  const size_t size = bytes.size();
  size_t spent = 0;
  const size_t first = offset % 2;
  const auto nextHigh = [&](uint8_t high, size_t from) {
    while (from < size) {
      const void* hit = memchr(data + from, high, size - from);
      if (hit == nullptr) break;
      const size_t at = static_cast<const uint8_t*>(hit) - data;
      if (at > first && (at - first) % 2 == 1) return at;
      from = at + 1;
    }
    return size;
  };
  std::vector<size_t> next;
  for (const uint8_t high : first_highs_) next.push_back(nextHigh(high, first + 1));
  while (true) {
    const auto soonest = std::min_element(next.begin(), next.end());
    if (soonest == next.end() || *soonest >= size) return false;
    const size_t at = *soonest - 1;
    *soonest = nextHigh(first_highs_[soonest - next.begin()], *soonest + 2);
    if (!HasBit(first_units_, data[at] | (data[at + 1] << 8))) continue;
    const size_t matched = FoldedMatch(bytes, at, true);
    if (matched == points_.size()) return true;
    if ((spent += matched + 1) > budget) {
      std::u32string text = DecodeUtf16Le(bytes, offset);
      FoldAll(text);
      return FoundInPoints(text);
    }
  }
}

size_t TZKTContentPattern::FoldedMatch(std::span<const uint8_t> bytes, size_t at,
                                       bool utf16) const {
  size_t matched = 0;
  for (const char32_t wanted : points_) {
    if (at + (utf16 ? 1 : 0) >= bytes.size()) break;
    const TDecoded c = utf16 ? Utf16At(bytes, at) : Utf8At(bytes, at);
    if (c.Length == 0 || FoldCodePoint(c.Point) != wanted) break;
    at += c.Length;
    ++matched;
  }
  return matched;
}

bool TZKTContentPattern::FoundInPoints(const std::u32string& text) const {
  size_t k = 0;
  for (const char32_t c : text) {
    while (k > 0 && c != points_[k]) k = failure_[k];
    if (c == points_[k] && ++k == points_.size()) return true;
  }
  return false;
}

}  // namespace zkt
