#include "core/zkt_lz_block.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zkt {

namespace {

constexpr size_t kHashSize = 4096;
constexpr size_t kMaxOffset = 4095;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 18;
constexpr size_t kMinRun = 16;
constexpr size_t kMaxRun = 4095;
constexpr size_t kGroupItems = 16;

size_t Hash(const uint8_t* p) {
  const uint32_t key = (uint32_t{p[0]} << 8) ^ (uint32_t{p[1]} << 4) ^ uint32_t { p[2] };
  return ((key * 40543u) >> 4) & (kHashSize - 1);
}

size_t RunLength(std::span<const uint8_t> input, size_t r) {
  size_t length = 1;
  while (r + length < input.size() && input[r + length] == input[r] && length < kMaxRun) ++length;
  return length;
}

size_t MatchLength(std::span<const uint8_t> input, size_t r, size_t candidate) {
  size_t length = 0;
  while (length < kMaxMatch && r + length < input.size() &&
         input[r + length] == input[candidate + length]) {
    ++length;
  }
  return length;
}

void PutWord(std::vector<uint8_t>& out, size_t at, uint16_t word) {
  out[at] = static_cast<uint8_t>(word >> 8);
  out[at + 1] = static_cast<uint8_t>(word & 0xFF);
}

std::vector<uint8_t> Stored(std::span<const uint8_t> input) {
  std::vector<uint8_t> block;
  block.reserve(input.size() + 1);
  block.push_back(kLZMethodStored);
  block.insert(block.end(), input.begin(), input.end());
  return block;
}

[[noreturn]] void Malformed(const char16_t* what) {
  throw EZKTCompressError(vcl::String(u"Malformed compressed block: ") + what);
}

}  // namespace

std::vector<uint8_t> LZCompressBlock(std::span<const uint8_t> input) {
  const size_t n = input.size();
  if (n > kLZPieceSize) throw EZKTCompressError(u"Block input longer than one piece");
  // Positions are kept as signed 16-bit values: one of 32768 or more reads back negative and
  // is never taken as a candidate, which decides the matches a block holds.
  std::array<int16_t, kHashSize> table;
  table.fill(-1);
  // The loop stops once the output passes n; the last item may overshoot by a run item.
  std::vector<uint8_t> out(n + 8);
  out[0] = kLZMethodCompressed;
  size_t control_at = 1;
  size_t w = 3;
  size_t r = 0;
  uint16_t bits = 0;
  size_t k = 0;
  while (r < n && w <= n) {
    if (k == kGroupItems) {
      PutWord(out, control_at, bits);
      control_at = w;
      w += 2;
      k = 0;
    }
    const size_t run = RunLength(input, r);
    if (run >= kMinRun) {
      const size_t v = run - kMinRun;
      out[w] = 0;
      out[w + 1] = static_cast<uint8_t>(v >> 8);
      out[w + 2] = static_cast<uint8_t>(v & 0xFF);
      out[w + 3] = input[r];
      w += 4;
      r += run;
      bits = static_cast<uint16_t>(bits << 1 | 1);
    } else {
      size_t match = 0;
      size_t offset = 0;
      if (n - r >= kMinMatch) {
        const size_t h = Hash(&input[r]);
        const int16_t candidate = table[h];
        table[h] = static_cast<int16_t>(r);
        if (candidate >= 0 && r - static_cast<size_t>(candidate) <= kMaxOffset) {
          offset = r - static_cast<size_t>(candidate);
          match = MatchLength(input, r, static_cast<size_t>(candidate));
        }
      }
      if (match >= kMinMatch) {
        PutWord(out, w, static_cast<uint16_t>(offset << 4 | (match - kMinMatch)));
        w += 2;
        r += match;
        bits = static_cast<uint16_t>(bits << 1 | 1);
      } else {
        out[w] = input[r];
        w += 1;
        r += 1;
        bits = static_cast<uint16_t>(bits << 1);
      }
    }
    ++k;
  }
  PutWord(out, control_at, static_cast<uint16_t>(k == 0 ? 0 : bits << (kGroupItems - k)));
  if (w > n) return Stored(input);
  out.resize(w);
  return out;
}

size_t LZDecompressBlockInto(std::span<const uint8_t> block, uint8_t* dest, size_t capacity) {
  if (block.empty()) Malformed(u"empty");
  const uint8_t method = block[0];
  if (method == kLZMethodStored) {
    if (block.size() - 1 > capacity) Malformed(u"stored data too long");
    std::memcpy(dest, block.data() + 1, block.size() - 1);
    return block.size() - 1;
  }
  if (method != kLZMethodCompressed) Malformed(u"unknown method");

  const uint8_t* const in = block.data();
  const size_t n = block.size();
  size_t pos = 1;
  size_t w = 0;
  while (pos < n) {
    if (n - pos < 2) Malformed(u"item cut short");
    uint32_t control = uint32_t{in[pos]} << 8 | in[pos + 1];
    pos += 2;
    // Where all sixteen items of the group fit in what is left of the block, the input is
    // checked once for the group; near the end each item is checked on its own.
    const bool group_fits = n - pos >= kGroupItems * 4;
    for (size_t item = 0; item < kGroupItems && pos < n; ++item, control <<= 1) {
      if ((control & 0x8000) == 0) {
        if (w == capacity) Malformed(u"output too long");
        dest[w++] = in[pos++];
        continue;
      }
      if (!group_fits && n - pos < 2) Malformed(u"item cut short");
      const size_t offset = size_t{in[pos]} << 4 | in[pos + 1] >> 4;
      if (offset == 0) {
        if (!group_fits && n - pos < 4) Malformed(u"item cut short");
        const size_t count = (size_t{in[pos + 1] & 0x0Fu} << 8 | in[pos + 2]) + kMinRun;
        if (capacity - w < count) Malformed(u"output too long");
        std::memset(dest + w, in[pos + 3], count);
        w += count;
        pos += 4;
        continue;
      }
      const size_t count = (in[pos + 1] & 0x0Fu) + kMinMatch;
      pos += 2;
      if (offset > w) Malformed(u"offset before the start");
      if (capacity - w < count) Malformed(u"output too long");
      uint8_t* const to = dest + w;
      const uint8_t* const from = to - offset;
      if (offset >= 8 && capacity - w >= kMaxMatch + 6) {
        // Whole words: each reads only bytes written before it, and the few bytes past the
        // match are overwritten by what follows.
        for (size_t i = 0; i < count; i += 8) std::memcpy(to + i, from + i, 8);
      } else if (offset >= count) {
        std::memcpy(to, from, count);
      } else {
        // The copy overlaps the bytes it writes: one byte at a time repeats the pattern.
        for (size_t i = 0; i < count; ++i) to[i] = from[i];
      }
      w += count;
    }
  }
  return w;
}

std::vector<uint8_t> LZDecompressBlock(std::span<const uint8_t> block) {
  std::vector<uint8_t> out(kLZPieceSize);
  out.resize(LZDecompressBlockInto(block, out.data(), out.size()));
  return out;
}

}  // namespace zkt
